// Timing driver for tools/bench.sh. It runs inside the bench prefix under
// Wine and uses setup.exe through the end-to-end driver, as a person would,
// then prints one line "RESULT key=value ..." that the script reads.
//
//   bench_driver install SETUP DRIVE_ROOT      welcome -> select -> next; times
//                                              the click on next to the finish page
//   bench_driver remove SETUP FOLDER           uninstall wizard; times the click on
//                                              remove to its finish page
//   bench_driver run PROGRAM [ARGS...]         times one console program to its end,
//                                              output to NUL
//   bench_driver startup COUNT SETUP MINIMAL   alternately starts both programs and
//                                              times process start to painted window
//
// Peak working set and peak private bytes come from GetProcessMemoryInfo on
// the measured process, read while it is still alive.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "gui/ControlIds.h"
#include "sysops/win/Unique.h"

namespace {

using e2e::StartInstall;

double NowMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

// The e2e driver polls every 50 ms, too coarse for a start-up of a few
// hundred milliseconds; the bench polls every millisecond or two.
template <typename Condition>
bool PollUntil(Condition condition, double timeoutMs, DWORD pauseMs = 2) {
  const double end = NowMs() + timeoutMs;
  for (;;) {
    if (condition()) return true;
    if (NowMs() >= end) return false;
    Sleep(pauseMs);
  }
}

struct Memory {
  SIZE_T peakWorkingSet = 0;
  SIZE_T peakPrivate = 0;
};

Memory PeakMemory(DWORD processId) {
  Memory memory;
  UniqueHandle process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  if (!process) return memory;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(process.Get(), &counters, sizeof counters)) {
    memory.peakWorkingSet = counters.PeakWorkingSetSize;
    memory.peakPrivate = counters.PeakPagefileUsage;
  }
  return memory;
}

int Fail(const std::string& what) {
  std::printf("RESULT failed=\"%s\"\n", what.c_str());
  std::fflush(stdout);
  return 1;
}

int FailWith(const std::string& what, Wizard& wizard) {
  return Fail(what + " (" + Describe(wizard.WaitForBox(0)) + ")");
}

void PrintResult(const char* key, double ms, const Memory& memory) {
  std::printf("RESULT %s_ms=%.1f peak_ws_kb=%lu peak_private_kb=%lu\n", key, ms,
              static_cast<unsigned long>(memory.peakWorkingSet / 1024),
              static_cast<unsigned long>(memory.peakPrivate / 1024));
  std::fflush(stdout);
}

// A box during a timed run means the run did not do what the bench asked.
template <typename Done>
bool WaitWithoutBoxes(Wizard& wizard, Done done, double timeoutMs) {
  bool boxSeen = false;
  const bool finished = PollUntil(
      [&] {
        if (done()) return true;
        boxSeen = !wizard.Boxes().empty();
        return boxSeen;
      },
      timeoutMs, 10);
  return finished && !boxSeen;
}

int Install(const std::wstring& setup, const std::wstring& driveRoot) {
  Wizard wizard(setup);
  if (!wizard.Started()) return Fail("setup.exe did not start");
  if (!StartInstall(wizard, driveRoot)) return FailWith("welcome or select page", wizard);
  const double clicked = NowMs();  // StartInstall's last act is the click on next
  const bool finished = WaitWithoutBoxes(
      wizard, [&] { return wizard.WaitForPage(IDC_FINISHTS, 0); }, 1800000);
  const double elapsed = NowMs() - clicked;
  if (!finished) return FailWith("the finish page", wizard);
  const Memory memory = PeakMemory(wizard.Program().Id());
  wizard.ClickOn(IDC_FINISHBTN);
  if (!wizard.WaitForExit(30000)) return Fail("setup.exe to end after finish");
  PrintResult("install", elapsed, memory);
  return 0;
}

int Remove(const std::wstring& setup, const std::wstring& folder) {
  Wizard wizard(setup, L"remove " + folder);
  if (!wizard.Started()) return Fail("setup.exe did not start");
  if (!wizard.WaitForPage(IDC_FIRSTTS, 30000)) return FailWith("the uninstall page", wizard);
  const double clicked = NowMs();
  wizard.ClickOn(IDC_BTNREMOVE);
  const bool finished = WaitWithoutBoxes(
      wizard, [&] { return wizard.WaitForPage(IDC_SECONDTS, 0); }, 1800000);
  const double elapsed = NowMs() - clicked;
  if (!finished) return FailWith("the uninstall finish page", wizard);
  const Memory memory = PeakMemory(wizard.Program().Id());
  wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
  if (!wizard.WaitForExit(30000)) return Fail("setup.exe to end after finish");
  PrintResult("remove", elapsed, memory);
  return 0;
}

