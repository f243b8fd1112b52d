// The demo's walk through the sample disc: every page a person sees while
// installing to E: and removing again, each announced (and photographed by
// the demo script). Returns 0 when every step came as expected.
#include <cstdio>

#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

// The demo script reads the outcome from the sync folder: the driver runs
// inside Wine's desktop window, whose exit code does not reach it.
int Finish(const std::string& outcome) {
  std::printf("%s\n", outcome.c_str());
  std::fflush(stdout);
  wchar_t sync[1024];
  const DWORD length = GetEnvironmentVariableW(L"QARN_TOUR_SYNC", sync, 1024);
  if (length > 0 && length < 1024) {
    WriteBytes(std::wstring(sync) + L"\\result.txt", outcome);
  }
  return outcome == "ok" ? 0 : 1;
}

int Fail(const char* what, Wizard& wizard) {
  return Finish(std::string("FAILED: ") + what + " (" + Describe(wizard.WaitForBox(0)) + ")");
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
  const ShortcutFields remover = ReadShortcut(Desktop() + L"\\" + kSampleRemoveShortcut);
  if (!remover.loaded) return Finish("FAILED: no uninstall shortcut on the desktop");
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
  return Finish("ok");
}
