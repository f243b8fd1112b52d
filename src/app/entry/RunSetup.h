#pragma once
// The program once its DLLs are loaded and the application exists: choose
// the wizard from the command line and run it.
#include "gui/Application.h"

int RunSetup(gui::Application& application);
