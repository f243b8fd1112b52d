/*
 * Checks DecimalText against the printf-style results for zero padding to a minimum digit count,
 * for signs, and for both ends of the 64-bit range.
 */
#include "base/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(DecimalText, WritesEveryWholeNumberAsPrintfWould) {
  struct Case {
    std::int64_t value;
    std::size_t minDigits;
    const wchar_t* expected;
  };
  // The sign sits outside the padding: -5 with three digits gives "-005", not "-05".
  const Case cases[] = {
      {0, 1, L"0"},
      {7, 1, L"7"},
      {1023, 1, L"1023"},
      {-3, 1, L"-3"},
      {7, 2, L"07"},
      {2026, 4, L"2026"},
      {12345, 4, L"12345"},  // never cut to the width
      {0, 2, L"00"},
      {-5, 3, L"-005"},
      {std::numeric_limits<std::int64_t>::max(), 1, L"9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), 1, L"-9223372036854775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalText(c.value, c.minDigits), c.expected) << c.value << " " << c.minDigits;
  }
}

}  // namespace
