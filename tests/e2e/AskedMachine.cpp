// The machine run-e2e.sh was asked for (QARN_E2E_ARCH, QARN_E2E_WINDOWS) is
// the one the scenarios meet: a 32-bit prefix mistaken for a 64-bit one, or
// a Windows version that did not take, would let them pass for the wrong
// reasons.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "e2e/Machine.h"

namespace {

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

    const std::wstring arch = e2e::EnvironmentValue(L"QARN_E2E_ARCH");
    if (!arch.empty()) {
      ASSERT_EQ(wow64 != FALSE, arch == L"win64")
          << (arch == L"win64" ? "a 64-bit machine was asked for" : "a 32-bit machine was asked for");
    }
    static const std::map<std::wstring, std::pair<DWORD, DWORD>> kVersions{
        {L"win7", {6, 1}}, {L"win8", {6, 2}}, {L"win81", {6, 3}}, {L"win10", {10, 0}}};
    const auto asked = kVersions.find(e2e::EnvironmentValue(L"QARN_E2E_WINDOWS"));
    if (asked != kVersions.end()) {
      ASSERT_EQ(std::make_pair(version.dwMajorVersion, version.dwMinorVersion), asked->second)
          << "the Windows version asked for did not take";
    }
  }
};

const auto* const kAskedMachine = ::testing::AddGlobalTestEnvironment(new AskedMachine);

}  // namespace
