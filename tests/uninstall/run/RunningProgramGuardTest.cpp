// The removal run refuses to start while the e-book program runs from its
// installed file, and lets a same-named program elsewhere pass once the
// installed file could be deleted.
#include <gtest/gtest.h>

#include <memory>

#include "support/RemovalTestSupport.h"
#include "sysops/Qarnfileop.h"
#include "uninstall/RemovalRun.h"
#include "base/win/Unique.h"

namespace removal_test {
namespace {

// The stand-in program, built beside the tests (a Unix path: drive Z: of Wine).
std::wstring SleeperProgram() {
  std::wstring path = L"Z:";
  for (const char c : std::string(QARN_SLEEPER_EXE)) path += c == '/' ? L'\\' : wchar_t(c);
  return path;
}

// A copy of the stand-in started from `path`; ended when the scope ends.
class RunningProgram {
 public:
  explicit RunningProgram(const std::wstring& path) {
    MakeFolder(path.substr(0, path.rfind(L'\\')));
    EXPECT_TRUE(CopyFileW(SleeperProgram().c_str(), path.c_str(), FALSE));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::wstring commandLine = L"\"" + path + L"\"";
    EXPECT_TRUE(CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                               CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started));
    process_.reset(started.hProcess);
    thread_.reset(started.hThread);
    // The process list may name the new process only a moment later.
    for (int i = 0; i < 100 && !IsProcessRunning(path.c_str()); ++i) Sleep(50);
  }
  ~RunningProgram() { Stop(); }

  void Stop() {
    if (!process_) return;
    TerminateProcess(process_.get(), 0);
    WaitForSingleObject(process_.get(), 10000);
    process_.reset();
    thread_.reset();
  }

 private:
  UniqueHandle process_;
  UniqueHandle thread_;
};

class RunningProgramGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ExpectScratchDrive();
    token_ = UniqueToken();
    installFolder_ = WithToken(L"U:\\{T}Book", token_);
    MakeFile(installFolder_ + L"\\qarn.mdb");
  }
  void TearDown() override {
    RemoveIfPresent(installFolder_);
    RemoveIfPresent(WithToken(L"U:\\{T}Elsewhere", token_));
    RemoveIfPresent(WithToken(L"U:\\{T}Programs", token_));
  }

  std::wstring token_;
  std::wstring installFolder_;
};

TEST_F(RunningProgramGuardTest, RefusesWhileTheProgramRunsFromItsInstalledFile) {
  const TPackageInfo info = Describe(WithToken(
      LR"({"folder":"{T}Book","ebook_exe":"[driver]/[folder]/{T}Reader.exe"})", token_));
  const std::wstring program = installFolder_ + WithToken(L"\\{T}Reader.exe", token_);
  RunningProgram running(program);

  RecordingWindow window(info, installFolder_);
  RunRemovalFor(info, window);

  EXPECT_EQ(window.journal,
            std::vector<std::wstring>{L"warn: 發現" + program + L"運行中，請先關閉該程式。"});
  EXPECT_TRUE(IsFile(program));
  EXPECT_TRUE(IsFile(installFolder_ + L"\\qarn.mdb"));

  // Once the program is closed the same window can start the run again.
  running.Stop();
  window.journal.clear();
  RunRemovalFor(info, window);
  EXPECT_EQ(window.journal, QuietRun());
  EXPECT_FALSE(IsFolder(installFolder_));
}

TEST_F(RunningProgramGuardTest, DeletesTheFileAndGoesOnWhenTheProgramRunsFromElsewhere) {
  // The e-book program lies outside the install folder here, so only the
  // guard can have deleted it.
  const TPackageInfo info = Describe(WithToken(
      LR"({"folder":"{T}Book","ebook_exe":"[driver]/{T}Programs/{T}Reader.exe"})", token_));
  const std::wstring program = WithToken(L"U:\\{T}Programs\\{T}Reader.exe", token_);
  MakeFile(program);
  MakeFile(WithToken(L"U:\\{T}Programs\\keep.txt", token_));
  RunningProgram running(WithToken(L"U:\\{T}Elsewhere\\{T}Reader.exe", token_));

  RecordingWindow window(info, installFolder_);
  RunRemovalFor(info, window);

  EXPECT_EQ(window.journal, QuietRun());
  EXPECT_FALSE(IsFile(program));
  EXPECT_TRUE(IsFile(WithToken(L"U:\\{T}Programs\\keep.txt", token_)));
  EXPECT_FALSE(IsFolder(installFolder_));
}

TEST_F(RunningProgramGuardTest, APathThroughADotSegmentIsNeverDeletedByTheGuard) {
  // The same file as above, named through "..": the guard asks the user to
  // close the program rather than delete where such a path may land.
  const TPackageInfo info = Describe(WithToken(
      LR"({"folder":"{T}Book","ebook_exe":"[driver]/{T}Programs/../{T}Programs/{T}Reader.exe"})",
      token_));
  const std::wstring program = WithToken(L"U:\\{T}Programs\\{T}Reader.exe", token_);
  MakeFile(program);
  RunningProgram running(WithToken(L"U:\\{T}Elsewhere\\{T}Reader.exe", token_));

  RecordingWindow window(info, installFolder_);
  RunRemovalFor(info, window);

  ASSERT_EQ(window.journal.size(), 1u);
  EXPECT_EQ(window.journal[0].rfind(L"warn: 發現", 0), 0u);
  EXPECT_TRUE(IsFile(program));
  EXPECT_TRUE(IsFolder(installFolder_));
}

TEST_F(RunningProgramGuardTest, AProgramThatIsNotRunningIsLeftToTheLaterSteps) {
  const TPackageInfo info = Describe(WithToken(
      LR"({"folder":"{T}Book","ebook_exe":"[driver]/{T}Programs/{T}Reader.exe"})", token_));
  const std::wstring program = WithToken(L"U:\\{T}Programs\\{T}Reader.exe", token_);
  MakeFile(program);

  RecordingWindow window(info, installFolder_);
  RunRemovalFor(info, window);

  EXPECT_EQ(window.journal, QuietRun());
  EXPECT_TRUE(IsFile(program));
}

}  // namespace
}  // namespace removal_test
