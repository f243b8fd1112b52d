#include <windows.h>

#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "sysops/TemporaryName.h"

namespace {

// Names left by a run that never finished are skipped, never reused.
constexpr unsigned kTemporaryNameAttempts = 100;

bool IsReadOnly(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void ClearReadOnly(const std::wstring& path, DWORD attributes) {
  const DWORD kept = attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
  // No attribute left at all has to be said as "normal".
  SetFileAttributesW(path.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL);
}

// A copy cut short may carry its source's read-only attribute; its space
// goes back either way.
void DiscardTemporary(const std::wstring& temporary) {
  SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(temporary.c_str());
}

// The whole copy under a fresh name beside the destination, or empty when
// the copy failed (nothing of it is left then).
std::wstring CopyToTemporary(const std::wstring& source, const std::wstring& destination) {
  for (unsigned attempt = 1; attempt <= kTemporaryNameAttempts; ++attempt) {
    const std::wstring temporary = TemporaryNameBeside(destination, attempt);
    // A file of that name may be anyone's: it is neither overwritten nor
    // deleted.
    if (GetFileAttributesW(temporary.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
    if (CopyFileW(source.c_str(), temporary.c_str(), TRUE)) {
      // Every file on a disc is read-only; the installed copy is not, or the
      // removal and the next installation could not replace or delete it.
      const DWORD attributes = GetFileAttributesW(temporary.c_str());
      if (IsReadOnly(attributes)) ClearReadOnly(temporary, attributes);
      return temporary;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
    DiscardTemporary(temporary);
    return L"";
  }
  return L"";
}

// Replaces an old destination, read-only or not; when that fails the old
// file keeps its attributes and the whole copy goes.
bool PutInPlace(const std::wstring& temporary, const std::wstring& destination) {
  const DWORD oldAttributes = GetFileAttributesW(destination.c_str());
  const bool readOnly = IsReadOnly(oldAttributes);
  if (readOnly) ClearReadOnly(destination, oldAttributes);
  if (MoveFileExW(temporary.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  if (readOnly) SetFileAttributesW(destination.c_str(), oldAttributes);
  DiscardTemporary(temporary);
  return false;
}

}  // namespace

bool CopyFileWhole(const std::wstring& source, const std::wstring& destination) {
  if (DirectoryExists(destination)) return false;
  const std::wstring temporary = CopyToTemporary(source, destination);
  return !temporary.empty() && PutInPlace(temporary, destination);
}
