/*
 * Fills MachineFolders from this Windows machine: the shell's desktop and Programs folders, the
 * delete guard's folders that must survive, and showByName off.
 */
#include "qarncheck/win/LiveMachine.h"

#include <windows.h>
#include <shlobj.h>

#include "sysops/Qarnfileop.h"
#include "sysops/win/DeleteSafety.h"

MachineFolders LiveMachine() {
  MachineFolders machine;
  machine.desktop = GetSpecialFolderPath(nullptr, CSIDL_DESKTOPDIRECTORY);
  machine.programs = GetSpecialFolderPath(nullptr, CSIDL_PROGRAMS);
  machine.mustSurvive = FoldersThatMustSurvive();
  machine.showByName = false;
  return machine;
}
