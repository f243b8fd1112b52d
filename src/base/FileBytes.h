#pragma once
#include <cstddef>
#include <optional>
#include <string>

// The whole content of the file at `path` (links followed); std::nullopt when
// there is no such file, it cannot be read, or it is larger than maxBytes.
// Outside Windows a backslash in the path counts as a separator.
std::optional<std::string> ReadFileBytes(const std::wstring& path, std::size_t maxBytes);
