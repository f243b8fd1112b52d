// One run of a package at a time: a second start of the install wizard or of
// the removal of a package whose wizard is open or running shows the first
// one and ends; another package is never held back.
#include <gtest/gtest.h>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

std::wstring Package(const std::wstring& folder) {
  return LR"({"title":"一次一個","folder":")" + folder + LR"(",
    "copy_files":[
      {"from_file":"[app_path]setup.exe","to_file":"[driver]/[folder]/setup.exe"},
      {"from_file":"[app_path]qarn.mdb","to_file":"[driver]/[folder]/qarn.mdb"},
      {"from_file":"[app_path]big.dat","to_file":"[driver]/[folder]/big.dat"}],
    "copy_folders":[{"from_folder":"[app_path]book","to_folder":"[driver]/[folder]"}],
    "required_size":0})";
}

class OneRun : public FreshMachineTest {
 protected:
  // A second start: it ends by itself, soon, having shown no window, and
  // the first one's window is in front.
  static void ExpectHeldBack(const std::wstring& program, const std::wstring& arguments, HWND first) {
    Wizard second(program, arguments);
    ASSERT_TRUE(second.Started());
    bool shown = false;
    const bool ended = WaitUntil(
        [&] {
          shown = shown || MainWindow(second.Program().Id()) != nullptr;
          return !second.Program().Running();
        },
        20000);
    EXPECT_TRUE(ended) << "the second start should end by itself";
    EXPECT_FALSE(shown) << "the second start showed a window";
    EXPECT_EQ(second.Program().ExitCode(), 0u);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == first; }, 5000))
        << "the first run's window should be in front";
  }
};

}  // namespace

TEST_F(OneRun, ASecondStartOfAnOpenPackageShowsTheFirstAndAnotherPackageStarts) {
  const std::wstring first = MakeCase(L"one-a", Package(L"禾嶺甲冊").c_str());
  // The same package from another copy of the disc, written another way.
  const std::wstring copy = MakeCase(L"one-a-copy", Package(L"禾嶺甲冊\\\\").c_str());
  const std::wstring other = MakeCase(L"one-b", Package(L"禾嶺乙冊").c_str());
  ASSERT_TRUE(WriteUtf8(L"E:\\禾嶺甲冊\\qarn.mdb", Package(L"禾嶺甲冊")));

  Wizard a(first);
  ASSERT_TRUE(a.WaitForPage(IDC_WELCOMTS));
  // Another package is not held back: it opens, in front.
  Wizard b(other);
  ASSERT_TRUE(b.WaitForPage(IDC_WELCOMTS));
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == b.Window(); }, 5000));

  ASSERT_NO_FATAL_FAILURE(ExpectHeldBack(first, L"", a.Window()));
  ASSERT_TRUE(BringToFront(b.Window()));
  ASSERT_NO_FATAL_FAILURE(ExpectHeldBack(copy, L"", a.Window()));
  ASSERT_TRUE(BringToFront(b.Window()));
  ASSERT_NO_FATAL_FAILURE(ExpectHeldBack(first, L"remove E:\\禾嶺甲冊", a.Window()));
  // The first goes on as if nothing had happened.
  EXPECT_TRUE(a.Shown(IDC_WELCOMTS));
  EXPECT_TRUE(b.Shown(IDC_WELCOMTS));

  // Once it has ended, the package starts again.
  a.ClickOn(IDC_QUITBTN);
  ASSERT_TRUE(a.WaitForExit());
  Wizard again(first);
  EXPECT_TRUE(again.WaitForPage(IDC_WELCOMTS));
}

TEST_F(OneRun, ASecondStartDuringTheInstallationLeavesItWhole) {
  const std::wstring setup = MakeCase(L"one-run", Package(L"禾嶺丙冊").c_str());
  const std::wstring disc = FolderOf(setup);
  ASSERT_TRUE(WriteBytes(disc + L"big.dat", std::string(64u << 20, 'x')));
  for (int page = 0; page < 300; ++page) {
    ASSERT_TRUE(WriteBytes(disc + L"book\\" + std::to_wstring(page) + L".html", std::string(3000, 'p')));
  }
  Wizard first(setup);
  ASSERT_TRUE(StartInstall(first, L"E:\\"));
  ASSERT_TRUE(WaitUntil([] { return FileExists(L"E:\\禾嶺丙冊\\qarn.mdb"); }, 30000));
  {
    Wizard second(setup);
    ASSERT_TRUE(second.Started());
    EXPECT_TRUE(second.WaitForExit(30000)) << "the second start should end by itself";
    EXPECT_EQ(second.Program().ExitCode(), 0u);
    EXPECT_EQ(MainWindow(second.Program().Id()), nullptr);
  }
  std::vector<ShownBox> seen;
  ASSERT_TRUE(first.RunToPage(IDC_FINISHTS, seen));
  EXPECT_TRUE(seen.empty()) << Describe(seen.front());
  EXPECT_EQ(FilesBelow(L"E:\\禾嶺丙冊\\book"), FilesBelow(disc + L"book"));
  EXPECT_EQ(ReadBytes(L"E:\\禾嶺丙冊\\big.dat").size(), 64u << 20);
  EXPECT_EQ(LogFilesIn(L"C:\\禾嶺丙冊").size(), 1u);
  first.ClickOn(IDC_FINISHBTN);
  EXPECT_TRUE(first.WaitForExit());
}
