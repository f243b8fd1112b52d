// Timing driver for tools/bench.sh. It runs inside the bench prefix under
// Wine and uses setup.exe through the end-to-end driver, as a person would,
// then prints one line "RESULT key=value ..." that the script reads.
//
//   bench_driver install SETUP DRIVE_ROOT      welcome -> select -> next; times
//                                              the click on next to the finish page
//   bench_driver remove SETUP FOLDER           uninstall wizard; times the click on
//                                              remove to its finish page
//   bench_driver install-nsis INSTALLER FOLDER NSIS Modern UI wizard to FOLDER:
//                                              welcome -> directory -> install; times
//                                              the click on install to the finish page
//   bench_driver run PROGRAM [ARGS...]         times one program to its end, output to
//                                              NUL, with its peak memory
//   bench_driver startup COUNT SETUP KEY=KIND:PROGRAM...
//                                              starts setup.exe and each other program
//                                              in turn and times process start to
//                                              painted window; KIND is "window" (any
//                                              main window) or "nsis" (an NSIS
//                                              installer's welcome page)
//   bench_driver install-calls DISC DEST       the Windows calls that copy the bench
//                                              package, made by a bare program
//   bench_driver remove-calls DEST             the shell deletions of its removal, alone
//
// Peak working set and peak private bytes come from GetProcessMemoryInfo on
// the measured process, read while it is still alive.
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"
#include "base/win/Unique.h"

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
  if (GetProcessMemoryInfo(process.get(), &counters, sizeof counters)) {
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

// What the wizard shows now, for a failure line that says where it stopped.
std::string Sighting(Wizard& wizard) {
  if (!wizard.Program().Running()) {
    return "setup.exe ended with code " + std::to_string(wizard.Program().ExitCode());
  }
  HWND window = wizard.Window();
  if (!window) return "no window of setup.exe on screen";
  std::string seen = "window \"" + ToUtf8(wizard.Caption()) + "\", pages shown:";
  for (int page : {IDC_WELCOMTS, IDC_SELECTTS, IDC_FINISHTS, IDC_FIRSTTS, IDC_SECONDTS}) {
    if (wizard.Shown(page)) seen += " " + std::to_string(page);
  }
  if (wizard.Shown(IDC_CDPATHCMB)) {
    seen += ", drives:";
    for (const std::wstring& item : ComboItems(wizard.Control(IDC_CDPATHCMB))) {
      seen += " [" + ToUtf8(item) + "]";
    }
  }
  return seen + ", " + Describe(wizard.WaitForBox(0));
}

int FailWith(const std::string& what, Wizard& wizard) {
  return Fail(what + " (" + Sighting(wizard) + ")");
}

void PrintResult(const char* key, double ms, const Memory& memory) {
  std::printf("RESULT %s_ms=%.1f peak_ws_kb=%lu peak_private_kb=%lu\n", key, ms,
              static_cast<unsigned long>(memory.peakWorkingSet / 1024),
              static_cast<unsigned long>(memory.peakPrivate / 1024));
  std::fflush(stdout);
}

// Each look at another process's windows is a round trip to the
// wineserver, which the measured run needs just as much. So the driver only
// asks whether the page (found before the click) is visible: every 10 ms in
// the first second, then every 50 ms (a long run loses at most that much);
// message boxes, which take a walk over all windows, twice a second. A box
// during a timed run means the run did not do what the bench asked.
bool WaitForPageWithoutBoxes(Wizard& wizard, HWND page, double timeoutMs) {
  const double started = NowMs();
  double nextBoxLook = started + 500;
  for (;;) {
    if (IsShown(page)) return true;
    const double now = NowMs();
    if (now >= nextBoxLook) {
      if (!wizard.Boxes().empty()) return false;
      nextBoxLook = now + 500;
    }
    if (now - started >= timeoutMs) return false;
    Sleep(now - started < 1000 ? 10 : 50);
  }
}

// From the click at `clicked` until `page` is on screen; then the memory
// peaks, and out through the page's `finishButton`.
int FinishTimedRun(Wizard& wizard, double clicked, HWND page, int finishButton,
                   const char* key) {
  const bool finished = page && WaitForPageWithoutBoxes(wizard, page, 1800000);
  const double elapsed = NowMs() - clicked;
  if (!finished) return FailWith(std::string("the finish page after ") + key, wizard);
  const Memory memory = PeakMemory(wizard.Program().Id());
  wizard.ClickOn(finishButton);
  if (!wizard.WaitForExit(30000)) return Fail("setup.exe to end after finish");
  PrintResult(key, elapsed, memory);
  return 0;
}

int Install(const std::wstring& setup, const std::wstring& driveRoot) {
  Wizard wizard(setup);
  if (!wizard.Started()) return Fail("setup.exe did not start");
  if (!StartInstall(wizard, driveRoot)) return FailWith("welcome or select page", wizard);
  const double clicked = NowMs();  // StartInstall's last act is the click on next
  return FinishTimedRun(wizard, clicked, wizard.Control(IDC_FINISHTS), IDC_FINISHBTN, "install");
}

int Remove(const std::wstring& setup, const std::wstring& folder) {
  Wizard wizard(setup, L"remove " + folder);
  if (!wizard.Started()) return Fail("setup.exe did not start");
  if (!wizard.WaitForPage(IDC_FIRSTTS, 30000)) return FailWith("the uninstall page", wizard);
  HWND finishPage = wizard.Control(IDC_SECONDTS);
  const double clicked = NowMs();
  wizard.ClickOn(IDC_BTNREMOVE);
  return FinishTimedRun(wizard, clicked, finishPage, IDC_UNINSTALL_FINISHBTN, "remove");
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
  UniqueFileHandle nul(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING,
                               0, nullptr));
  if (!nul) return Fail("no NUL device");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nul.get();
  startup.hStdOutput = nul.get();
  startup.hStdError = nul.get();
  PROCESS_INFORMATION info{};
  const double started = NowMs();
  if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &info)) {
    return Fail("could not start " + ToUtf8(commandLine));
  }
  UniqueHandle process(info.hProcess);
  UniqueHandle thread(info.hThread);
  // The peaks are read while the program lives (an ended process has no
  // counters to ask under Wine); every 50 ms costs the run next to nothing.
  Memory memory;
  while (WaitForSingleObject(process.get(), 50) == WAIT_TIMEOUT) {
    const Memory now = PeakMemory(info.dwProcessId);
    if (now.peakWorkingSet) memory = now;
  }
  const double elapsed = NowMs() - started;
  DWORD exitCode = 0;
  GetExitCodeProcess(process.get(), &exitCode);
  std::printf("RESULT run_ms=%.1f exit=%lu peak_ws_kb=%lu peak_private_kb=%lu\n", elapsed,
              static_cast<unsigned long>(exitCode),
              static_cast<unsigned long>(memory.peakWorkingSet / 1024),
              static_cast<unsigned long>(memory.peakPrivate / 1024));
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
  std::string failure;
};

