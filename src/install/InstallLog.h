#pragma once
// The installation log: its lines as the run collects them, their texts, the
// file name and the bytes of the log file, and the warnings shown about it.
#include <windows.h>

#include <string>
#include <vector>

// The lines of one installation run, in the order things happened. It also
// remembers whether any line reports something that went wrong, so the user
// can be told before the finish page.
class InstallLog {
 public:
  void Add(std::wstring line) { lines_.push_back(std::move(line)); }
  void AddFailure(std::wstring line) {
    lines_.push_back(std::move(line));
    hasFailures_ = true;
  }
  const std::vector<std::wstring>& Lines() const { return lines_; }
  bool Empty() const { return lines_.empty(); }
  bool HasFailures() const { return hasFailures_; }

 private:
  std::vector<std::wstring> lines_;
  bool hasFailures_ = false;
};

// A copy_files entry whose source or destination is empty, or whose source
// file is missing.
std::wstring MissingFileLine(const std::wstring& source, const std::wstring& destination);
std::wstring FileCopyLine(const std::wstring& source, const std::wstring& destination, bool copied);
// Only failed folder copies are logged; destination carries its trailing backslash.
std::wstring FolderCopyFailedLine(const std::wstring& source, const std::wstring& destination,
                                  const std::wstring& failureText);
// A copy_folders entry whose source folder is missing: a failed folder copy
// whose reason says so.
std::wstring MissingFolderLine(const std::wstring& source, const std::wstring& destination);
// A del_folders path the delete guard would not touch. The guard's reason
// names the path already; the path alone stands in when it gave none.
std::wstring DeletionRefusedLine(const std::wstring& path, const std::wstring& reason);
// The line that ends a run cut short: the step it stopped at and the error's
// own message, or the file operations' last failure text when the error
// carries none.
std::wstring InstallErrorLine(int step, const std::wstring& errorMessage,
                              const std::wstring& lastFileOpError);

// "yyyyMMddhhnnss.log" of a local time, hours on the 24-hour clock.
std::wstring LogFileName(const SYSTEMTIME& localTime);
// UTF-8 with a byte-order mark, every line ended by CR LF, so Notepad shows
// the Chinese texts correctly.
std::string LogFileContent(const std::vector<std::wstring>& lines);
// Writes the lines to the file, replacing it; false when that failed.
bool WriteLogFile(const std::wstring& path, const std::vector<std::wstring>& lines);

// Shown after a run that logged a failed copy or stopped on an error.
std::wstring InstallErrorsWarning(const std::wstring& logPath);
// Shown when the log could not be written; `where` is the file or folder tried.
std::wstring LogNotWrittenWarning(const std::wstring& where, bool runHadErrors);
