#pragma once
// Windows paths compared as Windows compares them: letters without case, a
// slash as a backslash.
#include <string>

bool SamePath(const std::wstring& a, const std::wstring& b);
// `path` is `folder` or lies inside it ("C:\A\B" in "C:\A", not "C:\AB").
bool IsPathWithin(const std::wstring& path, const std::wstring& folder);
// `path` begins with `prefix` (compared as paths), whatever follows.
bool StartsWithPath(const std::wstring& path, const std::wstring& prefix);
