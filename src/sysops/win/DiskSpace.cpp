#include "sysops/DiskSpace.h"

#include <windows.h>

#include "sysops/ByteSize.h"
#include "sysops/VolumeRoots.h"

namespace {

// The user's own decimal separator, read whole (it may be several
// characters); a full stop when it cannot be read.
std::wstring UserDecimalSeparator() {
  const int needed = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, nullptr, 0);
  if (needed <= 1) return L".";
  std::wstring separator(static_cast<std::size_t>(needed), L'\0');
  const int written = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(), needed);
  if (written <= 1) return L".";
  separator.resize(static_cast<std::size_t>(written - 1));
  return separator;
}

}  // namespace

std::optional<std::uint64_t> GetTotalFreeBytes(const std::wstring& driveRoot) {
  ULARGE_INTEGER availableToCaller{};
  ULARGE_INTEGER volumeSize{};
  ULARGE_INTEGER freeOnVolume{};
  if (!GetDiskFreeSpaceExW(driveRoot.c_str(), &availableToCaller, &volumeSize, &freeOnVolume)) {
    return std::nullopt;
  }
  // All free bytes of the volume, not the part the user's quota allows.
  return freeOnVolume.QuadPart;
}

std::uint64_t GetDiskFreeBytes(const std::wstring& path) {
  const std::optional<std::wstring> root = FreeSpaceRootOf(path);
  if (!root) return 0;
  return GetTotalFreeBytes(*root).value_or(0);
}

std::wstring FormatByteSize(std::uint64_t bytes) {
  return FormatByteSizeWithSeparator(bytes, UserDecimalSeparator());
}
