// The select page's refusals, each with its exact message, and the ways
// back from it.
#include <gtest/gtest.h>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

const std::wstring kInstalled = L"E:\\" + kSampleFolder;

std::string U8(const std::wstring& text) { return ToUtf8(text); }

class SelectPage : public FreshMachineTest {
 protected:

  // Opens `program` and goes on to its select page.
  void OpenSelectPage(Wizard& wizard) {
    ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS));
    wizard.ClickOn(IDC_INSTALLEBOOKBTN);
    ASSERT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 10000));
  }

  void Choose(Wizard& wizard, const std::wstring& driveRoot) {
    HWND drives = wizard.Control(IDC_CDPATHCMB);
    const int index = driveRoot.empty() ? 0 : DriveIndex(wizard, driveRoot);
    ASSERT_GE(index, 0) << U8(driveRoot);
    SelectComboItem(drives, index);
    ASSERT_TRUE(WaitUntil([&] { return ComboSelection(drives) == index; }, 3000));
  }

  // Presses next and expects exactly one message with that text.
  void ExpectRefusal(Wizard& wizard, const std::wstring& text, const wchar_t* caption) {
    wizard.ClickOn(IDC_SELPATHNEXTBTN);
    const ShownBox box = wizard.WaitForBox();
    ASSERT_NE(box.window, nullptr) << "no message for " << U8(text);
    EXPECT_EQ(U8(box.text), U8(text));
    if (caption) {
      EXPECT_EQ(U8(box.caption), U8(caption));
    }
    wizard.AnswerBox(box);
    EXPECT_TRUE(wizard.Boxes().empty());
  }
};

}  // namespace

TEST_F(SelectPage, RefusesTheBlankEntryAndTheDiscDriveAndStaysOnThePage) {
  Wizard wizard(kDiscSetup);
  OpenSelectPage(wizard);

  Choose(wizard, L"");
  ExpectRefusal(wizard, L"請選取安裝磁碟", nullptr);
  EXPECT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 3000));

  Choose(wizard, L"D:\\");
  // The change notice is posted: the page shows the new folder a moment later.
  const std::wstring folderOnD = L"D:\\" + kSampleFolder;
  EXPECT_TRUE(WaitUntil([&] { return wizard.Text(IDC_INSTALLPATHEDT) == folderOnD; }, 3000))
      << "install folder shown: " << U8(wizard.Text(IDC_INSTALLPATHEDT));
  ExpectRefusal(wizard, L"指定路徑為光碟機，請選擇其他安裝位置。", L"警告");
  EXPECT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 3000));
  EXPECT_TRUE(EntriesIn(L"E:").empty());
  EXPECT_FALSE(FolderExists(L"C:\\" + kSampleFolder));
}

TEST_F(SelectPage, ReturnAndEscGoBackAndComingAgainStartsOnTheFirstDrive) {
  Wizard wizard(kDiscSetup);
  OpenSelectPage(wizard);
  Choose(wizard, L"E:\\");
  wizard.ClickOn(IDC_SELPATHRETURNBTN);
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS, 5000));

  // Esc does nothing on the welcome page.
  PressEscape(wizard.Window());
  Sleep(1000);
  EXPECT_TRUE(wizard.WaitForPage(IDC_WELCOMTS, 1000));
  EXPECT_TRUE(wizard.Boxes().empty());
  EXPECT_TRUE(wizard.Program().Running());

  wizard.ClickOn(IDC_INSTALLEBOOKBTN);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 5000));
  EXPECT_EQ(ComboSelection(wizard.Control(IDC_CDPATHCMB)), 1);
  EXPECT_EQ(U8(wizard.Text(IDC_INSTALLPATHEDT)), U8(L"C:\\" + kSampleFolder));

  // Esc on the select page goes back too, whatever drive is chosen; it
  // never starts the installation.
  Choose(wizard, L"E:\\");
  PressEscape(wizard.Window());
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS, 5000));
  EXPECT_TRUE(wizard.Boxes().empty());
  wizard.ClickOn(IDC_QUITBTN);
  EXPECT_TRUE(wizard.WaitForExit());
  EXPECT_TRUE(EntriesIn(L"E:").empty());
}

TEST_F(SelectPage, NotEnoughSpaceForTheRequiredSizeGoesBackToTheWelcomePage) {
  // 100000 GB is more than any test machine has; -1 GB reads as a huge
  // unsigned size.
  for (const wchar_t* size : {L"100000", L"\"-1\""}) {
    SCOPED_TRACE(U8(size));
    const std::wstring description =
        std::wstring(L"{\"title\":\"大容量測試\",\"folder\":\"禾嶺大容量\",\"required_size\":") +
        size + L"}";
    Wizard wizard(MakeCase(L"large", description.c_str()));
    OpenSelectPage(wizard);
    Choose(wizard, L"E:\\");
    ExpectRefusal(wizard, L"磁碟空間不足，請清除空間之後再行安裝", nullptr);
    EXPECT_TRUE(wizard.WaitForPage(IDC_WELCOMTS, 3000));
    EXPECT_TRUE(EntriesIn(L"E:").empty());
    wizard.ClickOn(IDC_QUITBTN);
    EXPECT_TRUE(wizard.WaitForExit());
  }
}

