// Install a package with the installation run, remove it with the removal
// run: what the install made is gone, except what the removal leaves by
// design, and nothing that was there before has been touched.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <regex>

#include "install/InstallationRun.h"
#include "package/Description.h"
#include "package/Expand.h"
#include "package/TextFile.h"
#include "base/Utf.h"
#include "support/RemovalTestSupport.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "package/JsonTree.h"
#include "qarncheck/QarnCheck.h"
#include "qarncheck/win/LiveMachine.h"
#include "uninstall/RemovalRun.h"

namespace removal_test {
namespace {

// The install window made in appPath, after the user chose drive U: on the
// select page.
class InstallingWindow : public InstallRunWindow {
 public:
  InstallingWindow(const TPackageInfo& info, const std::wstring& appPath)
      : info_(info), members_(InstallWindowMembers(appPath)) {
    members_.installDrive = L"U:";
  }

  HWND Handle() const override { return nullptr; }
  void HideWindow() override {}
  void ShowWindowAgain() override {}
  void ProcessMessages() override {}
  WindowMembers Members() const override { return members_; }
  std::wstring Expand(const std::wstring& templateText) const override {
    return ExpandPlaceholders(templateText, members_.With(&info_));
  }
  void Warn(const std::wstring& text) override { warnings.push_back(text); }

  std::vector<std::wstring> warnings;

 private:
  const TPackageInfo& info_;
  WindowMembers members_;
};

// Sources name the disc through [CD] or "[app_path]/": in the uninstall
// window [app_path] is the install folder, and only a source's last name
// counts there.
const wchar_t kDescription[] = LR"({"title":"{T}數學","folder":"{T}Math","ebook_sc":"{T}電子書",
  "ebook_exe":"[driver]/[folder]/Reader.exe",
  "copy_files":[
    {"from_file":"[app_path]qarn.mdb","to_file":"[driver]/[folder]/qarn.mdb"},
    {"from_file":"[app_path]Reader.exe","to_file":"[driver]/[folder]/Reader.exe"},
    {"from_file":"[app_path]setup.exe","to_file":"[driver]/{T}Shared/setup.exe"}],
  "copy_folders":[
    {"from_folder":"[CD]/{T}Disc/book","to_folder":"[driver]/[folder]"},
    {"from_folder":"[app_path]/fonts","to_folder":"[driver]/{T}Shared/"}],
  "desktop_sc":[
    {"trg":"[driver]/[folder]/Reader.exe","shortcut_name":"{T}閱讀.lnk"},
    {"trg":"[driver]/[folder]/Reader.exe","params":"-x","shortcut_name":"{T}Tools/Sub/Run.lnk"}],
  "startmenu_sc":[
    {"trg":"[driver]/[folder]/Reader.exe","shortcut_name":"{T}閱讀.lnk"},
    {"trg":"[driver]/{T}Shared/setup.exe","params":"remove [driver]/[folder]",
     "shortcut_name":"移除{T}.lnk"},
    {"trg":"[driver]/[folder]/Reader.exe","shortcut_name":"{T}Outer/Inner/Run.lnk"}]})";

class RoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ExpectScratchDrive();
    token_ = UniqueToken();
    desktop_ = DesktopFolder();
    programs_ = ProgramsFolder();
  }
  void TearDown() override {
    for (const std::wstring& path : Snapshot()) RemoveIfPresent(path);
  }

  std::wstring T(const std::wstring& text) const { return WithToken(text, token_); }

  // The disc of kDescription; its folder.
  std::wstring MakeDisc() const {
    const std::wstring disc = T(L"C:\\{T}Disc\\");
    MakeFile(disc + L"qarn.mdb", "\xEF\xBB\xBF" + WideToUtf8(T(kDescription)));
    for (const wchar_t* file : {L"Reader.exe", L"setup.exe", L"book\\chapter1\\page1.txt", L"book\\cover.png",
                                L"fonts\\kai.ttf"}) {
      MakeFile(disc + file);
    }
    return disc;
  }

  // Every path under a name holding the token, on the four places the
  // package touches.
  std::set<std::wstring> Snapshot() const {
    std::set<std::wstring> all;
    for (const std::wstring& root : {std::wstring(L"U:\\"), std::wstring(L"C:\\"),
                                     desktop_ + L"\\", programs_ + L"\\"}) {
      for (const std::wstring& path : TreeWithToken(root, token_)) all.insert(root + path);
    }
    return all;
  }

  std::wstring token_;
  std::wstring desktop_;
  std::wstring programs_;
};

