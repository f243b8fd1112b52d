#pragma once
// Which root folder each drive query asks about.
#include <optional>
#include <string>

// The drive part of the path with a backslash: "C:\" for "C:\x\y" or "C:".
std::wstring DriveRootOf(const std::wstring& path);
// Everything before the first colon, then ":\" ("C:" and "C:\x" give "C:\");
// nothing without a colon. The path is read whole, whatever its length.
std::optional<std::wstring> VolumeRootBeforeColon(const std::wstring& path);
// The first two characters with a backslash unless they end in one
// ("C:\Program" and "C:" give "C:\"); nothing for a shorter path.
std::optional<std::wstring> FreeSpaceRootOf(const std::wstring& path);
