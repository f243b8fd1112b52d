/*
 * Turns a description into the publisher's plan by running the installation and removal planners
 * against a disc folder taken as drive D:, recording each step they would take. Builder works in a
 * fixed order. The install folder is expanded first. The install pass then gathers installed
 * files, copied bytes, shortcut targets and folders made outside that folder, and the removal pass
 * and the final checks read what it gathered. Findings are appended as the passes meet them, and
 * the finished plan is moved out, so each Builder builds once.
 */
#include "qarncheck/PlanBuilder.h"

#include <algorithm>
#include <set>

#include "install/InstallPlan.h"
#include "package/Expand.h"
#include "package/PackageInfo.h"
#include "package/WindowMembers.h"
#include "qarncheck/DiscFiles.h"
#include "sysops/DeleteGuard.h"
#include "sysops/FileSystem.h"
#include "sysops/PathText.h"
#include "uninstall/RemovalPlan.h"
#include "uninstall/RemovalTargets.h"

namespace {

// The disc's drive as the wizard sees it; both the disc mapping and the install window's program
// folder use it, so the two agree.
constexpr wchar_t kDiscRoot[] = L"D:\\";

// Trailing backslashes go first: "D:\data\pics\" gives "pics"; a text without a backslash comes
// back whole.
std::wstring LastComponent(const std::wstring& path) {
  std::wstring trimmed = path;
  while (!trimmed.empty() && trimmed.back() == L'\\') trimmed.pop_back();
  return trimmed.substr(trimmed.find_last_of(L'\\') + 1);
}

class Builder {
 public:
  Builder(const TPackageInfo& info, const PlanRequest& request)
      : info_(info),
        request_(request),
        disc_(kDiscRoot, request.discFolder, request.placed),
        install_(InstallWindowMembers(kDiscRoot)) {
    // The chosen drive replaces the C: the install window starts with.
    install_.installDrive = request.installDrive;
  }

  PublisherPlan Build() {
    plan_.installDrive = request_.installDrive;
    // Needed before both passes: the folder notes, the left-behind check and the uninstall window
    // all read the install folder.
    plan_.installFolder = ExpandInstall(L"[driver]/[folder]");
    InstallPlanSteps();
    RemovalPlanSteps();
    CheckInstalledPrograms();
    CheckRequiredSize();
    return std::move(plan_);
  }

 private:
  // The install window once the user has chosen the drive.
  std::wstring ExpandInstall(const std::wstring& text) const {
    return ExpandPlaceholders(text, install_.With(&info_));
  }

  void Find(const char* code, const char* severity, const std::wstring& element, const std::wstring& message,
            const std::wstring& path = L"") {
    plan_.findings.push_back({code, severity, element, message, path});
  }

  // The returned reference lives only until the next push to the same list, so each caller fills
  // its step before adding another.
  PlanStep& Step(std::vector<PlanStep>& steps, const char* action, const std::wstring& path,
                 const std::wstring& origin) {
    PlanStep step;
    step.action = action;
    step.path = path;
    step.origin = origin;
    steps.push_back(step);
    return steps.back();
  }

  void Judge(PlanStep& step, const std::vector<std::wstring>& mustSurvive) {
    step.isDeletion = true;
    // A kind set earlier, such as "file", is kept; the step is refused exactly when the guard
    // gives a reason, and each refusal becomes an error finding.
    if (step.kind.empty()) step.kind = "tree";
    step.refusal = DeleteRefusalAmong(step.path, mustSurvive);
    step.refused = !step.refusal.empty();
    if (step.refused) {
      Find("refused-delete", "error", step.origin,
           L"the delete guard refuses to delete " + step.path + L": " + step.refusal, step.path);
    }
  }

  // --- the installation, as the run and the window's pages carry it out ----

