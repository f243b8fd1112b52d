// A window looks its controls up by name in its design: every name it asks
// for must be there, letter for letter (misspellings included), with the kind
// it asks for, and no name may stand twice. Checked before any window is made.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "base/Utf.h"
#include "gui/ControlRow.h"

using LookedUpControl = std::pair<const wchar_t*, gui::ControlKind>;

inline void ExpectDesignHoldsEveryLookedUpControl(const gui::FormDesign& design,
                                                  std::initializer_list<LookedUpControl> lookedUp) {
  std::set<std::wstring> names;
  for (const gui::ControlRow& row : design) {
    EXPECT_TRUE(names.insert(row.name).second) << "twice in the design: " << WideToUtf8(row.name);
  }
  for (const auto& [name, kind] : lookedUp) {
    const auto row = std::find_if(design.begin(), design.end(),
                                  [&](const gui::ControlRow& candidate) { return candidate.name == name; });
    ASSERT_NE(row, design.end()) << "not in the design: " << WideToUtf8(name);
    EXPECT_EQ(row->kind, kind) << WideToUtf8(name);
  }
}
