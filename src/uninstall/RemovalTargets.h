#pragma once
// How the removal run finds its targets from the expanded texts of a list
// entry. Pure text work, so it is checked without a disk.
#include <optional>
#include <string>
#include <vector>

// The folder that copying `source` into `destination` created: the
// destination, a backslash and the source's last path component. None when
// the source holds no backslash: such an entry deletes nothing.
std::optional<std::wstring> CopiedFolderTarget(const std::wstring& destination,
                                               const std::wstring& source);

// The part of a shortcut name before its last backslash; empty without one.
std::wstring ShortcutFolderPart(const std::wstring& expandedName);

// The shortcut file's own name: the part after the last backslash, or the
// whole name without one.
std::wstring ShortcutFilePart(const std::wstring& expandedName);

// Shortcut group folders in an order in which each can be removed once
// empty: every folder before the folders that hold it, each folder once.
std::vector<std::wstring> InnermostFirst(std::vector<std::wstring> folders);
