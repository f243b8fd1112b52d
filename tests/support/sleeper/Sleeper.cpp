// A program the tests start, find by name and stop: it waits until the named
// event is set or the given seconds pass, then ends. Without arguments it
// stands in for a running e-book program and ends by itself after two
// minutes, should a test not end it.
//   qarn_test_sleeper [EVENT-NAME SECONDS]
#include <windows.h>

#include <cwchar>

#include "base/win/Unique.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    Sleep(120 * 1000);
    return 0;
  }
  const UniqueHandle done(CreateEventW(nullptr, TRUE, FALSE, argv[1]));
  const DWORD seconds = static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10));
  WaitForSingleObject(done.get(), seconds * 1000);
  return 0;
}
