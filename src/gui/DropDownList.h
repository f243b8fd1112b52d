#pragma once
// A drop-down list (CBS_DROPDOWNLIST). onChange follows the user's choice
// only; choosing an entry from the program does not raise it.
#include <functional>
#include <string>
#include <vector>

#include "gui/Control.h"

namespace gui {

class DropDownList : public Control {
 public:
  using Control::Control;

  std::function<void()> onChange;

  void Clear();
  void SetItems(const std::vector<std::wstring>& items);
  int Count() const;
  std::wstring ItemText(int index) const;
  int ItemIndex() const;  // -1: none
  void SetItemIndex(int index);
  // The selected entry's text; empty when none is selected.
  std::wstring SelectedText() const;
  void DetachHandlers() override;
  AccessibleFacts Facts() const override;

 protected:
  const wchar_t* StandardClass() const override { return L"COMBOBOX"; }
  DWORD Style() const override { return CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP; }
  void OnCommand(WORD notification) override;
};

}  // namespace gui
