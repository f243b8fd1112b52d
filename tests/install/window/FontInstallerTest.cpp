/*
 * Tests ReadFontInstaller, which reads the font installer's launch settings from the text of a
 * JSON object with the keys exe_file, exe_params and exe_show. The file and parameter values go
 * through the supplied expansion function. Show is true only for boolean true or the lower-case
 * string "true", and the first of two duplicate keys wins. Text that is not an object yields no
 * result, while an empty object yields empty file and parameters.
 */
#include "install/FontInstaller.h"

#include <gtest/gtest.h>

namespace {

// Receives each value's text with its quotes, as the expected "<[CD]/Fonts/Setup.exe>" shows, so
// stripping the outer pair and marking the rest proves the value went through expansion.
std::wstring Marked(const std::wstring& text) {
  // A stand-in expansion that shows it ran: strips quotes, marks the text.
  std::wstring inner = text.size() >= 2 && text.front() == L'"' ? text.substr(1, text.size() - 2) : text;
  // Empty text stays unmarked, so an absent key reads back as an empty string rather than "<>".
  return inner.empty() ? inner : L"<" + inner + L">";
}

}  // namespace

TEST(ReadFontInstaller, ReadsTheThreeKeys) {
  const auto launch = ReadFontInstaller(
      LR"({"exe_file":"[CD]/Fonts/Setup.exe","exe_params":"/silent","exe_show":"true"})", Marked);
  ASSERT_TRUE(launch);
  EXPECT_EQ(launch->file, L"<[CD]/Fonts/Setup.exe>");
  EXPECT_EQ(launch->parameters, L"</silent>");
  EXPECT_TRUE(launch->show);
}

TEST(ReadFontInstaller, ShowsOnlyForTrueInLowerCase) {
  const std::pair<std::wstring, bool> cases[] = {
      {LR"({"exe_file":"a.exe","exe_show":true})", true},
      {LR"({"exe_file":"a.exe","exe_show":"true"})", true},
      {LR"({"exe_file":"a.exe","exe_show":"True"})", false},
      {LR"({"exe_file":"a.exe","exe_show":1})", false},
      {LR"({"exe_file":"a.exe"})", false},
      {LR"({"exe_file":"a.exe","exe_show":"true","exe_show":false})", true},  // the first counts
  };
  for (const auto& [text, show] : cases) {
    const auto launch = ReadFontInstaller(text, Marked);
    ASSERT_TRUE(launch) << text.size();
    EXPECT_EQ(launch->show, show);
  }
}

TEST(ReadFontInstaller, NothingWithoutAnObject) {
  EXPECT_FALSE(ReadFontInstaller(L"", Marked));
  EXPECT_FALSE(ReadFontInstaller(L"Fonts/Setup.exe", Marked));
  // An array is valid JSON but not an object, so it is refused just like the plain text before it.
  EXPECT_FALSE(ReadFontInstaller(L"[1,2]", Marked));
  const auto empty = ReadFontInstaller(L"{}", Marked);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->file, L"");
  EXPECT_EQ(empty->parameters, L"");
}
