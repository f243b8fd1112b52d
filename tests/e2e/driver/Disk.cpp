/*
 * File helpers for the end-to-end tests: existence checks, whole-file reads and writes that create
 * parent folders, recursive deletion, listings, shortcut fields and log files. Listing,
 * collecting, deleting and log search all go through ForEachEntry, which skips "." and "..". A
 * missing or unreadable folder gives an empty result rather than an error. TimeStamp writes the
 * same 14-digit form that IsLogName accepts.
 */
#include "e2e/driver/Disk.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cwctype>

#include "e2e/driver/Text.h"
#include "base/win/Unique.h"

namespace {

// Walks one folder; `visit` gets each entry's name and its find data.
template <typename Visit>
void ForEachEntry(const std::wstring& folder, Visit visit) {
  WIN32_FIND_DATAW data;
  // The find handle closes when the scope ends; a folder that cannot be listed makes the visit
  // simply not happen.
  const UniqueFindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &data));
  if (!find) return;
  do {
    const std::wstring name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    visit(name, data);
  } while (FindNextFileW(find.get(), &data));
}

// prefix builds each file's path relative to the starting folder, e.g. "book\\a.txt" for a file in
// its subfolder book; folders themselves are not added.
void CollectFiles(const std::wstring& folder, const std::wstring& prefix,
                  std::set<std::wstring>& files) {
  ForEachEntry(folder, [&](const std::wstring& name, const WIN32_FIND_DATAW& data) {
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      CollectFiles(folder + L"\\" + name, prefix + name + L"\\", files);
    } else {
      files.insert(prefix + name);
    }
  });
}

// Splits on CRLF only; a trailing CRLF adds no empty line, and a bare LF stays inside its line:
// "a\r\n\r\nb\r\n" gives "a", "", "b".
std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::wstring::size_type start = 0;
  while (start < text.size()) {
    std::wstring::size_type end = text.find(L"\r\n", start);
    if (end == std::wstring::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Accepts exactly 14 digits followed by ".log", e.g. "12345678901234.log".
bool IsLogName(const std::wstring& name) {
  if (name.size() != 18 || name.substr(14) != L".log") return false;
  for (int i = 0; i < 14; ++i) {
    if (!iswdigit(name[i])) return false;
  }
  return true;
}

}  // namespace

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadBytes(const std::wstring& path) {
  // Sharing read and write lets this read a file another process still has open for writing; a
  // file that cannot be opened gives an empty string, just like an empty file.
  const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file) return {};
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  return bytes;
}

void MakeFolders(const std::wstring& folder) {
  // The search starts at index 3 to skip a drive root like "E:\\"; for "E:\\a\\b" it creates
  // "E:\\a", then the last line creates "E:\\a\\b", and folders that already exist make the calls
  // fail without effect.
  for (std::wstring::size_type at = folder.find(L'\\', 3); at != std::wstring::npos;
       at = folder.find(L'\\', at + 1)) {
    CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
  }
  CreateDirectoryW(folder.c_str(), nullptr);
}

std::wstring FolderOf(const std::wstring& path) {
  const auto at = path.find_last_of(L'\\');
  // The result keeps its trailing backslash; a path without one gives an empty folder.
  return at == std::wstring::npos ? L"" : path.substr(0, at + 1);
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  const std::wstring folder = FolderOf(path);
  // Roots such as "E:\\" need no creating; otherwise the trailing backslash is dropped before
  // MakeFolders.
  if (folder.size() > 3) MakeFolders(folder.substr(0, folder.size() - 1));
  const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  return ok && written == bytes.size();
}

bool WriteUtf8(const std::wstring& path, const std::wstring& text) {
  // Prefixed with the UTF-8 byte-order mark, so reading the file back gives those three bytes
  // first.
  return WriteBytes(path, "\xEF\xBB\xBF" + ToUtf8(text));
}

