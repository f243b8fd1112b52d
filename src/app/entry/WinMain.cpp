// Program entry.
#include <windows.h>

#include "app/entry/RunSetup.h"
#include "gui/Application.h"
#include "sysops/Qarnfileop.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // Every layer loads its DLLs before the window layer starts a second thread.
  LoadSystemOperationLibraries();
  gui::Application application(instance);
  return RunSetup(application);
}
