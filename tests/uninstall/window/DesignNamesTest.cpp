// The uninstall window looks its controls up by name in its design: every name
// it asks for is there, letter for letter (misspellings included), with the
// kind it asks for, and no name stands twice. A mismatch fails here, before
// any window is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/Utf.h"
#include "uninstall/UninstallfrmDesign.h"

namespace {

using gui::ControlKind;

const std::pair<const wchar_t*, ControlKind> kLookedUp[] = {
    {L"PageControl1", ControlKind::PageControl},
    {L"firstTS", ControlKind::Page},
    {L"secondTS", ControlKind::Page},
    {L"titlecxLBL", ControlKind::Label},
    {L"msgcxLBL", ControlKind::Label},
    {L"versioncxLBL", ControlKind::Label},
    {L"btnRemove", ControlKind::PictureButton},
    {L"btnCancel", ControlKind::PictureButton},
    {L"finishBTN", ControlKind::PictureButton},
};

TEST(UninstallDesign, HoldsEveryControlTheWindowLooksUpUnderItsNameAndKind) {
  const gui::FormDesign design = UninstallFormDesign();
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
