/*
 * Reads a whole file on Windows, refusing it when its reported size exceeds maxBytes and again if
 * the reads deliver more than that.
 */
#include "base/FileBytes.h"

#include <windows.h>

#include "base/win/Unique.h"

std::optional<std::string> ReadFileBytes(const std::wstring& path, std::size_t maxBytes) {
  // Others may read along, but not write while we read (the class library's
  // read-only, deny-write open).
  const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 ||
      static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
    return std::nullopt;
  }
  std::string bytes;
  // The size was just checked against maxBytes, so the string grows only once.
  bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  char chunk[65536];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(file.get(), chunk, sizeof chunk, &count, nullptr)) return std::nullopt;
    if (count == 0) return bytes;
    // Keeps the result within maxBytes even when the reads return more than the reported size.
    if (bytes.size() + count > maxBytes) return std::nullopt;
    bytes.append(chunk, count);
  }
}
