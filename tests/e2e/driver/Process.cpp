/*
 * Starts a program with CreateProcessW and owns its process handle until the object ends. A failed
 * start leaves the handle empty, so Started() is false and both IDs stay 0. The destructor kills a
 * program that is still running. A move takes the handle and IDs and zeroes the source, whose
 * destructor then does nothing.
 */
#include "e2e/driver/Process.h"

Process::Process(const std::wstring& program, const std::wstring& arguments,
                 const std::wstring& folder) {
  // The program path is quoted so that a path with spaces stays one argument. CreateProcessW may
  // write into the command-line buffer, which is why a writable std::wstring is passed through
  // &commandLine[0].
  std::wstring commandLine = L"\"" + program + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    return;
  }
  // The thread handle is wrapped only so that it is closed when the constructor returns; only the
  // thread ID is kept.
  const UniqueHandle thread(info.hThread);
  process_.reset(info.hProcess);
  id_ = info.dwProcessId;
  threadId_ = info.dwThreadId;
}

Process::Process(Process&& other) noexcept
    : process_(std::move(other.process_)), id_(other.id_), threadId_(other.threadId_) {
  other.id_ = 0;
  other.threadId_ = 0;
}

Process::~Process() {
  if (!process_) return;
  Kill();
}

bool Process::Running() const {
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

bool Process::WaitForExit(DWORD milliseconds) const {
  return process_ && WaitForSingleObject(process_.get(), milliseconds) == WAIT_OBJECT_0;
}

DWORD Process::ExitCode() const {
  // STILL_ACTIVE comes back both while the program runs and when it never started.
  DWORD code = STILL_ACTIVE;
  if (process_) GetExitCodeProcess(process_.get(), &code);
  return code;
}

void Process::Kill() {
  if (Running()) {
    TerminateProcess(process_.get(), 1);
    // Waits up to 5 seconds so that the process has ended by the time Kill returns.
    WaitForSingleObject(process_.get(), 5000);
  }
}
