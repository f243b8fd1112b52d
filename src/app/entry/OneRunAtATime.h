#pragma once
// One run of a package at a time on this desktop: a second start of the
// install wizard or of the removal for a package whose wizard is open or
// running brings that one's window to the front and ends.
#include <windows.h>

#include <string>

#include "base/win/Unique.h"

class PackageRunLock {
 public:
  // Held from here to the end of the process; `objectName` from
  // RunObjectName (empty: nothing is held, nothing holds this run back).
  explicit PackageRunLock(const std::wstring& objectName);
  PackageRunLock(const PackageRunLock&) = delete;
  PackageRunLock& operator=(const PackageRunLock&) = delete;

  // Another process runs the same package.
  bool HeldElsewhere() const { return heldElsewhere_; }
  // Brings that process's window in front (its wizard, its progress window
  // or a box it shows), restored when minimised; nothing when it shows none.
  void BringTheOtherToFront() const;

 private:
  UniqueHandle mutex_;
  UniqueHandle owner_;  // the holder's process ID, for a second start to read
  std::wstring ownerName_;
  bool heldElsewhere_ = false;
};
