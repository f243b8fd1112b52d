// The uninstall window looks its controls up by name in its design: every name
// it asks for is there, letter for letter (misspellings included), with the
// kind it asks for, and no name stands twice. A mismatch fails here, before
// any window is made.
#include <gtest/gtest.h>

#include "support/DesignLookup.h"
#include "uninstall/UninstallfrmDesign.h"

namespace {

using gui::ControlKind;

TEST(UninstallDesign, HoldsEveryControlTheWindowLooksUpUnderItsNameAndKind) {
  ExpectDesignHoldsEveryLookedUpControl(UninstallFormDesign(), {
      {L"PageControl1", ControlKind::PageControl},
      {L"firstTS", ControlKind::Page},
      {L"secondTS", ControlKind::Page},
      {L"titlecxLBL", ControlKind::Label},
      {L"msgcxLBL", ControlKind::Label},
      {L"versioncxLBL", ControlKind::Label},
      {L"btnRemove", ControlKind::PictureButton},
      {L"btnCancel", ControlKind::PictureButton},
      {L"finishBTN", ControlKind::PictureButton},
  });
}

}  // namespace
