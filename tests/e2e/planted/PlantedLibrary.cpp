// A DLL planted beside setup.exe under the name of a system DLL. If anything
// loads it, it leaves "planted-<its file name>.txt" in the marker folder and
// refuses to load, so that a program importing it cannot start at all.
#include <windows.h>

#include "base/win/Unique.h"

namespace {

const wchar_t* FileNameOf(const wchar_t* path) {
  const wchar_t* name = path;
  for (const wchar_t* c = path; *c; ++c) {
    if (*c == L'\\' || *c == L'/') name = c + 1;
  }
  return name;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH] = L"";
  if (!GetModuleFileNameW(instance, path, MAX_PATH)) lstrcpyW(path, L"unknown.dll");
  wchar_t marker[MAX_PATH + 64] = L"C:\\qarn-markers";
  CreateDirectoryW(marker, nullptr);
  lstrcatW(marker, L"\\planted-");
  lstrcatW(marker, FileNameOf(path));
  lstrcatW(marker, L".txt");
  const UniqueFileHandle file(CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (file) {
    DWORD written = 0;
    WriteFile(file.get(), "loaded", 6, &written, nullptr);
  }
  return FALSE;
}
