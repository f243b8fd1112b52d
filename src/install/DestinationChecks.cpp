/*
 * Runs the destination checks in a fixed order and returns the message of the first one that
 * fails. Each check is a query on InstallSystem, so these checks change nothing on the disk.
 */
#include "install/DestinationChecks.h"

#include "install/InstallFlow.h"
#include "install/InstallSystem.h"
#include "install/InstallTexts.h"
#include "wizard/WizardTexts.h"

std::optional<std::wstring> CheckDestination(const std::wstring& installDrive,
                                             const std::wstring& installFolder,
                                             const std::function<std::wstring()>& ebookProgram,
                                             InstallSystem& system) {
  if (system.IsCdromPath(installDrive)) return std::wstring(install_texts::kOnCdrom);
  if (system.IsReadOnlyVolume(installDrive)) return std::wstring(install_texts::kReadOnly);
  // Only zero free bytes refuses here; the comparison with the required size is FitsOnDisk's.
  if (system.FreeBytes(installFolder) == 0) return std::wstring(install_texts::kNoFreeSpace);
  // The program path is computed only once the three drive checks have passed.
  const std::wstring program = ebookProgram();
  // Only asked, never deleted: a later refusal must leave the installed program as it was.
  if (system.IsProcessRunning(program) && system.IsFileInUse(program)) {
    return wizard_texts::RunningProgramText(program);
  }
  return std::nullopt;
}
