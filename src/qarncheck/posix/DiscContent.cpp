/*
 * Walks the publisher's folder into the lists of folders and files the image will hold, with an
 * error finding for each entry the image cannot carry. Walker recurses in byte order of names,
 * sets aside a root setup.exe and notes a root autorun.inf. CollectDiscContent then adds the given
 * setup program, makes an autorun.inf when the folder has none, and sorts all files by path.
 */
#include "qarncheck/posix/DiscContent.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/Utf.h"
#include "qarncheck/JolietNames.h"
#include "sysops/DeleteGuard.h"

namespace fs = std::filesystem;

namespace {

constexpr char kAutorunName[] = "autorun.inf";

// Sizes are compared first, so differing files usually need no read; any size error counts as
// different.
bool SameBytes(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::file_size(a, error) != fs::file_size(b, error) || error) return false;
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// Windows names files without regard to case: SETUP.EXE is setup.exe.
bool IsRootName(const std::string& relative, const char* name) {
  return SamePath(Utf8ToWide(relative), Utf8ToWide(name));
}

class Walker {
 public:
  Walker(const fs::path& folder, DiscContent& content) : folder_(folder), content_(content) {}

  void Walk(const fs::path& dir, const std::string& prefix) {
    std::vector<std::pair<std::string, fs::directory_entry>> children;
    std::error_code error;
    // Listing stops at the first error; entries read before it are still walked.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
      children.emplace_back(it->path().filename().string(), *it);
    }
    if (error) Find("unreadable", prefix.empty() ? "." : prefix, "cannot be read: " + error.message());
    // Byte order of the UTF-8 names: the same on every machine, whatever its locale.
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Children are visited in sorted order, so the folders list follows the same order at every
    // depth.
    for (const auto& [name, entry] : children) {
      const std::string relative = prefix + name;
      // A name that is not UTF-8 is left out entirely, as neither a folder nor a file.
      if (!IsValidUtf8(name)) {
        Find("joliet-name", relative, "the name is not UTF-8, so no Joliet name can be made of it");
        continue;
      }
      // A Joliet problem is reported, but the entry is still walked and listed.
      const std::wstring problem = JolietProblem(Utf8ToWide(relative));
      if (!problem.empty()) Find("joliet-name", relative, WideToUtf8(problem));
      std::error_code typeError;
      // fs::status follows links, so a link to a file counts as that file; a broken link falls to
      // the last branch.
      const fs::file_status status = fs::status(entry.path(), typeError);
      if (fs::is_directory(status)) {
        content_.folders.push_back(relative);
        Walk(entry.path(), relative + "/");
      } else if (fs::is_regular_file(status)) {
        // A root setup.exe in any letter case is left out of the list; the given program takes its
        // place and is compared with it later.
        if (prefix.empty() && IsRootName(relative, kSetupName)) {
          folderSetup_ = entry.path();
          continue;
        }
        if (prefix.empty() && IsRootName(relative, kAutorunName)) content_.ownAutorun = true;
        const std::uintmax_t size = fs::file_size(entry.path(), typeError);
        // An unreadable size is recorded as 0.
        content_.files.push_back({relative, entry.path(), "", typeError ? 0 : size});
      } else {
        Find("not-a-file", relative, "is neither a file nor a folder (a broken link, a device or a pipe)");
      }
    }
  }

  const fs::path& FolderSetup() const { return folderSetup_; }

 private:
  void Find(const char* code, const std::string& relative, const std::string& message) {
    // The message starts with the relative path; the last field is the full path on this machine.
    content_.findings.push_back({code, "error", L"", Utf8ToWide(relative) + L": " + Utf8ToWide(message),
                                 Utf8ToWide((folder_ / relative).string())});
  }

  const fs::path& folder_;
  DiscContent& content_;
  fs::path folderSetup_;
};

}  // namespace

std::string AutorunText(const std::wstring& title) {
  std::wstring text = L"[autorun]\r\nopen=setup.exe\r\nicon=setup.exe,0\r\n";
  // The label line is written only when there is a title.
  if (!title.empty()) text += L"label=" + title + L"\r\n";
  // A little-endian byte-order mark. Each UTF-16 unit below is written low byte first.
  std::string bytes = "\xFF\xFE";
  const auto unit = [&](unsigned long value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
  };
  for (const wchar_t c : text) {
    const auto code = static_cast<unsigned long>(c);
    // A code point above 0xFFFF becomes a surrogate pair: U+1F600 leaves 0xF600 after subtracting
    // 0x10000, which gives 0xD83D and 0xDE00.
    if (code > 0xFFFF) {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      unit(code);
    }
  }
  return bytes;
}

DiscContent CollectDiscContent(const fs::path& folder, const fs::path& program, const std::wstring& title) {
  DiscContent content;
  Walker walker(folder, content);
  walker.Walk(folder, "");
  // Only a setup.exe found at the folder's root is compared, byte for byte.
  if (!walker.FolderSetup().empty() && !SameBytes(walker.FolderSetup(), program)) {
    content.findings.push_back(
        {"stale-setup", "error", L"",
         Utf8ToWide(walker.FolderSetup().string()) + L" differs from the setup.exe the disc gets (" +
             Utf8ToWide(program.string()) + L"): the folder holds another version; remove it or copy that one over it",
         Utf8ToWide(walker.FolderSetup().string())});
  }
  std::error_code error;
  const std::uintmax_t programSize = fs::file_size(program, error);
  // An unreadable program is listed with size 0.
  content.files.push_back({kSetupName, program, "", error ? 0 : programSize});
  if (!content.ownAutorun) {
    const std::string autorun = AutorunText(title);
    // An empty source path: the image takes this entry's bytes from the text itself.
    content.files.push_back({kAutorunName, {}, autorun, autorun.size()});
  }
  // One order for the whole image: by path, as the folders were walked.
  std::sort(content.files.begin(), content.files.end(),
            [](const ImageFile& a, const ImageFile& b) { return a.path < b.path; });
  return content;
}
