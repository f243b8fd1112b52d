#include "sysops/DeleteGuard.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::wstring> kMustSurvive = {
    L"C:\\Windows",
    L"C:\\Program Files",
    L"C:\\Users\\Ann",
    L"C:\\Users\\Ann\\Desktop",
    L"C:\\Users\\Ann\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs",
    L"C:\\ProgramData",
    L"\\\\fs\\home\\Ann\\Documents",
    L"C:\\Users\\Jürgen",
    L"",  // a folder the system could not name is no folder to keep
};

struct Row {
  const wchar_t* path;
  const wchar_t* reasonPart;  // a part of the refusal that names why
};

TEST(DeleteRefusalText, RefusesWhatNoRunMayWipeAndNamesThePath) {
  const Row rows[] = {
      {L"", L"路徑是空的"},
      {L"Books", L"不是完整路徑"},
      {L"\\Books", L"不是完整路徑"},
      {L"C:Books", L"不是完整路徑"},
      {L"C:", L"不是完整路徑"},
      {L"1:\\Books", L"不是完整路徑"},
      {L"\\\\?\\C:\\Books", L"不是完整路徑"},
      {L"\\\\.\\C:\\Books", L"不是完整路徑"},
      {L"\\\\\\server\\share\\x", L"不是完整路徑"},
      {L"C:\\", L"根目錄"},
      {L"d:\\\\", L"根目錄"},
      {L"C:/", L"根目錄"},
      {L"\\\\server\\share", L"根目錄"},
      {L"\\\\server\\share\\", L"根目錄"},
      {L"\\\\server", L"根目錄"},
      {L"C:\\Books\\..", L"「..」"},
      {L"C:\\Books\\..\\Windows", L"「..」"},
      {L"C:\\Books\\.\\Math", L"「..」"},
      {L"C:/Books/./", L"「..」"},
      {L"C:\\Windows.", L"句點或空白"},
      {L"C:\\Books\\Math \\x", L"句點或空白"},
      {L"C:\\...", L"句點或空白"},
      {L"C:\\Windows", L"必須保留的資料夾「C:\\Windows」"},
      {L"c:\\WINDOWS\\", L"必須保留的資料夾「C:\\Windows」"},
      {L"C:/windows//", L"必須保留的資料夾「C:\\Windows」"},
      {L"C:\\\\Windows", L"必須保留的資料夾「C:\\Windows」"},
      {L"C:\\program files", L"必須保留的資料夾「C:\\Program Files」"},
      {L"C:\\Users", L"含有必須保留的資料夾「C:\\Users\\Ann」"},
      {L"C:\\users\\ann", L"必須保留的資料夾「C:\\Users\\Ann」"},
      {L"C:\\Users\\Ann\\Desktop", L"必須保留的資料夾「C:\\Users\\Ann\\Desktop」"},
      {L"C:\\Users\\Ann\\AppData", L"含有必須保留的資料夾"},
      {L"C:\\Users\\Ann\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\PROGRAMS",
       L"必須保留的資料夾"},
      {L"c:\\programdata", L"必須保留的資料夾「C:\\ProgramData」"},
      {L"\\\\FS\\Home\\ann", L"含有必須保留的資料夾「\\\\fs\\home\\Ann\\Documents」"},
      {L"C:\\USERS\\JÜRGEN", L"必須保留的資料夾「C:\\Users\\Jürgen」"},
  };
  for (const auto& row : rows) {
    const std::wstring text = DeleteRefusalText(row.path, kMustSurvive);
    EXPECT_NE(text.find(row.reasonPart), std::wstring::npos) << row.path << " -> " << text.size();
    EXPECT_EQ(text.rfind(L"拒絕刪除", 0), 0u) << row.path;
    if (row.path[0] != L'\0') {
      EXPECT_NE(text.find(std::wstring(L"「") + row.path + L"」"), std::wstring::npos) << row.path;
    }
  }
}

TEST(DeleteRefusalText, LetsTheRunsDeleteTheirOwnFilesAndGroups) {
  const wchar_t* allowed[] = {
      L"C:\\Books\\Math",
      L"C:\\Books\\Math\\",
      L"D:/Books/Math",
      L"C:\\Users\\Ann\\Desktop\\Math",
      L"C:\\Users\\Ann\\Desktop\\數學電子書.lnk",
      L"C:\\Users\\Ann\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Math",
      L"C:\\Program Files\\Math",
      L"C:\\Windows2",            // a name that only starts like a kept folder
      L"C:\\Users\\Ann2",
      L"\\\\server\\share\\Books",
      L"C:\\Books\\.hidden",
      L"C:\\Books\\a..b",
  };
  for (const wchar_t* path : allowed) {
    EXPECT_EQ(DeleteRefusalText(path, kMustSurvive), L"") << path;
  }
}

}  // namespace
