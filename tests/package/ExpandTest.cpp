#include "package/Expand.h"

#include <gtest/gtest.h>

#include "package/PackageInfo.h"

namespace {

struct ExpandCase {
  const wchar_t* templateText;
  const wchar_t* expanded;
};

class ExpandPlaceholdersTest : public ::testing::Test {
 protected:
  ExpandPlaceholdersTest() {
    info.folder = L"Math";
    info.title = L"數學";
    info.ebook_sc = L"電子書";
    // The install window run from D:\Setup\ after the user picked drive E:.
    install = {L"D:\\Setup\\", L"D:", L"E:", &info};
    // The uninstall window started with "remove D:\Books".
    uninstall = {L"D:\\Books", L"", L"D:", &info};
  }

  void ExpectAll(const ExpansionContext& context, std::initializer_list<ExpandCase> cases) {
    for (const auto& c : cases) {
      EXPECT_EQ(ExpandPlaceholders(c.templateText, context), c.expanded) << c.templateText;
    }
  }

  // The value a placeholder stands for in the install window.
  std::wstring& ValueOf(const std::wstring& placeholder) {
    if (placeholder == L"[app_path]") return install.appPath;
    if (placeholder == L"[CD]") return install.cdDrive;
    if (placeholder == L"[driver]") return install.installDrive;
    if (placeholder == L"[folder]") return info.folder;
    if (placeholder == L"[title]") return info.title;
    return info.ebook_sc;
  }

