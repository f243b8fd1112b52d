#pragma once
// The running program's own path, in the plain form every other path of the
// program is written in.
#include <string>

// "\\server\share\x" for "UNC\server\share\x" (Wine) and for
// "\\?\UNC\server\share\x", "D:\x" for "\\?\D:\x"; any other path unchanged.
std::wstring PlainProgramPath(const std::wstring& reportedPath);

#ifdef _WIN32
// Full path of the running program, however long, in its plain form.
std::wstring ProgramFilePath();
#endif
