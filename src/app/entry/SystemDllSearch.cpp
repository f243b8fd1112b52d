// The first code of the program to run: a TLS callback is called by the
// loader before the C runtime starts and before any static initialiser, so
// nothing the program does can look for a DLL in its own folder first.
#include <windows.h>

#include "base/win/SystemLibraries.h"

namespace {

void NTAPI RestrictDllSearchAtStart(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_PROCESS_ATTACH) RestrictDllSearchToSystemFolder();
}

}  // namespace

// The loader's list of TLS callbacks; .CRT$XLB sorts before the C runtime's
// own entries (.CRT$XLC onwards), so this one is called first.
extern "C" {
__attribute__((section(".CRT$XLB"), used))
PIMAGE_TLS_CALLBACK qarnRestrictDllSearchAtStart = RestrictDllSearchAtStart;
}
