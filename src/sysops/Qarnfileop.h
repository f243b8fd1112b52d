#pragma once
// The file and system operations of the wizards. None of them throws for a
// platform failure: they answer with a result code or a negative value.
#include <windows.h>

#include <string>
#include <vector>

// Result of ShellDeletePath when the safety guard refuses a path: the shell
// is not called and FileOpLastError names the path and the reason.
constexpr int kDeleteRefused = -3;
// Result of the tree operations for a path that does not fit the shell's
// path list whole.
constexpr int kPathTooLong = -4;

// Loads the DLLs the operations take from the system folder (version.dll).
// Called before a second thread exists: a DLL loading on one thread while
// another decodes pictures has been seen to stall the program for good.
void LoadSystemOperationLibraries();
std::wstring GetProductVersion(const std::wstring& modulePath);

bool ListLogicalDrives(std::vector<std::wstring>& list, const std::wstring& leadText);
bool IsCdromPath(const std::wstring& path);
bool IsReadOnlyVolume(const std::wstring& path);

int ShellDeletePath(const std::wstring& path, HWND owner);
int ShellCopyTree(const std::wstring& from, const std::wstring& to, HWND owner);
// Copies one file so that the destination is only ever the old file or the
// whole new one: the copy is made under a temporary name beside it and put
// in its place once complete, replacing an old file even when read-only.
// False leaves an old destination as it was and no partial copy behind.
bool CopyFileWhole(const std::wstring& source, const std::wstring& destination);
std::wstring GetFileOpLastError();

std::wstring GetSpecialFolderPath(HWND owner, int csidl);
int CreateShellLink(const std::wstring& target, const std::wstring& workingDirectory,
                    const std::wstring& linkFile, const std::wstring& arguments);

// Texts may be null (a null verb is the file's default verb).
int RunProgram(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
               const wchar_t* directory, ULONG mask, int showCommand, bool wait);
bool IsProcessRunning(const wchar_t* programPath);
