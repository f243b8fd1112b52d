#pragma once
// How the removal run finds its targets from the expanded texts of a list
// entry. Pure text work, so it is checked without a disk.
#include <optional>
#include <string>

// The folder that copying `source` into `destination` created: the
// destination, a backslash and the source's last path component. None when
// the source holds no backslash, since then the copy cannot be told apart.
std::optional<std::wstring> CopiedFolderTarget(const std::wstring& destination,
                                               const std::wstring& source);

// The part of a shortcut name before its last backslash; empty without one.
std::wstring ShortcutFolderPart(const std::wstring& expandedName);

// Whether a single file may be deleted at this path: only a fully qualified
// path (drive letter, colon, backslash; or a server share) that never walks
// through a "." or ".." segment. A relative path would depend on the
// current folder, and a dot segment can climb out of the folder it names.
bool IsSafeSingleFileTarget(const std::wstring& path);

// Whether a name, as it expands, is itself a "." or ".." segment or holds one.
bool HasDotSegment(const std::wstring& path);
