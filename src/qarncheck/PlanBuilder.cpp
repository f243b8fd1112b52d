#include "qarncheck/PlanBuilder.h"

#include <algorithm>
#include <exception>
#include <set>

#include "base/QarnError.h"
#include "install/FontInstaller.h"
#include "install/InstallEntries.h"
#include "package/CombinePath.h"
#include "package/Description.h"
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

constexpr wchar_t kDiscRoot[] = L"D:\\";

std::wstring Origin(const wchar_t* list, std::size_t index) {
  return std::wstring(list) + L"[" + std::to_wstring(index) + L"]";
}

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
        install_(InstallWindowMembers(kDiscRoot)),
        constructed_(install_) {
    install_.installDrive = request.installDrive;
  }

  PublisherPlan Build() {
    plan_.installDrive = request_.installDrive;
    plan_.installFolder = ExpandInstall(L"[driver]/[folder]");
    InstallPlan();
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
  // The install window while it is made: [driver] is still C:.
  std::wstring ExpandConstructed(const std::wstring& text) const {
    return ExpandPlaceholders(text, constructed_.With(&info_));
  }

  void Find(const char* code, const char* severity, const std::wstring& element, const std::wstring& message,
            const std::wstring& path = L"") {
    plan_.findings.push_back({code, severity, element, message, path});
  }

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
    if (step.kind.empty()) step.kind = "tree";
    step.refusal = DeleteRefusalText(step.path, mustSurvive);
    step.refused = !step.refusal.empty();
    if (step.refused) {
      Find("refused-delete", "error", step.origin,
           L"the delete guard refuses to delete " + step.path + L": " + step.refusal, step.path);
    }
  }

  // --- the installation run, list by list ---------------------------------

  // What the welcome page starts: the e-book opener from the disc's root,
  // the font installer as the description names it.
  void WelcomePage() {
    PlanStep& open = Step(plan_.install, "start", info_.open_ebook, L"open_ebook");
    open.note = L"welcome page, when the user presses its e-book button and the file exists";
    // Started from the program's own folder, the disc's root.
    const bool relative = info_.open_ebook.find(L':') == std::wstring::npos &&
                          info_.open_ebook.rfind(L"\\", 0) != 0 && info_.open_ebook.rfind(L"/", 0) != 0;
    CheckOnDisc(relative ? kDiscRoot + info_.open_ebook : info_.open_ebook, L"open_ebook");
    const auto font = ReadFontInstaller(info_.font_installer,
                                        [this](const std::wstring& text) { return ExpandConstructed(text); });
    if (!font || font->file.empty()) return;
    PlanStep& install = Step(plan_.install, "start", font->file, L"font_installer");
    install.arguments = font->parameters;
    install.note = L"welcome page, when the user presses its font button and the file exists";
    CheckOnDisc(font->file, L"font_installer");
  }

  void InstallPlan() {
    WelcomePage();
    const ExpandText expand = [this](const std::wstring& text) { return ExpandInstall(text); };
    try {
      FileCopies(expand);
      FolderCopies(expand);
      Deletions(expand);
      Shortcuts(info_.desktop_sc, L"desktop_sc", request_.machine.desktop, L"", expand);
      Shortcuts(info_.startmenu_sc, L"startmenu_sc", request_.machine.programs, info_.folder, expand);
    } catch (const std::exception&) {
      PlanStep& stop = Step(plan_.install, "stop", L"", L"");
      stop.note = L"the installation run stops here: " + CurrentExceptionMessage();
    }
    LogAndFinishPage();
  }

  void FileCopies(const ExpandText& expand) {
    for (std::size_t i = 0; i < info_.copy_files.size(); ++i) {
      if (info_.copy_files[i].empty()) continue;
      const std::wstring origin = Origin(L"copy_files", i);
      const FileCopyEntry copy = ReadFileCopy(DescriptionEntry::Parse(info_.copy_files[i]), expand);
      PlanStep& step = Step(plan_.install, "copy-file", copy.destination, origin);
      step.from = copy.source;
      if (copy.source.empty() || copy.destination.empty()) {
        Find("missing-source", "error", origin, L"from_file or to_file is empty: nothing is copied");
        continue;
      }
      CheckOnDisc(copy.source, origin);
      installedFiles_.push_back(copy.destination);
      contentBytes_ += disc_.Bytes(copy.source);
      NoteFoldersMade(ExtractFilePath(copy.destination), origin);
    }
  }

  void FolderCopies(const ExpandText& expand) {
    for (std::size_t i = 0; i < info_.copy_folders.size(); ++i) {
      if (info_.copy_folders[i].empty()) continue;
      const std::wstring origin = Origin(L"copy_folders", i);
      const FolderCopyEntry copy = ReadFolderCopy(DescriptionEntry::Parse(info_.copy_folders[i]), expand);
      if (!copy.Given()) continue;
      const std::wstring made = copy.destination + LastComponent(copy.source);
      PlanStep& step = Step(plan_.install, "copy-folder", made, origin);
      step.from = copy.source;
      if (disc_.Locate(copy.source) && !disc_.IsFolder(copy.source)) {
        Find("missing-source", "error", origin, copy.source + L" is not a folder on the disc", copy.source);
      }
      for (const DiscFiles::File& file : disc_.FilesBelow(copy.source)) {
        installedFiles_.push_back(made + L"\\" + file.relative);
        contentBytes_ += file.bytes;
      }
      NoteFoldersMade(copy.destination, origin);
      // Without a backslash in the source the removal cannot name the copy.
      if (!CopiedFolderTarget(copy.destination, copy.source) && !IsPathWithin(made, plan_.installFolder)) {
        madeOutside_.push_back({made, origin});
      }
    }
  }

  void Deletions(const ExpandText& expand) {
    for (std::size_t i = 0; i < info_.del_folders.size(); ++i) {
      if (info_.del_folders[i].empty()) continue;
      const std::wstring path = ReadDeletePath(DescriptionEntry::Parse(info_.del_folders[i]), expand);
      if (path.empty()) continue;
      PlanStep& step = Step(plan_.install, "delete", path, Origin(L"del_folders", i));
      if (HasWildcard(path)) {
        step.isDeletion = true;
        step.kind = "tree";
        step.refused = true;
        step.refusal = L"a path with a wildcard is never deleted";
        continue;
      }
      Judge(step, request_.machine.mustSurvive);
    }
  }

  void Shortcuts(const std::vector<std::wstring>& list, const wchar_t* name, const std::wstring& base,
                 const std::wstring& groupTemplate, const ExpandText& expand) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].empty()) continue;
      const ShortcutEntry shortcut = ReadShortcut(DescriptionEntry::Parse(list[i]), groupTemplate, expand);
      if (!shortcut.Given()) continue;
      const std::wstring folder = expand(CombinePath(base, shortcut.group));
      PlanStep& step = Step(plan_.install, "shortcut", expand(CombinePath(folder, shortcut.fileName)),
                            Origin(name, i));
      step.target = shortcut.target;
      step.arguments = shortcut.arguments;
      shortcutTargets_.push_back({shortcut.target, step.origin});
    }
  }

  void LogAndFinishPage() {
    PlanStep& log = Step(plan_.install, "log", ExpandInstall(L"C:\\[folder]\\") + L"yyyyMMddhhnnss.log", L"");
    log.note = L"written when a file entry or a failure was logged";
    std::wstring ebookLink;
    try {
      ebookLink = CombinePath(request_.machine.desktop, info_.ebook_sc + L".lnk");
    } catch (const std::exception&) {
      // The finish button fails on such a name before it starts anything.
      PlanStep& stop = Step(plan_.install, "stop", L"", L"ebook_sc");
      stop.note = L"the finish page stops here: " + CurrentExceptionMessage();
      return;
    }
    PlanStep& ebook = Step(plan_.install, "shortcut", ebookLink, L"ebook_sc");
    ebook.target = ExpandInstall(info_.ebook_exe);
    ebook.note = L"finish page, when the user keeps its box ticked";
    for (const auto& [program, key] : {std::pair{info_.exe_name, L"exe_name"},
                                       std::pair{info_.install_exe_name, L"install_exe_name"}}) {
      if (program.empty()) continue;
      // Expanded while the window is made, before a drive is chosen.
      PlanStep& start = Step(plan_.install, "start", ExpandConstructed(program), key);
      start.note = L"finish page, when the user ticks its box and the file exists";
      CheckOnDisc(start.path, key);
    }
  }

  // --- what the install leaves for the removal ----------------------------

  void NoteFoldersMade(const std::wstring& folder, const std::wstring& origin) {
    for (const std::wstring& made : FolderChain(folder)) {
      if (IsPathWithin(made, plan_.installFolder) || PreExisting(made)) continue;
      madeOutside_.push_back({made, origin});
    }
  }

  // A folder every Windows machine has, or one that holds such a folder.
  bool PreExisting(const std::wstring& folder) const {
    const auto kept = [&](const std::wstring& survivor) { return IsPathWithin(survivor, folder); };
    const auto& survivors = request_.machine.mustSurvive;
    return std::any_of(survivors.begin(), survivors.end(), kept) ||
           IsPathWithin(request_.machine.desktop, folder) || IsPathWithin(request_.machine.programs, folder);
  }

  // A file the disc should hold: a copy's source or a program started from it.
  void CheckOnDisc(const std::wstring& file, const std::wstring& origin) {
    if (disc_.Locate(file) && !disc_.IsFile(file)) {
      Find("missing-source", "error", origin, file + L" is not on the disc", file);
    }
  }

  // --- the removal run ------------------------------------------------------

  void RemovalPlanSteps() {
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
      if (disc_.Locate(target) ? !disc_.IsFile(target) : IsPathWithin(target, plan_.installDrive + L"\\")) {
        Find("shortcut-target-missing", "warning", origin,
             L"the shortcut starts " + target + L", which no copy installs and the disc does not hold", target);
      }
    }
    const std::wstring ebook = ExpandInstall(info_.ebook_exe);
    if (!Installed(ebook)) {
      Find("ebook-not-installed", "warning", L"ebook_exe",
           ebook + L" is not installed by any copy: the running-program checks and the e-book shortcut "
                   L"name a file that will not be there",
           ebook);
    }
  }

  void CheckRequiredSize() {
    if (info_.required_size < 0) {
      Find("negative-size", "error", L"required_size", L"required_size is negative: the free-space check passes always");
      return;
    }
    if (static_cast<std::uintmax_t>(info_.required_size) < contentBytes_) {
      Find("size-below-content", "warning", L"required_size",
           L"required_size (" + std::to_wstring(info_.required_size) + L" bytes) is smaller than the " +
               std::to_wstring(contentBytes_) + L" bytes the copies bring");
    }
  }

  const TPackageInfo& info_;
  const PlanRequest& request_;
  DiscFiles disc_;
  WindowMembers install_;
  WindowMembers constructed_;
  PublisherPlan plan_;
  std::vector<std::wstring> installedFiles_;
  std::vector<std::pair<std::wstring, std::wstring>> shortcutTargets_;
  std::vector<std::pair<std::wstring, std::wstring>> madeOutside_;
  std::set<std::wstring> reported_;
  std::uintmax_t contentBytes_ = 0;
};

}  // namespace

PublisherPlan BuildPlan(const TPackageInfo& info, const PlanRequest& request) {
  return Builder(info, request).Build();
}
