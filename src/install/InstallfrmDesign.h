#pragma once
// The install window's design: the window and its controls, row by row.
#include "gui/ControlRow.h"

gui::FormSettings InstallFormSettings();
gui::FormDesign InstallFormDesign();
