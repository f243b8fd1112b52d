#include <windows.h>

#include <gtest/gtest.h>

#include "package/TextDecode.h"

namespace {

TEST(DecodeText, BytesThatAreNotUtf8AreInTheAnsiCodePage) {
  const std::wstring text = DecodeText("{\"t\":\"caf\xE9\"}");
  if (GetACP() == 1252) {
    EXPECT_EQ(text, L"{\"t\":\"caf\u00E9\"}");
  } else {
    EXPECT_EQ(text.substr(0, 9), L"{\"t\":\"caf") << "code page " << GetACP();
  }
  // Big5 descriptions, the reason for the fallback, read on a Traditional Chinese system.
  if (GetACP() == 950) {
    EXPECT_EQ(DecodeText("\xBC\xC6\xBE\xC7"), L"數學");
  }
}

}  // namespace
