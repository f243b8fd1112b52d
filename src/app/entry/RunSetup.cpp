#include "app/entry/RunSetup.h"

#include <windows.h>

#include "app/ModeSelection.h"
#include "app/entry/MainForms.h"

namespace {

// Form1 and Form2 are cleared before the window they name is destroyed,
// however the message loop ends.
struct MainFormNames {
  ~MainFormNames() {
    Form1 = nullptr;
    Form2 = nullptr;
  }
};

}  // namespace

int RunSetup(gui::Application& application) {
  try {
    application.Initialize();
    const ModeDecision mode = SelectMode(ArgumentsFromCommandLine(::GetCommandLineW()));
    std::unique_ptr<gui::Form> mainForm;
    const MainFormNames names;
    if (mode.uninstall) {
      removeArgument = mode.removeArgument;
      mainForm = CreateUninstallForm(application);
    } else {
      mainForm = CreateInstallForm(application);
    }
    // A top-level window without owner: it has its own taskbar button.
    application.SetMainForm(mainForm.get());
    application.Run();
    application.SetMainForm(nullptr);
  } catch (...) {
    application.ReportCurrentException();
  }
  return 0;
}
