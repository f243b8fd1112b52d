#include <cstdio>

#include "base/win/Unique.h"
#include "install/InstallLog.h"

bool WriteLogFile(const std::wstring& path, const std::vector<std::wstring>& lines) {
  const std::string content = LogFileContent(lines);
  UniqueStdioFile file(_wfopen(path.c_str(), L"wb"));
  if (!file) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size();
  // A full disk often shows only when the buffer is flushed or the file closed.
  return std::fclose(file.release()) == 0 && written;
}
