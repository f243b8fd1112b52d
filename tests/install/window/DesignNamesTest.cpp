// The install window looks its controls up by name in its design: every name
// it asks for is there, letter for letter (misspellings included), with the
// kind it asks for, and no name stands twice. A mismatch fails here, before
// any window is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/Utf.h"
#include "install/InstallfrmDesign.h"

namespace {

using gui::ControlKind;

const std::pair<const wchar_t*, ControlKind> kLookedUp[] = {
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
};

TEST(InstallDesign, HoldsEveryControlTheWindowLooksUpUnderItsNameAndKind) {
  const gui::FormDesign design = InstallFormDesign();
  std::set<std::wstring> names;
  for (const gui::ControlRow& row : design) {
    EXPECT_TRUE(names.insert(row.name).second) << "twice in the design: " << WideToUtf8(row.name);
  }
  for (const auto& [name, kind] : kLookedUp) {
    const auto row = std::find_if(design.begin(), design.end(),
                                  [&](const gui::ControlRow& candidate) { return candidate.name == name; });
    ASSERT_NE(row, design.end()) << "not in the design: " << WideToUtf8(name);
    EXPECT_EQ(row->kind, kind) << WideToUtf8(name);
  }
}

}  // namespace
