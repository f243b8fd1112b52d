#include "base/win/SystemLibraries.h"

#include <string>

namespace {

bool ManifestRedirects(const wchar_t* fileName) {
  ACTCTX_SECTION_KEYED_DATA found{};
  found.cbSize = sizeof(found);
  return ::FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                    fileName, &found) != FALSE;
}

HMODULE LoadFromSystemFolderByPath(const wchar_t* fileName) {
  const UINT length = ::GetSystemDirectoryW(nullptr, 0);
  if (length == 0) return nullptr;
  std::wstring path(length, L'\0');
  const UINT written = ::GetSystemDirectoryW(&path[0], length);
  if (written == 0 || written >= length) return nullptr;
  path.resize(written);
  path += L'\\';
  path += fileName;
  return ::LoadLibraryW(path.c_str());
}

HMODULE LoadWithSearchFlag(const wchar_t* fileName) {
  return ::LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace

void RestrictDllSearchToSystemFolder() noexcept {
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  // Looked up at run time: Windows 7 has it only with update KB2533623.
  HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  const auto restrictSearch =
      kernel ? reinterpret_cast<SetDefaultDllDirectoriesFunction>(reinterpret_cast<void (*)()>(
                   ::GetProcAddress(kernel, "SetDefaultDllDirectories")))
             : nullptr;
  if (restrictSearch) restrictSearch(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Without it our own DLLs are loaded by their full path in the system folder;
  // SetDllDirectoryW would also change the search of the publisher's programs.
}

HMODULE LoadSystemLibrary(const wchar_t* fileName) noexcept {
  return LoadSystemLibraryWith(fileName, LoadWithSearchFlag);
}

HMODULE LoadSystemLibraryWith(const wchar_t* fileName, SystemFolderLoad loadFromSystemFolder) noexcept {
  try {
    if (HMODULE module = loadFromSystemFolder(fileName)) return module;
    // An older Windows does not know the flag.
    if (::GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
    // Windows applies the manifest's redirection before it searches any
    // folder, so such a name is safe to load as it is; loaded by its path in
    // the system folder it would be the old version 5 of the common controls.
    if (ManifestRedirects(fileName)) return ::LoadLibraryW(fileName);
    return LoadFromSystemFolderByPath(fileName);
  } catch (...) {
    return nullptr;  // no memory for the path
  }
}

FARPROC FindSystemProcedure(const wchar_t* libraryFileName, const char* functionName) noexcept {
  HMODULE module = LoadSystemLibrary(libraryFileName);
  return module ? ::GetProcAddress(module, functionName) : nullptr;
}
