#pragma once
#include "qarncheck/PublisherPlan.h"

// This machine's desktop, Programs folder and the folders its delete guard
// keeps, asked of the shell as setup.exe asks.
MachineFolders LiveMachine();
