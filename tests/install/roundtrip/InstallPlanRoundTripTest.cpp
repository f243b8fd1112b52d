// The install plan and the installation run agree: for each description of
// the table, the plan is made with the window and folders the run uses, the
// run is carried out, and every step's effect is found on disk while nothing
// appears that no step names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/Utf.h"
#include "install/InstallLog.h"
#include "install/InstallPlan.h"
#include "support/InstallRunFixture.h"
#include "sysops/FileSystem.h"

namespace {

// One description to run, plus the files to create before it. Disc files get their own relative
// path as their text, so each copy can be matched to its source by content.
struct Case {
  const char* name;
  const wchar_t* description;                   // [folder] is the test's own
  std::vector<const wchar_t*> discFiles;         // relative to the workspace
  std::vector<const wchar_t*> presentBefore;     // relative to the workspace
};

// The cases mix present and missing sources, empty paths, a wildcard deletion, shortcut groups
// that must be made, and a non-object entry that stops the run.
const std::vector<Case> kCases = {
    {"copies, a missing source and a wildcard deletion",
     LR"({"copy_files":[
           {"from_file":"[app_path]disc/a.txt","to_file":"[app_path]out/deep/a.txt"},
           {"from_file":"[app_path]disc/none.txt","to_file":"[app_path]out/none.txt"},
           {"from_file":"","to_file":"[app_path]out/empty.txt"}],
         "copy_folders":[
           {"from_folder":"[app_path]disc/book","to_folder":"[app_path]out/books"},
           {"from_folder":"[app_path]disc/nobook","to_folder":"[app_path]out/none/"},
           {"from_folder":"","to_folder":"[app_path]out/passed"}],
         "del_folders":[{"del_folder":"[app_path]keep/*"},{"del_folder":"[app_path]old"}]})",
     {L"disc\\a.txt", L"disc\\book\\p1.txt", L"disc\\book\\ch\\p2.txt"},
     {L"keep\\k.txt", L"old\\o.txt", L"old\\sub\\o2.txt"}},
    {"a nested shortcut group that does not exist yet, then the same group again",
     LR"({"desktop_sc":[
           {"trg":"[app_path]app/Run.exe","params":"-x","shortcut_name":"[folder]-Tools/Sub/Run.lnk"},
           {"trg":"[app_path]app/Run.exe","shortcut_name":"[folder]-Tools/Sub/Again.lnk"}],
         "startmenu_sc":[
           {"trg":"[app_path]app/Run.exe","shortcut_name":"Plain.lnk"},
           {"trg":"[app_path]app/Run.exe","shortcut_name":"[folder]-Outer/Inner/Run.lnk"}]})",
     {L"app\\Run.exe"},
     {}},
    // The group still holds a placeholder after the name's two expansions:
    // it is made as written, while the link goes where it expands to.
    {"a group holding a placeholder",
     LR"({"title":"[folder]-T","ebook_sc":"[title]-E",
         "copy_files":[{"from_file":"[app_path]app/Run.exe","to_file":"[app_path]out/Run.exe"}],
         "desktop_sc":[{"trg":"[app_path]out/Run.exe","shortcut_name":"[ebook_sc]/Run.lnk"}]})",
     {L"app\\Run.exe"},
     {}},
    {"an entry that is no object stops the run after what came before",
     LR"({"copy_files":[{"from_file":"[app_path]disc/a.txt","to_file":"[app_path]out/a.txt"}],
         "del_folders":[{"del_folder":"[app_path]old"},"not an object",{"del_folder":"[app_path]keep"}]})",
     {L"disc\\a.txt"},
     {L"keep\\k.txt", L"old\\o.txt"}},
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Case& tried, std::ostream* out) { *out << tried.name; }

// True for the folder itself or for anything under it. The added backslash stops "old" from
// matching "old2" or "older".
bool Within(const std::wstring& path, const std::wstring& folder) {
  return path == folder || path.rfind(folder + L"\\", 0) == 0;
}

