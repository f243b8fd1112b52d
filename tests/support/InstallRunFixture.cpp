/*
 * Implements the installation-run fixture. Each test gets a workspace and a package folder name
 * made unique by process id and a counter. SetUp and TearDown clear these, the log folder
 * C:\<folder>, and every desktop or Programs entry starting with that name. Prepare builds the
 * fake window and parses the description, and RunPrepared runs the installation between two local
 * timestamps. The readers check the single log file against those stamps and its byte format, list
 * trees, and read shortcut fields through the shell-link COM object.
 */
#include "support/InstallRunFixture.h"

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

#include "package/Description.h"
#include "base/QarnError.h"
#include "base/Utf.h"
#include "base/win/Unique.h"
#include "support/WineSupport.h"

namespace fs = std::filesystem;

namespace {

std::wstring LocalTimeStamp() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  wchar_t text[32] = {};
  // Zero-padded fourteen digits from year to second, so plain text comparison in LogLines follows
  // time order.
  std::swprintf(text, 32, L"%04u%02u%02u%02u%02u%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
  return text;
}

std::wstring KnownFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // A failed lookup gives an empty path rather than an error.
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, path))) return L"";
  return path;
}

// Shortcuts and groups of this test carry the package folder name in front.
void RemoveEntriesStartingWith(const std::wstring& folder, const std::wstring& prefix) {
  for (const std::wstring& name : ChildNames(folder)) {
    // rfind with position 0 only looks for the prefix at the very start, so this is a starts-with
    // test.
    if (name.rfind(prefix, 0) == 0) RemoveTree(folder + L"\\" + name);
  }
}


}  // namespace

FakeInstallWindow::FakeInstallWindow(const TPackageInfo& info, const std::wstring& appPath,
                                     const std::wstring& installDrive)
    : info_(info), members_(InstallWindowMembers(appPath)) {
  members_.installDrive = installDrive;
}

void FakeInstallWindow::Warn(const std::wstring& text) {
  events.push_back(L"warn");
  warnings.push_back(text);
}

void InstallRunTest::SetUp() {
  // The counter together with the process id keeps workspaces and folder names apart between tests
  // of one run and between processes running at the same time.
  static int counter = 0;
  const std::wstring unique =
      std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
  workspace_ = (fs::temp_directory_path() / (L"qarn-run-" + unique)).wstring();
  // Leftovers under the same name are removed before the folder is made fresh.
  RemoveTree(workspace_);
  fs::create_directories(workspace_);
  folder_ = L"QarnRunTest-" + unique;
  // The log folder is cleared so that LogLines finds only the file this run writes.
  RemoveTree(LogFolder());
}

void InstallRunTest::TearDown() {
  RemoveTree(workspace_);
  RemoveTree(LogFolder());
  // Shortcuts and groups the run made carry folder_ in front, so only this test's entries are
  // removed.
  RemoveEntriesStartingWith(DesktopFolder(), folder_);
  RemoveEntriesStartingWith(ProgramsFolder(), folder_);
}

void InstallRunTest::Run(const std::wstring& descriptionJson, const std::wstring& installDrive) {
  Prepare(descriptionJson, installDrive);
  // An ASSERT failure in Prepare only returns from Prepare, so HasFatalFailure is what stops the
  // run when the description did not parse.
  if (!HasFatalFailure()) RunPrepared();
}

void InstallRunTest::Prepare(const std::wstring& descriptionJson, const std::wstring& installDrive) {
  info_ = TPackageInfo();
  // The window keeps a reference to info_, so info_ is reset in place and must outlive the window;
  // appPath is the workspace with a trailing backslash.
  window_ = std::make_unique<FakeInstallWindow>(info_, workspace_ + L"\\", installDrive);
  ASSERT_TRUE(ParseJson(info_, descriptionJson)) << WideToUtf8(descriptionJson);
  // The description's folder is overwritten after parsing, so logs and shortcuts land under this
  // test's own name whatever the JSON says.
  info_.folder = folder_;
}

void InstallRunTest::RunPrepared() {
  // The two stamps bound the time in the log file's name, which LogLines checks.
  timeBefore_ = LocalTimeStamp();
  RunInstallationFor(info_, *window_);
  timeAfter_ = LocalTimeStamp();
}

