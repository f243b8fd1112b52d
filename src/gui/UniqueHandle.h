#pragma once
// Move-only owners of GDI and window-manager handles. One template, one alias
// per handle kind, so no business code ever calls DeleteObject or DestroyIcon.
#include <windows.h>

#include <utility>

namespace gui {

template <typename T, auto Release>
class Unique {
 public:
  Unique() = default;
  explicit Unique(T value) : value_(value) {}
  Unique(Unique&& other) noexcept : value_(std::exchange(other.value_, T{})) {}
  Unique& operator=(Unique&& other) noexcept {
    if (this != &other) reset(std::exchange(other.value_, T{}));
    return *this;
  }
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;
  ~Unique() { reset(); }

  T get() const { return value_; }
  explicit operator bool() const { return value_ != T{}; }
  void reset(T value = T{}) {
    if (value_ != T{}) Release(value_);
    value_ = value;
  }

 private:
  T value_{};
};

using UniqueFont = Unique<HFONT, ::DeleteObject>;
using UniqueBitmap = Unique<HBITMAP, ::DeleteObject>;
using UniqueBrush = Unique<HBRUSH, ::DeleteObject>;
using UniquePen = Unique<HPEN, ::DeleteObject>;
using UniqueRegion = Unique<HRGN, ::DeleteObject>;
using UniqueIcon = Unique<HICON, ::DestroyIcon>;
using UniqueMemoryDC = Unique<HDC, ::DeleteDC>;

// An object selected into a device context for one scope.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~SelectedObject() { ::SelectObject(dc_, previous_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The screen's device context for one scope.
class ScreenDC {
 public:
  ScreenDC() : dc_(::GetDC(nullptr)) {}
  ~ScreenDC() { ::ReleaseDC(nullptr, dc_); }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// The device context state (origin, clipping, selections) kept for one scope.
class SavedDC {
 public:
  explicit SavedDC(HDC dc) : dc_(dc), saved_(::SaveDC(dc)) {}
  ~SavedDC() { ::RestoreDC(dc_, saved_); }
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;

 private:
  HDC dc_;
  int saved_;
};

}  // namespace gui
