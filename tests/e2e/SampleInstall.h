#pragma once
// A scenario's first act when it is about the removal. Reports its failures
// to the running test; the timing driver, which has no test, does without.
#include "e2e/Machine.h"

namespace e2e {

// Installs the sample disc to E: through the wizard, every box ticked, and
// reads the desktop's uninstall shortcut, the way a user starts the removal.
// Not `loaded` (and the failure reported) when either did not come.
ShortcutFields InstallSampleForRemoval();

}  // namespace e2e
