/*
 * Tests DeleteRefusalAmong, which takes a path and a list of folders to keep. It returns empty
 * text when deleting is allowed; otherwise it returns a refusal that starts with a fixed phrase,
 * quotes the path as given and names the reason. The rows cover empty and incomplete paths, device
 * forms, roots, dot segments, names ending in a dot or space, kept folders in any spelling and
 * folders that contain them. Case folding is checked across scripts, and SamePath and IsPathWithin
 * must compare paths the same way.
 */
#include "sysops/DeleteGuard.h"

#include <gtest/gtest.h>

namespace {

// The list mixes drive and share paths and a non-ASCII name. Its empty entry must match nothing,
// so no allowed path below may be refused because of it.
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
  // Matched as a substring, so the test does not depend on the rest of the wording.
  const wchar_t* reasonPart;  // a part of the refusal that names why
};

TEST(DeleteRefusalAmong, RefusesWhatNoRunMayWipeAndNamesThePath) {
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
    // Each row is checked three ways: the reason appears, the text starts with the fixed opening,
    // and the path is quoted exactly as given. For example, "C:/windows//" must appear unchanged
    // inside the corner quotes even though the kept folder is named in its own spelling.
    const std::wstring text = DeleteRefusalAmong(row.path, kMustSurvive);
    EXPECT_NE(text.find(row.reasonPart), std::wstring::npos) << row.path << " -> " << text.size();
    // rfind with position 0 only looks at the start, so a result of 0 means the text begins with
    // the phrase.
    EXPECT_EQ(text.rfind(L"拒絕刪除", 0), 0u) << row.path;
    if (row.path[0] != L'\0') {
      EXPECT_NE(text.find(std::wstring(L"「") + row.path + L"」"), std::wstring::npos) << row.path;
    }
  }
}

TEST(DeleteRefusalAmong, LetsTheRunsDeleteTheirOwnFilesAndGroups) {
  // Anything inside a kept folder is allowed; only a kept folder itself or a folder above one is
  // refused. Names that merely start like a kept folder, and dots inside a name, are not matches.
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
    EXPECT_EQ(DeleteRefusalAmong(path, kMustSurvive), L"") << path;
  }
}

// Windows compares names without case in every script that has case; a
// kept folder spelt in the other case must still be refused, and letters
// that only look alike must not meet.
TEST(DeleteRefusalAmong, ComparesLettersOfEveryCasedScriptWithoutCase) {
  const struct {
    const wchar_t* kept;
    const wchar_t* spelt;
  } pairs[] = {
      {L"C:\\Users\\ÉLODIE", L"C:\\users\\élodie"},            // Latin-1
      {L"C:\\Users\\Ÿves", L"C:\\users\\ÿVES"},                // ÿ and Ÿ lie far apart
      {L"C:\\Users\\ŁUKASZ", L"C:\\users\\łukasz"},            // Latin Extended-A, even/odd pairs
      {L"C:\\Users\\ŐRS", L"C:\\users\\őrs"},
      {L"C:\\Users\\ĽUBO", L"C:\\users\\ľubo"},                // odd/even pairs
      {L"C:\\Users\\ŽOFIA", L"C:\\users\\žofia"},
      {L"C:\\Users\\ΑΛΕΞΗΣ", L"C:\\users\\αλεξησ"},            // Greek
      {L"C:\\Users\\ДМИТРИЙ", L"C:\\users\\дмитрий"},          // Cyrillic
      {L"C:\\Users\\ЁЖИК", L"C:\\users\\ёжик"},
  };
  // Each pair is tried in both directions, so neither the upper-case nor the lower-case spelling
  // has to be the one in the list.
  for (const auto& pair : pairs) {
    EXPECT_NE(DeleteRefusalAmong(pair.spelt, {pair.kept}), L"") << pair.spelt;
    EXPECT_NE(DeleteRefusalAmong(pair.kept, {pair.spelt}), L"") << pair.kept;
  }
  const struct {
    const wchar_t* kept;
    const wchar_t* other;
  } strangers[] = {
      {L"C:\\×", L"C:\\÷"},  // signs, not letters
      {L"C:\\數學", L"C:\\数学"},
  };
  for (const auto& stranger : strangers) {
    EXPECT_EQ(DeleteRefusalAmong(stranger.other, {stranger.kept}), L"") << stranger.other;
  }
}

// The plan of the publisher's tool compares paths the way the guard does.
TEST(PathComparison, AsTheGuardComparesThem) {
  // SamePath ignores case, the kind of slash, and doubled or trailing separators.
  EXPECT_TRUE(SamePath(L"c:/program files//", L"C:\\Program Files"));
  EXPECT_TRUE(SamePath(L"E:\\ÉLODIE", L"e:\\élodie"));
  EXPECT_FALSE(SamePath(L"E:\\Math", L"E:\\Math2"));
  EXPECT_TRUE(IsPathWithin(L"E:\\Math\\book\\a.html", L"e:/math"));
  EXPECT_TRUE(IsPathWithin(L"E:\\Math", L"E:\\Math\\"));
  // The path itself and the drive root both count as containing a path. A name that only shares a
  // prefix, a deeper folder and another drive do not.
  EXPECT_TRUE(IsPathWithin(L"E:\\Math", L"E:\\"));
  EXPECT_FALSE(IsPathWithin(L"E:\\Mathematics", L"E:\\Math"));
  EXPECT_FALSE(IsPathWithin(L"E:\\Math", L"E:\\Math\\book"));
  EXPECT_FALSE(IsPathWithin(L"F:\\Math", L"E:\\"));
}

}  // namespace
