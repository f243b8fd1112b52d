/*
 * Turns the package description into an ordered install plan without touching the disk. A Planner
 * walks the welcome actions first. Then it walks the copy_files, copy_folders, del_folders,
 * desktop_sc and startmenu_sc lists in that order, and each entry becomes an InstallStep tagged
 * with its list element and list number. An exception from any list entry ends the walk: the steps
 * planned so far stay, and the stop records the number of the list being read. Finish actions are
 * planned afterwards in every case. Two expanders share the package info: one uses the window's
 * members with the chosen drive, the other the members the window was made with.
 */
#include "install/InstallPlan.h"

#include <exception>

#include "base/Decimal.h"
#include "base/QarnError.h"
#include "install/FontInstaller.h"
#include "install/InstallationRunShortcuts.h"
#include "package/CombinePath.h"
#include "package/Description.h"
#include "package/Expand.h"
#include "package/PackageInfo.h"
#include "sysops/FileSystem.h"

namespace {

using Kind = InstallStep::Kind;
using Condition = InstallStep::Condition;

// The index counts empty entries too, since ForEachEntry passes the raw position: the third
// element of copy_files gives "copy_files[2]" even when an earlier entry was skipped.
std::wstring Origin(const wchar_t* list, std::size_t index) {
  return std::wstring(list) + L"[" + DecimalText(static_cast<std::int64_t>(index)) + L"]";
}

class Planner {
 public:
  // made_ is rebuilt from appPath alone, so it holds the members the window had before the user
  // chose a drive.
  Planner(const TPackageInfo& info, const InstallSetting& setting)
      : info_(info), setting_(setting), made_(InstallWindowMembers(setting.window.appPath)) {}

  // Welcome runs outside the try, so only the five lists' failures become plan_.stop. Finish runs
  // after it whether or not a stop was recorded.
  InstallPlan Plan() {
    Welcome();
    try {
      FileCopies();
      FolderCopies();
      Deletions();
      Shortcuts(info_.desktop_sc, L"desktop_sc", InstallStepNumber::kDesktopShortcutEntry,
                setting_.desktopFolder, L"");
      Shortcuts(info_.startmenu_sc, L"startmenu_sc", InstallStepNumber::kStartMenuShortcutEntry,
                setting_.programsFolder, info_.folder);
    } catch (const std::exception&) {
      // What the run did before this entry stays done; the rest is not planned.
      plan_.stop = InstallPlanStop{entryNumber_, CurrentExceptionMessage()};
    }
    // The log goes to drive C: whichever drive the package went to.
    plan_.logFolder = Expand(L"C:\\[folder]\\");
    Finish();
    // Moving plan_ out leaves the planner spent; PlanInstallation builds a fresh Planner for each
    // call.
    return std::move(plan_);
  }

 private:
  std::wstring Expand(const std::wstring& text) const {
    return ExpandPlaceholders(text, setting_.window.With(&info_));
  }
  ExpandText Expander() const {
    return [this](const std::wstring& text) { return Expand(text); };
  }
  // Expands with the members the window was made with, so [driver] is C: here, matching what the
  // window computed when it loaded the description.
  ExpandText WhileMade() const {
    return [this](const std::wstring& text) { return ExpandPlaceholders(text, made_.With(&info_)); };
  }

