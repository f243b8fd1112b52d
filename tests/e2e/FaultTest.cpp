// Faults the machine throws at a running installation: a destination file
// held open by another program, a read-only destination file, a log folder
// that cannot be made.
#include <gtest/gtest.h>

#include "e2e/LogWarning.h"
#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"
#include "base/win/Unique.h"

using namespace e2e;

namespace {

std::string U8(const std::wstring& text) { return ToUtf8(text); }

const wchar_t* const kFaultDescription =
    L"{\"title\":\"故障測試\",\"folder\":\"禾嶺故障\","
    L"\"copy_files\":["
    L"{\"from_file\":\"[CD]/docs/使用說明.txt\",\"to_file\":\"[driver]/[folder]/佔用中.txt\"},"
    L"{\"from_file\":\"[CD]/docs/使用說明.txt\",\"to_file\":\"[driver]/[folder]/唯讀.txt\"},"
    L"{\"from_file\":\"[CD]/docs/不存在.txt\",\"to_file\":\"[driver]/[folder]/缺少.txt\"},"
    L"{\"from_file\":\"[CD]/qarn.mdb\",\"to_file\":\"[driver]/[folder]/qarn.mdb\"}],"
    L"\"copy_folders\":[{\"from_folder\":\"[CD]/book\",\"to_folder\":\"[driver]/[folder]\"}],"
    L"\"required_size\":0}";

const std::wstring kTarget = L"E:\\禾嶺故障";

class Fault : public FreshMachineTest {
 protected:
  // Installs to E: and returns the boxes shown before the finish page.
  std::vector<ShownBox> InstallToE(Wizard& wizard) {
    std::vector<ShownBox> seen;
    EXPECT_TRUE(StartInstall(wizard, L"E:\\"));
    EXPECT_TRUE(wizard.RunToPage(IDC_FINISHTS, seen));
    return seen;
  }
};

}  // namespace

