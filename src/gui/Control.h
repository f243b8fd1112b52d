#pragma once
// The base of every control: one real child window with the control ID and
// the caption of its table row. Controls are created and owned by their Form;
// the controls of a page not shown first get their windows when that page is
// first shown, or when something changes one of them (MakeWindow). Until
// then a control answers every question from its design row.
#include <windows.h>

#include <functional>
#include <string>

#include "gui/AccessibleFacts.h"
#include "gui/ControlRow.h"

namespace gui {

class Form;

class Control {
 public:
  Control(Form& form, ControlRow row);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Creates the window inside `parent` at `bounds` (parent coordinates),
  // visible unless the design hides it or `visible` is false.
  void Create(HWND parent, const RECT& bounds, bool visible = true);
  // The window comes later, from the form (see Form::CreatePendingControls).
  void Defer() { pending_ = true; }
  bool Pending() const { return pending_; }
  bool Created() const { return window_ != nullptr; }

  // The window; null while the control waits for its page.
  HWND Handle() const { return window_; }
  // The window, made now (with every other pending one, so that a page is
  // made whole) when the control was waiting for its page. Whatever changes
  // a control calls it, for a change must reach the window that shows it;
  // so does asking where it lies (BoundsInParent, Width, Height), which an
  // auto-size label knows only once it has measured its text in its window.
  HWND MakeWindow() const;
  int Id() const { return row_.id; }
  const std::wstring& Name() const { return row_.name; }
  const ControlRow& Design() const { return row_; }
  Form& Owner() const { return form_; }

  // The control's own visibility; it is on screen only when its page is too.
  void SetVisible(bool visible);
  bool Visible() const;
  bool Showing() const;  // visible, with every parent visible; never while pending
  // Whether the window is made visible: the design's flag; a page is made
  // hidden, only its page control shows one.
  bool StartsVisible() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;
  bool CanFocus() const { return Showing() && Enabled(); }

  virtual void SetCaption(const std::wstring& caption);
  std::wstring Caption() const;

  // Positions and sizes in design pixels (1/96 inch), as in the design
  // table; the form scales them to its DPI, now and whenever that changes.
  void SetBounds(int left, int top, int width, int height);
  const Bounds& DesignBounds() const { return designBounds_; }
  int Width() const;
  int Height() const;
  // Where the window is, in device pixels.
  RECT BoundsInParent() const;

  // The form's DPI changed: moves to `placement` (device pixels) and takes
  // the font and pictures of the new scale.
  void ApplyDpi(const RECT& placement);

  HFONT Font() const;
  bool Hot() const { return hot_; }
  void Invalidate() const;

  // Mouse entering and leaving the control's window.
  std::function<void()> onMouseEnter;
  std::function<void()> onMouseLeave;

  // What a screen reader is told about the control (see Accessibility.h).
  virtual AccessibleFacts Facts() const;

  // Drops every event handler (the form is going away).
  virtual void DetachHandlers();
  // Controls that show pictures decode them when first drawn or when their
  // page is shown; a page that is left gives them back, so that only what
  // is on screen takes memory.
  virtual void LoadPictures() {}
  virtual void ReleasePictures() {}

  static Control* FromHandle(HWND window);
  // A parent's WM_COMMAND, WM_DRAWITEM or WM_CTLCOLOR*: hands it to the
  // child control it concerns. True when a control took it.
  static bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 protected:
  // Standard window classes are subclassed; others use the layer's own class.
  virtual const wchar_t* StandardClass() const { return nullptr; }
  virtual DWORD Style() const { return 0; }
  virtual DWORD ExStyle() const { return 0; }
  virtual void AfterCreate() {}
  // Return true when `result` is the answer; false for the default handling.
  virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  virtual void OnCommand(WORD /*notification*/) {}
  virtual void OnDrawItem(const DRAWITEMSTRUCT& /*item*/) {}
  virtual bool OnControlColour(HDC /*dc*/, LRESULT& /*brush*/) { return false; }
  virtual void OnHotChanged() {}
  // After a change of DPI, once the new font is set.
  virtual void OnDpiChanged() {}
  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A border, an edge or scroll bars: something to draw outside the client area.
  bool HasFrame() const;

 private:
  static LRESULT CALLBACK OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK StandardClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Attach(HWND window);
  void Detach();

  Form& form_;
  ControlRow row_;
  Bounds designBounds_;
  HWND window_ = nullptr;
  bool pending_ = false;
  WNDPROC standardProc_ = nullptr;  // a standard control's own procedure
  bool trackingMouse_ = false;
  bool hot_ = false;
};

}  // namespace gui
