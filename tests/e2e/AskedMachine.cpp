// The machine run-e2e.sh was asked for (QARN_E2E_ARCH, QARN_E2E_WINDOWS) is
// the one the scenarios meet: a 32-bit prefix mistaken for a 64-bit one, or
// a Windows version that did not take, would let them pass for the wrong
// reasons.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::string EnvironmentValue(const char* name) {
  char buffer[64];
  const DWORD length = GetEnvironmentVariableA(name, buffer, sizeof buffer);
  return length > 0 && length < sizeof buffer ? std::string(buffer, length) : "";
}

// The version the system really runs, which GetVersionEx may hide from a
// program whose manifest does not name it.
OSVERSIONINFOW RealVersion() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  if (HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
    if (auto get = reinterpret_cast<RtlGetVersionFunction>(
            reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))) {
      get(&version);
    }
  }
  return version;
}

class AskedMachine : public ::testing::Environment {
 public:
  void SetUp() override {
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    const OSVERSIONINFOW version = RealVersion();
    std::printf("machine: Windows %lu.%lu build %lu, %s\n", version.dwMajorVersion, version.dwMinorVersion,
                version.dwBuildNumber, wow64 ? "64-bit (this 32-bit program under WoW64)" : "32-bit");
    std::fflush(stdout);

    const std::string arch = EnvironmentValue("QARN_E2E_ARCH");
    if (!arch.empty()) {
      ASSERT_EQ(wow64 != FALSE, arch == "win64") << "asked for a " << arch << " machine";
    }
    static const std::map<std::string, std::pair<DWORD, DWORD>> kVersions{
        {"win7", {6, 1}}, {"win8", {6, 2}}, {"win81", {6, 3}}, {"win10", {10, 0}}};
    const std::string windows = EnvironmentValue("QARN_E2E_WINDOWS");
    const auto asked = kVersions.find(windows);
    if (asked != kVersions.end()) {
      ASSERT_EQ(std::make_pair(version.dwMajorVersion, version.dwMinorVersion), asked->second)
          << "asked for " << windows;
    }
  }
};

const auto* const kAskedMachine = ::testing::AddGlobalTestEnvironment(new AskedMachine);

}  // namespace
