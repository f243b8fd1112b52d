#pragma once
// The select page's checks of the chosen drive, in their order: CD-ROM,
// read-only, free space, running e-book program.
#include <functional>
#include <optional>
#include <string>

class InstallSystem;

// The refusal message of the first check that fails, or none. The e-book
// program's path is asked for only when the running check is reached; a
// program of that name running from elsewhere leaves the destination's file
// free, and only a file in use is refused. Nothing on the disk changes.
std::optional<std::wstring> CheckDestination(const std::wstring& installDrive,
                                             const std::wstring& installFolder,
                                             const std::function<std::wstring()>& ebookProgram,
                                             InstallSystem& system);
