#include "install/InstallationRun.h"

#include <shlobj.h>

#include <exception>
#include <vector>

#include "install/InstallLog.h"
#include "install/InstallationRunShortcuts.h"
#include "package/Description.h"
#include "package/PackageInfo.h"
#include "base/QarnError.h"
#include "base/Utf.h"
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

  // One key of a list entry, expanded with the window as it is now.
  std::wstring Read(const DescriptionEntry& entry, const wchar_t* key) const {
    return window_.Expand(entry.ValueText(key));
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
    const std::wstring source = Read(entry, L"from_file");
    const std::wstring destination = Read(entry, L"to_file");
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
    const std::wstring source = Read(entry, L"from_folder");
    std::wstring destination = Read(entry, L"to_folder");
    if (!source.empty() && !destination.empty()) {
      if (destination.back() != L'\\') destination += L'\\';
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
    const std::wstring path = Read(entry, L"del_folder");
    if (path.empty()) return;
    step_ = InstallStep::kDeletePathRead;
    // A wildcard could reach far more than the package ever put there.
    if (path.find(L'*') != std::wstring::npos) return;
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
    const std::wstring target = Read(entry, L"trg");
    const std::wstring arguments = Read(entry, L"params");
    const std::wstring name = Read(entry, L"shortcut_name");
    if (target.empty() || name.empty()) return;
    const ShortcutPlace place =
        SplitShortcutName(window_.Expand(name), window_.Expand(groupTemplate));
    const std::wstring base = GetSpecialFolderPath(window_.Handle(), csidl);
    std::wstring folder = window_.Expand(CombinePath(base, place.group));
    if (!DirectoryExists(folder)) folder = CreateGroupFolders(base, place.group);
    const std::wstring linkFile = window_.Expand(CombinePath(folder, place.fileName));
    CreateShellLink(target, ExtractFilePath(target), linkFile, arguments);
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
