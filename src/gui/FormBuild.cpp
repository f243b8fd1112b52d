// The form made from its design: the controls, the pages that wait, and
// the controls it holds looked up by name or ID.
#include "gui/Form.h"

#include <commctrl.h>

#include "gui/CheckBox.h"
#include "gui/Containers.h"
#include "gui/DropDownList.h"
#include "gui/EditBox.h"
#include "gui/Label.h"
#include "gui/PictureBox.h"
#include "gui/PictureButton.h"

namespace gui {
namespace {

// New windows go beneath their siblings; pictures belong beneath all, once
// their siblings are made, and their container draws them there.
void PutPictureBeneath(const Control& control, Control* container) {
  if (control.Design().kind != ControlKind::Picture) return;
  ::SetWindowPos(control.Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (auto* holder = dynamic_cast<Container*>(container)) holder->HoldPicture(static_cast<const PictureBox&>(control));
}

}  // namespace

std::unique_ptr<Control> Form::MakeControl(const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::PageControl: return std::make_unique<PageControl>(*this, row);
    case ControlKind::Page: return std::make_unique<Page>(*this, row);
    case ControlKind::Panel: return std::make_unique<Panel>(*this, row);
    case ControlKind::Picture: return std::make_unique<PictureBox>(*this, row);
    case ControlKind::Label: return std::make_unique<Label>(*this, row);
    case ControlKind::PictureButton: return std::make_unique<PictureButton>(*this, row);
    case ControlKind::CheckBox: return std::make_unique<CheckBox>(*this, row);
    case ControlKind::DropDownList: return std::make_unique<DropDownList>(*this, row);
    case ControlKind::EditBox: return std::make_unique<EditBox>(*this, row);
  }
  throw QarnError(L"Unknown kind of control " + row.name);
}

void Form::Build(const FormDesign& design, const std::set<std::wstring>& later) {
  for (const ControlRow& row : design) {
    Control* container = nullptr;
    if (!row.parent.empty()) {
      container = FindControl(row.parent);
      if (!container) throw QarnError(L"The design places " + row.name + L" in a missing " + row.parent);
    }
    controls_.push_back(MakeControl(row));
    Control& control = *controls_.back();
    if (later.count(row.name) != 0) {
      control.Defer();
      pending_.push_back(&control);
    } else {
      HWND parent = container ? container->Handle() : Handle();
      control.Create(parent, PlacementOf(control, parent));
    }
    if (row.kind == ControlKind::Page) {
      auto* pages = dynamic_cast<PageControl*>(container);
      if (!pages) throw QarnError(L"The page " + row.name + L" lies outside a page control");
      pages->AddPage(static_cast<Page&>(control));
    }
  }
  for (const auto& control : controls_) {
    if (control->Created()) PutPictureBeneath(*control, FindControl(control->Design().parent));
  }
  for (auto& control : controls_) {
    auto* pages = dynamic_cast<PageControl*>(control.get());
    if (!pages || pages->PageCount() == 0) continue;
    int active = 0;
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (pages->PageAt(i).Design().flags & kActivePage) active = i;
    }
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (pages->PageAt(i).Created()) pages->PageAt(i).SetVisible(false);
    }
    pages->SetActivePageIndex(active);
  }
  // Focus rectangles appear once the keyboard is used, as in dialogs.
  SetFocusCuesHidden(true);
}

void Form::CreatePendingControls() {
  // Taken whole first: a control asked for its window while these are made
  // must not start the same work again.
  std::vector<Control*> pending;
  pending.swap(pending_);
  for (Control* control : pending) {
    Control* container = FindControl(control->Design().parent);
    HWND parent = container ? container->Handle() : Handle();
    // A page comes hidden: only its page control shows one.
    control->Create(parent, PlacementOf(*control, parent), control->Design().kind != ControlKind::Page);
    if (!FocusCuesShown()) {
      ::SendMessageW(control->Handle(), WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    }
  }
  for (const Control* control : pending) PutPictureBeneath(*control, FindControl(control->Design().parent));
}

void Form::ForEachControlWithin(const Control& container, void (Control::*action)()) {
  for (const auto& control : controls_) {
    // Up the design's parents: no window needs asking.
    for (const Control* parent = FindControl(control->Design().parent); parent;
         parent = FindControl(parent->Design().parent)) {
      if (parent == &container) {
        ((*control).*action)();
        break;
      }
    }
  }
}

std::vector<Control*> Form::ChildrenOf(const Control* container) const {
  const std::wstring parent = container ? container->Name() : std::wstring();
  std::vector<Control*> children;
  for (const auto& control : controls_) {
    if (control->Design().parent == parent) children.push_back(control.get());
  }
  return children;
}

Control* Form::FindControl(const std::wstring& name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

Control* Form::FindControlById(int id) const {
  for (const auto& control : controls_) {
    if (control->Id() == id) return control.get();
  }
  return nullptr;
}

}  // namespace gui
