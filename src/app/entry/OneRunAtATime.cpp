#include "app/entry/OneRunAtATime.h"

#include <vector>

#include "gui/CallbackBarrier.h"

namespace {

// The view of a mapping, unmapped when done.
class MappedProcessId {
 public:
  explicit MappedProcessId(HANDLE mapping, DWORD access)
      : view_(static_cast<DWORD*>(MapViewOfFile(mapping, access, 0, 0, sizeof(DWORD)))) {}
  ~MappedProcessId() {
    if (view_) UnmapViewOfFile(view_);
  }
  MappedProcessId(const MappedProcessId&) = delete;
  MappedProcessId& operator=(const MappedProcessId&) = delete;
  DWORD* get() const { return view_; }

 private:
  DWORD* view_;
};

struct WindowSearch {
  DWORD processId = 0;
  std::vector<HWND> found;  // in the order of the screen, front first
  gui::CallbackBarrier barrier;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<WindowSearch*>(data);
  return search.barrier.Run(FALSE, [&] {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search.processId && IsWindowVisible(window)) search.found.push_back(window);
    return TRUE;
  });
}

}  // namespace

PackageRunLock::PackageRunLock(const std::wstring& objectName) {
  if (objectName.empty()) return;
  ownerName_ = objectName + L"-owner";
  mutex_.reset(CreateMutexW(nullptr, FALSE, objectName.c_str()));
  if (!mutex_) return;  // no way to tell: never hold a run back for that
  heldElsewhere_ = GetLastError() == ERROR_ALREADY_EXISTS;
  if (heldElsewhere_) return;
  owner_.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(DWORD),
                                  ownerName_.c_str()));
  if (!owner_) return;
  const MappedProcessId view(owner_.get(), FILE_MAP_WRITE);
  if (view.get()) *view.get() = GetCurrentProcessId();
}

void PackageRunLock::BringTheOtherToFront() const {
  const UniqueHandle mapping(OpenFileMappingW(FILE_MAP_READ, FALSE, ownerName_.c_str()));
  if (!mapping) return;
  WindowSearch search;
  {
    const MappedProcessId view(mapping.get(), FILE_MAP_READ);
    if (!view.get() || *view.get() == 0) return;
    search.processId = *view.get();
  }
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
  search.barrier.RethrowIfCaught();
  if (search.found.empty()) return;
  // A box the window waits on is in front of it and is the one to answer.
  HWND front = search.found.front();
  for (HWND window : search.found) {
    if (IsWindowEnabled(window)) {
      front = window;
      break;
    }
  }
  if (IsIconic(front)) ShowWindow(front, SW_RESTORE);
  SetForegroundWindow(front);
}
