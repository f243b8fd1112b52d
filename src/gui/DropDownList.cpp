/*
 * Wraps a COMBOBOX window and answers every query by sending it a message. A list whose window
 * does not exist yet reads as empty with no selection. SetItems and SetItemIndex create the window
 * through MakeWindow first; Clear and the queries never create it. onChange is raised from
 * OnCommand, and only for CBN_SELCHANGE.
 */
#include "gui/DropDownList.h"

namespace gui {

void DropDownList::Clear() {
  // A list whose window is still to come starts empty.
  if (HWND window = Handle()) ::SendMessageW(window, CB_RESETCONTENT, 0, 0);
}

void DropDownList::SetItems(const std::vector<std::wstring>& items) {
  // Clearing before MakeWindow means a call always replaces the entries and never appends to ones
  // already there.
  Clear();
  HWND window = MakeWindow();
  for (const std::wstring& item : items) {
    ::SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
}

// A list waiting for its page is empty, with nothing selected.
int DropDownList::Count() const {
  if (!Handle()) return 0;
  return static_cast<int>(::SendMessageW(Handle(), CB_GETCOUNT, 0, 0));
}

std::wstring DropDownList::ItemText(int index) const {
  if (!Handle()) return {};
  const LRESULT length = ::SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0);
  // An index out of range gives empty text.
  if (length == CB_ERR) return {};
  // One extra character leaves room for the terminating null that CB_GETLBTEXT writes; the string
  // is then cut to the count it reports.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = ::SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
  return text;
}

int DropDownList::ItemIndex() const {
  if (!Handle()) return -1;
  const LRESULT index = ::SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

// Makes the window first, so a selection set before the page is shown is not lost; an index of -1
// clears the selection.
void DropDownList::SetItemIndex(int index) { ::SendMessageW(MakeWindow(), CB_SETCURSEL, index, 0); }

std::wstring DropDownList::SelectedText() const {
  const int index = ItemIndex();
  return index < 0 ? std::wstring() : ItemText(index);
}

AccessibleFacts DropDownList::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_COMBOBOX;
  // Only the role and value are set; the name stays empty here.
  facts.value = SelectedText();
  return facts;
}

void DropDownList::DetachHandlers() {
  Control::DetachHandlers();
  // Clears onChange as well as the base handlers, so any later notification calls nothing.
  onChange = nullptr;
}

void DropDownList::OnCommand(WORD notification) {
  // CB_SETCURSEL sends no CBN_SELCHANGE, so SetItemIndex never reaches this.
  if (notification == CBN_SELCHANGE && onChange) onChange();
}

}  // namespace gui
