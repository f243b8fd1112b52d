#pragma once
// Owners for what Windows hands out: one move-only template for handles and
// the like, a COM pointer, the COM apartment of one call and a shell
// item-ID list. Each releases what it holds exactly once.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <utility>

// Traits: Type, Empty() and Release(value); a value equal to Empty() or to
// one of the traits' other invalid values is never released.
template <typename Traits>
class Unique {
 public:
  using Type = typename Traits::Type;

  Unique() = default;
  explicit Unique(Type value) : value_(value) {}
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;
  Unique(Unique&& other) noexcept : value_(other.Detach()) {}
  Unique& operator=(Unique&& other) noexcept {
    if (this != &other) Reset(other.Detach());
    return *this;
  }
  ~Unique() { Reset(); }

  Type Get() const { return value_; }
  explicit operator bool() const { return Traits::IsValid(value_); }
  Type Detach() { return std::exchange(value_, Traits::Empty()); }
  void Reset(Type value = Traits::Empty()) {
    const Type old = std::exchange(value_, value);
    if (Traits::IsValid(old)) Traits::Release(old);
  }

 private:
  Type value_ = Traits::Empty();
};

// Kernel handles: both null and INVALID_HANDLE_VALUE mean "none", since
// CreateFileW and CreateToolhelp32Snapshot fail with the latter.
struct KernelHandleTraits {
  using Type = HANDLE;
  static HANDLE Empty() { return nullptr; }
  static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void Release(HANDLE h) { CloseHandle(h); }
};
using UniqueHandle = Unique<KernelHandleTraits>;

template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ~ComPtr() { Reset(); }

  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // For the out-parameter of a creating call; drops what was held.
  Interface** Put() {
    Reset();
    return &pointer_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }
  void Reset() {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }

 private:
  Interface* pointer_ = nullptr;
};

// One CoInitialize and one CoUninitialize around a call, whatever the first
// answered: the shortcut writer brackets every call this way.
class ComApartment {
 public:
  ComApartment() { CoInitialize(nullptr); }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() { CoUninitialize(); }
};

// An item-ID list from the shell, freed with the shell's allocator.
class ItemIdList {
 public:
  explicit ItemIdList(IMalloc* allocator) : allocator_(allocator) {}
  ItemIdList(const ItemIdList&) = delete;
  ItemIdList& operator=(const ItemIdList&) = delete;
  ~ItemIdList() {
    if (list_) allocator_->Free(list_);
  }

  PCIDLIST_ABSOLUTE Get() const { return list_; }
  explicit operator bool() const { return list_ != nullptr; }
  PIDLIST_ABSOLUTE* Put() {
    if (list_) allocator_->Free(std::exchange(list_, nullptr));
    return &list_;
  }

 private:
  IMalloc* allocator_;
  PIDLIST_ABSOLUTE list_ = nullptr;
};
