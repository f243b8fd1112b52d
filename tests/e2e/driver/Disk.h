#pragma once
// What the scenarios look at and prepare on the disk.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);
std::string ReadBytes(const std::wstring& path);
// Writes the bytes, creating the missing folders of the path first.
bool WriteBytes(const std::wstring& path, const std::string& bytes);
bool WriteUtf8(const std::wstring& path, const std::wstring& text);  // with a BOM
void MakeFolders(const std::wstring& folder);
bool CopyOneFile(const std::wstring& from, const std::wstring& to);
// Deletes a file or a folder tree; read-only files too. Links are removed,
// never followed.
void RemoveTree(const std::wstring& path);
// Paths of every file below `folder`, relative to it ("a\\b.txt").
std::set<std::wstring> FilesBelow(const std::wstring& folder);
// Entries (files and folders) directly in `folder`.
std::set<std::wstring> EntriesIn(const std::wstring& folder);
std::wstring SpecialFolder(int csidl);
std::wstring FolderOf(const std::wstring& path);  // up to and with the last '\'

struct ShortcutFields {
  bool loaded = false;
  std::wstring target;
  std::wstring workingFolder;
  std::wstring arguments;
  std::wstring iconFile;
  int iconIndex = -1;
};
// Reads a .lnk back through the shell's own shell-link object.
ShortcutFields ReadShortcut(const std::wstring& path);

struct LogFile {
  std::wstring name;           // e.g. 20240102030405.log
  std::string bytes;           // the whole file
  std::vector<std::wstring> lines;
};
// The installation logs in `folder`: names of 14 digits followed by ".log".
std::vector<LogFile> LogFilesIn(const std::wstring& folder);
// Local time as yyyyMMddhhnnss.
std::wstring TimeStamp();