struct ThreadWindowSearch {
  HWND found = nullptr;
};

BOOL CALLBACK TakeShownMainWindow(HWND window, LPARAM context) {
  if (!IsWindowVisible(window) || ClassName(window) == L"#32770") return TRUE;
  reinterpret_cast<ThreadWindowSearch*>(context)->found = window;
  return FALSE;
}

// The shown top-level window of the program's first thread (message boxes
// aside). Asked only of that thread's windows: enumerating every top-level
// window of the session at each poll made the observer send the window
// server about as many requests as the program it times, and the longer
// the start, the more it was slowed.
HWND ShownMainWindow(DWORD threadId) {
  ThreadWindowSearch search;
  EnumThreadWindows(threadId, TakeShownMainWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// NSIS Modern UI: the outer window and every page are dialogs; the welcome
// and finish pages show their bitmap as control 1200, the directory page
// its path as 1019, and the outer dialog's next button (ID 1) says what
// comes. Its windows need not belong to the first thread, so every
// top-level window of the process is asked, until one is found.
constexpr int kNsisBitmap = 1200;
constexpr int kNsisDirectory = 1019;
constexpr int kNsisNext = 1;
constexpr int kNsisCancel = 2;
constexpr wchar_t kNsisFinishText[] = L"&Finish";  // as bench/make-peers.py builds it

HWND NsisWindowShowing(DWORD processId, int controlId) {
  for (HWND window : TopLevelWindows(processId)) {
    if (IsShown(FindControl(window, controlId))) return window;
  }
  return nullptr;
}

enum class StartKind { Wizard, Window, Nsis };

// Process start to the first window (for the wizard: its welcome page; for
// NSIS: its welcome page's bitmap) on screen with nothing left to paint.
// What was found is kept: windows do not change while the start is timed.
StartSample TimeStart(const std::wstring& program, StartKind kind) {
  StartSample sample;
  const double started = NowMs();
  Wizard wizard(program);
  if (!wizard.Started()) {
    sample.failure = "did not start";
    return sample;
  }
  HWND window = nullptr;
  HWND welcome = nullptr;
  const bool painted = PollUntil(
      [&] {
        if (!window) {
          window = kind == StartKind::Nsis
                       ? NsisWindowShowing(wizard.Program().Id(), kNsisBitmap)
                       : ShownMainWindow(wizard.Program().ThreadId());
        }
        if (!window) return false;
        if (kind == StartKind::Wizard) {
          if (!welcome) welcome = FindControl(window, IDC_WELCOMTS);
          if (!IsShown(welcome)) return false;
        }
        return FullyPainted(window);
      },
      30000, 1);
  const double elapsed = NowMs() - started;
  if (!painted) {
    sample.failure = "not painted within 30 s: " + Sighting(wizard);
    return sample;
  }
  sample.ms = elapsed;
  sample.memory = PeakMemory(wizard.Program().Id());
  if (kind == StartKind::Wizard) {
    wizard.ClickOn(IDC_QUITBTN);
  } else if (kind == StartKind::Nsis) {
    Click(GetDlgItem(window, kNsisCancel));
  } else {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  wizard.WaitForExit(10000);  // the destructor ends a program that hangs
  return sample;
}

struct Yardstick {
  std::string key;
  StartKind kind;
  std::wstring program;
};

// KEY=KIND:PROGRAM, KIND "window" or "nsis".
bool ParseYardstick(const std::wstring& argument, Yardstick& yardstick) {
  const size_t equals = argument.find(L'=');
  const size_t colon = argument.find(L':', equals == std::wstring::npos ? 0 : equals);
  if (equals == std::wstring::npos || colon == std::wstring::npos) return false;
  const std::wstring kind = argument.substr(equals + 1, colon - equals - 1);
  if (kind == L"window") {
    yardstick.kind = StartKind::Window;
  } else if (kind == L"nsis") {
    yardstick.kind = StartKind::Nsis;
  } else {
    return false;
  }
  yardstick.key = ToUtf8(argument.substr(0, equals));
  yardstick.program = argument.substr(colon + 1);
  return !yardstick.key.empty() && !yardstick.program.empty();
}

// setup.exe and the yardsticks in turn, so that each yardstick's start
// lies between two of ours.
int Startup(int count, const std::wstring& setup, const std::vector<Yardstick>& yardsticks) {
  for (int i = 0; i < count; ++i) {
    const StartSample ours = TimeStart(setup, StartKind::Wizard);
    if (ours.ms < 0) return Fail("setup.exe welcome page " + ours.failure);
    PrintResult("start_setup", ours.ms, ours.memory);
    for (const Yardstick& yardstick : yardsticks) {
      const StartSample sample = TimeStart(yardstick.program, yardstick.kind);
      if (sample.ms < 0) return Fail(yardstick.key + " " + sample.failure);
      PrintResult(("start_" + yardstick.key).c_str(), sample.ms, sample.memory);
    }
  }
  return 0;
}

// An NSIS installer's wizard as a person goes through it, to `folder`
// (given as /D=, which the directory page then shows): next on the welcome
// page, install on the directory page; timed from that click to the
// finish page.
int InstallNsis(const std::wstring& installer, const std::wstring& folder) {
  const size_t slash = installer.find_last_of(L'\\');
  Process program(installer, L"/D=" + folder,
                  slash == std::wstring::npos ? L"" : installer.substr(0, slash + 1));
  if (!program.Started()) return Fail("the NSIS installer did not start");
  HWND window = nullptr;
  if (!WaitUntil([&] { return (window = NsisWindowShowing(program.Id(), kNsisBitmap)); },
                 30000)) {
    return Fail("the NSIS welcome page within 30 s");
  }
  Click(GetDlgItem(window, kNsisNext));
  if (!WaitUntil([&] { return IsShown(FindControl(window, kNsisDirectory)); }, 30000)) {
    return Fail("the NSIS directory page within 30 s");
  }
  HWND next = GetDlgItem(window, kNsisNext);
  const double clicked = NowMs();
  Click(next);
  // Looked at as often as our own finish page is (WaitForPageWithoutBoxes).
  bool finished = false;
  for (;;) {
    finished = WindowText(next) == kNsisFinishText && IsShown(FindControl(window, kNsisBitmap));
    const double waited = NowMs() - clicked;
    if (finished || waited >= 1800000 || !program.Running()) break;
    Sleep(waited < 1000 ? 10 : 50);
  }
  const double elapsed = NowMs() - clicked;
  if (!finished) return Fail("the NSIS finish page");
  const Memory memory = PeakMemory(program.Id());
  Click(next);
  if (!program.WaitForExit(30000)) return Fail("the NSIS installer to end after finish");
  PrintResult("install_nsis", elapsed, memory);
  return 0;
}

// setup.exe's requests to the shell, as its folder copy and tree delete
// make them (one path, two NULs, the same flags).
int ShellRequest(UINT function, const std::wstring& from, const std::wstring& to) {
  const std::wstring fromList = from + std::wstring(2, L'\0');
  const std::wstring toList = to + std::wstring(2, L'\0');
  SHFILEOPSTRUCTW request{};
  request.wFunc = function;
  request.pFrom = fromList.c_str();
  request.pTo = function == FO_COPY ? toList.c_str() : nullptr;
  request.fFlags = function == FO_COPY ? FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR
                                       : FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
  return SHFileOperationW(&request);
}

std::vector<std::wstring> FileNamesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  for (const std::wstring& name : EntriesIn(folder)) {
    if (FileExists(folder + L"\\" + name)) names.push_back(name);
  }
  return names;
}

// With the driver's own working set before and at its peak, to tell what
// the calls themselves cost in memory.
void PrintCalls(const char* key, double started, int failures, const Memory& before) {
  const double elapsed = NowMs() - started;
  const Memory after = PeakMemory(GetCurrentProcessId());
  std::printf("RESULT %s_ms=%.1f failures=%d ws_before_kb=%lu peak_ws_kb=%lu\n", key, elapsed,
              failures, static_cast<unsigned long>(before.peakWorkingSet / 1024),
              static_cast<unsigned long>(after.peakWorkingSet / 1024));
  std::fflush(stdout);
}

// The Windows calls that the bench package's installation makes to copy,
// made by a program that does nothing else: the description file and the
// large files one CopyFileW each, then the tree through the shell. What is
// left of setup.exe's time beyond this is the wizard's own.
int InstallCalls(const std::wstring& disc, const std::wstring& destination) {
  const Memory before = PeakMemory(GetCurrentProcessId());
  const double started = NowMs();
  int failures = 0;
  MakeFolders(destination);
  failures += !CopyFileW((disc + L"\\qarn.mdb").c_str(), (destination + L"\\qarn.mdb").c_str(),
                         FALSE);
  MakeFolders(destination + L"\\big");
  for (const std::wstring& name : FileNamesIn(disc + L"\\bench\\big")) {
    failures += !CopyFileW((disc + L"\\bench\\big\\" + name).c_str(),
                           (destination + L"\\big\\" + name).c_str(), FALSE);
  }
  failures += ShellRequest(FO_COPY, disc + L"\\bench\\tree", destination + L"\\") != 0;
  PrintCalls("install_calls", started, failures, before);
  return 0;
}

// The shell deletions of the bench package's removal, alone: each copied
// file, the copied tree, then the install folder.
int RemoveCalls(const std::wstring& destination) {
  const Memory before = PeakMemory(GetCurrentProcessId());
  const double started = NowMs();
  int failures = 0;
  failures += ShellRequest(FO_DELETE, destination + L"\\qarn.mdb", L"") != 0;
  for (const std::wstring& name : FileNamesIn(destination + L"\\big")) {
    failures += ShellRequest(FO_DELETE, destination + L"\\big\\" + name, L"") != 0;
  }
  failures += ShellRequest(FO_DELETE, destination + L"\\tree", L"") != 0;
  failures += ShellRequest(FO_DELETE, destination, L"") != 0;
  PrintCalls("remove_calls", started, failures, before);
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: bench_driver install SETUP DRIVE_ROOT | remove SETUP FOLDER |\n"
               "       install-nsis INSTALLER FOLDER | run PROGRAM [ARGS...] |\n"
               "       startup COUNT SETUP KEY=window|nsis:PROGRAM... |\n"
               "       install-calls DISC DESTINATION | remove-calls DESTINATION\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Usage();
  const std::wstring mode = argv[1];
  if (mode == L"install" && argc == 4) return Install(argv[2], argv[3]);
  if (mode == L"remove" && argc == 4) return Remove(argv[2], argv[3]);
  if (mode == L"run" && argc >= 3) return Run(std::vector<std::wstring>(argv + 2, argv + argc));
  if (mode == L"startup" && argc >= 4) {
    std::vector<Yardstick> yardsticks(static_cast<size_t>(argc - 4));
    for (int i = 4; i < argc; ++i) {
      if (!ParseYardstick(argv[i], yardsticks[static_cast<size_t>(i - 4)])) return Usage();
    }
    return Startup(_wtoi(argv[2]), argv[3], yardsticks);
  }
  if (mode == L"install-nsis" && argc == 4) return InstallNsis(argv[2], argv[3]);
  if (mode == L"install-calls" && argc == 4) return InstallCalls(argv[2], argv[3]);
  if (mode == L"remove-calls" && argc == 3) return RemoveCalls(argv[2]);
  return Usage();
}
