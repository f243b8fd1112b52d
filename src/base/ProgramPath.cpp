#include "base/ProgramPath.h"

#include <string_view>

std::wstring PlainProgramPath(const std::wstring& reportedPath) {
  // Started from a share, the program must name its folder as \\server\share\...
  // or it finds neither its description nor its version.
  constexpr std::wstring_view kWineUnc = L"UNC\\";
  constexpr std::wstring_view kLongUnc = L"\\\\?\\UNC\\";
  constexpr std::wstring_view kLong = L"\\\\?\\";
  const auto startsWith = [&](std::wstring_view prefix) {
    return reportedPath.compare(0, prefix.size(), prefix) == 0;
  };
  if (startsWith(kWineUnc)) return L"\\\\" + reportedPath.substr(kWineUnc.size());
  if (startsWith(kLongUnc)) return L"\\\\" + reportedPath.substr(kLongUnc.size());
  const bool longDrivePath = startsWith(kLong) && reportedPath.size() > kLong.size() + 1 &&
                             reportedPath[kLong.size() + 1] == L':';
  if (longDrivePath) return reportedPath.substr(kLong.size());
  return reportedPath;
}