TEST_F(RoundTripTest, RemovalUndoesTheInstallationAndKeepsWhatWasThere) {
  // The disc, and what the user had before installing.
  const std::wstring disc = MakeDisc();
  MakeFile(T(L"U:\\{T}Shared\\keep.txt"));
  MakeFile(T(L"U:\\{T}Neighbour\\notes.txt"));
  MakeFile(desktop_ + T(L"\\{T}Bystander.lnk"));
  MakeFile(programs_ + T(L"\\{T}Other\\Keep.lnk"));
  const std::set<std::wstring> before = Snapshot();

  const TPackageInfo discInfo = Describe(T(kDescription));
  InstallingWindow installer(discInfo, disc);
  RunInstallationFor(discInfo, installer);
  EXPECT_TRUE(installer.warnings.empty());
  // The finish page adds the e-book shortcut.
  CreateShellLink(T(L"U:\\{T}Math\\Reader.exe"), T(L"U:\\{T}Math\\"),
                  desktop_ + T(L"\\{T}電子書.lnk"), L"");

  const std::set<std::wstring> installed = Snapshot();
  for (const std::wstring& made :
       {T(L"U:\\{T}Math\\Reader.exe"), T(L"U:\\{T}Math\\book\\chapter1\\page1.txt"),
        T(L"U:\\{T}Shared\\setup.exe"), T(L"U:\\{T}Shared\\fonts\\kai.ttf"),
        desktop_ + T(L"\\{T}閱讀.lnk"), desktop_ + T(L"\\{T}Tools\\Sub\\Run.lnk"),
        desktop_ + T(L"\\{T}電子書.lnk"), programs_ + T(L"\\{T}Math\\{T}閱讀.lnk"),
        programs_ + T(L"\\{T}Math\\移除{T}.lnk"), programs_ + T(L"\\{T}Outer\\Inner\\Run.lnk")}) {
    EXPECT_EQ(installed.count(made), 1u) << "the install did not make it";
  }

  // The uninstall window reads the description the install copied.
  TPackageInfo installedInfo;
  ASSERT_TRUE(ParseJson(installedInfo, ReadTextFile(T(L"U:\\{T}Math\\qarn.mdb"))));
  RecordingWindow remover(installedInfo, T(L"U:\\{T}Math"));
  RunRemovalFor(installedInfo, remover);
  EXPECT_EQ(remover.journal, QuietRun());

  const std::set<std::wstring> after = Snapshot();
  for (const std::wstring& path : before) {
    EXPECT_EQ(after.count(path), 1u) << "lost what was there before";
  }
  std::set<std::wstring> left;
  for (const std::wstring& path : after) {
    if (before.count(path) == 0) left.insert(path);
  }
  // The log lies on C: since the install drive was U:; the outer folders of
  // nested shortcut names stay.
  const std::wstring logFolder = T(L"C:\\{T}Math\\");
  std::set<std::wstring> expectedLeft = {logFolder, desktop_ + T(L"\\{T}Tools\\"),
                                         programs_ + T(L"\\{T}Outer\\")};
  for (const std::wstring& path : left) {
    if (path.rfind(logFolder, 0) == 0 &&
        std::regex_match(path.substr(logFolder.size()), std::wregex(L"[0-9]{14}\\.log"))) {
      expectedLeft.insert(path);
    }
  }
  EXPECT_EQ(left, expectedLeft);
  EXPECT_EQ(left.size(), 4u) << "one log file";
}

std::wstring WithoutTrailingBackslash(std::wstring path) {
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

bool Within(const std::wstring& path, const std::wstring& folder) {
  return path == folder || path.rfind(folder + L"\\", 0) == 0;
}

// The publisher's plan of the disc, run before the package is installed, names
// exactly what the removal run then deletes.
TEST_F(RoundTripTest, ThePublishersRemovalPlanIsWhatTheRemovalDeletes) {
  const std::wstring disc = MakeDisc();
  MakeFile(T(L"U:\\{T}Shared\\keep.txt"));

  QarnCheckOutput output;
  ASSERT_NE(RunQarnCheck({L"plan", disc, L"--drive", L"U:", L"--json"}, output, LiveMachine()), 2)
      << output.err;
  const std::optional<JsonValue> plan = ParseJsonText(output.out);
  ASSERT_TRUE(plan && plan->Member("removal")) << output.out;
  std::vector<std::wstring> trees;   // deleted with all they hold
  std::vector<std::wstring> others;  // one file, or a group once empty
  for (const JsonValue& step : plan->Member("removal")->items) {
    ASSERT_EQ(step.Member("refused")->kind, JsonValue::Kind::False) << step.Member("path")->text;
    const std::wstring path = Utf8ToWide(step.Member("path")->text);
    (step.Member("kind")->text == "tree" ? trees : others).push_back(path);
  }

  const TPackageInfo discInfo = Describe(T(kDescription));
  InstallingWindow installer(discInfo, disc);
  RunInstallationFor(discInfo, installer);
  CreateShellLink(T(L"U:\\{T}Math\\Reader.exe"), T(L"U:\\{T}Math\\"),
                  desktop_ + T(L"\\{T}電子書.lnk"), L"");
  std::set<std::wstring> installed;
  for (const std::wstring& path : Snapshot()) installed.insert(WithoutTrailingBackslash(path));

  TPackageInfo installedInfo;
  ASSERT_TRUE(ParseJson(installedInfo, ReadTextFile(T(L"U:\\{T}Math\\qarn.mdb"))));
  RecordingWindow remover(installedInfo, T(L"U:\\{T}Math"));
  RunRemovalFor(installedInfo, remover);
  std::set<std::wstring> after;
  for (const std::wstring& path : Snapshot()) after.insert(WithoutTrailingBackslash(path));

  // Everything that went is named by the plan, and everything the plan names
  // that was there went (a group only when nothing else was left in it).
  for (const std::wstring& path : installed) {
    if (after.count(path)) continue;
    const auto named = [&](const std::wstring& planned) { return Within(path, planned); };
    EXPECT_TRUE(std::any_of(trees.begin(), trees.end(), named) ||
                std::find(others.begin(), others.end(), path) != others.end())
        << "deleted but not in the plan: " << WideToUtf8(path);
  }
  for (const std::wstring& planned : trees) {
    if (installed.count(planned)) {
      EXPECT_EQ(after.count(planned), 0u) << "planned but kept: " << WideToUtf8(planned);
    }
  }
  for (const std::wstring& planned : others) {
    const bool holdsMore = std::any_of(after.begin(), after.end(), [&](const std::wstring& left) {
      return left != planned && Within(left, planned);
    });
    if (installed.count(planned) && !holdsMore) {
      EXPECT_EQ(after.count(planned), 0u) << "planned but kept: " << WideToUtf8(planned);
    }
  }
  EXPECT_GE(trees.size() + others.size(), 10u) << output.out;
}

}  // namespace
}  // namespace removal_test
