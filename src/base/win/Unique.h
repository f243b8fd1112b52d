#pragma once
// One move-only owner for everything Windows hands out: kernel handles, GDI
// objects, device contexts, paint scopes, COM pointers, shell item-ID lists.
// The close function and the value that means "nothing held" are template
// parameters, so each kind is one alias and no code of ours calls
// CloseHandle, DeleteObject, EndPaint, ReleaseDC or Release by hand.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdint>
#include <cstdio>
#include <type_traits>
#include <utility>

// T: the held value (a handle, a pointer or a small record).
// Close: called once with the held value when it is given up.
// Invalid: an integer for handles whose "none" is not zero (INVALID_HANDLE_VALUE
// is -1); by default (nullptr) a value-initialised T means "none".
template <typename T, auto Close, auto Invalid = nullptr>
class UniqueAny {
 public:
  UniqueAny() = default;
  explicit UniqueAny(T value) : value_(value) {}
  UniqueAny(UniqueAny&& other) noexcept : value_(other.release()) {}
  UniqueAny& operator=(UniqueAny&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueAny(const UniqueAny&) = delete;
  UniqueAny& operator=(const UniqueAny&) = delete;
  ~UniqueAny() { reset(); }

  const T& get() const { return value_; }
  explicit operator bool() const { return IsValid(value_); }

  // Closes what is held and holds `value` instead.
  void reset(T value = InvalidValue()) {
    T old = std::exchange(value_, value);
    if (IsValid(old)) Close(old);
  }
  // Gives up ownership without closing.
  T release() { return std::exchange(value_, InvalidValue()); }
  // For the out-parameter of a creating call; closes what was held.
  T* put() {
    reset();
    return &value_;
  }

  // COM pointers and item-ID lists are used through the held pointer.
  template <typename U = T, typename = std::enable_if_t<std::is_pointer_v<U>>>
  U operator->() const {
    return value_;
  }
  template <typename U = T, typename = std::enable_if_t<std::is_pointer_v<U>>>
  void** put_void() {
    return reinterpret_cast<void**>(put());
  }

  static T InvalidValue() {
    if constexpr (std::is_null_pointer_v<decltype(Invalid)>) {
      return T{};
    } else if constexpr (std::is_pointer_v<T>) {
      return reinterpret_cast<T>(static_cast<std::intptr_t>(Invalid));
    } else {
      return static_cast<T>(Invalid);
    }
  }

 private:
  static bool IsValid(const T& value) { return !(value == InvalidValue()); }

  T value_ = InvalidValue();
};

namespace unique_close {
inline void Handle(HANDLE handle) { ::CloseHandle(handle); }
inline void GdiObject(HGDIOBJ object) { ::DeleteObject(object); }
inline void Icon(HICON icon) { ::DestroyIcon(icon); }
inline void MemoryDC(HDC dc) { ::DeleteDC(dc); }
inline void Unknown(IUnknown* object) { object->Release(); }
inline void ItemIdList(PIDLIST_ABSOLUTE list) { ::CoTaskMemFree(list); }
inline void FindHandle(HANDLE search) { ::FindClose(search); }
inline void StdioFile(FILE* file) { std::fclose(file); }
inline void Window(HWND window) { ::DestroyWindow(window); }
inline void GlobalMemory(HGLOBAL memory) { ::GlobalFree(memory); }
}  // namespace unique_close

// Kernel handles: OpenProcess and CreateEventW answer null on failure,
// CreateFileW and CreateToolhelp32Snapshot INVALID_HANDLE_VALUE.
using UniqueHandle = UniqueAny<HANDLE, unique_close::Handle>;
using UniqueFileHandle = UniqueAny<HANDLE, unique_close::Handle, -1>;
// FindFirstFileW's search, ended with FindClose.
using UniqueFindHandle = UniqueAny<HANDLE, unique_close::FindHandle, -1>;
// A C runtime file; closing it by hand (release, then fclose) tells whether the
// last buffered bytes reached the disk.
using UniqueStdioFile = UniqueAny<FILE*, unique_close::StdioFile>;
// A window of our own making; its owner lets go (release) when Windows
// destroys it some other way.
using UniqueWindow = UniqueAny<HWND, unique_close::Window>;
// GlobalAlloc's memory until something (a stream) takes it over.
using UniqueGlobal = UniqueAny<HGLOBAL, unique_close::GlobalMemory>;

using UniqueFont = UniqueAny<HFONT, unique_close::GdiObject>;
using UniqueBitmap = UniqueAny<HBITMAP, unique_close::GdiObject>;
using UniqueBrush = UniqueAny<HBRUSH, unique_close::GdiObject>;
using UniquePen = UniqueAny<HPEN, unique_close::GdiObject>;
using UniqueRegion = UniqueAny<HRGN, unique_close::GdiObject>;
using UniqueIcon = UniqueAny<HICON, unique_close::Icon>;
using UniqueMemoryDC = UniqueAny<HDC, unique_close::MemoryDC>;

// The shell hands out item-ID lists from the task allocator (SHGetMalloc
// answers that same allocator).
using UniqueItemIdList = UniqueAny<PIDLIST_ABSOLUTE, unique_close::ItemIdList>;

template <typename Interface>
using ComPtr = UniqueAny<Interface*, unique_close::Unknown>;

// A device context borrowed from a window (GetDC), given back with ReleaseDC.
struct WindowDC {
  HWND window = nullptr;
  HDC dc = nullptr;
  bool operator==(const WindowDC& other) const { return dc == other.dc; }
};
namespace unique_close {
inline void ReleaseWindowDC(const ::WindowDC& borrowed) { ::ReleaseDC(borrowed.window, borrowed.dc); }
}  // namespace unique_close
using UniqueWindowDC = UniqueAny<WindowDC, unique_close::ReleaseWindowDC>;
// The window's DC, or the screen's for a null window.
inline UniqueWindowDC BorrowDC(HWND window) { return UniqueWindowDC(WindowDC{window, ::GetDC(window)}); }

// One WM_PAINT's device context: EndPaint runs even when drawing throws.
struct PaintScope {
  HWND window = nullptr;
  PAINTSTRUCT paint{};
  bool operator==(const PaintScope& other) const { return paint.hdc == other.paint.hdc; }
};
namespace unique_close {
inline void EndPaintScope(const ::PaintScope& scope) { ::EndPaint(scope.window, &scope.paint); }
}  // namespace unique_close
using UniquePaint = UniqueAny<PaintScope, unique_close::EndPaintScope>;
inline UniquePaint BeginPaintScope(HWND window) {
  PaintScope scope;
  scope.window = window;
  ::BeginPaint(window, &scope.paint);
  return UniquePaint(scope);
}

// An object selected into a device context, put back at the end of the scope.
struct Selection {
  HDC dc = nullptr;
  HGDIOBJ previous = nullptr;
  bool operator==(const Selection& other) const { return dc == other.dc && previous == other.previous; }
};
namespace unique_close {
inline void Deselect(const ::Selection& selection) { ::SelectObject(selection.dc, selection.previous); }
}  // namespace unique_close
using UniqueSelection = UniqueAny<Selection, unique_close::Deselect>;
inline UniqueSelection SelectInto(HDC dc, HGDIOBJ object) {
  return UniqueSelection(Selection{dc, ::SelectObject(dc, object)});
}

// The device context's state (origin, clipping, selections), restored at the
// end of the scope.
struct SavedState {
  HDC dc = nullptr;
  int saved = 0;
  bool operator==(const SavedState& other) const { return dc == other.dc && saved == other.saved; }
};
namespace unique_close {
inline void RestoreState(const ::SavedState& state) { ::RestoreDC(state.dc, state.saved); }
}  // namespace unique_close
using UniqueSavedState = UniqueAny<SavedState, unique_close::RestoreState>;
inline UniqueSavedState SaveState(HDC dc) { return UniqueSavedState(SavedState{dc, ::SaveDC(dc)}); }

// One CoInitialize and, when it was taken, one CoUninitialize around a call
// (a nested one is cheap): the shortcut writer and the picture decoder
// bracket every call this way.
struct ComInit {
  bool entered = false;
  bool operator==(const ComInit& other) const { return entered == other.entered; }
};
namespace unique_close {
inline void LeaveCom(const ::ComInit&) { ::CoUninitialize(); }
}  // namespace unique_close
using UniqueComInit = UniqueAny<ComInit, unique_close::LeaveCom>;
inline UniqueComInit InitializeCom() {
  // A thread already in the multithreaded apartment refuses; it must not be
  // taken out of it when the call ends.
  return UniqueComInit(ComInit{SUCCEEDED(::CoInitialize(nullptr))});
}
