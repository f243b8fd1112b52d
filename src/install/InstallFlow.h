#pragma once
// The install window's decisions, free of any window so tests can check
// them one by one.
#include <cstdint>
#include <optional>
#include <string>

// The select page's page advance goes on only with a real drive chosen:
// entry 0 is the blank lead entry, -1 no entry at all.
bool IsDriveChosen(int selectedIndex);

// The required size (bytes; negative counts as a huge unsigned number)
// against the disk's total free bytes. An unknown free space, or nothing
// required, passes; equal sizes pass.
bool FitsOnDisk(std::int64_t requiredSize, std::optional<std::uint64_t> totalFreeBytes);

// A drive root as GetDiskFreeSpaceExW wants it: with a trailing backslash.
std::wstring AsDriveRoot(const std::wstring& entry);

// The name shown for a program: its file name (after the last backslash,
// at most 259 characters) up to its first dot.
std::wstring DeriveDisplayName(const std::wstring& programPath);

// One program box of the finish page.
struct ProgramBox {
  bool visible = false;
  std::wstring caption;
};

// No program: the box is hidden. Otherwise `nameOnUi` is derived from the
// program when empty (and kept, so it is derived once) and the caption is
// `captionStart` + name + "]".
ProgramBox PrepareProgramBox(const std::wstring& program, std::wstring& nameOnUi,
                             const std::wstring& captionStart);

// The free-space label for an already formatted byte size.
std::wstring FreeSpaceText(const std::wstring& formattedBytes);


// Runs its action the first time only (the window's first activation).
class FirstTimeOnly {
 public:
  bool Take() {
    if (taken_) return false;
    taken_ = true;
    return true;
  }

 private:
  bool taken_ = false;
};
