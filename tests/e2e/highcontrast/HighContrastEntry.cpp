// setup.exe as it runs with Windows' high contrast on, for the screenshots:
// Wine refuses SPI_SETHIGHCONTRAST and goes on reporting high contrast off,
// so this copy of the program is told it is on through the window layer's
// seam. Everything else is the real program.
#include <windows.h>

#include "app/entry/RunSetup.h"
#include "gui/Application.h"
#include "sysops/Qarnfileop.h"

namespace {

bool HighContrastOn() { return true; }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  LoadSystemOperationLibraries();
  gui::Application application(instance);
  application.UseHighContrastQuery(&HighContrastOn);
  return RunSetup(application);
}
