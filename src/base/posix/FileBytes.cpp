/*
 * Reads a whole regular file on POSIX systems through a descriptor that FileDescriptor closes on
 * every return path. The Windows-style path first becomes a UTF-8 path with slashes, and the size
 * limit is checked as each chunk arrives, since no size is trusted in advance.
 */
#include "base/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "base/Utf.h"

namespace {

// A negative descriptor from a failed open is held but never closed.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Description paths are written for Windows; here a backslash separates folders.
std::string NativePath(const std::wstring& path) {
  std::wstring native = path;
  std::replace(native.begin(), native.end(), L'\\', L'/');
  return WideToUtf8(native);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::wstring& path, std::size_t maxBytes) {
  // Without O_NONBLOCK a FIFO would wait for a writer that never comes.
  const FileDescriptor file(open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  // Anything that is not a regular file, such as a directory, FIFO or device, is refused before
  // any read.
  if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t count = read(file.get(), chunk, sizeof chunk);
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
    // Checked before appending, so the text never grows past maxBytes; a file of exactly maxBytes
    // still succeeds, and with maxBytes 0 only an empty file does.
    if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) return std::nullopt;
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
}