void InstallRunTest::MakeFile(const std::wstring& relative, const std::string& content) const {
  const fs::path path = At(relative);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::string InstallRunTest::FileText(const std::wstring& path) const {
  std::ifstream file(fs::path(path), std::ios::binary);
  // A missing or unreadable file gives an empty string.
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool InstallRunTest::Exists(const std::wstring& path) {
  std::error_code ignored;
  // The error_code overload makes an inaccessible path count as missing instead of throwing.
  return fs::exists(path, ignored);
}

std::set<std::wstring> InstallRunTest::Tree(const std::wstring& path) {
  std::set<std::wstring> all;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A missing path gives the empty set; a file gives just itself; a folder adds everything below
  // it by recursion.
  if (attributes == INVALID_FILE_ATTRIBUTES) return all;
  all.insert(path);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return all;
  for (const std::wstring& name : ChildNames(path)) {
    const std::set<std::wstring> below = Tree(path + L"\\" + name);
    all.insert(below.begin(), below.end());
  }
  return all;
}

void InstallRunTest::RemoveAll(const std::wstring& path) { RemoveTree(path); }

std::vector<std::wstring> InstallRunTest::LogFiles() const { return ChildNames(LogFolder()); }

std::wstring InstallRunTest::LogPath() const {
  const std::vector<std::wstring> names = LogFiles();
  // Empty unless exactly one log file exists.
  return names.size() == 1 ? LogFolder() + L"\\" + names.front() : L"";
}

std::vector<std::wstring> InstallRunTest::LogLines() {
  const std::vector<std::wstring> names = LogFiles();
  if (names.size() != 1) {
    ADD_FAILURE() << "expected one log file in " << WideToUtf8(LogFolder()) << ", found "
                  << names.size();
    return {};
  }
  const std::wstring& name = names.front();
  EXPECT_TRUE(std::regex_match(WideToUtf8(name), std::regex("[0-9]{14}\\.log")))
      << WideToUtf8(name);
  // The first fourteen characters are the stamp, and timeBefore_ <= stamp <= timeAfter_ holds as
  // text because all three have the same digit layout.
  const std::wstring stamp = name.substr(0, 14);
  EXPECT_LE(timeBefore_, stamp);
  EXPECT_GE(timeAfter_, stamp);

  const std::string bytes = FileText(LogPath());
  const std::string bom = "\xEF\xBB\xBF";
  // A file shorter than the mark compares unequal too, so it fails here.
  EXPECT_EQ(bytes.compare(0, bom.size(), bom), 0) << "no byte-order mark";
  std::vector<std::wstring> lines;
  std::string::size_type start = bom.size();
  // Lines are split at CR LF after the mark: mark + "a\r\nb\r\n" gives "a" and "b". A final line
  // without CR LF fails the test and is dropped.
  while (start < bytes.size()) {
    const auto end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "last line not ended by CR LF";
      break;
    }
    const std::string line = bytes.substr(start, end - start);
    // A lone CR or LF inside a line fails the test, but the line is still kept.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line break in " << line;
    lines.push_back(Utf8ToWide(line));
    start = end + 2;
  }
  return lines;
}

std::wstring InstallRunTest::DesktopFolder() { return KnownFolder(CSIDL_DESKTOPDIRECTORY); }
std::wstring InstallRunTest::ProgramsFolder() { return KnownFolder(CSIDL_PROGRAMS); }

ShortcutFields InstallRunTest::ReadShortcut(const std::wstring& linkFile) {
  // COM is initialized only for the length of this call.
  const UniqueComInit com = InitializeCom();
  ShortcutFields fields;
  ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.put_void()))) {
    ADD_FAILURE() << "no shell-link object";
    return fields;
  }
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void()))) {
    ADD_FAILURE() << "no IPersistFile";
    return fields;
  }
  if (FAILED(file->Load(linkFile.c_str(), STGM_READ))) {
    ADD_FAILURE() << "cannot load " << WideToUtf8(linkFile);
    return fields;
  }
  // Shortcut fields are limited to MAX_PATH and INFOTIPSIZE by the shell itself.
  std::vector<wchar_t> text(1024);
  // SLGP_RAWPATH returns the target as stored in the link, without expanding environment
  // variables.
  if (SUCCEEDED(link->GetPath(text.data(), static_cast<int>(text.size()), nullptr, SLGP_RAWPATH)))
    fields.target = text.data();
  text.assign(text.size(), L'\0');
  if (SUCCEEDED(link->GetWorkingDirectory(text.data(), static_cast<int>(text.size()))))
    fields.workingDirectory = text.data();
  text.assign(text.size(), L'\0');
  if (SUCCEEDED(link->GetArguments(text.data(), static_cast<int>(text.size()))))
    fields.arguments = text.data();
  return fields;
}

// Returns the QarnError message from parsing the entry; an entry that parses fails the test and
// yields an empty text.
std::wstring NotAnObjectMessage(const std::wstring& entryText) {
  try {
    DescriptionEntry::Parse(entryText);
  } catch (const QarnError& error) {
    return error.Message();
  }
  ADD_FAILURE() << "the entry parsed as an object: " << WideToUtf8(entryText);
  return L"";
}
