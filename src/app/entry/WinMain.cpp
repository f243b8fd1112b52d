// Program entry: choose the wizard from the command line and run it.
#include <windows.h>

#include "app/ModeSelection.h"
#include "app/RemoveArgument.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const ModeDecision mode = SelectMode(ArgumentsFromCommandLine(GetCommandLineW()));
  if (mode.uninstall) removeArgument = mode.removeArgument;
  return 0;
}
