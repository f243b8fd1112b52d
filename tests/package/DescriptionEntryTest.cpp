/*
 * Tests DescriptionEntry::Parse, which accepts only the text of one JSON object, optionally
 * surrounded by blanks, and throws QarnError for anything else. ValueText returns the value of the
 * first member with exactly that name. A string comes back unescaped but still in its outer
 * quotes, and other values come back as their JSON text, such as "1.0". Entries that ParseJson
 * stores in TPackageInfo read back to the file's values, and ExpandPlaceholders then strips just
 * the outer quote pair.
 */
#include <gtest/gtest.h>

#include "package/Description.h"
#include "package/Expand.h"
#include "package/PackageInfo.h"
#include "base/QarnError.h"

namespace {

TEST(DescriptionEntry, ReadsTheValueTextOfTheFirstMemberOfThatName) {
  const DescriptionEntry entry = DescriptionEntry::Parse(
      LR"({"to_file":"[driver]/a\"b.txt","n":1.0,"to_file":"second","o":{"x":[true]},"e":""})");
  // The escaped inner quote comes back bare, between the kept outer quotes, and the second
  // "to_file" is ignored.
  EXPECT_EQ(entry.ValueText(L"to_file"), L"\"[driver]/a\"b.txt\"");
  EXPECT_EQ(entry.ValueText(L"n"), L"1.0");
  EXPECT_EQ(entry.ValueText(L"o"), L"{\"x\":[true]}");
  EXPECT_EQ(entry.ValueText(L"e"), L"\"\"");
  // Names match case-sensitively. A missing name gives empty text, which differs from the two
  // quote characters of an empty string.
  EXPECT_EQ(entry.ValueText(L"To_file"), L"");
  EXPECT_EQ(entry.ValueText(L"absent"), L"");
}

TEST(DescriptionEntry, StoredEntriesReadBackToTheValuesOfTheFile) {
  TPackageInfo info;
  // The stored entry holds an escaped quote, a control character, a slash and a non-ASCII letter,
  // and all of them must survive the round trip.
  ASSERT_TRUE(ParseJson(info, LR"({"copy_files": [{"from_file": "C:\\a \"b\"\u0001/é", "k": 2}],
                                  "font_installer": {"exe_file": "[CD]/f.exe", "exe_show": true}})"));
  ASSERT_EQ(info.copy_files.size(), 1u);
  const DescriptionEntry file = DescriptionEntry::Parse(info.copy_files[0]);
  EXPECT_EQ(file.ValueText(L"from_file"), L"\"C:\\a \"b\"\u0001/é\"");
  EXPECT_EQ(file.ValueText(L"k"), L"2");
  const DescriptionEntry font = DescriptionEntry::Parse(info.font_installer);
  EXPECT_EQ(font.ValueText(L"exe_file"), L"\"[CD]/f.exe\"");
  EXPECT_EQ(font.ValueText(L"exe_show"), L"true");
}

TEST(DescriptionEntry, QuotedWordsReachTheirUserAsPlainQuotes) {
  TPackageInfo info;
  ASSERT_TRUE(ParseJson(info, LR"({"desktop_sc": [{"shortcut_name": "他說\"好\".lnk",
                                                  "params": "\"[title]\" -x \"a b\"",
                                                  "trg": "C:\\\"x\\y"}],
                                  "font_installer": {"exe_params": "-install \"標楷體\""},
                                  "title": "數學"})"));
  const ExpansionContext context{L"D:\\", L"D:", L"E:", &info};
  const auto expanded = [&](const std::wstring& entryText, const wchar_t* key) {
    return ExpandPlaceholders(DescriptionEntry::Parse(entryText).ValueText(key), context);
  };
  EXPECT_EQ(expanded(info.desktop_sc[0], L"shortcut_name"), L"他說\"好\".lnk");
  // Only the outer pair goes; quotes at the ends of the value itself stay.
  EXPECT_EQ(expanded(info.desktop_sc[0], L"params"), L"\"數學\" -x \"a b\"");
  // Backslashes are the expansion's business as before.
  EXPECT_EQ(expanded(info.desktop_sc[0], L"trg"), L"C:\\\"x\\y");
  EXPECT_EQ(expanded(info.font_installer, L"exe_params"), L"-install \"標楷體\"");
}

TEST(DescriptionEntry, AnythingButAnObjectIsAnError) {
  // A quoted "{}" is a string rather than an object, and text after the closing brace is refused
  // as well.
  for (const wchar_t* text : {L"", L"C:\\plain", L"[1]", L"5", L"{", L"{} x", L"\"{}\""}) {
    EXPECT_THROW(DescriptionEntry::Parse(text), QarnError) << text;
  }
  EXPECT_NO_THROW(DescriptionEntry::Parse(L" {} "));
}

}  // namespace
