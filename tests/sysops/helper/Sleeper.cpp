// Waits until the named event is set or the given seconds pass, then ends:
// a process the tests can start, find by name and stop without killing it.
//   sysops_sleeper EVENT-NAME SECONDS
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, argv[1]);
  const DWORD seconds = static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10));
  WaitForSingleObject(done, seconds * 1000);
  if (done) CloseHandle(done);
  return 0;
}
