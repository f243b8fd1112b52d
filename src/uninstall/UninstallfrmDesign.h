#pragma once
// The uninstall window's design: the window and its controls, row by row.
#include "gui/ControlSpec.h"

gui::FormSpec UninstallFormSpec();
gui::FormDesign UninstallFormDesign();
