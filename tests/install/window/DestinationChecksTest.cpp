/*
 * Tests CheckDestination, which answers whether a folder may be installed into, asking the
 * FakeInstallSystem one question at a time and returning the first refusal's message, or nullopt
 * when nothing refuses. Each question the fake is asked is recorded as text in `asked`, so the
 * tests can check both the order and where the checks stop. The order is: is the drive a CD-ROM,
 * is it read-only, does the folder have free space, is the program running, and is its file in
 * use. The program path comes from a callback, and the callback runs only once a check needs it.
 */
#include "install/DestinationChecks.h"

#include <gtest/gtest.h>

#include "support/FakeInstallSystem.h"

namespace {

const std::wstring kProgram = L"E:\\Math\\Reader.exe";

// Wraps CheckDestination for drive E: and folder E:\Math. When programAsked is given, it counts
// how often the path callback runs, so a test can show that the path is produced only when a check
// reaches it.
std::optional<std::wstring> Check(FakeInstallSystem& system, int* programAsked = nullptr) {
  return CheckDestination(L"E:", L"E:\\Math", [&] {
    if (programAsked) ++*programAsked;
    return kProgram;
  }, system);
}

}  // namespace

TEST(CheckDestination, AsksInOrderAndStopsAtTheFirstRefusal) {
  FakeInstallSystem system;
  system.free[L"E:"] = 1;  // one byte is enough here
  EXPECT_EQ(Check(system), std::nullopt);
  // Nothing refuses and the program is not running, so exactly four questions are asked and the
  // in-use question never comes.
  EXPECT_EQ(system.asked, (std::vector<std::wstring>{L"cdrom E:", L"read-only E:", L"free E:\\Math",
                                                     L"running " + kProgram}));

  struct Case {
    const char* name;
    void (*arrange)(FakeInstallSystem&);
    std::wstring message;
    // The number of questions asked up to and including the one that refuses; for example, a
    // read-only drive refuses at the second.
    size_t questions;
  } cases[] = {
      {"cdrom", [](FakeInstallSystem& s) { s.cdroms.insert(L"E:"); },
       L"指定路徑為光碟機，請選擇其他安裝位置。", 1},
      {"read-only", [](FakeInstallSystem& s) { s.readOnly.insert(L"E:"); },
       L"指定路徑為唯讀，請選擇其他安裝位置。", 2},
      {"no free space", [](FakeInstallSystem& s) { s.free[L"E:"] = 0; },
       L"指定路徑空間不足，請選擇其他安裝位置。", 3},
      {"running from the destination",
       [](FakeInstallSystem& s) {
         // Only a program that is both running and has its file in use refuses, so this case ends
         // at the fifth question.
         s.running.insert(kProgram);
         s.inUse.insert(kProgram);
       },
       L"發現E:\\Math\\Reader.exe運行中，請先關閉該程式。", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeInstallSystem refusing;
    // 5000 free bytes let the space check pass. The CD-ROM on X: shows that only the destination
    // drive's kind matters.
    refusing.free[L"E:"] = 5000;
    refusing.cdroms.insert(L"X:");
    c.arrange(refusing);
    int programAsked = 0;
    EXPECT_EQ(Check(refusing, &programAsked), c.message);
    EXPECT_EQ(refusing.asked.size(), c.questions);
    // With five questions the callback still ran only once, so the running and in-use checks share
    // one expansion of the path.
    EXPECT_EQ(programAsked, c.questions >= 4 ? 1 : 0);  // expanded only when reached
  }
}

// A copy running from somewhere else leaves the file free, so the in-use question is the last one
// asked and nothing refuses.
TEST(CheckDestination, ARunningCopyFromElsewhereIsNoRefusalAndTheFileIsOnlyAsked) {
  FakeInstallSystem system;
  system.free[L"E:"] = 5000;
  system.running.insert(kProgram);
  EXPECT_EQ(Check(system), std::nullopt);
  EXPECT_EQ(system.asked.back(), L"in use " + kProgram);
}

TEST(CheckDestination, AProgramThatIsNotRunningIsNotAskedAbout) {
  FakeInstallSystem system;
  system.free[L"E:"] = 5000;
  system.inUse.insert(kProgram);  // held by something else: not this check's business
  EXPECT_EQ(Check(system), std::nullopt);
  EXPECT_EQ(system.asked.back(), L"running " + kProgram);
}
