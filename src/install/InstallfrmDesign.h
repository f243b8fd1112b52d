#pragma once
// The install window's design: the window and its controls, row by row.
#include "gui/ControlSpec.h"

gui::FormSpec InstallFormSpec();
gui::FormDesign InstallFormDesign();
