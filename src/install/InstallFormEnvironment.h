#pragma once
// What the install window needs from outside: where the program lies, the
// system it works on and the installation run. The entry passes the real
// ones; tests pass their own.
#include <functional>
#include <memory>
#include <string>

#include "install/InstallSystem.h"

struct TPackageInfo;
class InstallRunWindow;

struct InstallFormEnvironment {
  std::wstring programPath;  // full path of the running program
  std::unique_ptr<InstallSystem> system;
  std::function<void(const TPackageInfo&, InstallRunWindow&)> runInstallation;
};

// The running program, the real system and the real installation run.
InstallFormEnvironment DefaultInstallFormEnvironment();
