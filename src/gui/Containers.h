#pragma once
// Controls that hold other controls: panels, pages and the page control.
// A container paints its colour and the pictures among its children, which
// is also what a transparent child shows behind itself.
#include <vector>

#include "gui/Control.h"

namespace gui {

class PictureBox;

class Container : public Control {
 public:
  using Control::Control;
  // The container's own painting: its colour, then its visible pictures.
  void PaintContent(HDC dc) const;
  // A picture placed in it, beneath every other child (so beneath the
  // pictures placed before).
  void HoldPicture(const PictureBox& picture) { pictures_.push_back(&picture); }
  // Read through: what it holds is read in its place.
  AccessibleFacts Facts() const override;

 protected:
  DWORD Style() const override { return WS_CLIPCHILDREN; }
  DWORD ExStyle() const override { return WS_EX_CONTROLPARENT; }
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  // Known rather than looked for among the child windows: every transparent
  // child paints its container's pictures behind itself.
  std::vector<const PictureBox*> pictures_;
};

class Panel : public Container {
 public:
  using Container::Container;
};

class Page : public Container {
 public:
  using Container::Container;
};

// Pages that the program switches; the user sees no tabs.
class PageControl : public Container {
 public:
  using Container::Container;

  void AddPage(Page& page) { pages_.push_back(&page); }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  Page& PageAt(int index) const { return *pages_.at(static_cast<size_t>(index)); }

  int ActivePageIndex() const { return active_; }
  Page* ActivePage() const { return active_ >= 0 ? pages_[static_cast<size_t>(active_)] : nullptr; }
  // Shows that page and hides the others; the keyboard focus moves to the
  // new page when it was on the old one.
  void SetActivePageIndex(int index);
  void SetActivePage(const Page& page);
  // The page after (or before) the active one; stays at either end.
  void SelectNextPage(bool forward);

 private:
  std::vector<Page*> pages_;
  int active_ = -1;
};

}  // namespace gui
