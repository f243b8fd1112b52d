/*
 * Checks a path to be deleted against the system's protected folders, looked up anew on each call.
 * The folder list is gathered from shell folder lookups and two environment variables, then handed
 * with the path to DeleteRefusalAmong; when that finds nothing and the path has a different long
 * form, the long form is checked against the same list.
 */
#include "sysops/win/DeleteSafety.h"

#include <windows.h>
#include <shlobj.h>

#include "sysops/DeleteGuard.h"

namespace {

constexpr int kFoldersThatMustSurvive[] = {
    CSIDL_WINDOWS,          CSIDL_SYSTEM,           CSIDL_SYSTEMX86,
    CSIDL_FONTS,            CSIDL_PROGRAM_FILES,    CSIDL_PROGRAM_FILESX86,
    CSIDL_PROGRAM_FILES_COMMON, CSIDL_PROGRAM_FILES_COMMONX86, CSIDL_PROFILE,
    CSIDL_DESKTOPDIRECTORY, CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_STARTMENU,
    CSIDL_COMMON_STARTMENU, CSIDL_PROGRAMS,         CSIDL_COMMON_PROGRAMS,
    CSIDL_PERSONAL,         CSIDL_COMMON_DOCUMENTS, CSIDL_APPDATA,
    CSIDL_LOCAL_APPDATA,    CSIDL_COMMON_APPDATA,
};

// A 32-bit process on 64-bit Windows is told about "Program Files (x86)"
// only; the 64-bit folders are named by these variables.
constexpr const wchar_t* kSixtyFourBitFolderVariables[] = {L"ProgramW6432", L"CommonProgramW6432"};

// An empty text stands for a folder the lookup could not give; FoldersThatMustSurvive drops it.
std::wstring ShellFolder(int csidl) {
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder))) return L"";
  return folder;
}

// The first call's count includes the terminating NUL; a second answer equal to or beyond it means
// the buffer no longer fits, and then nothing is returned.
std::wstring EnvironmentVariable(const wchar_t* name) {
  const DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
  if (needed == 0) return L"";
  std::wstring value(needed, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), needed);
  if (length == 0 || length >= needed) return L"";
  value.resize(length);
  return value;
}

}  // namespace

// Folders missing on this system are left out, so the list may be shorter than the 22 it asks for.
std::vector<std::wstring> FoldersThatMustSurvive() {
  std::vector<std::wstring> folders;
  for (const int csidl : kFoldersThatMustSurvive) {
    std::wstring folder = ShellFolder(csidl);
    if (!folder.empty()) folders.push_back(std::move(folder));
  }
  for (const wchar_t* variable : kSixtyFourBitFolderVariables) {
    std::wstring folder = EnvironmentVariable(variable);
    if (!folder.empty()) folders.push_back(std::move(folder));
  }
  return folders;
}

// Same two-call pattern as EnvironmentVariable; a path that does not exist fails the first call
// and comes back unchanged.
std::wstring LongPathOf(const std::wstring& path) {
  const DWORD needed = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) return path;
  std::wstring longPath(needed, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), longPath.data(), needed);
  if (length == 0 || length >= needed) return path;
  longPath.resize(length);
  return longPath;
}

std::wstring DeleteRefusalOnThisSystem(const std::wstring& path) {
  const std::vector<std::wstring> folders = FoldersThatMustSurvive();
  const std::wstring refusal = DeleteRefusalAmong(path, folders);
  if (!refusal.empty()) return refusal;
  const std::wstring longPath = LongPathOf(path);
  // A short name is judged, and named, by the long form it stands for.
  return longPath == path ? L"" : DeleteRefusalAmong(longPath, folders);
}