TEST_F(Fault, HeldAndReadOnlyDestinationsTheRunGoesOnAndTheUserIsTold) {
  const std::string source = ReadBytes(L"D:\\docs\\使用說明.txt");
  ASSERT_TRUE(WriteUtf8(kTarget + L"\\佔用中.txt", L"舊的內容"));
  ASSERT_TRUE(WriteUtf8(kTarget + L"\\唯讀.txt", L"舊的唯讀內容"));
  ASSERT_TRUE(SetFileAttributesW((kTarget + L"\\唯讀.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  // Held open by this process with no sharing at all, as another program may.
  UniqueFileHandle held(CreateFileW((kTarget + L"\\佔用中.txt").c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);

  Wizard wizard(MakeCase(L"fault", kFaultDescription));
  const std::vector<ShownBox> seen = InstallToE(wizard);
  held.reset();

  const std::wstring disc = L"D:\\docs\\";
  // The user is told once, with the log's path.
  ExpectOneWarningNamingTheLog(
      seen, L"C:\\禾嶺故障",
      {
          L"複製 \"" + disc + L"使用說明.txt\" 到 \"" + kTarget + L"\\佔用中.txt\" 失敗",
          L"複製 \"" + disc + L"使用說明.txt\" 到 \"" + kTarget + L"\\唯讀.txt\" 成功",
          L"檔案 \"" + disc + L"不存在.txt\" 或 \"" + kTarget + L"\\缺少.txt\" 是空值或是不存在",
          L"複製 \"D:\\qarn.mdb\" 到 \"" + kTarget + L"\\qarn.mdb\" 成功",
      });

  EXPECT_EQ(ReadBytes(kTarget + L"\\佔用中.txt"), "\xEF\xBB\xBF" + U8(L"舊的內容"));
  EXPECT_EQ(ReadBytes(kTarget + L"\\唯讀.txt"), source);
  EXPECT_FALSE(FileExists(kTarget + L"\\缺少.txt"));
  // The run went on past the failures: the folder list came after them.
  EXPECT_EQ(FilesBelow(kTarget + L"\\book"), FilesBelow(L"D:\\book"));
  wizard.ClickOn(IDC_FINISHBTN);
  EXPECT_TRUE(wizard.WaitForExit());
}

TEST_F(Fault, LogFolderThatCannotBeMadeIsReportedAndTheFinishPageStillComes) {
  // A file where the log folder should be.
  ASSERT_TRUE(WriteUtf8(L"C:\\禾嶺故障", L"不是資料夾"));
  Wizard wizard(MakeCase(L"nolog", kFaultDescription));
  const std::vector<ShownBox> seen = InstallToE(wizard);
  ASSERT_FALSE(seen.empty());
  bool told = false;
  for (const ShownBox& box : seen) {
    if (box.text.find(L"無法寫入安裝記錄檔：\r\n") != std::wstring::npos &&
        box.text.find(L"C:\\禾嶺故障") != std::wstring::npos) {
      told = true;
    }
  }
  EXPECT_TRUE(told) << Describe(seen.front());
  EXPECT_TRUE(FileExists(L"C:\\禾嶺故障"));
  EXPECT_TRUE(FileExists(kTarget + L"\\qarn.mdb"));
  wizard.ClickOn(IDC_FINISHBTN);
  EXPECT_TRUE(wizard.WaitForExit());
}

TEST_F(Fault, SourcesMissingOnTheDiscAreFailuresTheUserIsToldOf) {
  // A scratched disc: a file and a folder the description lists are not there.
  const wchar_t* const description =
      L"{\"title\":\"缺件\",\"folder\":\"禾嶺缺件\","
      L"\"copy_files\":["
      L"{\"from_file\":\"[CD]/docs/刮傷.txt\",\"to_file\":\"[driver]/[folder]/刮傷.txt\"},"
      L"{\"from_file\":\"[CD]/qarn.mdb\",\"to_file\":\"[driver]/[folder]/qarn.mdb\"}],"
      L"\"copy_folders\":["
      L"{\"from_folder\":\"[CD]/影片\",\"to_folder\":\"[driver]/[folder]\"},"
      L"{\"from_folder\":\"[CD]/book\",\"to_folder\":\"[driver]/[folder]\"}],"
      L"\"required_size\":0}";
  const std::wstring target = L"E:\\禾嶺缺件";
  Wizard wizard(MakeCase(L"missing", description));
  const std::vector<ShownBox> seen = InstallToE(wizard);

  const auto logs = LogFilesIn(L"C:\\禾嶺缺件");
  ASSERT_EQ(logs.size(), 1u);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(U8(seen.front().text),
            U8(L"安裝過程中發生錯誤，部分內容可能沒有安裝完成。\r\n詳細情形請參閱記錄檔：\r\n"
               L"C:\\禾嶺缺件\\" + logs.front().name));
  EXPECT_EQ(U8(seen.front().caption), "警告");
  const std::vector<std::wstring> expected = {
      L"檔案 \"D:\\docs\\刮傷.txt\" 或 \"" + target + L"\\刮傷.txt\" 是空值或是不存在",
      L"複製 \"D:\\qarn.mdb\" 到 \"" + target + L"\\qarn.mdb\" 成功",
      L"複製目錄\"D:\\影片\" 到 \"" + target + L"\\\"失敗：來源資料夾不存在",
  };
  ASSERT_EQ(logs.front().lines.size(), expected.size()) << logs.front().bytes;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(U8(logs.front().lines[i]), U8(expected[i]));
  }
  // What was there is installed all the same.
  EXPECT_TRUE(FileExists(target + L"\\qarn.mdb"));
  EXPECT_EQ(FilesBelow(target + L"\\book"), FilesBelow(L"D:\\book"));
  wizard.ClickOn(IDC_FINISHBTN);
  EXPECT_TRUE(wizard.WaitForExit());
}