std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
    return argument;
  }
  return L"\"" + argument + L"\"";
}

int Run(const std::vector<std::wstring>& command) {
  std::wstring commandLine;
  for (const std::wstring& part : command) {
    if (!commandLine.empty()) commandLine += L' ';
    commandLine += Quoted(part);
  }
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  UniqueHandle nul(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING,
                               0, nullptr));
  if (!nul) return Fail("no NUL device");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nul.Get();
  startup.hStdOutput = nul.Get();
  startup.hStdError = nul.Get();
  PROCESS_INFORMATION info{};
  const double started = NowMs();
  if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &info)) {
    return Fail("could not start " + ToUtf8(commandLine));
  }
  UniqueHandle process(info.hProcess);
  UniqueHandle thread(info.hThread);
  WaitForSingleObject(process.Get(), INFINITE);
  const double elapsed = NowMs() - started;
  DWORD exitCode = 0;
  GetExitCodeProcess(process.Get(), &exitCode);
  std::printf("RESULT run_ms=%.1f exit=%lu\n", elapsed, static_cast<unsigned long>(exitCode));
  std::fflush(stdout);
  return 0;
}

BOOL CALLBACK FindUnpainted(HWND child, LPARAM context) {
  if (!IsWindowVisible(child) || !GetUpdateRect(child, nullptr, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(context) = true;
  return FALSE;
}

// True when the window and every visible window below it have nothing
// left to paint.
bool FullyPainted(HWND window) {
  if (!IsWindowVisible(window) || GetUpdateRect(window, nullptr, FALSE)) return false;
  bool pending = false;
  EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&pending));
  return !pending;
}

struct StartSample {
  double ms = -1;
  Memory memory;
};

// Process start to the first window (for the wizard: its welcome page)
// on screen with nothing left to paint.
StartSample TimeStart(const std::wstring& program, bool wizardWelcome) {
  StartSample sample;
  const double started = NowMs();
  Wizard wizard(program);
  if (!wizard.Started()) return sample;
  HWND window = nullptr;
  const bool painted = PollUntil(
      [&] {
        window = MainWindow(wizard.Program().Id());
        if (!window) return false;
        if (wizardWelcome && !IsShown(FindControl(window, IDC_WELCOMTS))) return false;
        return FullyPainted(window);
      },
      30000, 1);
  const double elapsed = NowMs() - started;
  if (!painted) return sample;
  sample.ms = elapsed;
  sample.memory = PeakMemory(wizard.Program().Id());
  if (wizardWelcome) {
    wizard.ClickOn(IDC_QUITBTN);
  } else {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  wizard.WaitForExit(10000);  // the destructor ends a program that hangs
  return sample;
}

int Startup(int count, const std::wstring& setup, const std::wstring& minimal) {
  for (int i = 0; i < count; ++i) {
    const StartSample ours = TimeStart(setup, true);
    if (ours.ms < 0) return Fail("setup.exe welcome page not painted");
    PrintResult("start_setup", ours.ms, ours.memory);
    const StartSample yardstick = TimeStart(minimal, false);
    if (yardstick.ms < 0) return Fail("minimal window not painted");
    PrintResult("start_minimal", yardstick.ms, yardstick.memory);
  }
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: bench_driver install SETUP DRIVE_ROOT | remove SETUP FOLDER |\n"
               "       run PROGRAM [ARGS...] | startup COUNT SETUP MINIMAL\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Usage();
  const std::wstring mode = argv[1];
  if (mode == L"install" && argc == 4) return Install(argv[2], argv[3]);
  if (mode == L"remove" && argc == 4) return Remove(argv[2], argv[3]);
  if (mode == L"run" && argc >= 3) return Run(std::vector<std::wstring>(argv + 2, argv + argc));
  if (mode == L"startup" && argc == 5) return Startup(_wtoi(argv[2]), argv[3], argv[4]);
  return Usage();
}
