#pragma once
// How the file operations read paths: which part names the drive, the
// folder or the file. Pure text work, shared by the Windows wrappers.
#include <string>
#include <vector>

// "C:" for "C:\x", "\\server\share" for a network path, otherwise empty.
std::wstring ExtractFileDrive(const std::wstring& path);
// The text after the last backslash, or the whole text without one.
std::wstring TextAfterLastBackslash(const std::wstring& path);
// True for a network path: it starts with two backslashes.
bool StartsWithTwoBackslashes(const std::wstring& path);
// The folders ForceDirectories makes, parents first, for a path whose
// trailing backslashes are ignored: "C:\a\b" gives "C:\a", "C:\a\b".
// The root (drive, share, leading backslash) is never in the list.
std::vector<std::wstring> FolderChain(const std::wstring& path);
// The running program's path as the system reported it, in its plain form:
// "\\server\share\x" for "UNC\server\share\x" (Wine) and for
// "\\?\UNC\server\share\x", "D:\x" for "\\?\D:\x"; any other path unchanged.
std::wstring PlainProgramPath(const std::wstring& reportedPath);
// The path less its trailing backslashes.
std::wstring WithoutTrailingBackslashes(const std::wstring& path);
