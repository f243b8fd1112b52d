/*
 * Runs the qarncheck executable through CreateProcessW with the given arguments, each quoted and
 * joined into one command line. Its standard output and error go to two inheritable files in a
 * temporary folder. It waits up to a minute and returns the exit code with both captured texts. A
 * failed start returns the default result, and a timeout returns only a message in err.
 */
#include "qarncheck/Process.h"

#include <windows.h>

#include "support/TempFolder.h"
#include "base/Utf.h"
#include "base/win/Unique.h"

namespace {

// The build folder is a Unix path; Wine shows the Unix root as drive Z:.
std::wstring WindowsPath(const std::string& path) {
  std::wstring wide = Utf8ToWide(path);
  // For example, "/build/qarncheck" becomes "Z:/build/qarncheck" here and "Z:\build\qarncheck"
  // after the loop below.
  if (!wide.empty() && wide[0] == L'/') wide = L"Z:" + wide;
  for (auto& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return wide;
}

// One argument quoted so that the C runtime's parser gives it back unchanged.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character: before a quote they are doubled and one
    // more escapes the quote, so a\"b becomes a\\\"b; before any other character they pass
    // unchanged.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

HANDLE CreateCaptureFile(const std::wstring& path) {
  // Inheritable handles are needed because CreateProcessW is called with handle inheritance on,
  // which hands these files to the child as its output and error.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProcessResult RunQarnCheckProcess(const std::vector<std::wstring>& arguments) {
  const TempFolder capture;
  ProcessResult result;
  const std::wstring program = WindowsPath(QARNCHECK_EXE);
  std::wstring commandLine = Quoted(program);
  for (const auto& argument : arguments) commandLine += L" " + Quoted(argument);
  {
    const UniqueFileHandle out(CreateCaptureFile(capture.PathOf(L"out")));
    const UniqueFileHandle err(CreateCaptureFile(capture.PathOf(L"err")));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out.get();
    startup.hStdError = err.get();
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command-line buffer, so it gets a writable pointer into
    // commandLine rather than c_str().
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process)) {
      return result;
    }
    const UniqueHandle processHandle(process.hProcess);
    const UniqueHandle threadHandle(process.hThread);
    // qarncheck reads one small description; a minute means it hangs.
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
      // A timed-out run keeps the default exit code and reports the timeout in err instead of any
      // captured text.
      TerminateProcess(process.hProcess, 99);
      result.err = "qarncheck did not end within 60 s";
      return result;
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    result.exitCode = static_cast<int>(exitCode);
  }
  result.out = capture.Read(L"out");
  result.err = capture.Read(L"err");
  return result;
}
