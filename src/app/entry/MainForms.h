#pragma once
// The wizard window of each mode, created as the application's main form,
// and the process-wide names the entry keeps.
#include <memory>
#include <string>

#include "gui/Application.h"
#include "gui/Form.h"
#include "wizard/WizardForm.h"

class TForm1;
class TForm2;

// The text after "remove ", set once by the entry in uninstall mode before
// any window exists.
extern std::wstring removeArgument;
// The window of this run; null before it exists and once it is destroyed.
extern TForm1* Form1;
extern TForm2* Form2;

// Creates Form1, the install wizard, with the real program, system and
// installation run.
std::unique_ptr<WizardForm> CreateInstallForm(gui::Application& application);

// Creates Form2, the uninstall wizard, for the folder in removeArgument.
std::unique_ptr<WizardForm> CreateUninstallForm(gui::Application& application);
