#pragma once
// The one door through which both runs delete trees refuses what no run may
// wipe: a guessed or empty path, a whole drive or share, a path whose ".."
// hides where it lands, and any folder the user or Windows cannot lose.
#include <string>
#include <vector>

// Why the path must not be deleted, naming it, in the user's language; empty
// when it may go. A path is refused when it is empty; not a full path (drive
// letter, colon, backslash, or \\server\share\...); a drive or share root;
// has a "." or ".." segment, or a name that ends in a dot or blank (Windows
// drops those, so it names another folder); or is, or holds, one of the
// folders that must survive. Slashes count as backslashes, trailing and
// doubled backslashes are ignored and letters compare without case. A
// folder inside a folder that must survive (a shortcut group on the
// desktop) may go.
std::wstring DeleteRefusalAmong(const std::wstring& path,
                               const std::vector<std::wstring>& foldersThatMustSurvive);

// Paths compared as the guard compares them (slashes as backslashes, doubled
// and trailing backslashes ignored, letters without case): the same path, and
// a path that is `folder` or lies inside it ("C:\A\B" in "C:\A", not "C:\AB").
bool SamePath(const std::wstring& a, const std::wstring& b);
bool IsPathWithin(const std::wstring& path, const std::wstring& folder);
