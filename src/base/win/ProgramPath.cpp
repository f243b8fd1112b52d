/*
 * Asks Windows for the program's path, doubling the buffer until the answer fits, then returns it
 * in plain form.
 */
#include "base/ProgramPath.h"

#include <windows.h>

#include <vector>

std::wstring ProgramFilePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the path was cut off.
    if (length < buffer.size()) return PlainProgramPath(std::wstring(buffer.data(), length));
    buffer.resize(buffer.size() * 2);  // cut off: try again with room to spare
  }
}