TEST_F(SelectPage, RefusesWhileTheEBookRunsFromTheDestination) {
  const std::wstring ebook = kInstalled + L"\\" + kSampleEBook;
  ASSERT_TRUE(CopyOneFile(L"D:\\program\\" + kSampleEBook, ebook));
  {
    Process running(ebook, L"--stay 60", kInstalled);
    ASSERT_TRUE(running.Started());
    ASSERT_TRUE(WaitForMarker(kSampleEBook, 10000));

    Wizard wizard(kDiscSetup);
    OpenSelectPage(wizard);
    Choose(wizard, L"E:\\");
    ExpectRefusal(wizard, L"發現" + ebook + L"運行中，請先關閉該程式。", L"警告");
    EXPECT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 3000));
    EXPECT_EQ(EntriesIn(kInstalled), std::set<std::wstring>{kSampleEBook});

    // A program of the same name running from elsewhere is no reason to
    // refuse: the file at the destination is free and the install replaces it.
    running.Kill();
    const std::wstring elsewhere = L"C:\\其他程式\\" + kSampleEBook;
    ASSERT_TRUE(CopyOneFile(L"D:\\program\\" + kSampleEBook, elsewhere));
    Process other(elsewhere, L"--stay 60", L"C:\\");
    ASSERT_TRUE(other.Started());
    wizard.ClickOn(IDC_SELPATHNEXTBTN);
    ASSERT_TRUE(wizard.WaitForPage(IDC_FINISHTS, 120000)) << Describe(wizard.WaitForBox(0));
    EXPECT_TRUE(FileExists(L"E:\\" + kSampleFolder + L"\\setup.exe"));
    EXPECT_TRUE(FileExists(ebook));
    wizard.ClickOn(IDC_FINISHBTN);
    EXPECT_TRUE(wizard.WaitForExit());
  }
}

TEST_F(SelectPage, WithoutEBookExeTheGuardAndTheShortcutMeanTheInstallFolder) {
  // No ebook_exe: the e-book program is the default one in the install folder.
  const std::wstring ebook = L"E:\\禾嶺預設\\禾嶺電子教科書.exe";
  const std::wstring description =
      L"{\"title\":\"預設\",\"folder\":\"禾嶺預設\",\"copy_files\":[{\"from_file\":\"[CD]/program/" +
      kSampleEBook + L"\",\"to_file\":\"[driver]/[folder]/禾嶺電子教科書.exe\"}],\"required_size\":0}";
  ASSERT_TRUE(CopyOneFile(L"D:\\program\\" + kSampleEBook, ebook));
  Process running(ebook, L"--stay 60", L"E:\\禾嶺預設");
  ASSERT_TRUE(running.Started());
  ASSERT_TRUE(WaitForMarker(L"禾嶺電子教科書.exe", 10000));

  Wizard wizard(MakeCase(L"noebookexe", description.c_str()));
  OpenSelectPage(wizard);
  Choose(wizard, L"E:\\");
  ExpectRefusal(wizard, L"發現" + ebook + L"運行中，請先關閉該程式。", L"警告");

  running.Kill();
  wizard.ClickOn(IDC_SELPATHNEXTBTN);
  ASSERT_TRUE(wizard.WaitForPage(IDC_FINISHTS, 120000)) << Describe(wizard.WaitForBox(0));
  ASSERT_TRUE(IsChecked(wizard.Control(IDC_CREATEEBOOKSORTCUTCB)));
  wizard.ClickOn(IDC_FINISHBTN);
  ASSERT_TRUE(wizard.WaitForExit());
  const ShortcutFields link = ReadShortcut(Desktop() + L"\\禾嶺電子教科書.lnk");
  ASSERT_TRUE(link.loaded);
  EXPECT_EQ(U8(link.target), U8(ebook));
}

TEST_F(SelectPage, ARefusalLeavesTheInstalledProgramAsItWasWhileItsNameRunsElsewhere) {
  // The pupil opened the e-book from the disc first; the drive then turns
  // out too small for the package.
  const std::wstring description =
      LR"({"title":"大容量測試","folder":"禾嶺大容量",
      "ebook_exe":"[driver]/[folder]/禾嶺電子書.exe","required_size":100000})";
  const std::wstring installed = L"E:\\禾嶺大容量\\" + kSampleEBook;
  ASSERT_TRUE(WriteBytes(installed, ReadBytes(L"D:\\program\\" + kSampleEBook) + "installed"));
  const std::string before = ReadBytes(installed);
  Process fromDisc(L"D:\\program\\" + kSampleEBook, L"--stay 60", L"D:\\program");
  ASSERT_TRUE(fromDisc.Started());
  ASSERT_TRUE(WaitForMarker(kSampleEBook, 10000));

  Wizard wizard(MakeCase(L"refused", description.c_str()));
  OpenSelectPage(wizard);
  Choose(wizard, L"E:\\");
  ExpectRefusal(wizard, L"磁碟空間不足，請清除空間之後再行安裝", nullptr);
  EXPECT_TRUE(wizard.WaitForPage(IDC_WELCOMTS, 3000));
  EXPECT_TRUE(ReadBytes(installed) == before) << "the installed program is not as it was";
  EXPECT_EQ(EntriesIn(L"E:\\禾嶺大容量"), std::set<std::wstring>{kSampleEBook});
  wizard.ClickOn(IDC_QUITBTN);
  EXPECT_TRUE(wizard.WaitForExit());
}