std::wstring WithoutTrailingBackslash(std::wstring path) {
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

// Returns the last path component, ignoring trailing backslashes, so "A\\B\\" gives "B". With no
// backslash, find_last_of gives npos, npos + 1 wraps to 0, and the whole name comes back.
std::wstring LastName(const std::wstring& path) {
  const std::wstring trimmed = WithoutTrailingBackslash(path);
  return trimmed.substr(trimmed.find_last_of(L'\\') + 1);
}

class InstallPlanRoundTrip : public InstallRunTest, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override {
    // Folders made from a group as written do not start with the test's name.
    for (const std::wstring& folder : madeGroups_) RemoveAll(folder);
    InstallRunTest::TearDown();
  }

  // Everything the run could touch: the workspace, the log folder, and the
  // desktop and Programs entries of this test.
  std::set<std::wstring> Snapshot() const {
    std::set<std::wstring> all = Tree(workspace_);
    const std::set<std::wstring> log = Tree(LogFolder());
    all.insert(log.begin(), log.end());
    for (const std::wstring& root : {DesktopFolder(), ProgramsFolder()}) {
      for (const std::wstring& path : Tree(root)) {
        if (path == root) continue;
        // Cuts each path down to the entry directly under the root. For example,
        // root\\X-Tools\\Sub\\Run.lnk gives root\\X-Tools, so a whole nested group counts as ours
        // when its top folder does.
        const std::size_t end = path.find(L'\\', root.size() + 1);
        const std::wstring top = end == std::wstring::npos ? path : path.substr(0, end);
        // An entry is ours if its name starts with folder_ or it is a group this test recorded as
        // made. Every other desktop and Programs entry is left out of both snapshots.
        const bool ours = LastName(top).rfind(folder_, 0) == 0 ||
                          std::find(madeGroups_.begin(), madeGroups_.end(), top) != madeGroups_.end();
        if (ours) all.insert(path);
      }
    }
    return all;
  }

  // Holds plan groups that did not exist before the run and lie outside the folder_-named entries.
  // It is filled before the first Snapshot, so both snapshots see the same set.
  std::vector<std::wstring> madeGroups_;
};

