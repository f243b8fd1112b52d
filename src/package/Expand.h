#pragma once
// Placeholder expansion of description templates against a window's members.
#include <string>

struct TPackageInfo;

// The window members the expansion reads, as they are at the moment of the call.
struct ExpansionContext {
  std::wstring appPath;
  std::wstring cdDrive;
  std::wstring installDrive;
  const TPackageInfo* packageInfo = nullptr;
};

std::wstring ExpandPlaceholders(const std::wstring& templateText, const ExpansionContext& context);
