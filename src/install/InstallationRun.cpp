#include "install/InstallationRun.h"

#include <shlobj.h>

#include <exception>
#include <vector>

#include "install/InstallEntries.h"
#include "install/InstallLog.h"
#include "install/InstallationRunShortcuts.h"
#include "package/Description.h"
#include "package/PackageInfo.h"
#include "base/QarnError.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"

namespace {

// Where the run is, so that the line about an error can say where it stopped.
enum class InstallStep : int {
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

class InstallationRun {
 public:
  InstallationRun(const TPackageInfo& info, InstallRunWindow& window)
      : info_(info), window_(window) {}

  void Run() {
    window_.HideWindow();
    window_.SetInstallDrive(window_.SelectedDriveRoot().substr(0, 2));
    RunProtectedSection();
    window_.ShowWindowAgain();
    WriteLogAndTellUser();
  }

 private:
  void RunProtectedSection() {
    try {
      step_ = InstallStep::kEntered;
      log_ = InstallLog();
      step_ = InstallStep::kLogEmptied;
      CopyFiles();
      CopyFolders();
      DeleteFolders();
      CreateShortcuts(info_.desktop_sc, InstallStep::kDesktopShortcutEntry, CSIDL_DESKTOPDIRECTORY,
                      L"");
      CreateShortcuts(info_.startmenu_sc, InstallStep::kStartMenuShortcutEntry, CSIDL_PROGRAMS,
                      info_.folder);
      step_ = InstallStep::kListsDone;
    } catch (const std::exception&) {
      LogError(CurrentExceptionMessage());
    }
  }

  void LogError(const std::wstring& message) {
    log_.AddFailure(InstallErrorLine(static_cast<int>(step_), message, GetFileOpLastError()));
  }

  // The keys of a list entry, expanded with the window as it is now.
  ExpandText Expander() const {
    return [this](const std::wstring& text) { return window_.Expand(text); };
  }

  // Every entry starts its list's step, even an empty one, which is passed over.
  template <typename EntryWork>
  void ForEachEntry(const std::vector<std::wstring>& list, InstallStep entryStep, EntryWork work) {
    for (const std::wstring& text : list) {
      step_ = entryStep;
      if (!text.empty()) work(DescriptionEntry::Parse(text));
    }
  }

  void CopyFiles() {
    ForEachEntry(info_.copy_files, InstallStep::kFileEntry,
                 [this](const DescriptionEntry& entry) { CopyFileEntry(entry); });
  }

  void CopyFileEntry(const DescriptionEntry& entry) {
    const auto [source, destination] = ReadFileCopy(entry, Expander());
    if (source.empty() || destination.empty() || !FileExists(source)) {
      // A file the package lists but the disc lacks is not installed: the user must hear of it.
      log_.AddFailure(MissingFileLine(source, destination));
    } else {
      step_ = InstallStep::kFileChecked;
      ForceDirectories(ExtractFilePath(destination));
      // Only a whole copy takes a file's place: a full disk never leaves a broken or spoiled file.
      if (CopyFileWhole(source, destination)) {
        log_.Add(FileCopyLine(source, destination, true));
      } else {
        log_.AddFailure(FileCopyLine(source, destination, false));
      }
    }
    step_ = InstallStep::kFileDone;
  }

  void CopyFolders() {
    ForEachEntry(info_.copy_folders, InstallStep::kFolderEntry,
                 [this](const DescriptionEntry& entry) { CopyFolderEntry(entry); });
  }

  void CopyFolderEntry(const DescriptionEntry& entry) {
    const FolderCopyEntry copy = ReadFolderCopy(entry, Expander());
    const std::wstring& source = copy.source;
    const std::wstring& destination = copy.destination;
    if (copy.Given()) {
      if (!DirectoryExists(source)) {
        // A folder the package lists but the disc lacks is not installed: the user must hear of it.
        log_.AddFailure(MissingFolderLine(source, destination));
      } else {
        step_ = InstallStep::kFolderChecked;
        ForceDirectories(destination);
        if (ShellCopyTree(source, destination, window_.Handle()) != 0) {
          log_.AddFailure(FolderCopyFailedLine(source, destination, GetFileOpLastError()));
        }
      }
    }
    window_.ProcessMessages();
    step_ = InstallStep::kFolderDone;
  }

  void DeleteFolders() {
    ForEachEntry(info_.del_folders, InstallStep::kDeleteEntry,
                 [this](const DescriptionEntry& entry) { DeleteFolderEntry(entry); });
  }

  void DeleteFolderEntry(const DescriptionEntry& entry) {
    const std::wstring path = ReadDeletePath(entry, Expander());
    if (path.empty()) return;
    step_ = InstallStep::kDeletePathRead;
    // A wildcard could reach far more than the package ever put there.
    if (HasWildcard(path)) return;
    if (ShellDeletePath(path, window_.Handle()) == kDeleteRefused) {
      log_.Add(DeletionRefusedLine(path, GetFileOpLastError()));
    }
    window_.ProcessMessages();
    step_ = InstallStep::kDeleteDone;
  }

  // groupTemplate: the group of names without one of their own, unexpanded.
  void CreateShortcuts(const std::vector<std::wstring>& list, InstallStep entryStep, int csidl,
                       const std::wstring& groupTemplate) {
    ForEachEntry(list, entryStep, [&](const DescriptionEntry& entry) {
      CreateShortcutEntry(entry, csidl, groupTemplate);
    });
  }

  void CreateShortcutEntry(const DescriptionEntry& entry, int csidl,
                           const std::wstring& groupTemplate) {
    const ShortcutEntry shortcut = ReadShortcut(entry, groupTemplate, Expander());
    if (!shortcut.Given()) return;
    const std::wstring base = GetSpecialFolderPath(window_.Handle(), csidl);
    std::wstring folder = window_.Expand(CombinePath(base, shortcut.group));
    if (!DirectoryExists(folder)) folder = CreateGroupFolders(base, shortcut.group);
    const std::wstring linkFile = window_.Expand(CombinePath(folder, shortcut.fileName));
    CreateShellLink(shortcut.target, ExtractFilePath(shortcut.target), linkFile, shortcut.arguments);
  }

  // One level at a time below the special folder, since a group may be nested.
  static std::wstring CreateGroupFolders(const std::wstring& base, const std::wstring& group) {
    std::wstring folder = base;
    for (const std::wstring& piece : GroupPieces(group)) {
      folder = CombinePath(folder, piece);
      if (!DirectoryExists(folder)) CreateDirectoryW(folder.c_str(), nullptr);
    }
    return folder;
  }

  // The log goes to drive C: whichever drive the package went to. Whatever
  // happens here, the user goes on to the finish page.
  void WriteLogAndTellUser() {
    if (log_.Empty()) return;
    std::wstring where = window_.Expand(L"C:\\[folder]\\");
    bool written = false;
    try {
      ForceDirectories(where);
      SYSTEMTIME now{};
      GetLocalTime(&now);
      where = CombinePath(where, LogFileName(now));
      written = WriteLogFile(where, log_.Lines());
    } catch (const std::exception&) {
      written = false;
    }
    if (!written) {
      window_.Warn(LogNotWrittenWarning(where, log_.HasFailures()));
    } else if (log_.HasFailures()) {
      window_.Warn(InstallErrorsWarning(where));
    }
  }

  const TPackageInfo& info_;
  InstallRunWindow& window_;
  InstallLog log_;
  InstallStep step_ = InstallStep::kEntered;
};

}  // namespace

void RunInstallationFor(const TPackageInfo& info, InstallRunWindow& window) {
  InstallationRun(info, window).Run();
}