  void InstallPlanSteps() {
    InstallSetting setting;
    setting.window = install_;
    setting.desktopFolder = request_.machine.desktop;
    setting.programsFolder = request_.machine.programs;
    const InstallPlan install = PlanInstallation(info_, setting);
    WelcomePage(install.welcome);
    // Steps are shown in the order the installation run takes them, between the welcome page's
    // actions and the finish page's.
    for (const InstallStep& step : install.steps) {
      switch (step.kind) {
        case InstallStep::Kind::kCopyFile:
          FileCopy(step);
          break;
        case InstallStep::Kind::kCopyFolder:
          FolderCopy(step);
          break;
        case InstallStep::Kind::kDelete:
          Deletion(step);
          break;
        case InstallStep::Kind::kShortcut:
          Shortcut(step);
          break;
      }
    }
    // The stop is shown after the steps the planner returned; the log and the finish page follow
    // it regardless.
    if (install.stop) {
      PlanStep& stop = Step(plan_.install, "stop", L"", L"");
      stop.note = L"the installation run stops here: " + install.stop->message;
    }
    PlanStep& log = Step(plan_.install, "log", install.logFolder + L"yyyyMMddhhnnss.log", L"");
    log.note = L"written when a file entry or a failure was logged";
    FinishPage(install);
  }

  // What the welcome page starts: the e-book opener from the disc's root,
  // the font installer as the description names it.
  void WelcomePage(const std::vector<PageAction>& actions) {
    for (const PageAction& action : actions) {
      PlanStep& start = Step(plan_.install, "start", action.path, action.origin);
      start.arguments = action.arguments;
      if (action.origin == L"open_ebook") {
        start.note = L"welcome page, when the user presses its e-book button and the file exists";
        // Started from the program's own folder, the disc's root.
        const bool relative = action.path.find(L':') == std::wstring::npos &&
                              action.path.rfind(L"\\", 0) != 0 && action.path.rfind(L"/", 0) != 0;
        CheckOnDisc(relative ? kDiscRoot + action.path : action.path, action.origin);
      } else {
        start.note = L"welcome page, when the user presses its font button and the file exists";
        CheckOnDisc(action.path, action.origin);
      }
    }
  }

  void FileCopy(const InstallStep& copy) {
    PlanStep& step = Step(plan_.install, "copy-file", copy.target, copy.origin);
    step.from = copy.source;
    // An empty side gives an error and nothing else: nothing counts as installed, copied or made.
    if (copy.source.empty() || copy.target.empty()) {
      Find("missing-source", "error", copy.origin, L"from_file or to_file is empty: nothing is copied");
      return;
    }
    CheckOnDisc(copy.source, copy.origin);
    installedFiles_.push_back(copy.target);
    // Bytes are 0 for a source off the disc or missing from it.
    contentBytes_ += disc_.Bytes(copy.source);
    NoteFoldersMade(ExtractFilePath(copy.target), copy.origin);
  }

  void FolderCopy(const InstallStep& copy) {
    // A copy that never happens leaves no step at all.
    if (copy.condition == InstallStep::Condition::kNever) return;
    // With target "C:\Books\" and source "D:\data\pics", the copy lands in "C:\Books\pics".
    const std::wstring made = copy.target + LastComponent(copy.source);
    PlanStep& step = Step(plan_.install, "copy-folder", made, copy.origin);
    step.from = copy.source;
    // Only sources that map onto the disc are checked; a path on another drive gives no finding.
    if (disc_.Locate(copy.source) && !disc_.IsFolder(copy.source)) {
      Find("missing-source", "error", copy.origin, copy.source + L" is not a folder on the disc", copy.source);
    }
    for (const DiscFiles::File& file : disc_.FilesBelow(copy.source)) {
      installedFiles_.push_back(made + L"\\" + file.relative);
      contentBytes_ += file.bytes;
    }
    NoteFoldersMade(copy.target, copy.origin);
    // Without a backslash in the source the removal cannot name the copy.
    if (!CopiedFolderTarget(copy.target, copy.source) && !IsPathWithin(made, plan_.installFolder)) {
      madeOutside_.push_back({made, copy.origin});
    }
  }

  void Deletion(const InstallStep& deletion) {
    PlanStep& step = Step(plan_.install, "delete", deletion.target, deletion.origin);
    // A skipped deletion is still shown, as a refused tree deletion carrying the planner's reason,
    // but without a finding.
    if (deletion.condition == InstallStep::Condition::kNever) {
      step.isDeletion = true;
      step.kind = "tree";
      step.refused = true;
      step.refusal = deletion.passedOver;
      return;
    }
    Judge(step, request_.machine.mustSurvive);
  }

