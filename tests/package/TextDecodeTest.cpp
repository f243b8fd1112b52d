/*
 * Tests DecodeText, which chooses an encoding from a leading byte order mark and otherwise uses
 * UTF-8 when the bytes are well-formed. It also covers JoinLines and the UTF helpers from
 * base/Utf.h. Ill-formed units decode to U+FFFD.
 */
#include "package/TextDecode.h"

#include <gtest/gtest.h>

#include "base/Utf.h"

namespace {

struct DecodeCase {
  std::string bytes;
  std::wstring text;
};

TEST(DecodeText, ByteOrderMarkSelectsTheEncoding) {
  // Both UTF-16 byte orders carry a surrogate pair, which must become a single wide character.
  const DecodeCase cases[] = {
      {"\xEF\xBB\xBF{\"t\":\"\xE6\x95\xB8\"}", L"{\"t\":\"數\"}"},
      {std::string("\xFF\xFE{\0\x78\x65\x3D\xD8\x00\xDE", 10), L"{數\U0001F600"},
      {std::string("\xFE\xFF\0{\x65\x78\xD8\x3D\xDE\x00", 10), L"{數\U0001F600"},
      {"\xEF\xBB\xBF", L""},
      {"\xFF\xFE", L""},
      // Ill-formed sequences under a mark become U+FFFD; a dangling byte is dropped.
      {"\xEF\xBB\xBF" "a\xC3", L"a\uFFFD"},
      {std::string("\xFF\xFE" "a\0\x00\xD8" "b\0" "c", 9), L"a\uFFFDb"},
      {std::string("\xFF\xFE\x00\xDC", 4), L"\uFFFD"},
      // Without a mark: UTF-8 when it is well-formed UTF-8.
      {"{\"t\":\"\xE6\x95\xB8\xE5\xAD\xB8\"}", L"{\"t\":\"數學\"}"},
      {"plain ASCII", L"plain ASCII"},
      {"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes;
  }
}

TEST(JoinLines, DropsEveryKindOfLineBreak) {
  EXPECT_EQ(JoinLines(L"{\"title\":\"ab\r\ncd\"\n,\r\"x\":1}\r\n"), L"{\"title\":\"abcd\",\"x\":1}");
  EXPECT_EQ(JoinLines(L"\r\n\r\n"), L"");
  // Spaces and tabs are not line breaks and are kept.
  EXPECT_EQ(JoinLines(L"a \t b"), L"a \t b");
}

TEST(Utf, ValidatesAndConvertsUtf8) {
  // Covers the usual ways UTF-8 can be ill-formed, not only truncation, next to well-formed
  // sequences of one to four bytes.
  const std::pair<std::string, bool> cases[] = {
      {"", true},         {"abc", true},           {"\xC3\xA9", true},         {"\xF0\x9F\x98\x80", true},
      {"\xC3", false},    {"\xC0\x80", false},     {"\xE0\x80\xAF", false},    {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false}, {"\xF8\x88\x80\x80\x80", false}, {"\xA9", false}, {"a\xE9z", false},
  };
  for (const auto& [bytes, valid] : cases) {
    EXPECT_EQ(IsValidUtf8(bytes), valid) << bytes;
  }
  // Utf8ToWide replaces the bad byte with U+FFFD and carries on with the rest.
  EXPECT_EQ(Utf8ToWide("a\xE9z\xF0\x9F\x98\x80"), L"a\uFFFDz\U0001F600");
  EXPECT_EQ(WideToUtf8(L"數\U0001F600"), "\xE6\x95\xB8\xF0\x9F\x98\x80");
  // Unpaired surrogates, including a low one before a high one, each become U+FFFD.
  EXPECT_EQ(Utf16ToWide(u"\xD83D\xDE00" u"a\xDE00\xD83D"), L"\U0001F600a\uFFFD\uFFFD");
}

}  // namespace