TEST_P(InstallPlanRoundTrip, TheRunDoesWhatThePlanSays) {
  const Case& tried = GetParam();
  // Each disc file's text is its own path, so FileText comparisons tell copies of different
  // sources apart.
  for (const wchar_t* file : tried.discFiles) MakeFile(file, WideToUtf8(file));
  for (const wchar_t* file : tried.presentBefore) MakeFile(file);
  Prepare(tried.description);
  // Stops here if Prepare failed fatally, rather than planning against a half-made fixture.
  ASSERT_FALSE(HasFatalFailure());

  // The plan gets the same window members, desktop folder and Programs folder the run will use, so
  // its paths match what the run touches.
  InstallSetting setting;
  setting.window = window_->Members();
  setting.desktopFolder = DesktopFolder();
  setting.programsFolder = ProgramsFolder();
  const InstallPlan plan = PlanInstallation(info_, setting);
  ASSERT_FALSE(plan.steps.empty());
  // Records groups the run will create outside the test's own names, such as a group still holding
  // a placeholder. Snapshot then counts them and TearDown removes them.
  for (const InstallStep& step : plan.steps) {
    for (const std::wstring& folder : step.group.made) {
      if (!Exists(folder) && !Within(folder, DesktopFolder() + L"\\" + folder_) &&
          !Within(folder, ProgramsFolder() + L"\\" + folder_)) {
        madeGroups_.push_back(folder);
      }
    }
  }
  // The two snapshots bracket the run; any path only in after was made by the run.
  const std::set<std::wstring> before = Snapshot();
  RunPrepared();
  const std::set<std::wstring> after = Snapshot();
  // A run that logs nothing writes no file, so lines are read only when a log file exists.
  const std::vector<std::wstring> lines = LogFiles().empty() ? std::vector<std::wstring>() : LogLines();
  const auto logged = [&](const std::wstring& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };

  // What each step says happened.
  std::vector<std::wstring> made;   // a path, with its parents
  std::vector<std::wstring> trees;  // a path with everything below it
  std::set<std::wstring> folders;   // folders as the run meets them, step by step
  // Starts from the folders that existed before the run, so a group already present is not taken
  // as made by a shortcut step.
  for (const std::wstring& path : before) {
    if (DirectoryExists(path)) folders.insert(path);
  }
  for (const InstallStep& step : plan.steps) {
    SCOPED_TRACE(WideToUtf8(step.origin));
    switch (step.kind) {
      case InstallStep::Kind::kCopyFile:
        // A present source must have been copied with identical text. A missing one must be logged
        // and must leave no target.
        if (FileExists(step.source)) {
          EXPECT_EQ(FileText(step.target), FileText(step.source));
          made.push_back(step.target);
        } else {
          EXPECT_TRUE(logged(MissingFileLine(step.source, step.target)));
          EXPECT_FALSE(Exists(step.target));
        }
        break;
      case InstallStep::Kind::kCopyFolder:
        // A copy step the plan marks kNever must leave its target absent.
        if (step.condition == InstallStep::Condition::kNever) {
          EXPECT_FALSE(Exists(step.target));
        } else if (DirectoryExists(step.source)) {
          const std::wstring copy = step.target + LastName(step.source);
          for (const std::wstring& file : Tree(step.source)) {
            // Each path under the source must reappear at the same relative place under the copy.
            EXPECT_TRUE(Exists(copy + file.substr(step.source.size()))) << WideToUtf8(file);
          }
          trees.push_back(copy);
          made.push_back(copy);
        } else {
          EXPECT_TRUE(logged(MissingFolderLine(step.source, step.target)));
          EXPECT_FALSE(Exists(step.target));
        }
        break;
      case InstallStep::Kind::kDelete:
        if (step.condition == InstallStep::Condition::kNever) {
          // For a wildcard deletion such as keep\\*, nothing that existed before the run under the
          // folder the pattern sits in may be gone after it.
          const std::wstring reached = WithoutTrailingBackslash(ExtractFilePath(step.target));
          for (const std::wstring& path : before) {
            if (Within(path, reached)) {
              EXPECT_EQ(after.count(path), 1u) << "a wildcard deleted " << WideToUtf8(path);
            }
          }
        } else {
          EXPECT_FALSE(Exists(step.target));
        }
        break;
      case InstallStep::Kind::kShortcut: {
        std::wstring link = step.target;
        // A group not met yet is made by this step, so every one of its folders must now exist.
        // The link is then looked for at targetWhenMade, which differs from target when the group
        // as written still holds a placeholder. The folders are added to the set, so a second link
        // in the same group uses target.
        if (folders.count(step.group.folder) == 0) {
          for (const std::wstring& folder : step.group.made) {
            EXPECT_TRUE(DirectoryExists(folder)) << WideToUtf8(folder);
            made.push_back(folder);
            folders.insert(folder);
          }
          link = step.targetWhenMade;
        }
        // A link is checked and credited only where its folder exists.
        if (DirectoryExists(ExtractFilePath(link))) {
          ASSERT_TRUE(Exists(link)) << WideToUtf8(link);
          const ShortcutFields fields = ReadShortcut(link);
          EXPECT_EQ(fields.target, step.source);
          EXPECT_EQ(fields.workingDirectory, step.workingFolder);
          EXPECT_EQ(fields.arguments, step.arguments);
          made.push_back(link);
        }
        break;
      }
    }
  }
  // A stopped run must end its log with the error line built from the stop's number and message.
  if (plan.stop) {
    EXPECT_EQ(lines.back(), InstallErrorLine(static_cast<int>(plan.stop->number), plan.stop->message, L""));
  }
  // Once a log was written, the log folder and everything in it count as made.
  if (!lines.empty()) trees.push_back(WithoutTrailingBackslash(plan.logFolder));

  // Nothing appeared that no step names.
  for (const std::wstring& path : after) {
    if (before.count(path)) continue;
    // A new path is named if it lies inside a copied tree, or if it is a made path or one of that
    // path's parents. Within(one, path) holds when path is an ancestor of one.
    const bool named =
        std::any_of(trees.begin(), trees.end(), [&](const std::wstring& tree) { return Within(path, tree); }) ||
        std::any_of(made.begin(), made.end(), [&](const std::wstring& one) { return Within(one, path); });
    EXPECT_TRUE(named) << "made but not in the plan: " << WideToUtf8(path);
  }
}

// Test names keep only the letters and digits of each case's name.
INSTANTIATE_TEST_SUITE_P(Descriptions, InstallPlanRoundTrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
