// An installation onto a drive that fills up during the run, first and over
// an earlier installation: what fits is whole, what does not is not there,
// and an installed file that cannot be replaced stays the old one.
#include <gtest/gtest.h>

#include "e2e/LogWarning.h"
#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

std::string U8(const std::wstring& text) { return ToUtf8(text); }

std::wstring EnvironmentText(const wchar_t* name) {
  wchar_t buffer[512];
  const DWORD length = GetEnvironmentVariableW(name, buffer, 512);
  return length > 0 && length < 512 ? std::wstring(buffer, length) : L"";
}

// On a drive of 4 MiB: a small file, one of 5 MiB that can never fit, the
// e-book program, a new 2 MiB version of a 2.5 MiB file already installed
// (both do not fit side by side), and the description.
const wchar_t* const kFullDriveDescription =
    LR"({"title":"滿碟測試","folder":"禾嶺滿碟","ebook_exe":"[driver]/[folder]/禾嶺電子書.exe",
    "copy_files":[
      {"from_file":"[CD]/docs/使用說明.txt","to_file":"[driver]/[folder]/使用說明.txt"},
      {"from_file":"[app_path]大檔.bin","to_file":"[driver]/[folder]/大檔.bin"},
      {"from_file":"[CD]/program/禾嶺電子書.exe","to_file":"[driver]/[folder]/禾嶺電子書.exe"},
      {"from_file":"[app_path]新版資料.bin","to_file":"[driver]/[folder]/資料.bin"},
      {"from_file":"[app_path]qarn.mdb","to_file":"[driver]/[folder]/qarn.mdb"}],
    "required_size":0})";

class FullDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_ = EnvironmentText(L"QARN_E2E_FULL_DRIVE");
    if (drive_.empty()) {
      GTEST_SKIP() << "no small drive to fill: "
                   << U8(EnvironmentText(L"QARN_E2E_NO_FULL_DRIVE"));
    }
    ResetMachine();
    EmptyDrive();
  }
  void TearDown() override {
    if (!drive_.empty()) EmptyDrive();
  }

  void EmptyDrive() {
    for (const auto& entry : EntriesIn(drive_)) RemoveTree(drive_ + L"\\" + entry);
  }

  std::wstring drive_;
};

}  // namespace

TEST_F(FullDrive, WhatFitsIsWholeNothingIsCutAndTheOldFileStays) {
  const std::wstring setup = MakeCase(L"full", kFullDriveDescription);
  const std::wstring disc = FolderOf(setup);
  ASSERT_TRUE(WriteBytes(disc + L"大檔.bin", std::string(5 << 20, 'B')));
  ASSERT_TRUE(WriteBytes(disc + L"新版資料.bin", std::string(2 << 20, 'N')));
  const std::wstring target = drive_ + L"\\禾嶺滿碟";
  const std::string oldData(5 << 19, 'O');
  ASSERT_TRUE(WriteBytes(target + L"\\資料.bin", oldData));

  Wizard wizard(setup);
  std::vector<ShownBox> seen;
  ASSERT_TRUE(StartInstall(wizard, drive_ + L"\\"));
  ASSERT_TRUE(wizard.RunToPage(IDC_FINISHTS, seen));

  // Whole copies of what fitted, the old file as it was, and nothing else:
  // no cut or empty file, no copy left half-way under another name.
  EXPECT_EQ(EntriesIn(target), (std::set<std::wstring>{L"使用說明.txt", L"禾嶺電子書.exe",
                                                       L"資料.bin", L"qarn.mdb"}));
  const std::pair<std::wstring, std::wstring> copies[] = {
      {L"D:\\docs\\使用說明.txt", target + L"\\使用說明.txt"},
      {L"D:\\program\\禾嶺電子書.exe", target + L"\\禾嶺電子書.exe"},
      {disc + L"qarn.mdb", target + L"\\qarn.mdb"}};
  for (const auto& [source, copy] : copies) {
    const std::string bytes = ReadBytes(copy);
    EXPECT_TRUE(bytes == ReadBytes(source)) << U8(copy) << ": " << bytes.size() << " bytes";
  }
  EXPECT_TRUE(ReadBytes(target + L"\\資料.bin") == oldData) << "the installed file was spoiled";

  // The log says which copies failed, and the one box names it.
  ExpectOneWarningNamingTheLog(
      seen, L"C:\\禾嶺滿碟",
      {
          L"複製 \"D:\\docs\\使用說明.txt\" 到 \"" + target + L"\\使用說明.txt\" 成功",
          L"複製 \"" + disc + L"大檔.bin\" 到 \"" + target + L"\\大檔.bin\" 失敗",
          L"複製 \"D:\\program\\禾嶺電子書.exe\" 到 \"" + target + L"\\禾嶺電子書.exe\" 成功",
          L"複製 \"" + disc + L"新版資料.bin\" 到 \"" + target + L"\\資料.bin\" 失敗",
          L"複製 \"" + disc + L"qarn.mdb\" 到 \"" + target + L"\\qarn.mdb\" 成功",
      });
  wizard.ClickOn(IDC_FINISHBTN);
  EXPECT_TRUE(wizard.WaitForExit());
}
