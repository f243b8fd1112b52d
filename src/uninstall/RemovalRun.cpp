#include "uninstall/RemovalRun.h"

#include <shlobj.h>

#include <exception>

#include "package/PackageInfo.h"
#include "base/QarnError.h"
#include "sysops/DeleteGuard.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "uninstall/RemovalPlan.h"
#include "uninstall/UninstallTexts.h"
#include "wizard/WizardTexts.h"

namespace {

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
  return DeleteRefusalAmong(path, {}).empty() && DeleteFileW(path.c_str()) != FALSE;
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

bool ConditionHolds(const RemovalStep& step) {
  switch (step.condition) {
    case RemovalStep::Condition::kAlways:
      return true;
    case RemovalStep::Condition::kFileExists:
      return FileExists(step.conditionPath);
    case RemovalStep::Condition::kFolderExists:
      return DirectoryExists(step.conditionPath);
  }
  return false;
}

// Each step's condition is tested when its turn comes, after the deletions
// before it, as the removal has always done.
void CarryOut(const RemovalStep& step, const RemovalRunWindow& window) {
  if (!ConditionHolds(step)) return;
  switch (step.action) {
    case RemovalStep::Action::kDeleteTree:
      DeleteTree(step.path, window);
      break;
    case RemovalStep::Action::kDeleteFile:
      DeleteSingleFile(step.path);
      break;
    case RemovalStep::Action::kRemoveEmptyFolder:
      RemoveEmptyFolder(step.path);
      break;
  }
}

RemovalSetting SettingOf(const RemovalRunWindow& window) {
  RemovalSetting setting;
  setting.expand = [&window](const std::wstring& text) { return window.Expand(text); };
  setting.desktopFolder = DesktopFolder(window);
  setting.programsFolder = GetSpecialFolderPath(window.Handle(), CSIDL_PROGRAMS);
  return setting;
}

}  // namespace

void RunRemovalFor(const TPackageInfo& info, RemovalRunWindow& window) {
  if (!EBookProgramReleased(info, window)) return;
  try {
    window.HideWindow();
    window.NextPage();
    const RemovalPlan plan = PlanRemoval(info, SettingOf(window));
    for (const RemovalStep& step : plan.steps) CarryOut(step, window);
    if (plan.error) window.ShowPlainMessage(uninstall_texts::kErrorStart + *plan.error);
  } catch (const std::exception&) {
    // What was deleted stays deleted; the window comes back on the page the
    // run had reached.
    window.ShowPlainMessage(uninstall_texts::kErrorStart + CurrentExceptionMessage());
  }
  window.ShowWindowAgain();
}
