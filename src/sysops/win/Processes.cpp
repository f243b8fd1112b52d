#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>

#include <cwchar>

#include "sysops/FileSystem.h"
#include "sysops/PathText.h"
#include "sysops/Qarnfileop.h"
#include "base/win/Unique.h"

#if !defined(_WIN64)
static_assert(sizeof(SHELLEXECUTEINFOW) == 60, "32-bit shell request layout");
static_assert(sizeof(PROCESSENTRY32W) == 556, "32-bit process entry layout");
#endif

int RunProgram(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
               const wchar_t* directory, ULONG mask, int showCommand, bool wait) {
  try {
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof(request);
    request.fMask = mask;
    request.hwnd = owner;
    request.lpVerb = verb;
    request.lpFile = file;
    request.lpParameters = parameters;
    request.lpDirectory = directory;
    request.nShow = showCommand;
    request.hInstApp = nullptr;
    ShellExecuteExW(&request);
    // Filled only for SEE_MASK_NOCLOSEPROCESS; closed here after any wait.
    const UniqueHandle process(request.hProcess);
    if (wait) WaitForSingleObject(request.hProcess, INFINITE);
    return 0;
  } catch (...) {
    // Starting a file runs the shell's handlers for it in our process; a
    // launch that fails in any way starts nothing and the button goes on, so
    // whatever they raise ends here, with no text worth keeping.
    return -1;
  }
}

bool IsProcessRunning(const wchar_t* programPath) {
  if (programPath == nullptr) return false;
  const std::wstring path(programPath);
  if (!FileExists(path)) return false;
  const std::wstring fileName = TextAfterLastBackslash(path);

  const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  if (!Process32FirstW(snapshot.get(), &entry)) return false;
  do {
    // Whole names, case included: a name the entry could not hold never
    // matches a shorter one it did.
    const std::size_t length = wcsnlen(entry.szExeFile, MAX_PATH);
    if (fileName.compare(0, std::wstring::npos, entry.szExeFile, length) == 0) return true;
  } while (Process32NextW(snapshot.get(), &entry));
  return false;
}
