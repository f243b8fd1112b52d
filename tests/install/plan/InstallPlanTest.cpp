// The install plan without a disc: its order, what each step names, where
// it stops, and the page actions beside it.
#include <gtest/gtest.h>

#include "base/Utf.h"
#include "install/InstallPlan.h"
#include "package/Description.h"
#include "package/PackageInfo.h"

namespace {

using Kind = InstallStep::Kind;
using Condition = InstallStep::Condition;

// Plan parses the JSON into info_ and builds the settings around it: disc paths resolve under D:\,
// the chosen drive defaults to E:, and the desktop and programs folders are fixed. It then returns
// what PlanInstallation makes of them.
class InstallPlanTest : public ::testing::Test {
 protected:
  InstallPlan Plan(const std::wstring& json, const std::wstring& drive = L"E:") {
    // info_ is reset on each call so that a second Plan in the same test does not inherit fields
    // from the first JSON. A parse failure is reported with the JSON text, but planning still
    // runs.
    info_ = TPackageInfo();
    EXPECT_TRUE(ParseJson(info_, json)) << WideToUtf8(json);
    InstallSetting setting;
    setting.window = InstallWindowMembers(L"D:\\");
    setting.window.installDrive = drive;
    setting.desktopFolder = L"C:\\Users\\u\\Desktop";
    setting.programsFolder = L"C:\\Users\\u\\Programs";
    return PlanInstallation(info_, setting);
  }

  TPackageInfo info_;
};

TEST_F(InstallPlanTest, ListsComeInTheRunsOrderWithTheirOriginsAndExpandedPaths) {
  const InstallPlan plan = Plan(LR"({"folder":"Math",
    "startmenu_sc":[{"trg":"[driver]/[folder]/r.exe","params":"-p","shortcut_name":"Run.lnk"}],
    "desktop_sc":["",{"trg":"[driver]/[folder]/r.exe","shortcut_name":"Read.lnk"}],
    "del_folders":[{"del_folder":"[driver]/Old"}],
    "copy_folders":[{"from_folder":"[CD]/book","to_folder":"[driver]/[folder]"}],
    "copy_files":[{"from_file":"[CD]/r.exe","to_file":"[driver]/[folder]/r.exe"}]})");

  // The JSON lists shortcuts first, yet the steps come in the order files, folders, deletes,
  // desktop shortcuts, start-menu shortcuts. The empty string at desktop_sc[0] makes no step, so
  // the desktop step's origin is desktop_sc[1]. [CD] becomes D:\, [driver] becomes E: and [folder]
  // becomes Math, with slashes turned into backslashes.
  ASSERT_EQ(plan.steps.size(), 5u);
  const struct {
    Kind kind;
    const wchar_t* source;
    const wchar_t* target;
    const wchar_t* origin;
    InstallStepNumber number;
  } expected[] = {
      {Kind::kCopyFile, L"D:\\r.exe", L"E:\\Math\\r.exe", L"copy_files[0]", InstallStepNumber::kFileEntry},
      {Kind::kCopyFolder, L"D:\\book", L"E:\\Math\\", L"copy_folders[0]", InstallStepNumber::kFolderEntry},
      {Kind::kDelete, L"", L"E:\\Old", L"del_folders[0]", InstallStepNumber::kDeleteEntry},
      {Kind::kShortcut, L"E:\\Math\\r.exe", L"C:\\Users\\u\\Desktop\\Read.lnk", L"desktop_sc[1]",
       InstallStepNumber::kDesktopShortcutEntry},
      {Kind::kShortcut, L"E:\\Math\\r.exe", L"C:\\Users\\u\\Programs\\Math\\Run.lnk", L"startmenu_sc[0]",
       InstallStepNumber::kStartMenuShortcutEntry},
  };
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plan.steps[i].kind, expected[i].kind);
    EXPECT_EQ(plan.steps[i].source, expected[i].source);
    EXPECT_EQ(plan.steps[i].target, expected[i].target);
    EXPECT_EQ(plan.steps[i].origin, expected[i].origin);
    EXPECT_EQ(plan.steps[i].entryNumber, expected[i].number);
  }
  EXPECT_EQ(plan.steps[4].arguments, L"-p");
  EXPECT_EQ(plan.steps[4].workingFolder, L"E:\\Math\\");
  // The start-menu shortcut's group folder, Programs\Math, is listed as the one folder to be made.
  EXPECT_EQ(plan.steps[4].group.made, (std::vector<std::wstring>{L"C:\\Users\\u\\Programs\\Math"}));
  EXPECT_FALSE(plan.stop);
  // Whatever the drive, the log stays on C:.
  EXPECT_EQ(plan.logFolder, L"C:\\Math\\");
}

