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
