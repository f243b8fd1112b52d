#pragma once
// What an installation with failed copies shows: one warning box naming the
// one log file, and the log's lines.
#include <string>
#include <vector>

#include "e2e/driver/Ui.h"

namespace e2e {

// The user was told once, with the path of the only log in `logFolder`,
// and that log holds exactly `lines`.
void ExpectOneWarningNamingTheLog(const std::vector<ShownBox>& seen, const std::wstring& logFolder,
                                  const std::vector<std::wstring>& lines);

}  // namespace e2e
