#include <windows.h>

#include <shellapi.h>

#include "base/QarnError.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "sysops/ShellRequest.h"
#include "sysops/win/DeleteSafety.h"
#include "sysops/win/FileOpLastError.h"

namespace {

// The shell shows its progress window; a delete is for good (no recycle
// bin) and shows no error dialog, a copy lets the shell show its own.
constexpr FILEOP_FLAGS kDeleteFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
constexpr FILEOP_FLAGS kCopyFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;
static_assert(kDeleteFlags == 0x0610 && kCopyFlags == 0x0210, "shell request flags");

}  // namespace

// The owner window is not passed on: the shell's windows have no owner.
int ShellDeletePath(const std::wstring& path, HWND /*owner*/) {
  FileOpLastError.clear();
  const std::wstring refusal = DeleteRefusalOnThisSystem(path);
  if (!refusal.empty()) {
    FileOpLastError = refusal;
    return kDeleteRefused;
  }
  const std::optional<std::wstring> from = ShellPathList(path);
  if (!from) {
    FileOpLastError = PathTooLongText(path);
    return kPathTooLong;
  }
  SHFILEOPSTRUCTW request{};
  request.hwnd = nullptr;
  request.wFunc = FO_DELETE;
  request.pFrom = from->c_str();
  request.pTo = nullptr;
  request.fFlags = kDeleteFlags;
  request.fAnyOperationsAborted = FALSE;
  return SHFileOperationW(&request);
}

int ShellCopyTree(const std::wstring& from, const std::wstring& to, HWND /*owner*/) {
  try {
    const std::optional<std::wstring> fromList = ShellPathList(from);
    const std::optional<std::wstring> toList = ShellPathList(to);
    // Refused before anything is made on disk.
    if (!fromList || !toList) {
      FileOpLastError = PathTooLongText(fromList ? to : from);
      return kPathTooLong;
    }
    // The destination exists when the shell runs, so the source folder lands
    // inside it under its own name. A failure here shows in the copy.
    ForceDirectories(to);
    SHFILEOPSTRUCTW request{};
    request.hwnd = nullptr;
    request.wFunc = FO_COPY;
    request.pFrom = fromList->c_str();
    request.pTo = toList->c_str();
    request.fFlags = kCopyFlags;
    request.fAnyOperationsAborted = FALSE;
    const int shellResult = SHFileOperationW(&request);
    const CopyOutcome outcome = MapCopyOutcome(shellResult, request.fAnyOperationsAborted != FALSE);
    if (outcome.failureText) FileOpLastError = *outcome.failureText;
    return outcome.result;
  } catch (const QarnError&) {
    FileOpLastError = CurrentExceptionMessage();
    return -1;
  }
}