TEST_F(InstallPlanTest, EntriesTheRunPassesOverAreMarkedOrLeftOut) {
  const InstallPlan plan = Plan(LR"({"folder":"F",
    "copy_files":[{"from_file":"","to_file":"[driver]/a"}],
    "copy_folders":[{"from_folder":"[CD]/book","to_folder":""}],
    "del_folders":[{"del_folder":""},{"del_folder":"[driver]/keep/*.tmp"}],
    "desktop_sc":[{"trg":"","shortcut_name":"a.lnk"},{"trg":"x.exe","shortcut_name":""}]})");

  // Seven entries give three steps. The empty from_file stays with a source-exists condition, the
  // empty to_folder stays as kNever, and the wildcard delete stays as kNever with its reason. The
  // empty del_folder and both desktop shortcuts, one lacking a target and one lacking a name,
  // leave no step.
  ASSERT_EQ(plan.steps.size(), 3u);
  // Logged as missing by the run, so kept.
  EXPECT_EQ(plan.steps[0].condition, Condition::kSourceFileExists);
  EXPECT_EQ(plan.steps[0].source, L"");
  // The window still takes its messages after it.
  EXPECT_EQ(plan.steps[1].kind, Kind::kCopyFolder);
  EXPECT_EQ(plan.steps[1].condition, Condition::kNever);
  EXPECT_EQ(plan.steps[2].target, L"E:\\keep\\*.tmp");
  EXPECT_EQ(plan.steps[2].condition, Condition::kNever);
  EXPECT_EQ(plan.steps[2].passedOver, L"a path with a wildcard is never deleted");
}

TEST_F(InstallPlanTest, ANestedGroupIsMadeLevelByLevelFromTheGroupAsWritten) {
  // [title] holds [folder], which the name's second expansion no longer fills.
  const InstallPlan plan = Plan(LR"({"folder":"F","title":"[folder]T","ebook_sc":"[title]E",
    "desktop_sc":[{"trg":"x.exe","shortcut_name":"A/B/Run.lnk"},
                  {"trg":"x.exe","shortcut_name":"[ebook_sc]/Run.lnk"}]})");

  // "A/B/Run.lnk" gives group A\B, and made lists both levels in order. [ebook_sc] expands to
  // [title]E, which expands to [folder]TE. The target and group folder resolve fully to FTE, while
  // made keeps [folder]TE.
  ASSERT_EQ(plan.steps.size(), 2u);
  const ShortcutGroup& nested = plan.steps[0].group;
  EXPECT_EQ(nested.folder, L"C:\\Users\\u\\Desktop\\A\\B");
  EXPECT_EQ(nested.made, (std::vector<std::wstring>{L"C:\\Users\\u\\Desktop\\A", L"C:\\Users\\u\\Desktop\\A\\B"}));
  EXPECT_EQ(plan.steps[0].targetWhenMade, plan.steps[0].target);

  const InstallStep& held = plan.steps[1];
  EXPECT_EQ(held.group.folder, L"C:\\Users\\u\\Desktop\\FTE");
  EXPECT_EQ(held.group.made, (std::vector<std::wstring>{L"C:\\Users\\u\\Desktop\\[folder]TE"}));
  EXPECT_EQ(held.target, L"C:\\Users\\u\\Desktop\\FTE\\Run.lnk");
  EXPECT_EQ(held.targetWhenMade, L"C:\\Users\\u\\Desktop\\FTE\\Run.lnk");
}

