#pragma once
// What an installation does, in its order, worked out from the description
// before anything is copied: the installation run carries the steps out and
// the publisher's plan (qarncheck) shows them, so every install rule lives
// here once. Pure: the window's members and the special folders come in;
// whether a file or folder exists is asked only when a step is carried out.
#include <optional>
#include <string>
#include <vector>

#include "install/InstallEntries.h"
#include "package/WindowMembers.h"

struct TPackageInfo;

// Where the run stands; the line about an error names the number it stopped at.
enum class InstallStepNumber : int {
  kEntered = 1,
  kLogEmptied = 2,
  kFileEntry = 3,
  kFileChecked = 4,
  kFileDone = 5,
  kFolderEntry = 6,
  kFolderChecked = 7,
  kFolderDone = 8,
  kDeleteEntry = 9,
  kDeletePathRead = 10,
  kDeleteDone = 11,
  kDesktopShortcutEntry = 12,
  kStartMenuShortcutEntry = 13,
  kListsDone = 14,
};

// A shortcut's group folder, tested when its turn comes.
struct ShortcutGroup {
  std::wstring folder;  // expanded: where the link goes when the folder is there
  // When it is missing, these folders are made one level at a time (each only
  // when missing) from the special folder and the group as they are, not
  // expanded again, and the link goes to InstallStep::targetWhenMade.
  std::vector<std::wstring> made;
};

struct InstallStep {
  enum class Kind {
    kCopyFile,    // source -> target (the file's full path); logged either way
    kCopyFolder,  // source copied as a whole into target (with a trailing backslash)
    kDelete,      // target with everything in it, through the delete guard
    kShortcut,    // the link file target, starting source with arguments
  };
  enum class Condition {
    kAlways,
    kSourceFileExists,    // and a destination is given; else logged as missing
    kSourceFolderExists,  // else logged as a failed copy
    kNever,               // passed over: see `passedOver`
  };

  Kind kind;
  std::wstring source;
  std::wstring target;
  std::wstring arguments;      // shortcuts
  std::wstring workingFolder;  // shortcuts: the program's folder part
  Condition condition = Condition::kAlways;
  std::wstring passedOver;  // why a kNever step does nothing
  ShortcutGroup group;      // shortcuts
  std::wstring targetWhenMade;  // shortcuts: the link file once the group had to be made
  std::wstring origin;      // the description's element, e.g. copy_files[2]
  InstallStepNumber entryNumber = InstallStepNumber::kFileEntry;  // the list's number
};

// Something a button or box of the welcome or finish page starts or makes.
struct PageAction {
  enum class Kind { kStart, kShortcut };
  Kind kind = Kind::kStart;
  std::wstring path;           // the program started, or the link file made
  std::wstring target;         // shortcut: the program it starts
  std::wstring workingFolder;  // shortcut: the target's folder part
  std::wstring arguments;
  std::wstring origin;  // open_ebook, font_installer, ebook_sc, exe_name, install_exe_name
};

struct InstallPlanStop {
  InstallStepNumber number;
  std::wstring message;
};

struct InstallPlan {
  std::vector<InstallStep> steps;
  // An entry that stops the run (not a JSON object, a refused path
  // character): the steps before it are carried out, then this is logged.
  std::optional<InstallPlanStop> stop;
  std::wstring logFolder;  // with a trailing backslash; the file is named when written

  // Beside the run.
  std::vector<PageAction> welcome;  // each only when its file exists when pressed
  std::vector<PageAction> finish;   // the e-book shortcut, then the programs
  std::optional<std::wstring> finishStop;  // an ebook_sc no path can hold
};

struct InstallSetting {
  // The install window's members once the user has chosen the drive
  // (installDrive E:); the members it was made with follow from appPath.
  WindowMembers window;
  std::wstring desktopFolder;   // the user's desktop folder, as the shell names it
  std::wstring programsFolder;  // the Start menu's Programs folder
};

InstallPlan PlanInstallation(const TPackageInfo& info, const InstallSetting& setting);

// The pieces the window uses itself, at the moment it acts.

// The finish page's e-book shortcut: the target expanded now, ebook_sc as
// stored. Throws QarnError for a name no path can hold.
PageAction EBookShortcut(const TPackageInfo& info, const ExpandText& expandNow,
                         const std::wstring& desktopFolder);

struct FinishPrograms {
  std::wstring exeName;
  std::wstring installExeName;
};
// Expanded while the window is made, before a drive is chosen: [driver] is C:.
FinishPrograms ExpandFinishPrograms(const TPackageInfo& info, const ExpandText& expandWhileMade);
