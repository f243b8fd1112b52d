#pragma once
// A top-level window built from a design table: fixed client size (scaled
// to the monitor's DPI, and laid out again when that changes), dialog
// border without minimise and maximise boxes, centred on the screen, with
// its icon. It owns its controls, fonts and pictures, handles the dialog
// keys (Esc, Enter, Tab), and raises onActivate each time it becomes the
// active window.
#include <windows.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gui/Control.h"
#include "gui/ControlRow.h"
#include "gui/AccessibleFacts.h"
#include "gui/Fonts.h"
#include "gui/Palette.h"
#include "gui/PictureCache.h"
#include "base/win/Unique.h"
#include "base/QarnError.h"

namespace gui {

class Application;

class Form {
 public:
  Form(Application& application, FormSettings settings, const FormDesign& design);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  HWND Handle() const { return window_.get(); }
  Application& App() const { return application_; }

  // The control of that name and kind; throws QarnError when the design
  // has none (a fault of the design table, found when the form is built).
  template <typename T>
  T& Get(const std::wstring& name) const {
    if (auto* typed = dynamic_cast<T*>(FindControl(name))) return *typed;
    throw QarnError(L"The design has no fitting control " + name);
  }
  Control* FindControl(const std::wstring& name) const;
  Control* FindControlById(int id) const;

  // Shows the window and paints it. The pages not shown yet get their
  // windows when one of them is first shown (or asked for anything): the
  // first page is on screen before they cost anything, and a user who only
  // reads the e-book from the disc never pays for them.
  void Show();
  void Hide();
  bool Visible() const;
  // Hides the form; closing the main form ends the message loop.
  void Close();

  void SetCaption(const std::wstring& caption);
  std::wstring Caption() const;
  // The client area in design pixels (1/96 inch), as the design table.
  int ClientWidth() const;
  int ClientHeight() const;

  // The DPI of the monitor the window is on; everything the design table
  // gives in pixels is scaled by Dpi() / 96.
  int Dpi() const { return dpi_; }
  int Scale(int designPixels) const;
  // Lays the window out again at another DPI, at `suggested` (the place
  // Windows proposes, in device pixels) or centred when null.
  void ApplyDpi(int dpi, const RECT* suggested);
  // Where a control goes inside its parent, in device pixels.
  RECT PlacementOf(const Control& control, HWND parent) const;

  // The background: the design's colour, or in high contrast the system's.
  COLORREF Colour() const { return palette_.Background(settings_.colour); }
  // The colours everything of the form draws with.
  const Palette& Colours() const { return palette_; }
  HFONT BaseFont() { return Font(settings_.font); }
  // The designed font at the window's DPI; an empty face: the form's font.
  HFONT Font(const FontSpec& design);
  PictureCache& Pictures() { return pictures_; }

  // Makes the windows of every pending control, in design order.
  void CreatePendingControls();
  // Calls `action` on every control inside `container`, however deeply
  // nested, in design order.
  void ForEachControlWithin(const Control& container, void (Control::*action)());

  // Focus rectangles show once the keyboard has been used, and always in
  // high contrast.
  bool FocusCuesShown() const { return focusCuesShown_ || palette_.FocusAlwaysShown(); }
  // Focuses the first control of the tab order that can take the focus.
  void FocusFirstControl();
  // Keyboard handling before dispatch: Esc clicks the first cancel button
  // that can take the focus, Enter the focused picture button (Space is the
  // button's own), Tab and Shift+Tab follow the design's order. True when
  // the key was consumed.
  bool HandleDialogKey(const MSG& message);

  // What a screen reader is told about the window: a dialog named by its
  // caption, reading its controls (see Accessibility.h).
  AccessibleFacts Facts() const;
  // The controls placed directly in `container` (null: the form), in
  // design order.
  std::vector<Control*> ChildrenOf(const Control* container) const;
  // WM_GETOBJECT of the form or one of its controls.
  LRESULT AnswerGetObject(HWND window, WPARAM flags, LPARAM objectId);

  std::function<void()> onActivate;

  static Form* FromHandle(HWND window);

  // The procedure of the form's window class.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  // Destroys the window and drops all event handlers; a derived form calls
  // this first in its destructor, while its handlers' targets still exist.
  void DestroyWindowNow();

 private:
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  // Made at dpi_ (the system DPI), then placed again at the window's own.
  void CreateMainWindow();
  // The window's outer rectangle at the DPI of now: at `suggested`, or
  // centred on the monitor's work area.
  RECT FrameRect(HMONITOR monitor, const RECT* suggested);
  void PlaceWindow(const RECT* suggested);
  void KeepClientAsDesigned();
  void LoadIcons();
  void SetFocusCuesHidden(bool hidden);
  // The system colours changed (`coloursChanged`), or some setting did,
  // which may be high contrast: drawn anew when what the form draws with
  // changed.
  void ApplySystemColours(bool coloursChanged);
  bool PressCancel();
  bool PressFocusedButton(const MSG& message);
  bool MoveFocus(const MSG& message);
  // `later`: the rows whose windows wait for their page to be shown.
  void Build(const FormDesign& design, const std::set<std::wstring>& later);
  std::unique_ptr<Control> MakeControl(const ControlRow& row);

  Application& application_;
  FormSettings settings_;
  FontCache fonts_;
  PictureCache pictures_;
  UniqueIcon bigIcon_;
  UniqueIcon smallIcon_;
  UniqueWindow window_;
  HWND lastFocus_ = nullptr;
  int dpi_ = 96;
  SIZE frameSize_{0, 0};  // the outer size the window is meant to have
  bool focusCuesShown_ = true;
  Palette palette_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> pending_;  // in design order
};

}  // namespace gui
