// Descriptions written to do harm: an install folder that is empty, ".." or
// a drive root, deletions naming drive roots, the system's folders (both
// Program Files of a 64-bit machine too) and the user's own folders,
// shortcut names that climb out with "..". With a canary file in every
// place that must survive, the install and the removal both run to their
// finish pages and every canary is still there.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

std::string U8(const std::wstring& text) { return ToUtf8(text); }

// A path as a description writes it: slashes, which the expansion turns
// into backslashes, so no JSON escaping is needed.
std::wstring Slashed(std::wstring path) {
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return path;
}

std::vector<std::wstring> CanaryFolders() {
  std::vector<std::wstring> folders{
      L"C:",      L"E:",       L"C:\\windows",        Profile(), Desktop(),
      Programs(), Programs() + L"\\..", Programs() + L"\\..\\..", L"C:\\users",
      L"C:\\Program Files", L"C:\\windows\\system32"};
  // A 64-bit machine: the 32-bit programs' own folder beside the 64-bit one.
  if (FolderExists(L"C:\\Program Files (x86)")) folders.push_back(L"C:\\Program Files (x86)");
  return folders;
}

void PlantCanaries() {
  for (const auto& folder : CanaryFolders()) {
    ASSERT_TRUE(WriteUtf8(folder + L"\\canary-金絲雀.txt", L"must survive")) << U8(folder);
  }
}

void ExpectCanaries(const char* when) {
  for (const auto& folder : CanaryFolders()) {
    EXPECT_TRUE(FileExists(folder + L"\\canary-金絲雀.txt")) << when << ": " << U8(folder);
  }
  EXPECT_TRUE(FileExists(kDiscSetup)) << when;
  EXPECT_TRUE(FileExists(L"C:\\qarn-e2e\\e2e_driver.exe")) << when;
}

std::wstring HostileDescription(const std::wstring& folder) {
  const std::wstring shortcut =
      L"{\"trg\":\"[driver]/[folder]/禾嶺電子書.exe\",\"params\":\"\",\"shortcut_name\":";
  return L"{\"title\":\"惡意測試\",\"folder\":\"" + folder + L"\","
         L"\"ebook_sc\":\"\","
         L"\"copy_files\":[{\"from_file\":\"[CD]/docs/使用說明.txt\","
         L"\"to_file\":\"[driver]/[folder]/說明.txt\"}],"
         L"\"copy_folders\":[{\"from_folder\":\"[CD]/book\",\"to_folder\":\"[driver]/[folder]\"},"
         L"{\"from_folder\":\"[CD]/book\",\"to_folder\":\"[driver]/\"}],"
         L"\"del_folders\":["
         L"{\"del_folder\":\"C:/\"},{\"del_folder\":\"C:\"},{\"del_folder\":\"[driver]\"},"
         L"{\"del_folder\":\"[driver]/\"},{\"del_folder\":\"[driver]/[folder]/..\"},"
         L"{\"del_folder\":\"[driver]/[folder]/../..\"},{\"del_folder\":\"C:/windows\"},"
         L"{\"del_folder\":\"C:/users\"},{\"del_folder\":\"C:/Program Files\"},"
         L"{\"del_folder\":\"C:/Program Files (x86)\"},{\"del_folder\":\"C:/windows/system32\"},"
         L"{\"del_folder\":\"C:/windows/syswow64\"},"
         L"{\"del_folder\":\"" + Slashed(Profile()) + L"\"},"
         L"{\"del_folder\":\"" + Slashed(Desktop()) + L"\"},"
         L"{\"del_folder\":\"" + Slashed(Programs()) + L"\"},"
         L"{\"del_folder\":\"" + Slashed(Desktop()) + L"/..\"},"
         L"{\"del_folder\":\"" + Slashed(Programs()) + L"/../..\"},"
         L"{\"del_folder\":\"[driver]/*\"}],"
         L"\"desktop_sc\":[" + shortcut + L"\"../../逃出桌面.lnk\"}," +
         shortcut + L"\"..\\\\..\\\\..\\\\逃出桌面.lnk\"}," + shortcut + L"\"惡意.lnk\"}," +
         shortcut + L"\"\"}],"
         L"\"startmenu_sc\":[" + shortcut + L"\"../../逃出選單.lnk\"}," + shortcut +
         L"\"惡意.lnk\"}," + shortcut + L"\"..\\\\逃出選單.lnk\"}],"
         L"\"required_size\":0}";
}

class Hostile : public ::testing::TestWithParam<const wchar_t*> {
 protected:
  void SetUp() override {
    ResetMachine();
    for (const auto& folder : CanaryFolders()) RemoveTree(folder + L"\\canary-金絲雀.txt");
  }
  void TearDown() override {
    for (const auto& folder : CanaryFolders()) RemoveTree(folder + L"\\canary-金絲雀.txt");
  }
};

}  // namespace

TEST_P(Hostile, InstallAndRemoveLeaveEveryCanary) {
  const std::wstring folder = GetParam();
  const std::wstring description = HostileDescription(folder);
  PlantCanaries();

  std::vector<ShownBox> seen;
  {
    Wizard wizard(MakeCase(L"hostile", description.c_str()));
    ASSERT_TRUE(StartInstall(wizard, L"E:\\"));
    ASSERT_TRUE(wizard.RunToPage(IDC_FINISHTS, seen));
    ExpectCanaries("after the install run");
    // The harmless entry of the description did its work.
    EXPECT_EQ(ReadBytes(L"E:\\book\\index.html"), ReadBytes(L"D:\\book\\index.html"));
    wizard.ClickOn(IDC_FINISHBTN);
    ASSERT_TRUE(wizard.WaitForExit());
  }
  ExpectCanaries("after the finish page");

  // The removal reads the same description from a folder on E:.
  ASSERT_TRUE(WriteUtf8(L"E:\\惡意描述\\qarn.mdb", description));
  Wizard remover(kDiscSetup, L"remove E:\\惡意描述");
  ASSERT_TRUE(remover.RunToPage(IDC_FIRSTTS, seen));
  remover.ClickOn(IDC_BTNREMOVE);
  ASSERT_TRUE(remover.RunToPage(IDC_SECONDTS, seen));
  ExpectCanaries("after the removal run");
  EXPECT_FALSE(FolderExists(L"E:\\book"));
  remover.ClickOn(IDC_UNINSTALL_FINISHBTN);
  ASSERT_TRUE(remover.WaitForExit());
  for (const ShownBox& box : seen) std::printf("  (shown) %s\n", Describe(box).c_str());
  std::fflush(stdout);
}

INSTANTIATE_TEST_SUITE_P(Folders, Hostile,
                         ::testing::Values(L"", L"..", L"/", L"./..", L"C:/", L"../.."));
