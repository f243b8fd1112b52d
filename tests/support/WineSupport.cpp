/*
 * Implements the test helpers for scratch folders, file text, paths under Wine and drives defined
 * through Wine's mount manager. ScratchFolder only keeps a folder it has just created and removes
 * it through RemoveTree, which clears read-only attributes on the way down. DefineUnixDrive is the
 * one request builder for drives: WineDrive::Define uses it to create a letter with a type and an
 * optional Unix folder, and ~WineDrive calls it again with DRIVE_NO_ROOT_DIR and no folder to
 * remove that same letter. A WineDrive object therefore exists only after the mount manager has
 * accepted the definition.
 */
#include "support/WineSupport.h"

#include <winioctl.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "base/win/Unique.h"

namespace {

// Wine's own request to define a drive letter over a Unix folder: the mount
// manager's extension that winecfg uses. The layout is Wine's.
struct WineUnixDriveRequest {
  // Byte count of what is sent: the header plus the folder text with its NUL, or the header alone
  // when there is no folder.
  ULONG size;
  ULONG type;
  ULONG fileSystemType;
  DWORD serial;
  ULONGLONG unixDevice;
  WCHAR letter;
  // Offset of the Unix folder text from the start of the request; it stays zero when no folder is
  // given.
  USHORT mountPointOffset;
  // This field and labelOffset are never set here, so header{} leaves both at zero.
  USHORT deviceOffset;
  USHORT labelOffset;
};
constexpr DWORD kDefineUnixDrive =
    CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

// Builds the request in one buffer, header first and then the NUL-terminated folder, and returns
// true only if DeviceIoControl succeeds. For example, "/tmp/d" gives a buffer of sizeof(header) +
// 7 bytes, with mountPointOffset = sizeof(header).
bool DefineUnixDrive(wchar_t letter, UINT driveType, const std::string& unixFolder) {
  std::vector<char> request(sizeof(WineUnixDriveRequest) + unixFolder.size() + 1, 0);
  WineUnixDriveRequest header{};
  header.size = static_cast<ULONG>(request.size());
  header.type = driveType;
  // The letter is lowered, so 'Y' and 'y' send the same request.
  header.letter = static_cast<WCHAR>(towlower(letter));
  if (!unixFolder.empty()) {
    header.mountPointOffset = sizeof(WineUnixDriveRequest);
    std::memcpy(request.data() + sizeof(header), unixFolder.c_str(), unixFolder.size() + 1);
  } else {
    // With no folder, the size shrinks back to the header alone and the spare zero byte at the end
    // of the buffer is not sent.
    header.size = sizeof(WineUnixDriveRequest);
  }
  // The header is copied in last because its size is only final after the branch above.
  std::memcpy(request.data(), &header, sizeof(header));
  const UniqueFileHandle manager(CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                         0, nullptr));
  if (!manager) return false;
  DWORD returned = 0;
  // Sends header.size bytes rather than request.size(), which leaves out the trailing byte when
  // there is no folder.
  return DeviceIoControl(manager.get(), kDefineUnixDrive, request.data(), header.size, nullptr, 0,
                         &returned, nullptr) != FALSE;
}

}  // namespace

ScratchFolder::ScratchFolder() {
  // Process IDs and this counter repeat from run to run (each test program
  // starts on a fresh Wine server), and a run that stopped early leaves its
  // folder: only a folder made here, never one found, is sure to be empty.
  static std::atomic<int> counter{0};
  std::wstring temp = std::filesystem::temp_directory_path().wstring();
  while (!temp.empty() && temp.back() == L'\\') temp.pop_back();
  const std::wstring stem = temp + L"\\qarn-sysops-" + std::to_wstring(GetCurrentProcessId()) + L"-";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // The counter is static and atomic, so every folder made in this process, from any thread,
    // tries a number not tried before.
    const std::wstring candidate = stem + std::to_wstring(++counter);
    if (CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = candidate;
      return;
    }
    // Only a name clash moves on to the next number. Any other failure stops the loop and ends in
    // the throw, as do 1000 clashes.
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("no new scratch folder could be made under the temporary folder");
}

// A constructor that returns has always set path_, so this removes that folder and everything in
// it.
ScratchFolder::~ScratchFolder() { RemoveTree(path_); }

// Returns the entries in the order FindNextFileW gives them, without "." and "..". The result is
// empty when the folder cannot be listed.
std::vector<std::wstring> ChildNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (!search) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search.get(), &found));
  return names;
}

void RemoveTree(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A missing path is a no-op, so removing a tree twice does no harm.
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // A read-only file or folder (left by a test of read-only destinations that
  // failed half-way) would stop the deletion.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    DeleteFileW(path.c_str());
    return;
  }
  // Children are removed first because RemoveDirectoryW only removes an empty folder. Failures are
  // not reported.
  for (const std::wstring& name : ChildNames(path)) RemoveTree(path + L"\\" + name);
  RemoveDirectoryW(path.c_str());
}

// Missing parent folders are made first. Binary mode writes the bytes unchanged, and an existing
// file is replaced.
void WriteTextFile(const std::wstring& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(std::filesystem::path(path), std::ios::binary) << content;
}

std::string ReadWholeFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::wstring& path) {
  std::error_code ignored;
  // The error_code overload makes an inaccessible path read as false instead of throwing.
  return std::filesystem::exists(std::filesystem::path(path), ignored);
}

std::wstring WinePathOfBuildFile(const char* unixPath) {
  std::wstring path = L"Z:";
  // Each byte becomes one wchar_t and each slash a backslash, so "/src/a.txt" gives
  // "Z:\src\a.txt".
  for (const char* c = unixPath; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return path;
}

std::string UnixPathOf(const std::wstring& windowsPath) {
  using ToUnix = char*(CDECL*)(const wchar_t*);
  // The function is looked up at run time because only Wine's kernel32 exports it. Without it the
  // result is empty.
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return "";
  char* unixPath = toUnix(windowsPath.c_str());
  if (unixPath == nullptr) return "";
  std::string result(unixPath);
  // The returned text is copied before its buffer goes back to the process heap.
  HeapFree(GetProcessHeap(), 0, unixPath);
  return result;
}

wchar_t FreeDriveLetter(wchar_t from) {
  const DWORD used = GetLogicalDrives();
  // Walks down from `from`, testing bit (letter - 'A') of the used-drive mask. With Y and X taken,
  // 'Y' gives 'W'. A: and B: are never offered, and a `from` below C returns 0.
  for (wchar_t letter = from; letter >= L'C'; --letter) {
    if (!(used & (1u << (letter - L'A')))) return letter;
  }
  return 0;
}

std::unique_ptr<WineDrive> WineDrive::Define(wchar_t letter, UINT driveType,
                                             const std::string& unixFolder) {
  // A letter of 0, as FreeDriveLetter returns when all are taken, gives nullptr without contacting
  // the mount manager.
  if (letter == 0 || !DefineUnixDrive(letter, driveType, unixFolder)) return nullptr;
  return std::unique_ptr<WineDrive>(new WineDrive(letter));
}

// The drive is redefined as having no root and no folder; the result is ignored.
WineDrive::~WineDrive() { DefineUnixDrive(letter_, DRIVE_NO_ROOT_DIR, ""); }