TEST_F(InstallPlanTest, AnEntryThatStopsTheRunEndsThePlanWithItsStepNumber) {
  const struct {
    const wchar_t* json;
    std::size_t stepsBefore;
    InstallStepNumber number;
  } cases[] = {
      {LR"({"copy_files":[{"from_file":"a","to_file":"b"},"no object"]})", 1, InstallStepNumber::kFileEntry},
      {LR"({"copy_files":[{"from_file":"a","to_file":"b"}],"copy_folders":[1]})", 1,
       InstallStepNumber::kFolderEntry},
      {LR"({"del_folders":["x"]})", 0, InstallStepNumber::kDeleteEntry},
      {LR"({"desktop_sc":[{"trg":"x","shortcut_name":"a<b.lnk"}]})", 0, InstallStepNumber::kDesktopShortcutEntry},
      {LR"({"startmenu_sc":[[]]})", 0, InstallStepNumber::kStartMenuShortcutEntry},
  };
  // Each case has one malformed entry. Steps from the valid entries before it remain, stop carries
  // that section's number and a message, and a log folder is still set.
  for (const auto& tried : cases) {
    SCOPED_TRACE(WideToUtf8(tried.json));
    const InstallPlan plan = Plan(tried.json);
    EXPECT_EQ(plan.steps.size(), tried.stepsBefore);
    ASSERT_TRUE(plan.stop);
    EXPECT_EQ(plan.stop->number, tried.number);
    EXPECT_FALSE(plan.stop->message.empty());
    EXPECT_FALSE(plan.logFolder.empty()) << "the log is written after a stop too";
  }
}

TEST_F(InstallPlanTest, PageActionsUseTheDriveOfTheirMoment) {
  const InstallPlan plan = Plan(LR"({"folder":"F","ebook_sc":"[title]書","ebook_exe":"[driver]/[folder]/r.exe",
    "open_ebook":"Open.exe","exe_name":"[driver]/[folder]/a.exe","install_exe_name":"[CD]/i.exe",
    "font_installer":{"exe_file":"[CD]/font.exe","exe_params":"/d [driver]"}})");

  // open_ebook is kept as written. The font installer's exe comes from the disc, and in "/d
  // [driver]" the slash becomes a backslash and [driver] becomes C: rather than the chosen E:.
  ASSERT_EQ(plan.welcome.size(), 2u);
  EXPECT_EQ(plan.welcome[0].path, L"Open.exe");  // as stored
  EXPECT_EQ(plan.welcome[1].path, L"D:\\font.exe");
  EXPECT_EQ(plan.welcome[1].arguments, L"\\d C:");
  // The e-book shortcut points at the chosen drive, while its name keeps [title] unexpanded.
  // exe_name was expanded with C:, and install_exe_name comes from the disc.
  ASSERT_EQ(plan.finish.size(), 3u);
  EXPECT_EQ(plan.finish[0].kind, PageAction::Kind::kShortcut);
  EXPECT_EQ(plan.finish[0].target, L"E:\\F\\r.exe");  // the chosen drive
  EXPECT_EQ(plan.finish[0].workingFolder, L"E:\\F\\");
  EXPECT_EQ(plan.finish[0].path, L"C:\\Users\\u\\Desktop\\[title]書.lnk");  // ebook_sc as stored
  // Expanded while the window was made, before the drive was chosen.
  EXPECT_EQ(plan.finish[1].path, L"C:\\F\\a.exe");
  EXPECT_EQ(plan.finish[1].origin, L"exe_name");
  EXPECT_EQ(plan.finish[2].path, L"D:\\i.exe");

  // The '|' in ebook_sc refuses the finish actions entirely. Even the valid exe_name is left out,
  // and finishStop is set.
  const InstallPlan refused = Plan(LR"({"ebook_sc":"a|b","exe_name":"x.exe"})");
  EXPECT_TRUE(refused.finish.empty());
  ASSERT_TRUE(refused.finishStop);
}

}  // namespace
