#pragma once
// The deletion guard against the live system: the folders that must
// survive are looked up at call time, and a short (8.3) name is judged by
// its long form too, so "C:\PROGRA~1" is refused like "C:\Program Files".
#include <string>
#include <vector>

// The Windows folder and its system and fonts folders, the Program Files
// folders (64-bit ones too, seen from a 32-bit process), the user's profile,
// both desktops, both Start menus and their Programs folders, both Documents
// folders, and the AppData roots (roaming, local, common).
std::vector<std::wstring> FoldersThatMustSurvive();
// The long form of an existing path; the path itself when there is none.
std::wstring LongPathOf(const std::wstring& path);
// Why ShellDeletePath refuses the path, or empty when it may go.
std::wstring DeleteRefusalOnThisSystem(const std::wstring& path);