  void Shortcut(const InstallStep& shortcut) {
    PlanStep& step = Step(plan_.install, "shortcut", shortcut.target, shortcut.origin);
    step.target = shortcut.source;
    step.arguments = shortcut.arguments;
    // Expects the group's made list to hold at least one folder; its last entry is the folder the
    // run would make.
    const std::wstring& made = shortcut.group.made.back();
    if (!SamePath(made, shortcut.group.folder) || !SamePath(shortcut.targetWhenMade, shortcut.target)) {
      step.note = L"if " + shortcut.group.folder + L" is missing, the run makes " + made +
                  L" and writes the shortcut to " + shortcut.targetWhenMade;
    }
    // Kept for CheckInstalledPrograms, which runs after the removal pass.
    shortcutTargets_.push_back({shortcut.source, shortcut.origin});
  }

  void FinishPage(const InstallPlan& install) {
    // A finish-page stop replaces every finish action.
    if (install.finishStop) {
      PlanStep& stop = Step(plan_.install, "stop", L"", L"ebook_sc");
      stop.note = L"the finish page stops here: " + *install.finishStop;
      return;
    }
    for (const PageAction& action : install.finish) {
      if (action.kind == PageAction::Kind::kShortcut) {
        PlanStep& ebook = Step(plan_.install, "shortcut", action.path, action.origin);
        ebook.target = action.target;
        ebook.note = L"finish page, when the user keeps its box ticked";
        continue;
      }
      PlanStep& start = Step(plan_.install, "start", action.path, action.origin);
      start.note = L"finish page, when the user ticks its box and the file exists";
      CheckOnDisc(start.path, action.origin);
    }
  }

  // --- what the install leaves for the removal ----------------------------

  void NoteFoldersMade(const std::wstring& folder, const std::wstring& origin) {
    // Folders inside the install folder go with it, and folders every machine has are meant to
    // stay; only the rest can be left behind.
    for (const std::wstring& made : FolderChain(folder)) {
      if (IsPathWithin(made, plan_.installFolder) || PreExisting(made)) continue;
      madeOutside_.push_back({made, origin});
    }
  }

  // A folder every Windows machine has, or one that holds such a folder.
  bool PreExisting(const std::wstring& folder) const {
    // An ancestor of a survivor counts: "C:\Users" holds "C:\Users\Public", so it is never
    // reported.
    const auto kept = [&](const std::wstring& survivor) { return IsPathWithin(survivor, folder); };
    const auto& survivors = request_.machine.mustSurvive;
    return std::any_of(survivors.begin(), survivors.end(), kept) ||
           IsPathWithin(request_.machine.desktop, folder) || IsPathWithin(request_.machine.programs, folder);
  }

  // A file the disc should hold: a copy's source or a program started from it.
  void CheckOnDisc(const std::wstring& file, const std::wstring& origin) {
    // Paths the disc mapping rejects, on other drives or with "..", are not judged.
    if (disc_.Locate(file) && !disc_.IsFile(file)) {
      Find("missing-source", "error", origin, file + L" is not on the disc", file);
    }
  }

  // --- the removal run ------------------------------------------------------

  void RemovalPlanSteps() {
    // The removal sees the install folder as the uninstall window's folder, and its first two
    // characters as the drive.
    const WindowMembers uninstall = UninstallWindowMembers(plan_.installFolder);
    RemovalSetting setting;
    setting.expand = [&](const std::wstring& text) {
      return ExpandPlaceholders(text, uninstall.With(&info_));
    };
    setting.desktopFolder = request_.machine.desktop;
    setting.programsFolder = request_.machine.programs;
    const RemovalPlan removal = PlanRemoval(info_, setting);
    std::vector<std::wstring> removed;
    for (const RemovalStep& step : removal.steps) {
      PlanStep& shown = Step(plan_.removal, "delete", step.path, step.origin);
      switch (step.action) {
        // Trees are judged against the must-survive list and count as removed; a file is judged
        // against an empty list; an empty folder is not judged but still counts as removed.
        case RemovalStep::Action::kDeleteTree:
          Judge(shown, request_.machine.mustSurvive);
          removed.push_back(step.path);
          break;
        case RemovalStep::Action::kDeleteFile:
          shown.kind = "file";
          Judge(shown, {});
          shown.note = L"the shortcut file";
          break;
        case RemovalStep::Action::kRemoveEmptyFolder:
          shown.isDeletion = true;
          shown.kind = "empty-folder";
          shown.note = L"only once nothing is left in it";
          removed.push_back(step.path);
          break;
      }
      if (step.condition == RemovalStep::Condition::kFileExists) {
        // Conditions are appended after any note with "; "; a folder condition on the step's own
        // path adds nothing.
        shown.note += std::wstring(shown.note.empty() ? L"" : L"; ") + L"if it is a file";
      } else if (step.condition == RemovalStep::Condition::kFolderExists && step.conditionPath != step.path) {
        shown.note += std::wstring(shown.note.empty() ? L"" : L"; ") + L"if " + step.conditionPath + L" is a folder";
      }
    }
    if (removal.error) {
      PlanStep& stop = Step(plan_.removal, "stop", L"", L"");
      stop.note = L"the removal run stops here: " + *removal.error;
    }
    for (const auto& made : madeOutside_) {
      const std::wstring& folder = made.first;
      // A made folder is covered when it lies inside any removed path; reported_ keeps one warning
      // per folder text.
      const bool goes = std::any_of(removed.begin(), removed.end(),
                                    [&](const std::wstring& gone) { return IsPathWithin(folder, gone); });
      if (!goes && reported_.insert(folder).second) {
        Find("left-behind", "warning", made.second,
             folder + L" is made by the install and stays after the removal", folder);
      }
    }
  }

