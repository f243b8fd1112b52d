#pragma once
#include <string>
#include <vector>

// The lead item of the drive list when the caller gives none.
extern const wchar_t kDefaultDriveListLead[];

// The items of the drive list: the lead text (or the default one when it is
// empty), then every drive root of the system's multi-string in the order
// given, A:\ and B:\ left out by name whatever their case. The walk stops at
// the first empty entry or at the end of the text.
std::vector<std::wstring> DriveListItems(const std::wstring& leadText,
                                         const std::wstring& driveStrings);
