// The demo's walk through the sample disc: every page a person sees while
// installing to E: and removing again, each announced (and photographed by
// the demo script). Returns 0 when every step came as expected.
#include <cstdio>

#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "gui/ControlIds.h"

using namespace e2e;

namespace {

int Fail(const char* what, Wizard& wizard) {
  std::printf("FAILED: %s (%s)\n", what, Describe(wizard.WaitForBox(0)).c_str());
  std::fflush(stdout);
  return 1;
}

}  // namespace

int RunTour() {
  ResetMachine();
  {
    Wizard wizard(kDiscSetup);
    if (!InstallThroughWizard(wizard, L"E:\\")) return Fail("install to E:", wizard);
    Announce(L"finish page of the installation");
    wizard.ClickOn(IDC_FINISHBTN);
    if (!wizard.WaitForExit()) return Fail("the install wizard to end", wizard);
  }
  const std::wstring installed = L"E:\\" + kSampleFolder;
  std::printf("installed files: %u under %s\n",
              static_cast<unsigned>(FilesBelow(installed).size()), ToUtf8(installed).c_str());

  // The way a user removes the package: the desktop shortcut's command line.
  const ShortcutFields remover = ReadShortcut(Desktop() + L"\\移除數學五上電子課本.lnk");
  if (!remover.loaded) {
    std::printf("FAILED: no uninstall shortcut on the desktop\n");
    return 1;
  }
  Wizard wizard(remover.target, remover.arguments);
  if (!wizard.WaitForPage(IDC_FIRSTTS)) return Fail("the uninstall wizard", wizard);
  Announce(L"uninstall wizard: " + remover.arguments);
  wizard.ClickOn(IDC_BTNREMOVE);
  if (!wizard.WaitForPage(IDC_SECONDTS)) return Fail("the uninstall finish page", wizard);
  Announce(L"uninstall finish page: " + wizard.Text(IDC_TITLE2CXLBL));
  wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
  if (!wizard.WaitForExit()) return Fail("the uninstall wizard to end", wizard);
  std::printf("left under %s: %u files\n", ToUtf8(installed).c_str(),
              static_cast<unsigned>(FilesBelow(installed).size()));
  return 0;
}
