/*
 * Maps Windows paths on the disc drive to files inside a folder of this machine, and answers
 * existence, size and listing questions through that mapping. Locate is the single gate: every
 * other query gives false, 0 or an empty list for a path it cannot map, and file-system errors end
 * up in those same answers.
 */
#include "qarncheck/DiscFiles.h"

#include <system_error>
#include <vector>


#include "base/Utf.h"
#include "sysops/DeleteGuard.h"

namespace fs = std::filesystem;

fs::path MachinePath(const std::wstring& text) { return fs::u8path(WideToUtf8(text)); }

std::wstring MachinePathText(const fs::path& path) { return Utf8ToWide(path.u8string()); }

DiscFiles::DiscFiles(std::wstring discRoot, std::wstring folder, std::vector<PlacedFile> placed)
    : discRoot_(std::move(discRoot)), folder_(MachinePath(folder)), placed_(std::move(placed)) {}

std::optional<fs::path> DiscFiles::Locate(const std::wstring& windowsPath) const {
  // Only paths under the disc root map: with root "D:\" the path "D:\Books\a.txt" leaves the rest
  // "Books\a.txt".
  if (!IsPathWithin(windowsPath, discRoot_) || windowsPath.size() < discRoot_.size()) return std::nullopt;
  fs::path located = folder_;
  std::wstring rest = windowsPath.substr(discRoot_.size());
  // Placed files win over the folder, matched without case against the whole rest.
  for (const PlacedFile& placed : placed_) {
    if (SamePath(rest, placed.name)) return placed.file;
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    const std::size_t end = std::min(rest.find(L'\\', start), rest.size());
    const std::wstring piece = rest.substr(start, end - start);
    // A dot segment could lead out of the disc's folder.
    if (piece == L"..") return std::nullopt;
    // Empty and "." pieces are skipped, so "Books\\.\a.txt" still joins as Books then a.txt; an
    // empty rest gives the folder itself.
    if (!piece.empty() && piece != L".") located /= MachinePath(piece);
    start = end + 1;
  }
  return located;
}

bool DiscFiles::IsFile(const std::wstring& windowsPath) const {
  std::error_code error;
  const auto located = Locate(windowsPath);
  return located && fs::is_regular_file(*located, error);
}

bool DiscFiles::IsFolder(const std::wstring& windowsPath) const {
  std::error_code error;
  const auto located = Locate(windowsPath);
  return located && fs::is_directory(*located, error);
}

std::uintmax_t DiscFiles::Bytes(const std::wstring& windowsPath) const {
  const auto located = Locate(windowsPath);
  if (!located) return 0;
  std::error_code error;
  if (!fs::is_regular_file(*located, error)) return 0;
  const auto size = fs::file_size(*located, error);
  return error ? 0 : size;
}

std::vector<DiscFiles::File> DiscFiles::FilesBelow(const std::wstring& windowsPath) const {
  std::vector<File> files;
  const auto located = Locate(windowsPath);
  std::error_code error;
  if (!located || !fs::is_directory(*located, error)) return files;
  // The walk stops at the first iteration error; an entry whose type cannot be read is skipped,
  // and one whose size cannot be read counts 0 bytes.
  for (fs::recursive_directory_iterator it(*located, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::wstring relative = Utf8ToWide(fs::relative(it->path(), *located, typeError).generic_u8string());
    for (wchar_t& c : relative) {
      if (c == L'/') c = L'\\';
    }
    const std::uintmax_t bytes = it->file_size(typeError);
    files.push_back({relative, typeError ? 0 : bytes});
  }
  return files;
}
