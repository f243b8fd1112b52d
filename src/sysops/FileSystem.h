#pragma once
// The class library's file services the wizards use, over the wide Win32 API.
#include <string>

bool FileExists(const std::wstring& path);       // an existing file, links followed
bool DirectoryExists(const std::wstring& path);  // an existing folder, links followed
// Creates the folder and every missing parent; a trailing backslash is
// ignored. Throws QarnError for an empty path; false when creation failed.
bool ForceDirectories(const std::wstring& path);
// The path up to and including its last backslash or colon (empty without one).
std::wstring ExtractFilePath(const std::wstring& path);
// True when the file cannot be had for exclusive writing now: a program
// holds it open or runs from it, or it is read-only or out of our rights.
// Only asks: the file is left exactly as it was.
bool IsFileInUse(const std::wstring& path);
// Removes the folder only when it is empty, a real folder (not a link to
// another) and one the delete guard lets go; false when it stays.
bool RemoveEmptyFolder(const std::wstring& path);
