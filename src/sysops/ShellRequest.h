#pragma once
// How the tree operations talk to the shell: the path lists they hand over
// and how the shell's answer becomes a result code and a failure text.
#include <cstddef>
#include <optional>
#include <string>

// The longest path the shell's path list takes.
constexpr std::size_t kShellPathListLimit = 260;
// Result of ShellCopyTree when the shell reports the copy as aborted.
constexpr int kCopyAborted = -2;

// The path followed by the two NULs that end it and the list; nothing when
// the path is longer than the list takes (a cut path names another file).
std::optional<std::wstring> ShellPathList(const std::wstring& path);

// The failure text for a path that does not fit the shell's path list.
std::wstring PathTooLongText(const std::wstring& path);

struct CopyOutcome {
  int result;
  // The new failure text; nothing keeps the earlier one.
  std::optional<std::wstring> failureText;
};
// An abort wins over the shell's own code; success leaves the text alone.
CopyOutcome MapCopyOutcome(int shellResult, bool anyOperationsAborted);
