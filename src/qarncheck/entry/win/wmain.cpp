#include <windows.h>

#include <string>
#include <vector>

#include "base/Utf.h"
#include "qarncheck/QarnCheck.h"
#include "qarncheck/win/LiveMachine.h"

namespace {

// UTF-8 bytes as they are into files and pipes; a console gets the same
// text through the wide console API, which shows it whatever its code page.
void WriteUtf8(DWORD standardHandle, const std::string& utf8) {
  const HANDLE handle = GetStdHandle(standardHandle);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || utf8.empty()) return;
  DWORD mode = 0;
  if (GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode)) {
    const std::wstring text = Utf8ToWide(utf8);
    DWORD written = 0;
    WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  for (std::size_t done = 0; done < utf8.size();) {
    DWORD written = 0;
    if (!WriteFile(handle, utf8.data() + done, static_cast<DWORD>(utf8.size() - done), &written,
                   nullptr) ||
        written == 0) {
      return;
    }
    done += written;
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::wstring> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  QarnCheckOutput output;
  const int exitCode = RunQarnCheck(arguments, output, LiveMachine());
  WriteUtf8(STD_OUTPUT_HANDLE, output.out);
  WriteUtf8(STD_ERROR_HANDLE, output.err);
  return exitCode;
}
