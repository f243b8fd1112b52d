#pragma once
// The wizard window of each mode, created as the application's main form.
#include <memory>

#include "gui/Application.h"
#include "gui/Form.h"

// Creates Form1, the install wizard, with the real program, system and
// installation run.
std::unique_ptr<gui::Form> CreateInstallForm(gui::Application& application);

// Creates Form2, the uninstall wizard, which reads removeArgument.
std::unique_ptr<gui::Form> CreateUninstallForm(gui::Application& application);
