// Stands in for the programs a package names (the e-book reader, the two
// companion programs, the font installer): it leaves a marker file that
// tells the scenarios it was started and with which command line, then
// stays alive while a scenario needs a running copy.
//
// Marker: <marker folder>\<own file name>.txt, UTF-8, holding the command
// line. The marker folder is %QARN_MARKER_DIR%, else C:\qarn-markers.
// "--stay N" keeps the program running for N seconds (never forever, so a
// failed scenario leaves nothing behind for long).
#include <windows.h>

#include <cwchar>
#include <string>

#include "e2e/driver/Text.h"
#include "base/win/Unique.h"

namespace {

std::wstring EnvironmentValue(const wchar_t* name) {
  wchar_t buffer[1024];
  const DWORD length = GetEnvironmentVariableW(name, buffer, 1024);
  if (length == 0 || length >= 1024) return L"";
  return std::wstring(buffer, length);
}

std::wstring OwnFileName() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size())));
  return path.substr(path.find_last_of(L'\\') + 1);
}

void WriteMarker(const std::wstring& commandLine) {
  std::wstring folder = EnvironmentValue(L"QARN_MARKER_DIR");
  if (folder.empty()) folder = L"C:\\qarn-markers";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring path = folder + L"\\" + OwnFileName() + L".txt";
  // Written under another name and renamed once whole: a scenario that waits
  // for the marker to exist must never read it half written.
  const std::wstring partial = path + L".partial";
  {
    const UniqueFileHandle file(CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    const std::string bytes = ToUtf8(commandLine);
    DWORD written = 0;
    WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

int StaySeconds(const std::wstring& commandLine) {
  const std::wstring::size_type at = commandLine.find(L"--stay ");
  if (at == std::wstring::npos) return 0;
  return _wtoi(commandLine.c_str() + at + 7);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::wstring commandLine = GetCommandLineW();
  WriteMarker(commandLine);
  const int seconds = StaySeconds(commandLine);
  if (seconds > 0) Sleep(static_cast<DWORD>(seconds) * 1000);
  return 0;
}
