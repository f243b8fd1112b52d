#pragma once
// A program the scenarios start. A scenario that fails half-way must not
// leave it running into the next one, so the destructor ends it.
#include <windows.h>

#include <string>

#include "base/win/Unique.h"

class Process {
 public:
  // Starts `program` with `arguments` (appended after the quoted program
  // path) in `folder`. Check Started() afterwards.
  Process(const std::wstring& program, const std::wstring& arguments,
          const std::wstring& folder);
  Process(Process&& other) noexcept;
  Process& operator=(Process&&) = delete;
  Process(const Process&) = delete;
  ~Process();

  bool Started() const { return static_cast<bool>(process_); }
  DWORD Id() const { return id_; }
  // The program's first thread, which makes a wizard's windows.
  DWORD ThreadId() const { return threadId_; }
  bool Running() const;
  // True when the program ended within the time; its exit code then.
  bool WaitForExit(DWORD milliseconds) const;
  DWORD ExitCode() const;
  void Kill();

 private:
  UniqueHandle process_;
  DWORD id_ = 0;
  DWORD threadId_ = 0;
};
