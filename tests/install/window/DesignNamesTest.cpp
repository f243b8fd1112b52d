// The install window looks its controls up by name in its design: every name
// it asks for is there, letter for letter (misspellings included), with the
// kind it asks for, and no name stands twice. A mismatch fails here, before
// any window is made.
#include <gtest/gtest.h>

#include "support/DesignLookup.h"
#include "install/InstallfrmDesign.h"

namespace {

using gui::ControlKind;

TEST(InstallDesign, HoldsEveryControlTheWindowLooksUpUnderItsNameAndKind) {
  ExpectDesignHoldsEveryLookedUpControl(InstallFormDesign(), {
      {L"mainPC", ControlKind::PageControl},
      {L"welcomTS", ControlKind::Page},
      {L"selectTS", ControlKind::Page},
      {L"finishTS", ControlKind::Page},
      {L"mErrLabel", ControlKind::Label},
      {L"versioncxLBL", ControlKind::Label},
      {L"ExecuteEBookBTN", ControlKind::PictureButton},
      {L"InstallEBookBTN", ControlKind::PictureButton},
      {L"InstallFontBTN", ControlKind::PictureButton},
      {L"QuitBTN", ControlKind::PictureButton},
      {L"cdPathCMB", ControlKind::DropDownList},
      {L"installPathEDT", ControlKind::EditBox},
      {L"lblDiskSpace", ControlKind::Label},
      {L"selPathNextBTN", ControlKind::PictureButton},
      {L"selPathReturnBTN", ControlKind::PictureButton},
      {L"createEBookSortcutCB", ControlKind::CheckBox},
      {L"runEBookDeskCB", ControlKind::CheckBox},
      {L"runInstallCB", ControlKind::CheckBox},
      {L"finishBTN", ControlKind::PictureButton},
  });
}

}  // namespace
