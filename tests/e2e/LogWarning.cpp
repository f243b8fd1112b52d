/*
 * Checks how an install with failed copies reports itself to the user. There must be exactly one
 * log file in the folder and exactly one box, whose text ends with that log's full path, and the
 * log's lines must match the expected ones one by one, in order.
 */
#include "e2e/LogWarning.h"

#include <gtest/gtest.h>

#include "e2e/driver/Disk.h"
#include "e2e/driver/Text.h"

namespace e2e {

void ExpectOneWarningNamingTheLog(const std::vector<ShownBox>& seen, const std::wstring& logFolder,
                                  const std::vector<std::wstring>& lines) {
  const auto logs = LogFilesIn(logFolder);
  ASSERT_EQ(logs.size(), 1u);
  const std::wstring logPath = logFolder + L"\\" + logs.front().name;
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(ToUtf8(seen.front().text),
            ToUtf8(L"安裝過程中發生錯誤，部分內容可能沒有安裝完成。\r\n詳細情形請參閱記錄檔：\r\n" +
                   logPath));
  // On a count mismatch the log's raw bytes are printed, so a wrong line split can be seen.
  ASSERT_EQ(logs.front().lines.size(), lines.size()) << logs.front().bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(ToUtf8(logs.front().lines[i]), ToUtf8(lines[i]));
  }
}

}  // namespace e2e
