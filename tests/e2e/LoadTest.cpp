// Descriptions that cannot be used: none beside the program, broken ones,
// and a folder name that no path may hold; and the quotes a folder or a
// title may come with.
#include <gtest/gtest.h>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

std::string U8(const std::wstring& text) { return ToUtf8(text); }

class Load : public FreshMachineTest {};

}  // namespace

// Every kind of unusable description must land on the same welcome page: the error label, only the
// font and quit buttons, and the version still read. The kinds are a missing qarn.mdb, one of
// blank whitespace, a JSON array instead of an object, and an object cut off mid-value.
TEST_F(Load, InstallWindowWithoutAUsableDescriptionOffersOnlyFontAndQuit) {
  struct Case {
    const wchar_t* name;
    // Null makes MakeCase skip writing the file at all, unlike "blank", which writes whitespace.
    const wchar_t* description;  // null: no qarn.mdb at all
  };
  const Case cases[] = {
      {L"none", nullptr},
      {L"blank", L"  \r\n\t\r\n"},
      {L"array", L"[{\"title\":\"陣列\"}]"},
      {L"syntax", L"{\"title\":\"缺少結尾\",\"folder\":"},
  };
  for (const Case& c : cases) {
    // Tags each failure inside the loop with the case name that caused it.
    SCOPED_TRACE(U8(c.name));
    Wizard wizard(MakeCase(c.name, c.description));
    ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS));
    EXPECT_EQ(U8(wizard.Caption()), "禾嶺安裝精靈");
    EXPECT_TRUE(wizard.Shown(IDC_MERRLABEL));
    EXPECT_EQ(U8(wizard.Text(IDC_MERRLABEL)),
              "發生錯誤，無法取得設\r\n定檔內容。請更新正確\r\n設定檔並重新執行。");
    EXPECT_FALSE(wizard.Shown(IDC_INSTALLEBOOKBTN));
    EXPECT_FALSE(wizard.Shown(IDC_EXECUTEEBOOKBTN));
    EXPECT_TRUE(wizard.Shown(IDC_INSTALLFONTBTN));
    EXPECT_TRUE(wizard.Shown(IDC_QUITBTN));
    EXPECT_EQ(U8(wizard.Text(IDC_VERSIONCXLBL)), "版本:1.0.4.0");

    // The font button has nothing to start.
    wizard.ClickOn(IDC_INSTALLFONTBTN);
    // Gives any box or started program time to appear before checking that none did and that the
    // wizard still runs.
    Sleep(500);
    EXPECT_TRUE(wizard.Boxes().empty());
    EXPECT_TRUE(wizard.Program().Running());
    wizard.ClickOn(IDC_QUITBTN);
    ASSERT_TRUE(wizard.WaitForExit());
    EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  }
  // No marker folder means no program was started in any case, the font button included.
  EXPECT_FALSE(FolderExists(MarkerFolder()));
}

TEST_F(Load, UninstallWindowWithoutADescriptionCannotRemove) {
  // The folder holds no qarn.mdb, so the removal wizard has no description; this file must survive
  // the cancel.
  WriteUtf8(L"E:\\空的資料夾\\保留.txt", L"不可刪除");
  Wizard wizard(kDiscSetup, L"remove E:\\空的資料夾");
  ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS));
  EXPECT_EQ(U8(wizard.Caption()), "禾嶺電子書反安裝程式");
  EXPECT_EQ(U8(wizard.Text(IDC_TITLECXLBL)), "禾嶺反安裝精靈");
  EXPECT_EQ(U8(wizard.Text(IDC_MSGCXLBL)),
            "發生錯誤，無法取得設定檔內容。\r\n請更新正確設定檔並重新執行。");
  EXPECT_FALSE(wizard.Shown(IDC_BTNREMOVE));
  EXPECT_TRUE(wizard.Shown(IDC_BTNCANCEL));
  EXPECT_EQ(U8(wizard.Text(IDC_UNINSTALL_VERSIONCXLBL)), "版本:1.0.4.0");

  wizard.ClickOn(IDC_BTNCANCEL);
  ASSERT_TRUE(wizard.WaitForExit());
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  EXPECT_TRUE(FileExists(L"E:\\空的資料夾\\保留.txt"));
}

TEST_F(Load, FolderWithADoubleQuoteGivesTheLoadErrorBoxAndEnds) {
  // The description is valid; only the path given on the command line is at fault.
  WriteUtf8(L"E:\\引號\\qarn.mdb", L"{\"title\":\"引號\",\"folder\":\"引號\"}");
  // A quote at one end only is no quoting of the whole folder: it stays.
  Wizard wizard(kDiscSetup, L"remove \"E:\\引號");
  // Waits up to 20 s for a box; a null window means none came.
  const ShownBox box = wizard.WaitForBox(20000);
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(U8(box.caption), "警告");
  EXPECT_EQ(U8(box.text), "錯誤(0)：Invalid characters in path\r\n將關閉程式。");
  // No main window while the box shows: the failure comes during loading, before the wizard opens.
  EXPECT_EQ(MainWindow(wizard.Program().Id()), nullptr);
  wizard.AnswerBox(box);
  ASSERT_TRUE(wizard.WaitForExit());
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  EXPECT_TRUE(FileExists(L"E:\\引號\\qarn.mdb"));
}

TEST_F(Load, FolderWithABlankInQuotesLoadsAndQuotedWordsShowPlain) {
  // Escaped quotes inside the JSON strings must reach the caption and title as literal quotes.
  WriteUtf8(L"E:\\My Books\\qarn.mdb",
            L"{\"app_caption\":\"\\\"禾嶺\\\"反安裝\",\"title\":\"他說\\\"好\\\"\",\"folder\":\"My Books\"}");
  // Quoted at both ends, the path is taken whole with its blank.
  Wizard wizard(kDiscSetup, L"remove \"E:\\My Books\"");
  // On failure, the message includes whatever box is showing.
  ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS)) << Describe(wizard.WaitForBox(0));
  EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
  EXPECT_EQ(U8(wizard.Caption()), "\"禾嶺\"反安裝");
  EXPECT_EQ(U8(wizard.Text(IDC_TITLECXLBL)), "移除 他說\"好\"");
  EXPECT_TRUE(wizard.Shown(IDC_BTNREMOVE));

  wizard.ClickOn(IDC_BTNCANCEL);
  ASSERT_TRUE(wizard.WaitForExit());
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  // Cancel must leave the description in place.
  EXPECT_TRUE(FileExists(L"E:\\My Books\\qarn.mdb"));
}
