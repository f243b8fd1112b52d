#pragma once
// The uninstall window's design: the window and its controls, row by row.
#include "gui/ControlRow.h"

gui::FormSettings UninstallFormSettings();
gui::FormDesign UninstallFormDesign();
