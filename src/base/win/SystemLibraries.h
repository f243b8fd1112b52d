#pragma once
// Where the program's DLLs come from. A disc's setup.exe is often run from a
// folder others can write to (Downloads, a USB stick, a school share), and a
// DLL that is not one of Windows' known DLLs is looked for in the program's
// own folder first, so a file planted there would run inside setup.exe. The
// program therefore imports only known DLLs; every other DLL is loaded here,
// from the system folder, when its first function is wanted.
#include <windows.h>

// Makes the system folder the only place DLLs are looked for by name, for
// this process alone. Uses only kernel32 and no C runtime: it runs before
// the runtime starts.
void RestrictDllSearchToSystemFolder() noexcept;

// Loads a DLL, given by file name alone, from the system folder (or from
// WinSxS when the program's manifest redirects that name, as it does for the
// common controls). Null when it cannot be loaded; a loaded DLL stays for
// the life of the process, as one imported at start would.
HMODULE LoadSystemLibrary(const wchar_t* fileName) noexcept;

// LoadSystemLibrary with its first attempt given: `loadFromSystemFolder`
// asks Windows for the DLL with LOAD_LIBRARY_SEARCH_SYSTEM32. Tests give the
// answer of a Windows 7 without update KB2533623, which does not know the
// flag, to reach the way such a Windows takes.
using SystemFolderLoad = HMODULE (*)(const wchar_t* fileName);
HMODULE LoadSystemLibraryWith(const wchar_t* fileName, SystemFolderLoad loadFromSystemFolder) noexcept;

// A function of such a DLL, null when the DLL or the function is missing.
// Callers keep the answer in a function-local static, which stands in for
// the import table entry the function would otherwise have:
//   static const auto alphaBlend =
//       FindSystemFunction<decltype(&::AlphaBlend)>(L"msimg32.dll", "AlphaBlend");
FARPROC FindSystemProcedure(const wchar_t* libraryFileName, const char* functionName) noexcept;

template <typename Function>
Function FindSystemFunction(const wchar_t* libraryFileName, const char* functionName) noexcept {
  // Through a function pointer without parameters: the cast between the two
  // function types is then one the compiler accepts without a warning.
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(FindSystemProcedure(libraryFileName, functionName)));
}
