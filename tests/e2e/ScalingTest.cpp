// The wizard at the display scaling of the prefix (QARN_DPI, LogPixels):
// its client area and its controls where the design puts them, times
// DPI / 96, and the auto-sized texts whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/SampleInstall.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

int PrefixDpi() {
  const char* value = std::getenv("QARN_DPI");
  const int dpi = value ? std::atoi(value) : 0;
  return dpi > 0 ? dpi : 96;
}

// Design pixels at the prefix's DPI, rounded as the program rounds.
int Scaled(int design) { return (design * PrefixDpi() + 48) / 96; }

struct DesignPlace {
  int id;
  int left, top, width, height;
};

RECT PlaceInParent(HWND child) {
  RECT bounds{};
  GetWindowRect(child, &bounds);
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

void ExpectAtScaledPlaces(Wizard& wizard, std::initializer_list<DesignPlace> places) {
  for (const DesignPlace& place : places) {
    SCOPED_TRACE("control " + std::to_string(place.id) + " at " + std::to_string(PrefixDpi()) + " dpi");
    HWND control = wizard.Control(place.id);
    ASSERT_NE(control, nullptr);
    const RECT bounds = PlaceInParent(control);
    EXPECT_EQ(bounds.left, Scaled(place.left));
    EXPECT_EQ(bounds.top, Scaled(place.top));
    EXPECT_EQ(bounds.right, Scaled(place.left + place.width));
    if (place.height > 0) {
      EXPECT_EQ(bounds.bottom, Scaled(place.top + place.height));
    }
  }
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return SIZE{client.right, client.bottom};
}

class Scaling : public FreshMachineTest {};

}  // namespace

TEST_F(Scaling, TheInstallWizardAndItsControlsScaleWithTheDisplay) {
  Wizard wizard(kDiscSetup);
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS));
  const SIZE client = ClientSize(wizard.Window());
  EXPECT_EQ(client.cx, Scaled(794));
  EXPECT_EQ(client.cy, Scaled(622));
  const SIZE page = ClientSize(wizard.Control(IDC_WELCOMEBKPNL));
  EXPECT_EQ(page.cx, client.cx);
  EXPECT_EQ(page.cy, client.cy);
  ExpectAtScaledPlaces(wizard, {{IDC_EXECUTEEBOOKBTN, 80, 160, 264, 264},
                                {IDC_INSTALLEBOOKBTN, 432, 160, 264, 264},
                                {IDC_INSTALLFONTBTN, 360, 472, 178, 60},
                                {IDC_QUITBTN, 552, 472, 178, 60}});
  // The version sits 30 design pixels from the bottom right corner, whole,
  // from the window's first activation on (which Wine may give the first
  // window of a session a moment after showing it).
  RECT version{};
  WaitUntil(
      [&] {
        version = PlaceInParent(wizard.Control(IDC_VERSIONCXLBL));
        return std::abs(version.right - (client.cx - Scaled(30))) <= 2;
      },
      5000);
  EXPECT_NEAR(version.right, client.cx - Scaled(30), 2);
  EXPECT_NEAR(version.bottom, client.cy - Scaled(30), 2);
  EXPECT_GE(version.bottom - version.top, Scaled(16));

  wizard.ClickOn(IDC_INSTALLEBOOKBTN);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 10000));
  ExpectAtScaledPlaces(wizard, {{IDC_CDPATHCMB, 76, 212, 50, 0},
                                {IDC_INSTALLPATHEDT, 156, 212, 501, 27},
                                {IDC_SELPATHRETURNBTN, 336, 472, 184, 60},
                                {IDC_SELPATHNEXTBTN, 544, 472, 184, 60}});
  const RECT space = PlaceInParent(wizard.Control(IDC_LBLDISKSPACE));
  EXPECT_EQ(space.left, Scaled(76));
  EXPECT_GE(space.bottom - space.top, Scaled(19)) << "a line of its text at least";

  wizard.ClickOn(IDC_SELPATHRETURNBTN);
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS, 10000));
  wizard.ClickOn(IDC_QUITBTN);
  ASSERT_TRUE(wizard.WaitForExit());
}

TEST_F(Scaling, TheUninstallWizardScalesWithTheDisplay) {
  const ShortcutFields remover = InstallSampleForRemoval();
  ASSERT_TRUE(remover.loaded);

  Wizard wizard(remover.target, remover.arguments);
  ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS));
  const SIZE client = ClientSize(wizard.Window());
  EXPECT_EQ(client.cx, Scaled(794));
  EXPECT_EQ(client.cy, Scaled(622));
  wizard.ClickOn(IDC_BTNREMOVE);
  std::vector<ShownBox> seen;
  ASSERT_TRUE(wizard.RunToPage(IDC_SECONDTS, seen));
  // Only the running uninstaller's own file may stay (the system keeps it).
  for (const auto& file : FilesBelow(L"E:\\" + kSampleFolder)) EXPECT_EQ(ToUtf8(file), "setup.exe");
  wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
  ASSERT_TRUE(wizard.WaitForExit());
}
