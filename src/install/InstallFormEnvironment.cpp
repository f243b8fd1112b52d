#include "install/InstallFormEnvironment.h"

#include "gui/Application.h"
#include "install/InstallationRun.h"

InstallFormEnvironment DefaultInstallFormEnvironment() {
  InstallFormEnvironment environment;
  environment.programPath = gui::ProgramFilePath();
  environment.system = MakeWindowsInstallSystem();
  environment.runInstallation = RunInstallationFor;
  return environment;
}
