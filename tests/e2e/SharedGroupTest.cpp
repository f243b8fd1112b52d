// Two packages of one publisher side by side: their shortcuts share a
// Start-menu group and a desktop group, where the user keeps files too.
// Removing one package takes only its own shortcuts.
#include <gtest/gtest.h>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

std::string U8(const std::wstring& text) { return ToUtf8(text); }

// One package of the publisher; {N} stands for its name.
std::wstring PublisherPackage(const std::wstring& name) {
  std::wstring text = LR"({"title":"{N}","folder":"禾嶺{N}",
    "copy_files":[
      {"from_file":"[app_path]setup.exe","to_file":"[driver]/[folder]/setup.exe"},
      {"from_file":"[app_path]qarn.mdb","to_file":"[driver]/[folder]/qarn.mdb"}],
    "desktop_sc":[{"trg":"[driver]/[folder]/setup.exe","params":"remove [driver]\\[folder]",
                   "shortcut_name":"禾嶺共用/移除{N}.lnk"}],
    "startmenu_sc":[
      {"trg":"[driver]/[folder]/setup.exe","params":"remove [driver]\\[folder]",
       "shortcut_name":"禾嶺教材說明/移除{N}.lnk"},
      {"trg":"[driver]/[folder]/qarn.mdb","shortcut_name":"[title].lnk"}],
    "required_size":0})";
  for (size_t at; (at = text.find(L"{N}")) != std::wstring::npos;) text.replace(at, 3, name);
  return text;
}

class SharedGroup : public FreshMachineTest {
 protected:

  // Installs on E: and finishes without the e-book shortcut.
  void Install(const std::wstring& caseName, const std::wstring& description) {
    Wizard wizard(MakeCase(caseName, description.c_str()));
    ASSERT_TRUE(InstallThroughWizard(wizard, L"E:\\")) << Describe(wizard.WaitForBox(0));
    SetChecked(wizard.Control(IDC_CREATEEBOOKSORTCUTCB), false);
    ASSERT_FALSE(IsChecked(wizard.Control(IDC_CREATEEBOOKSORTCUTCB)));
    wizard.ClickOn(IDC_FINISHBTN);
    ASSERT_TRUE(wizard.WaitForExit());
  }

  // Removes the package installed in `folder` through its own setup.exe.
  void Remove(const std::wstring& folder) {
    Announce(L"removing " + folder);
    Wizard wizard(folder + L"\\setup.exe", L"remove " + folder);
    ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS));
    wizard.ClickOn(IDC_BTNREMOVE);
    ASSERT_TRUE(wizard.WaitForPage(IDC_SECONDTS)) << Describe(wizard.WaitForBox(0));
    EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
    wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
    ASSERT_TRUE(wizard.WaitForExit());
  }

  const std::wstring desktopGroup = Desktop() + L"\\禾嶺共用";
  const std::wstring startMenuGroup = Programs() + L"\\禾嶺教材說明";
};

using Names = std::set<std::wstring>;

}  // namespace

TEST_F(SharedGroup, RemovingOnePackageKeepsTheOthersShortcutsAndTheUsersFiles) {
  ASSERT_NO_FATAL_FAILURE(Install(L"shared-a", PublisherPackage(L"甲冊")));
  ASSERT_NO_FATAL_FAILURE(Install(L"shared-b", PublisherPackage(L"乙冊")));
  ASSERT_EQ(EntriesIn(desktopGroup), (Names{L"移除甲冊.lnk", L"移除乙冊.lnk"}));
  ASSERT_EQ(EntriesIn(startMenuGroup), (Names{L"移除甲冊.lnk", L"移除乙冊.lnk"}));
  ASSERT_TRUE(WriteUtf8(desktopGroup + L"\\我的筆記.txt", L"使用者自己的"));
  ASSERT_TRUE(WriteUtf8(startMenuGroup + L"\\我的筆記.txt", L"使用者自己的"));

  ASSERT_NO_FATAL_FAILURE(Remove(L"E:\\禾嶺甲冊"));

  EXPECT_EQ(EntriesIn(desktopGroup), (Names{L"移除乙冊.lnk", L"我的筆記.txt"}));
  EXPECT_EQ(EntriesIn(startMenuGroup), (Names{L"移除乙冊.lnk", L"我的筆記.txt"}));
  EXPECT_FALSE(FolderExists(Programs() + L"\\禾嶺甲冊"));
  EXPECT_EQ(EntriesIn(Programs() + L"\\禾嶺乙冊"), Names{L"乙冊.lnk"});
  const ShortcutFields kept = ReadShortcut(desktopGroup + L"\\移除乙冊.lnk");
  EXPECT_TRUE(kept.loaded);
  EXPECT_EQ(U8(kept.arguments), U8(L"remove E:\\禾嶺乙冊"));
  EXPECT_EQ(ReadBytes(desktopGroup + L"\\我的筆記.txt"), "\xEF\xBB\xBF" + U8(L"使用者自己的"));

  // The user tidies the desktop group; the second removal then takes the
  // emptied group with it and keeps the one that still holds the user's file.
  RemoveTree(desktopGroup + L"\\我的筆記.txt");
  ASSERT_NO_FATAL_FAILURE(Remove(L"E:\\禾嶺乙冊"));

  EXPECT_FALSE(FolderExists(desktopGroup));
  EXPECT_EQ(EntriesIn(startMenuGroup), Names{L"我的筆記.txt"});
  EXPECT_FALSE(FolderExists(Programs() + L"\\禾嶺乙冊"));
  EXPECT_TRUE(EntriesIn(Desktop()).empty());
}

TEST_F(SharedGroup, AShortcutNameThatNeedsTwoExpansionsIsMadeAndRemovedUnderThatName) {
  // "[ebook_sc]" gives "[title]電子書", which names the shortcut only once
  // expanded again: 丙冊電子書.lnk.
  const std::wstring description = LR"({"title":"丙冊","folder":"禾嶺丙冊","ebook_sc":"[title]電子書",
    "copy_files":[
      {"from_file":"[app_path]setup.exe","to_file":"[driver]/[folder]/setup.exe"},
      {"from_file":"[app_path]qarn.mdb","to_file":"[driver]/[folder]/qarn.mdb"}],
    "desktop_sc":[{"trg":"[driver]/[folder]/qarn.mdb","shortcut_name":"[ebook_sc].lnk"}],
    "startmenu_sc":[{"trg":"[driver]/[folder]/qarn.mdb","shortcut_name":"[ebook_sc].lnk"}],
    "required_size":0})";
  ASSERT_NO_FATAL_FAILURE(Install(L"twice", description));
  EXPECT_EQ(EntriesIn(Desktop()), Names{L"丙冊電子書.lnk"});
  EXPECT_EQ(EntriesIn(Programs() + L"\\禾嶺丙冊"), Names{L"丙冊電子書.lnk"});

  ASSERT_NO_FATAL_FAILURE(Remove(L"E:\\禾嶺丙冊"));

  EXPECT_TRUE(EntriesIn(Desktop()).empty());
  EXPECT_FALSE(FolderExists(Programs() + L"\\禾嶺丙冊"));
}
