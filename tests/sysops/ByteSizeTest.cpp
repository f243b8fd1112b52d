/*
 * Fixes the output of FormatByteSizeWithSeparator. The value moves up one unit per factor of 1024
 * from B to TB, TB takes any larger value, and exactly two decimals always follow the caller's
 * separator, with the unit right after and no thousands grouping.
 */
#include "sysops/ByteSize.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatByteSizeWithSeparator, ScalesBy1024UpToTerabytes) {
  struct Case {
    std::uint64_t bytes;
    const wchar_t* text;
  };
  const std::uint64_t tb = 1ULL << 40;
  const Case cases[] = {
      {0, L"0.00B"},
      {1, L"1.00B"},
      {1023, L"1023.00B"},
      {1024, L"1.00KB"},
      {1536, L"1.50KB"},
      {1048575, L"1024.00KB"},  // below 1024 when compared, 1024.00 once rounded
      {1048576, L"1.00MB"},
      {1152, L"1.13KB"},        // exactly 1.125: half away from zero
      {1034, L"1.01KB"},        // 1.009765625
      {5ULL << 30, L"5.00GB"},
      {5 * tb, L"5.00TB"},
      {1023 * tb, L"1023.00TB"},
      {1024 * tb, L"1024.00TB"},  // TB is the last unit
      {1ULL << 60, L"1048576.00TB"},
      {~0ULL, L"16777216.00TB"},
  };
  for (const auto& c : cases) {
    // The byte count is streamed with each failure so the failing row can be found.
    EXPECT_EQ(FormatByteSizeWithSeparator(c.bytes, L"."), c.text) << c.bytes;
  }
}

TEST(FormatByteSizeWithSeparator, UsesTheGivenSeparatorAndNoThousandsSeparator) {
  EXPECT_EQ(FormatByteSizeWithSeparator(1536, L","), L"1,50KB");
  EXPECT_EQ(FormatByteSizeWithSeparator(1023, L"٫"), L"1023٫00B");
  // 1ULL << 60 is 2^20 TB, so its seven-digit whole part shows that no grouping separator is
  // inserted.
  EXPECT_EQ(FormatByteSizeWithSeparator(1ULL << 60, L","), L"1048576,00TB");
}

}  // namespace
