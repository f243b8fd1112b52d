#include "uninstall/RemovalRun.h"

#include <shlobj.h>

#include <exception>
#include <vector>

#include "package/CombinePath.h"
#include "package/Description.h"
#include "package/PackageInfo.h"
#include "base/QarnError.h"
#include "base/Utf.h"
#include "sysops/DeleteGuard.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "uninstall/RemovalTargets.h"
#include "uninstall/UninstallTexts.h"
#include "wizard/WizardTexts.h"

namespace {

// One stored list entry, its keys read the way the installation run reads
// them, so that install and removal arrive at the same paths.
class ListEntry {
 public:
  ListEntry(const std::wstring& text, const RemovalRunWindow& window)
      : entry_(DescriptionEntry::Parse(text)), window_(window) {}

  std::wstring Value(const std::wstring& key) const {
    return window_.Expand(entry_.ValueText(key));
  }

 private:
  DescriptionEntry entry_;
  const RemovalRunWindow& window_;
};

// Every tree deletion goes through ShellDeletePath, whose guard refuses drive
// roots, relative paths, dot segments and the system's own folders; a refused
// or failed deletion is passed over, as any failed deletion is.
void DeleteTree(const std::wstring& path, const RemovalRunWindow& window) {
  ShellDeletePath(path, window.Handle());
}

// The plain one-file delete, under the tree guard's rules for the path itself
// (a full path, no dot segments); its list of folders that must survive is
// about folders, never one file.
bool DeleteSingleFile(const std::wstring& path) {
  return DeleteRefusalText(path, {}).empty() && DeleteFileW(path.c_str()) != FALSE;
}

std::wstring DesktopFolder(const RemovalRunWindow& window) {
  return GetSpecialFolderPath(window.Handle(), CSIDL_DESKTOPDIRECTORY);
}

// A copy of the e-book program that is still running would keep files of the
// installation in use. Its file is deleted when the system lets it go;
// otherwise the user is asked to close the program and nothing is removed.
bool EBookProgramReleased(const TPackageInfo& info, RemovalRunWindow& window) {
  const std::wstring program = window.Expand(info.ebook_exe);
  if (!IsProcessRunning(program.c_str())) return true;
  if (DeleteSingleFile(program)) return true;
  window.Warn(wizard_texts::RunningProgramText(program));
  return false;
}

void RemoveCopiedFiles(const TPackageInfo& info, const RemovalRunWindow& window) {
  for (const std::wstring& text : info.copy_files) {
    if (text.empty()) continue;
    const std::wstring target = ListEntry(text, window).Value(L"to_file");
    if (!target.empty() && FileExists(target)) DeleteTree(target, window);
  }
}

void RemoveCopiedFolders(const TPackageInfo& info, const RemovalRunWindow& window) {
  for (const std::wstring& text : info.copy_folders) {
    if (text.empty()) continue;
    const ListEntry entry(text, window);
    const std::wstring source = entry.Value(L"from_folder");
    const std::wstring destination = entry.Value(L"to_folder");
    if (source.empty() || destination.empty() || !DirectoryExists(destination)) continue;
    // Expanded once more: a destination ending in a backslash would otherwise
    // leave a doubled one in the target.
    if (const auto target = CopiedFolderTarget(destination, source)) {
      DeleteTree(window.Expand(*target), window);
    }
  }
}

void RemoveInstallFolder(const RemovalRunWindow& window) {
  DeleteTree(window.Expand(L"[driver]/[folder]"), window);
}

// The shortcut file as the installation run names it in its folder.
std::wstring ShortcutFileIn(const std::wstring& folder, const std::wstring& fileName,
                            const RemovalRunWindow& window) {
  return window.Expand(CombinePath(folder, fileName));
}

void DeleteShortcutFile(const std::wstring& file) {
  if (FileExists(file)) DeleteSingleFile(file);
}

void RemoveGroupsLeftEmpty(const std::vector<std::wstring>& groups) {
  // Shared by a publisher's packages and the user's own files, a group goes only once empty.
  for (const std::wstring& group : InnermostFirst(groups)) RemoveEmptyFolder(group);
}

void RemoveDesktopShortcuts(const TPackageInfo& info, const RemovalRunWindow& window) {
  std::vector<std::wstring> groups;
  for (const std::wstring& text : info.desktop_sc) {
    if (text.empty()) continue;
    const std::wstring name = ListEntry(text, window).Value(L"shortcut_name");
    // The installation run expands the name once more when it makes the shortcut.
    const std::wstring expandedName = window.Expand(name);
    const std::wstring folderPart = ShortcutFolderPart(expandedName);
    const std::wstring desktop = window.Expand(DesktopFolder(window));
    if (!folderPart.empty()) {
      const std::wstring group = CombinePath(desktop, folderPart);
      if (!DirectoryExists(group)) continue;
      DeleteShortcutFile(ShortcutFileIn(group, ShortcutFilePart(expandedName), window));
      groups.push_back(group);
    } else if (expandedName != L"." && expandedName != L"..") {
      DeleteShortcutFile(ShortcutFileIn(desktop, expandedName, window));
    }
  }
  RemoveGroupsLeftEmpty(groups);
}

void RemoveStartMenuShortcuts(const TPackageInfo& info, const RemovalRunWindow& window) {
  std::vector<std::wstring> groups;
  for (const std::wstring& text : info.startmenu_sc) {
    if (text.empty()) continue;
    const std::wstring name = ListEntry(text, window).Value(L"shortcut_name");
    // Without a name the install made no shortcut, so nothing in a shared group is ours.
    if (name.empty()) continue;
    const std::wstring expandedName = window.Expand(name);
    // A name without folders goes into the package's own group.
    const std::wstring groupName = expandedName.find(L'\\') == std::wstring::npos
                                       ? window.Expand(info.folder)
                                       : ShortcutFolderPart(expandedName);
    const std::wstring programs =
        window.Expand(GetSpecialFolderPath(window.Handle(), CSIDL_PROGRAMS));
    const std::wstring group = CombinePath(programs, groupName);
    if (!DirectoryExists(group)) continue;
    DeleteShortcutFile(ShortcutFileIn(group, ShortcutFilePart(expandedName), window));
    groups.push_back(group);
  }
  RemoveGroupsLeftEmpty(groups);
}

void RemoveEBookShortcut(const TPackageInfo& info, const RemovalRunWindow& window) {
  DeleteTree(CombinePath(DesktopFolder(window), info.ebook_sc + L".lnk"), window);
}

}  // namespace

void RunRemovalFor(const TPackageInfo& info, RemovalRunWindow& window) {
  if (!EBookProgramReleased(info, window)) return;
  try {
    window.HideWindow();
    window.NextPage();
    RemoveCopiedFiles(info, window);
    RemoveCopiedFolders(info, window);
    RemoveInstallFolder(window);
    RemoveDesktopShortcuts(info, window);
    RemoveStartMenuShortcuts(info, window);
    RemoveEBookShortcut(info, window);
  } catch (const std::exception&) {
    // What was deleted stays deleted; the window comes back on the page the
    // run had reached.
    window.ShowPlainMessage(uninstall_texts::kErrorStart + CurrentExceptionMessage());
  }
  window.ShowWindowAgain();
}