  // Every non-empty entry of a list, parsed; an entry that is no object stops the plan.
  template <typename EntryWork>
  void ForEachEntry(const std::vector<std::wstring>& list, const wchar_t* name,
                    InstallStepNumber number, EntryWork work) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Set before the empty check and before parsing, so a Parse that throws reports this list's
      // number, not the previous list's.
      entryNumber_ = number;
      if (list[i].empty()) continue;
      work(DescriptionEntry::Parse(list[i]), Origin(name, i));
    }
  }

  // The step is copied into plan_.steps and a reference to the copy is returned. That reference
  // lasts only until the next push_back, so callers adjust it at once.
  InstallStep& Add(Kind kind, const std::wstring& source, const std::wstring& target,
                   Condition condition, const std::wstring& origin) {
    InstallStep step;
    step.kind = kind;
    step.source = source;
    step.target = target;
    step.condition = condition;
    step.origin = origin;
    step.entryNumber = entryNumber_;
    plan_.steps.push_back(step);
    return plan_.steps.back();
  }

  void FileCopies() {
    ForEachEntry(info_.copy_files, L"copy_files", InstallStepNumber::kFileEntry,
                 [this](const DescriptionEntry& entry, const std::wstring& origin) {
                   const FileCopyEntry copy = ReadFileCopy(entry, Expander());
                   // Emptiness of source or destination and the file's existence are judged by the
                   // run, not here, so every file entry becomes a step.
                   Add(Kind::kCopyFile, copy.source, copy.destination, Condition::kSourceFileExists, origin);
                 });
  }

  void FolderCopies() {
    ForEachEntry(info_.copy_folders, L"copy_folders", InstallStepNumber::kFolderEntry,
                 [this](const DescriptionEntry& entry, const std::wstring& origin) {
                   const FolderCopyEntry copy = ReadFolderCopy(entry, Expander());
                   InstallStep& step = Add(Kind::kCopyFolder, copy.source, copy.destination,
                                           Condition::kSourceFolderExists, origin);
                   // A folder entry missing either side still becomes a step, but a kNever one, so
                   // the plan can show why it was passed over.
                   if (!copy.Given()) {
                     step.condition = Condition::kNever;
                     step.passedOver = L"from_folder or to_folder is empty";
                   }
                 });
  }

  void Deletions() {
    ForEachEntry(info_.del_folders, L"del_folders", InstallStepNumber::kDeleteEntry,
                 [this](const DescriptionEntry& entry, const std::wstring& origin) {
                   const std::wstring path = ReadDeletePath(entry, Expander());
                   // An entry with no path produces no step at all, unlike a wildcard path, which
                   // is kept as a passed-over step.
                   if (path.empty()) return;
                   InstallStep& step = Add(Kind::kDelete, L"", path, Condition::kAlways, origin);
                   // A wildcard could reach far more than the package ever put there.
                   if (HasWildcard(path)) {
                     step.condition = Condition::kNever;
                     step.passedOver = L"a path with a wildcard is never deleted";
                   }
                 });
  }

  // groupTemplate: the group of names without one of their own, unexpanded.
  void Shortcuts(const std::vector<std::wstring>& list, const wchar_t* name, InstallStepNumber number,
                 const std::wstring& base, const std::wstring& groupTemplate) {
    ForEachEntry(list, name, number, [&](const DescriptionEntry& entry, const std::wstring& origin) {
      // groupTemplate is the group used when the name carries none; for desktop_sc it is empty,
      // for startmenu_sc it is the package folder.
      const ShortcutEntry shortcut = ReadShortcut(entry, groupTemplate, Expander());
      // An entry that is not given produces no step.
      if (!shortcut.Given()) return;
      ShortcutGroup group;
      // The expanded folder is the one tested at run time; the made chain below is built from base
      // and the unexpanded group.
      group.folder = Expand(CombinePath(base, shortcut.group));
      // One level at a time below the special folder, since a group may be nested.
      std::wstring folder = base;
      // With base P and group "A\B", made becomes {P\A, P\A\B} and folder ends as P\A\B, so the
      // run can create each missing level in turn.
      for (const std::wstring& piece : GroupPieces(shortcut.group)) {
        folder = CombinePath(folder, piece);
        group.made.push_back(folder);
      }
      const std::wstring link = Expand(CombinePath(group.folder, shortcut.fileName));
      InstallStep& step = Add(Kind::kShortcut, shortcut.target, link, Condition::kAlways, origin);
      step.arguments = shortcut.arguments;
      step.workingFolder = ExtractFilePath(shortcut.target);
      // Used only when group.folder is missing at run time: the link then goes under the folder
      // chain just made, expanded here.
      step.targetWhenMade = Expand(CombinePath(folder, shortcut.fileName));
      step.group = std::move(group);
    });
  }

  // What the welcome page starts: the e-book opener as stored, the font
  // installer as the description names it.
  void Welcome() {
    PageAction open;
    // The opener is stored as given, unexpanded and unchecked; it is planned even when empty, and
    // its existence matters only when pressed.
    open.path = info_.open_ebook;
    open.origin = L"open_ebook";
    plan_.welcome.push_back(open);
    const auto font = ReadFontInstaller(info_.font_installer, WhileMade());
    // No font action when the description names no installer or names one without a file.
    if (!font || font->file.empty()) return;
    PageAction install;
    install.path = font->file;
    install.arguments = font->parameters;
    install.origin = L"font_installer";
    plan_.welcome.push_back(install);
  }

  void Finish() {
    try {
      // EBookShortcut throws for an ebook_sc no path can hold; then finishStop holds the message
      // and neither program is planned.
      plan_.finish.push_back(EBookShortcut(info_, Expander(), setting_.desktopFolder));
    } catch (const std::exception&) {
      // The finish button fails on such a name before it starts anything.
      plan_.finishStop = CurrentExceptionMessage();
      return;
    }
    const FinishPrograms programs = ExpandFinishPrograms(info_, WhileMade());
    // exe_name comes before install_exe_name, the order the finish page starts them; an empty
    // program name is skipped.
    for (const auto& [program, key] : {std::pair{programs.exeName, L"exe_name"},
                                       std::pair{programs.installExeName, L"install_exe_name"}}) {
      if (program.empty()) continue;
      PageAction start;
      start.path = program;
      start.origin = key;
      plan_.finish.push_back(start);
    }
  }

  const TPackageInfo& info_;
  const InstallSetting& setting_;
  const WindowMembers made_;
  InstallPlan plan_;
  // Stays kLogEmptied only until the first list begins, since ForEachEntry sets it before each
  // entry.
  InstallStepNumber entryNumber_ = InstallStepNumber::kLogEmptied;
};

}  // namespace

InstallPlan PlanInstallation(const TPackageInfo& info, const InstallSetting& setting) {
  return Planner(info, setting).Plan();
}

// The target is expanded through the caller's expander, but ebook_sc is used as stored: ebook_sc
// "Reader" gives desktopFolder combined with "Reader.lnk".
PageAction EBookShortcut(const TPackageInfo& info, const ExpandText& expandNow,
                         const std::wstring& desktopFolder) {
  PageAction link;
  link.kind = PageAction::Kind::kShortcut;
  link.target = expandNow(info.ebook_exe);
  link.workingFolder = ExtractFilePath(link.target);
  link.path = CombinePath(desktopFolder, info.ebook_sc + L".lnk");
  link.origin = L"ebook_sc";
  return link;
}

// The window passes its own expander at load time and the planner passes WhileMade. Both use the
// members from before a drive is chosen, so the two agree.
FinishPrograms ExpandFinishPrograms(const TPackageInfo& info, const ExpandText& expandWhileMade) {
  return {expandWhileMade(info.exe_name), expandWhileMade(info.install_exe_name)};
}
