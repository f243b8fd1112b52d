/*
 * Tests process lookup, program launching and the in-use check against a real running process.
 * RunningSleeper copies the sleeper program into the scratch folder and creates a named event
 * unique to this test process. Start launches that copy hidden, with the event name and a 60
 * second limit, and setting the event ends it early. TearDown sets the event and waits for the
 * process to go before the scratch folder is removed. Eventually polls because a process shows up
 * or goes away some time after the call that causes it returns.
 */
#include <windows.h>
#include <shellapi.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "support/WineSupport.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "base/win/Unique.h"

namespace {

using namespace std::chrono_literals;

// Polls up to 200 times with 50 ms between tries, about 10 seconds, then checks once more so a
// condition met during the last sleep still counts.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 200; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

class RunningSleeper : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(std::filesystem::path(scratch / L"bin"));
    std::filesystem::copy_file(std::filesystem::path(WinePathOfBuildFile(QARN_SLEEPER_EXE)),
                               std::filesystem::path(program));
    // The process ID in the name keeps test processes that run at once from sharing an event.
    eventName = L"qarn-sysops-sleeper-" + std::to_wstring(GetCurrentProcessId());
    // Manual-reset and not set at first: once set it stays set, so the sleeper ends however late
    // it begins waiting.
    done.reset(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    ASSERT_TRUE(done);
  }
  void TearDown() override {
    SetEvent(done.get());
    // The result is ignored; this only gives the process time to exit before the scratch folder
    // and its program file go.
    Eventually([&] { return !IsProcessRunning(program.c_str()); });
  }
  // Started hidden, as the welcome page starts the e-book opener.
  void Start() {
    const std::wstring arguments = eventName + L" 60";
    // The final false tells RunProgram not to wait, so the tests poll for the process instead.
    ASSERT_EQ(RunProgram(nullptr, nullptr, program.c_str(), arguments.c_str(), nullptr, 0, SW_HIDE,
                         false),
              0);
  }

  ScratchFolder scratch;
  const std::wstring program = scratch / L"bin\\QarnSleeper.exe";
  std::wstring eventName;
  UniqueHandle done;
};

TEST_F(RunningSleeper, FoundByItsFileNameWhileItRunsAndNotAfter) {
  EXPECT_FALSE(IsProcessRunning(program.c_str()));
  Start();
  EXPECT_TRUE(Eventually([&] { return IsProcessRunning(program.c_str()); }));

  // The same file name in another folder counts as running.
  std::filesystem::create_directories(std::filesystem::path(scratch / L"other"));
  WriteTextFile(scratch / L"other\\QarnSleeper.exe", "MZ");
  // This file is not the running program, only has the same name in another folder, so the match
  // is by file name and not by full path or contents.
  EXPECT_TRUE(IsProcessRunning((scratch / L"other\\QarnSleeper.exe").c_str()));

  SetEvent(done.get());
  EXPECT_TRUE(Eventually([&] { return !IsProcessRunning(program.c_str()); }));
}

TEST_F(RunningSleeper, NamesCompareWithCaseAndOnlyForExistingFiles) {
  Start();
  ASSERT_TRUE(Eventually([&] { return IsProcessRunning(program.c_str()); }));

  WriteTextFile(scratch / L"lower\\qarnsleeper.exe", "MZ");
  // This name differs from the running one only in letter case, and it is reported as not running.
  EXPECT_FALSE(IsProcessRunning((scratch / L"lower\\qarnsleeper.exe").c_str()));
  // The gone folder is never created, so a file that does not exist never matches, even though its
  // name does.
  EXPECT_FALSE(IsProcessRunning((scratch / L"gone\\QarnSleeper.exe").c_str()));
  // Whole names: neither a part of the running name nor more than it.
  for (const wchar_t* name : {L"QarnSleeper.ex", L"QarnSleeper.exe2", L"Sleeper.exe"}) {
    const std::wstring path = scratch / L"lower\\" + name;
    WriteTextFile(path, "MZ");
    EXPECT_FALSE(IsProcessRunning(path.c_str())) << name;
  }
  EXPECT_FALSE(IsProcessRunning(nullptr));
}

TEST_F(RunningSleeper, APathWithoutBackslashIsTheWholeFileName) {
  Start();
  ASSERT_TRUE(Eventually([&] { return IsProcessRunning(program.c_str()); }));
  ASSERT_TRUE(SetCurrentDirectoryW((scratch / L"bin").c_str()));
  EXPECT_TRUE(IsProcessRunning(L"QarnSleeper.exe"));
  SetCurrentDirectoryW(L"C:\\");
}

TEST_F(RunningSleeper, WaitsForTheProcessWhenAskedTo) {
  const auto started = std::chrono::steady_clock::now();
  // No one creates this event, so the sleeper waits out its full second; a run of at least 900 ms
  // shows the call waited for the process to end.
  const std::wstring arguments = L"qarn-sysops-unset-event 1";
  EXPECT_EQ(RunProgram(nullptr, L"open", program.c_str(), arguments.c_str(),
                       (scratch / L"bin").c_str(), SEE_MASK_NOCLOSEPROCESS, SW_HIDE, true),
            0);
  EXPECT_GE(std::chrono::steady_clock::now() - started, 900ms);
  EXPECT_FALSE(IsProcessRunning(program.c_str()));
}

TEST_F(RunningSleeper, ItsOwnFileIsInUseAndAnotherOfTheNameIsNotAndBothStayWhole) {
  const std::wstring installed = scratch / L"installed\\QarnSleeper.exe";
  std::filesystem::create_directories(std::filesystem::path(scratch / L"installed"));
  std::filesystem::copy_file(std::filesystem::path(program), std::filesystem::path(installed));
  const std::string bytes = ReadWholeFile(program);
  Start();
  ASSERT_TRUE(Eventually([&] { return IsProcessRunning(program.c_str()); }));

  // The running program holds its own file, so that file is in use, while the copy beside it has
  // the same name but is a different file.
  EXPECT_TRUE(IsFileInUse(program));
  EXPECT_FALSE(IsFileInUse(installed));
  // Comparing with the bytes read before the launch shows that asking changed neither file.
  EXPECT_EQ(ReadWholeFile(program), bytes);
  EXPECT_EQ(ReadWholeFile(installed), bytes);
  EXPECT_FALSE(IsFileInUse(installed)) << "asking left the file held";
}

TEST(RunProgram, AFileThatCannotBeStartedStillGivesZero) {
  ScratchFolder scratch;
  // SEE_MASK_FLAG_NO_UI keeps the shell from showing an error box for the missing file, and the
  // result is still 0.
  EXPECT_EQ(RunProgram(nullptr, nullptr, (scratch / L"missing.exe").c_str(), nullptr, nullptr,
                       SEE_MASK_FLAG_NO_UI, SW_SHOW, false),
            0);
}

}  // namespace
