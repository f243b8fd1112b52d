#include "support/WineSupport.h"

#include <winioctl.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/win/Unique.h"

namespace {

// Wine's own request to define a drive letter over a Unix folder: the mount
// manager's extension that winecfg uses. The layout is Wine's.
struct WineUnixDriveRequest {
  ULONG size;
  ULONG type;
  ULONG fileSystemType;
  DWORD serial;
  ULONGLONG unixDevice;
  WCHAR letter;
  USHORT mountPointOffset;
  USHORT deviceOffset;
  USHORT labelOffset;
};
constexpr DWORD kDefineUnixDrive =
    CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

bool DefineUnixDrive(wchar_t letter, UINT driveType, const std::string& unixFolder) {
  std::vector<char> request(sizeof(WineUnixDriveRequest) + unixFolder.size() + 1, 0);
  WineUnixDriveRequest header{};
  header.size = static_cast<ULONG>(request.size());
  header.type = driveType;
  header.letter = static_cast<WCHAR>(towlower(letter));
  if (!unixFolder.empty()) {
    header.mountPointOffset = sizeof(WineUnixDriveRequest);
    std::memcpy(request.data() + sizeof(header), unixFolder.c_str(), unixFolder.size() + 1);
  } else {
    header.size = sizeof(WineUnixDriveRequest);
  }
  std::memcpy(request.data(), &header, sizeof(header));
  const UniqueFileHandle manager(CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                         0, nullptr));
  if (!manager) return false;
  DWORD returned = 0;
  return DeviceIoControl(manager.get(), kDefineUnixDrive, request.data(), header.size, nullptr, 0,
                         &returned, nullptr) != FALSE;
}

}  // namespace

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  std::filesystem::path base = std::filesystem::temp_directory_path();
  base /= L"qarn-sysops-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++counter);
  std::filesystem::create_directories(base);
  path_ = base.wstring();
  while (!path_.empty() && path_.back() == L'\\') path_.pop_back();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteTextFile(const std::wstring& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(std::filesystem::path(path), std::ios::binary) << content;
}

std::string ReadWholeFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::wstring& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::path(path), ignored);
}

std::wstring WinePathOfBuildFile(const char* unixPath) {
  std::wstring path = L"Z:";
  for (const char* c = unixPath; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return path;
}

std::string UnixPathOf(const std::wstring& windowsPath) {
  using ToUnix = char*(CDECL*)(const wchar_t*);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return "";
  char* unixPath = toUnix(windowsPath.c_str());
  if (unixPath == nullptr) return "";
  std::string result(unixPath);
  HeapFree(GetProcessHeap(), 0, unixPath);
  return result;
}

wchar_t FreeDriveLetter(wchar_t from) {
  const DWORD used = GetLogicalDrives();
  for (wchar_t letter = from; letter >= L'C'; --letter) {
    if (!(used & (1u << (letter - L'A')))) return letter;
  }
  return 0;
}

std::unique_ptr<WineDrive> WineDrive::Define(wchar_t letter, UINT driveType,
                                             const std::string& unixFolder) {
  if (letter == 0 || !DefineUnixDrive(letter, driveType, unixFolder)) return nullptr;
  return std::unique_ptr<WineDrive>(new WineDrive(letter));
}

WineDrive::~WineDrive() { DefineUnixDrive(letter_, DRIVE_NO_ROOT_DIR, ""); }
