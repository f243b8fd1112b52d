// Where the form and its controls go at the window's DPI.
#include "gui/Form.h"

#include <algorithm>

#include "gui/Application.h"
#include "gui/DpiFunctions.h"
#include "gui/DpiScaling.h"
#include "gui/FormClass.h"

namespace gui {
namespace {

constexpr int kDropDownHeight = 240;

RECT WorkArea(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (monitor && ::GetMonitorInfoW(monitor, &info)) return info.rcWork;
  return RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

RECT Form::FrameRect(HMONITOR monitor, const RECT* suggested) {
  const SIZE client{Scale(settings_.clientWidth), Scale(settings_.clientHeight)};
  const SIZE frame = FrameSizeForClient(application_.DpiCalls(), client, kFormStyle, kFormExStyle, dpi_);
  frameSize_ = frame;
  POINT origin{0, 0};
  if (suggested) {
    origin = POINT{suggested->left, suggested->top};
  } else {
    const RECT work = WorkArea(monitor);
    // Centred; a window larger than the screen keeps its title bar on it,
    // where it can be taken and moved.
    origin.x = std::max<LONG>(work.left, work.left + (work.right - work.left - frame.cx) / 2);
    origin.y = std::max<LONG>(work.top, work.top + (work.bottom - work.top - frame.cy) / 2);
  }
  return RECT{origin.x, origin.y, origin.x + frame.cx, origin.y + frame.cy};
}

void Form::PlaceWindow(const RECT* suggested) {
  const RECT frame = FrameRect(::MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), suggested);
  ::SetWindowPos(Handle(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  KeepClientAsDesigned();
}

void Form::KeepClientAsDesigned() {
  // Some window managers add a menu-less frame of their own size: make sure
  // the client area is exactly as designed.
  const SIZE client{Scale(settings_.clientWidth), Scale(settings_.clientHeight)};
  RECT actual;
  ::GetClientRect(Handle(), &actual);
  if (actual.right != client.cx || actual.bottom != client.cy) {
    frameSize_ = SIZE{frameSize_.cx + client.cx - actual.right, frameSize_.cy + client.cy - actual.bottom};
    ::SetWindowPos(Handle(), nullptr, 0, 0, frameSize_.cx, frameSize_.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int Form::Scale(int designPixels) const { return ScaleToDpi(designPixels, dpi_); }

RECT Form::PlacementOf(const Control& control, HWND parent) const {
  RECT bounds = ToRect(ScaleBounds(control.DesignBounds(), dpi_));
  if (control.Design().flags & kFillParent) ::GetClientRect(parent, &bounds);
  if (control.Design().kind == ControlKind::DropDownList) bounds.bottom = bounds.top + Scale(kDropDownHeight);
  return bounds;
}

void Form::ApplyDpi(int dpi, const RECT* suggested) {
  if (dpi <= 0) return;
  dpi_ = dpi;
  PlaceWindow(suggested);
  LoadIcons();
  ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(BaseFont()), FALSE);
  // In creation order: a container has its new size before what it holds.
  // A pending control is made later at the DPI of then.
  for (auto& control : controls_) {
    if (!control->Created()) continue;
    HWND parent = ::GetParent(control->Handle());
    control->ApplyDpi(PlacementOf(*control, parent));
  }
  ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

int Form::ClientWidth() const {
  RECT client;
  ::GetClientRect(Handle(), &client);
  return ScaleFromDpi(client.right, dpi_);
}

int Form::ClientHeight() const {
  RECT client;
  ::GetClientRect(Handle(), &client);
  return ScaleFromDpi(client.bottom, dpi_);
}

}  // namespace gui
