/*
 * Implements the removal-test helpers. It makes tokens that set each test's names apart and parses
 * JSON descriptions into package records. It offers file and folder checks built on file
 * attributes, a recording window whose expansion can be made to fail for chosen texts, and a scope
 * guard for the current folder.
 */
#include "support/RemovalTestSupport.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <filesystem>
#include <memory>

#include "package/Description.h"
#include "package/Expand.h"
#include "sysops/Qarnfileop.h"
#include "base/win/Unique.h"

namespace fs = std::filesystem;

namespace removal_test {

std::wstring UniqueToken() {
  static int counter = 0;
  // The process id and a counter keep tokens apart across tests and processes, for example
  // Qr4120x3.
  return L"Qr" + std::to_wstring(GetCurrentProcessId()) + L"x" + std::to_wstring(++counter);
}

std::wstring WithToken(std::wstring text, const std::wstring& token) {
  const std::wstring mark = L"{T}";
  for (size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at)) {
    text.replace(at, mark.size(), token);
    // Searching resumes after the inserted token, so a token holding "{T}" is not replaced again;
    // "a{T}b{T}" with token X gives "aXbX".
    at += token.size();
  }
  return text;
}

TPackageInfo Describe(const std::wstring& json) {
  TPackageInfo info;
  EXPECT_TRUE(ParseJson(info, json)) << "not a description";
  return info;
}

std::wstring DesktopFolder() {
  const std::wstring folder = GetSpecialFolderPath(nullptr, CSIDL_DESKTOPDIRECTORY);
  EXPECT_FALSE(folder.empty());
  return folder;
}

std::wstring ProgramsFolder() {
  const std::wstring folder = GetSpecialFolderPath(nullptr, CSIDL_PROGRAMS);
  EXPECT_FALSE(folder.empty());
  return folder;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void MakeFolder(const std::wstring& path) {
  std::error_code error;
  fs::create_directories(fs::path(path), error);
  // The error from create_directories is ignored; the assertion checks that the folder is there,
  // which also accepts one that already existed.
  ASSERT_TRUE(IsFolder(path)) << "cannot make " << fs::path(path).string();
}

void MakeFile(const std::wstring& path, const std::string& content) {
  MakeFolder(fs::path(path).parent_path().wstring());
  const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file) << "cannot write " << fs::path(path).string();
  DWORD written = 0;
  // The number of bytes written is not checked.
  WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
}

void RemoveIfPresent(const std::wstring& path) {
  std::error_code error;
  fs::remove_all(fs::path(path), error);
}

std::set<std::wstring> TreeWithToken(const std::wstring& folder, const std::wstring& token) {
  std::set<std::wstring> tree;
  std::error_code error;
  const auto options = fs::directory_options::skip_permission_denied;
  // Iteration stops at the first error, returning what was gathered so far.
  for (fs::recursive_directory_iterator it(fs::path(folder), options, error), end;
       !error && it != end; it.increment(error)) {
    std::wstring relative = it->path().lexically_relative(fs::path(folder)).wstring();
    const bool isFolder = it->is_directory();
    if (relative.find(token) == std::wstring::npos) {
      // Folders whose relative path lacks the token are not entered, so only token-named trees are
      // walked below the top level.
      if (isFolder) it.disable_recursion_pending();
      continue;
    }
    // A folder Qr12x1\bin is stored as "Qr12x1\bin\", a file without the backslash.
    tree.insert(isFolder ? relative + L'\\' : relative);
  }
  return tree;
}

RecordingWindow::RecordingWindow(const TPackageInfo& info, const std::wstring& removeArgument)
    : info_(info), members_(UninstallWindowMembers(removeArgument)) {}

std::wstring RecordingWindow::Expand(const std::wstring& templateText) const {
  // Texts listed in lostFolders expand to an empty string, as a failed special-folder lookup
  // would.
  if (lostFolders.count(templateText) != 0) return std::wstring();
  return ExpandPlaceholders(templateText, members_.With(&info_));
}

std::vector<std::wstring> QuietRun() { return {L"hide", L"next page", L"show"}; }

CurrentFolder::CurrentFolder(const std::wstring& folder) {
  // Asked with size 0, the call returns the length including the terminator; the second call
  // returns it without, so the second resize drops the terminator.
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  previous_.resize(size);
  previous_.resize(GetCurrentDirectoryW(size, previous_.data()));
  EXPECT_TRUE(SetCurrentDirectoryW(folder.c_str()));
}

// The previous folder is restored when the scope ends, with no check of the result.
CurrentFolder::~CurrentFolder() { SetCurrentDirectoryW(previous_.c_str()); }

void ExpectScratchDrive() {
  ASSERT_TRUE(IsFolder(std::wstring(kScratchDrive) + L"\\"))
      << "drive U: is not mapped; run the tests through ctest (uninstall_map_test_drive)";
}

}  // namespace removal_test