  TPackageInfo info;
  ExpansionContext install;
  ExpansionContext uninstall;
};

TEST_F(ExpandPlaceholdersTest, FillsPlaceholdersFromTheWindow) {
  ExpectAll(install, {
      {L"[driver]/[folder]", L"E:\\Math"},
      {L"C:\\[folder]\\", L"C:\\Math\\"},
      {L"[app_path]", L"D:\\Setup\\"},
      {L"[CD]", L"D:"},
      {L"[CD]/[ebook_sc].lnk", L"D:\\電子書.lnk"},
      {L"在桌面建立[[title]]捷徑", L"在桌面建立[數學]捷徑"},
      {L"[Driver] [FOLDER] [cd] [other]", L"[Driver] [FOLDER] [cd] [other]"},
      {L"[driver][driver]", L"E:E:"},
      {L"", L""},
  });
  ExpectAll(uninstall, {
      {L"[app_path]", L"D:\\Books"},
      {L"[driver]", L"D:"},
      {L"[CD]", L""},
      {L"[CD]/Content", L"\\Content"},
  });
}

TEST_F(ExpandPlaceholdersTest, StripsQuotesBeforeTrimming) {
  ExpectAll(install, {
      {L"\"[folder]\"", L"Math"},
      {L"\"[folder]", L"\"Math"},
      {L"[folder]\"", L"Math\""},
      {L"  [folder] \t", L"Math"},
      {L"\"  [folder]  \"", L"Math"},
      // The quotes are not at the ends until the blanks are gone, and then it is too late.
      {L" \"[folder]\" ", L"\"Math\""},
      {L"\r\n\x01[folder]\x1f ", L"Math"},
      {L"a \t b", L"a \t b"},
      {L"\"", L""},
  });
}

TEST_F(ExpandPlaceholdersTest, NormalisesSeparatorsInOnePassEach) {
  ExpectAll(install, {
      {L"a///b", L"a\\\\b"},
      {L"a\\\\\\b", L"a\\\\b"},
      {L"a\\\\\\\\b", L"a\\\\b"},
      {L"a\\.\\.\\b", L"a\\.\\b"},
      {L"a/./b", L"a\\b"},
      {L"[app_path]\\Book", L"D:\\Setup\\Book"},
      // A leading pair names a share and stays; doubled ones further on still collapse.
      {L"\\\\server\\share", L"\\\\server\\share"},
      {L"//server/share//x", L"\\\\server\\share\\x"},
      {L"\"  \\\\server\\share\\\\x \"", L"\\\\server\\share\\x"},
      {L"\\\\\\server", L"\\\\server"},
      {L"\\\\\\\\server", L"\\\\server"},
      {L"/\\server", L"\\\\server"},
      {L"\\server", L"\\server"},
      {L"a\\\\server", L"a\\server"},
      {L" \\\\server", L"\\\\server"},
      {L"\\\\", L"\\\\"},
  });
}

TEST_F(ExpandPlaceholdersTest, ADiscCopiedToAShareKeepsItsServerName) {
  // The install window started as \\nas\discs\math5\setup.exe.
  install.appPath = L"\\\\nas\\discs\\math5\\";
  install.cdDrive = L"\\\\nas\\discs\\math5";
  ExpectAll(install, {
      {L"[CD]/book", L"\\\\nas\\discs\\math5\\book"},
      {L"[CD]\\\\book\\\\a.txt", L"\\\\nas\\discs\\math5\\book\\a.txt"},
      {L"[app_path]qarn.mdb", L"\\\\nas\\discs\\math5\\qarn.mdb"},
      {L"[app_path]/program/[ebook_sc].exe", L"\\\\nas\\discs\\math5\\program\\電子書.exe"},
      {L"\"[CD]/book\"", L"\\\\nas\\discs\\math5\\book"},
      {L"[driver]/[folder]", L"E:\\Math"},
      // Only the start of the text names a share.
      {L"x[CD]", L"x\\nas\\discs\\math5"},
  });
}

TEST_F(ExpandPlaceholdersTest, TheDefaultEBookProgramLiesInTheInstallFolder) {
  const TPackageInfo defaults;
  ExpectAll(install, {{defaults.ebook_exe.c_str(), L"E:\\Math\\禾嶺電子教科書.exe"}});
  ExpectAll(uninstall, {{defaults.ebook_exe.c_str(), L"D:\\Math\\禾嶺電子教科書.exe"}});
}

TEST_F(ExpandPlaceholdersTest, ShowsOtherPublishersAsZo) {
  info.title = L"松嵐數學";
  ExpectAll(install, {
      {L"[title]", L"zo數學"},
      {L"柏汀/松嵐", L"zo\\zo"},
      {L"松柏汀嵐", L"松zo嵐"},
  });
}

TEST_F(ExpandPlaceholdersTest, LaterStepsSeeEarlierInsertionsButNoStepSeesItsOwn) {
  info.folder = L"[folder]/[title]";
  info.title = L"a/b";
  install.appPath = L"[CD]x";
  ExpectAll(install, {
      {L"[folder]", L"[folder]\\a\\b"},
      {L"[app_path]", L"D:x"},
      {L"在桌面建立[[title]]捷徑", L"在桌面建立[a\\b]捷徑"},
  });
  // Steps that come earlier do not see what later steps insert.
  info.title = L"[folder]";
  ExpectAll(install, {{L"[title]", L"[folder]"}});
}

// Each row tells two neighbouring steps apart: in the other order the text
// comes out differently. A value holding another placeholder is filled in only
// when that placeholder's step comes later.
struct StepOrderCase {
  const char* steps;
  const wchar_t* placeholder;  // whose value the row sets; nullptr for none
  const wchar_t* value;
  const wchar_t* templateText;
  const wchar_t* expanded;
};

TEST_F(ExpandPlaceholdersTest, TheStepsRunInTheirOrder) {
  const StepOrderCase cases[] = {
      {"quotes, then blanks", nullptr, nullptr, L" \"x\" ", L"\"x\""},
      {"blanks, then [app_path]", L"[app_path]", L" p ", L"[app_path]", L" p "},
      {"[app_path], then [CD]", L"[app_path]", L"[CD]\\", L"[app_path]", L"D:\\"},
      {"[CD], then [driver]", L"[CD]", L"[driver]", L"[CD]", L"E:"},
      {"[driver], then [folder]", L"[folder]", L"[driver]F", L"[folder]", L"[driver]F"},
      {"[folder], then [title]", L"[folder]", L"[title]F", L"[folder]", L"數學F"},
      {"[title], then [ebook_sc]", L"[title]", L"[ebook_sc]T", L"[title]", L"電子書T"},
      {"[ebook_sc], then slashes", L"[ebook_sc]", L"B/", L"[ebook_sc]", L"B\\"},
      {"slashes, then doubled backslashes", nullptr, nullptr, L"a//b", L"a\\b"},
      // Once the doubled backslash is one, the two "\\.\\" overlap and the one pass takes the first.
      {"doubled backslashes, then \\.\\", nullptr, nullptr, L"a\\.\\\\.\\b", L"a\\.\\b"},
      // The last three steps can run in any order: none of their patterns shares a
      // character with another's, and no replacement makes or breaks another's pattern.
  };
  const TPackageInfo record = info;
  const ExpansionContext window = install;
  for (const StepOrderCase& c : cases) {
    info = record;
    install = window;
    if (c.placeholder) ValueOf(c.placeholder) = c.value;
    EXPECT_EQ(ExpandPlaceholders(c.templateText, install), c.expanded) << c.steps;
  }
}

TEST_F(ExpandPlaceholdersTest, InsertedValuesAreNeitherTrimmedNorStripped) {
  info.folder = L" \"Math\" ";
  ExpectAll(install, {{L"<[folder]>", L"< \"Math\" >"}});
}

TEST_F(ExpandPlaceholdersTest, ReadsTheMembersAsTheyAreAtTheCall) {
  const std::wstring before = ExpandPlaceholders(L"[driver]/[folder]", install);
  install.installDrive = L"F:";
  EXPECT_EQ(before, L"E:\\Math");
  EXPECT_EQ(ExpandPlaceholders(L"[driver]/[folder]", install), L"F:\\Math");
}

TEST_F(ExpandPlaceholdersTest, WithoutARecordTheRecordsPlaceholdersVanish) {
  install.packageInfo = nullptr;
  ExpectAll(install, {{L"[driver]/[folder]/[title][ebook_sc]", L"E:\\"}});
}

}  // namespace
