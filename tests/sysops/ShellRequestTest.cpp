/*
 * Tests the text that goes with shell requests. This covers the NUL-terminated path list for a
 * shell file operation and the message when a path is too long, the mapping of a copy's shell
 * result and abort flag to a result code and failure text, the ordered field writes for a
 * shortcut, and the query string that reads a product version.
 */
#include "sysops/ShellRequest.h"

#include <gtest/gtest.h>

#include "sysops/ShellLinkFields.h"
#include "sysops/VersionQuery.h"

namespace {

TEST(ShellPathList, PathWholeThenTwoNulsOrNothingWhenTooLong) {
  // 3 + 257 characters makes 260, the longest path accepted. One character more gives nullopt, and
  // a trailing backslash is kept.
  const std::wstring exactly260 = L"C:\\" + std::wstring(257, L'x');
  ASSERT_EQ(exactly260.size(), 260u);
  const std::optional<std::wstring> list = ShellPathList(exactly260);
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, exactly260 + std::wstring(2, L'\0'));

  EXPECT_EQ(ShellPathList(exactly260 + L"y"), std::nullopt);
  EXPECT_EQ(ShellPathList(L"C:\\Books\\"), std::wstring(L"C:\\Books\\\0\0", 11));  // unchanged
  EXPECT_EQ(ShellPathList(L""), std::wstring(2, L'\0'));
}

TEST(PathTooLongText, NamesThePathWhole) {
  const std::wstring path = L"C:\\" + std::wstring(300, L'x');
  EXPECT_NE(PathTooLongText(path).find(L"「" + path + L"」"), std::wstring::npos);
}

TEST(MapCopyOutcome, AbortWinsAndSuccessKeepsTheEarlierText) {
  struct Case {
    int shellResult;
    bool aborted;
    int result;
    std::optional<std::wstring> text;
  };
  const std::wstring abortText = L"複製中斷(filename=\"\"";
  const std::wstring errorText = L"複製錯誤(filename=\"\"";
  // An abort forces -2 and the abort text, whatever the shell returned. A nonzero result without
  // an abort is passed through with the error text, and only 0 without an abort gives no failure
  // text.
  const Case cases[] = {
      {0, false, 0, std::nullopt},
      {0, true, -2, abortText},
      {0x4C7, true, -2, abortText},
      {2, false, 2, errorText},
      {-5, false, -5, errorText},
  };
  for (const auto& c : cases) {
    const CopyOutcome outcome = MapCopyOutcome(c.shellResult, c.aborted);
    EXPECT_EQ(outcome.result, c.result) << c.shellResult << c.aborted;
    EXPECT_EQ(outcome.failureText, c.text) << c.shellResult << c.aborted;
  }
}

TEST(ShellLinkWrites, FieldsInOrderAndArgumentsOnlyWhenGiven) {
  // The working directory comes first and is written even when empty, which is why the second call
  // has four writes. Path and IconLocation both take the program, and Arguments is added fourth
  // only when non-empty, with " " counting as given.
  const auto noArguments = ShellLinkWrites(L"C:\\B\\e.exe", L"C:\\B\\", L"");
  ASSERT_EQ(noArguments.size(), 3u);
  EXPECT_EQ(noArguments[0].field, ShellLinkField::WorkingDirectory);
  EXPECT_EQ(noArguments[0].value, L"C:\\B\\");
  EXPECT_EQ(noArguments[1].field, ShellLinkField::Path);
  EXPECT_EQ(noArguments[1].value, L"C:\\B\\e.exe");
  EXPECT_EQ(noArguments[2].field, ShellLinkField::IconLocation);
  EXPECT_EQ(noArguments[2].value, L"C:\\B\\e.exe");

  const auto blank = ShellLinkWrites(L"C:\\B\\e.exe", L"", L" ");
  ASSERT_EQ(blank.size(), 4u);
  EXPECT_EQ(blank[3].field, ShellLinkField::Arguments);
  EXPECT_EQ(blank[3].value, L" ");
}

TEST(ProductVersionQuery, LanguageThenCodePageInLowerCaseHex) {
  // The language fills the top four hex digits and the code page the lower four, each zero-padded:
  // 1200 is 0x04b0, so 0x0404 with 1200 gives "040404b0".
  EXPECT_EQ(ProductVersionQuery(0x0409, 0x04E4), L"\\StringFileInfo\\040904e4\\ProductVersion");
  EXPECT_EQ(ProductVersionQuery(0x0404, 1200), L"\\StringFileInfo\\040404b0\\ProductVersion");
  EXPECT_EQ(ProductVersionQuery(0, 0xFFFF), L"\\StringFileInfo\\0000ffff\\ProductVersion");
}

}  // namespace
