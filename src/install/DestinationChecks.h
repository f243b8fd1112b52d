#pragma once
// The select page's checks of the chosen drive, in their order: CD-ROM,
// read-only, free space, running e-book program.
#include <functional>
#include <optional>
#include <string>

class InstallSystem;

// The refusal message of the first check that fails, or none. The e-book
// program's path is asked for only when the running check is reached; a
// running program whose file can be deleted no longer counts as running.
std::optional<std::wstring> CheckDestination(const std::wstring& installDrive,
                                             const std::wstring& installFolder,
                                             const std::function<std::wstring()>& ebookProgram,
                                             InstallSystem& system);
