/*
 * Builds the real environment: the running program's path, the Windows InstallSystem and
 * RunInstallationFor.
 */
#include "install/InstallFormEnvironment.h"

#include "base/ProgramPath.h"
#include "install/InstallationRun.h"

InstallFormEnvironment DefaultInstallFormEnvironment() {
  InstallFormEnvironment environment;
  environment.programPath = ProgramFilePath();
  environment.system = MakeWindowsInstallSystem();
  environment.runInstallation = RunInstallationFor;
  return environment;
}
