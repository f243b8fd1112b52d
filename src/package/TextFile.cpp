#include "package/TextFile.h"

#include <optional>

#include "base/FileBytes.h"
#include "package/TextDecode.h"

namespace {

// A package description is a few kilobytes; anything near this size is not
// one, and reading it whole would only risk running out of memory.
constexpr std::size_t kMaxTextFileBytes = 4 * 1024 * 1024;

}  // namespace

std::wstring ReadTextFile(const std::wstring& path) {
  try {
    const std::optional<std::string> bytes = ReadFileBytes(path, kMaxTextFileBytes);
    if (!bytes) return std::wstring();
    return JoinLines(DecodeText(*bytes));
  } catch (const std::exception&) {
    return std::wstring();
  }
}
