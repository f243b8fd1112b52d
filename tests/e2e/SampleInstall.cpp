/*
 * Installs the sample disc to E: through the wizard, ends the wizard from its finish page, then
 * reads the desktop's uninstall shortcut. Any failure is added to the running test; a failed
 * install or exit returns an empty ShortcutFields.
 */
#include "e2e/SampleInstall.h"

#include <gtest/gtest.h>

#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

namespace e2e {

ShortcutFields InstallSampleForRemoval() {
  {
    Wizard installer(kDiscSetup);
    if (!InstallThroughWizard(installer, L"E:\\")) {
      ADD_FAILURE() << "the sample disc did not install: " << Describe(installer.WaitForBox(0));
      return {};
    }
    installer.ClickOn(IDC_FINISHBTN);
    if (!installer.WaitForExit()) {
      ADD_FAILURE() << "the install wizard did not end after its finish page";
      return {};
    }
  }
  // Read only after the installer's scope has ended.
  const ShortcutFields remover = ReadShortcut(Desktop() + L"\\" + kSampleRemoveShortcut);
  if (!remover.loaded) ADD_FAILURE() << "no uninstall shortcut on the desktop";
  return remover;
}

}  // namespace e2e