  // --- programs the install leaves --------------------------------------------

  bool Installed(const std::wstring& path) const {
    return std::any_of(installedFiles_.begin(), installedFiles_.end(),
                       [&](const std::wstring& file) { return SamePath(file, path); });
  }

  void CheckInstalledPrograms() {
    for (const auto& [target, origin] : shortcutTargets_) {
      if (Installed(target)) continue;
      // A target on the disc is missing when it is no file there; off the disc it is reported only
      // when it lies on the install drive, so targets on other drives pass.
      if (disc_.Locate(target) ? !disc_.IsFile(target) : IsPathWithin(target, plan_.installDrive + L"\\")) {
        Find("shortcut-target-missing", "warning", origin,
             L"the shortcut starts " + target + L", which no copy installs and the disc does not hold", target);
      }
    }
    // Expanded in the install window, as the installed targets were, so the two compare as
    // SamePath paths.
    const std::wstring ebook = ExpandInstall(info_.ebook_exe);
    if (!Installed(ebook)) {
      Find("ebook-not-installed", "warning", L"ebook_exe",
           ebook + L" is not installed by any copy: the running-program checks and the e-book shortcut "
                   L"name a file that will not be there",
           ebook);
    }
  }

  void CheckRequiredSize() {
    // Negative is tested first, which also lets the unsigned cast below keep the value.
    if (info_.required_size < 0) {
      Find("negative-size", "error", L"required_size", L"required_size is negative: the free-space check passes always");
      return;
    }
    // For example, a required_size of 1000 against copies of 4096 bytes gives the warning; equal
    // sizes pass.
    if (static_cast<std::uintmax_t>(info_.required_size) < contentBytes_) {
      Find("size-below-content", "warning", L"required_size",
           L"required_size (" + std::to_wstring(info_.required_size) + L" bytes) is smaller than the " +
               std::to_wstring(contentBytes_) + L" bytes the copies bring");
    }
  }

  // Held by reference: the description and the request must outlive the Builder, as they do in
  // BuildPlan.
  const TPackageInfo& info_;
  const PlanRequest& request_;
  DiscFiles disc_;
  WindowMembers install_;
  PublisherPlan plan_;
  // Install targets as expanded; Installed compares against them with SamePath.
  std::vector<std::wstring> installedFiles_;
  // Pairs of shortcut target and origin element.
  std::vector<std::pair<std::wstring, std::wstring>> shortcutTargets_;
  // Pairs of a folder the install makes outside the install folder and the element that makes it;
  // one folder can appear more than once.
  std::vector<std::pair<std::wstring, std::wstring>> madeOutside_;
  std::set<std::wstring> reported_;
  // Sum of source bytes over file copies and folder-copy contents, compared with required_size.
  std::uintmax_t contentBytes_ = 0;
};

}  // namespace

// A temporary Builder: the plan is built once from it.
PublisherPlan BuildPlan(const TPackageInfo& info, const PlanRequest& request) {
  return Builder(info, request).Build();
}