bool CopyOneFile(const std::wstring& from, const std::wstring& to) {
  const std::wstring folder = FolderOf(to);
  if (folder.size() > 3) MakeFolders(folder.substr(0, folder.size() - 1));
  // FALSE lets the copy replace an existing file at the destination.
  return CopyFileW(from.c_str(), to.c_str(), FALSE) != FALSE;
}

void RemoveTree(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // Clearing read-only first lets DeleteFileW and RemoveDirectoryW go ahead; the directory bit is
  // kept in the new attributes.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL | (attributes & FILE_ATTRIBUTE_DIRECTORY));
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    DeleteFileW(path.c_str());
    return;
  }
  // A reparse point such as a junction is removed as a link without descending into it, so the
  // contents it points to stay.
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    ForEachEntry(path, [&](const std::wstring& name, const WIN32_FIND_DATAW&) {
      RemoveTree(path + L"\\" + name);
    });
  }
  RemoveDirectoryW(path.c_str());
}

std::set<std::wstring> FilesBelow(const std::wstring& folder) {
  std::set<std::wstring> files;
  CollectFiles(folder, L"", files);
  return files;
}

std::set<std::wstring> EntriesIn(const std::wstring& folder) {
  std::set<std::wstring> entries;
  ForEachEntry(folder, [&](const std::wstring& name, const WIN32_FIND_DATAW&) {
    entries.insert(name);
  });
  return entries;
}

std::wstring SpecialFolder(int csidl) {
  wchar_t path[MAX_PATH] = L"";
  // Gives an empty path when the shell cannot resolve the folder.
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return L"";
  return path;
}

ShortcutFields ReadShortcut(const std::wstring& path) {
  ShortcutFields fields;
  // COM stays entered until the function returns, covering every shell-link call below.
  const UniqueComInit com = InitializeCom();
  ComPtr<IShellLinkW> link;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 link.put_void()))) {
    ComPtr<IPersistFile> file;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.put_void()))) {
      if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
        wchar_t buffer[1024];
        fields.loaded = true;
        buffer[0] = L'\0';
        // SLGP_RAWPATH asks for the stored path without expanding environment variables.
        link->GetPath(buffer, 1024, nullptr, SLGP_RAWPATH);
        fields.target = buffer;
        // Wine answers GetPath from the link's ANSI copy of the path, which
        // has no Chinese; the item-ID list keeps the full UTF-16 names.
        UniqueItemIdList items;
        // If the item-ID list cannot be had or resolved, the target from GetPath stands.
        if (SUCCEEDED(link->GetIDList(items.put())) && items) {
          wchar_t fromItems[MAX_PATH] = L"";
          if (SHGetPathFromIDListW(items.get(), fromItems)) fields.target = fromItems;
        }
        buffer[0] = L'\0';
        link->GetWorkingDirectory(buffer, 1024);
        fields.workingFolder = buffer;
        buffer[0] = L'\0';
        link->GetArguments(buffer, 1024);
        fields.arguments = buffer;
        buffer[0] = L'\0';
        link->GetIconLocation(buffer, 1024, &fields.iconIndex);
        fields.iconFile = buffer;
      }
    }
  }
  return fields;
}

std::vector<LogFile> LogFilesIn(const std::wstring& folder) {
  std::vector<LogFile> logs;
  ForEachEntry(folder, [&](const std::wstring& name, const WIN32_FIND_DATAW& data) {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsLogName(name)) return;
    LogFile log;
    log.name = name;
    log.bytes = ReadBytes(folder + L"\\" + name);
    std::string body = log.bytes;
    // The byte-order mark is dropped before decoding so it does not end up in the first line.
    if (body.compare(0, 3, "\xEF\xBB\xBF") == 0) body.erase(0, 3);
    log.lines = SplitLines(FromUtf8(body));
    logs.push_back(log);
  });
  return logs;
}

// Local time as year, month, day, hour, minute and second, each zero-padded: 14 digits in all.
std::wstring TimeStamp() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t text[32];
  swprintf(text, 32, L"%04u%02u%02u%02u%02u%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
           now.wMinute, now.wSecond);
  return text;
}
