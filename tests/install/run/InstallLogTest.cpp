/*
 * Checks the pieces the installation log is built from. These are the file name taken from a local
 * time, the bytes written for a list of lines, the error and refused-deletion lines, the failure
 * flag an InstallLog keeps, and the warnings that name the log's path.
 */
#include <gtest/gtest.h>

#include "install/InstallLog.h"

namespace {

SYSTEMTIME Time(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  SYSTEMTIME time{};
  time.wYear = year;
  time.wMonth = month;
  time.wDay = day;
  time.wHour = hour;
  time.wMinute = minute;
  time.wSecond = second;
  // Milliseconds of 999 show they are dropped rather than rounded into the seconds, so
  // 09:05:01.999 still gives 090501.
  time.wMilliseconds = 999;
  return time;
}

TEST(LogFileName, FourteenDigitsOfTheLocalTimeOnThe24HourClock) {
  EXPECT_EQ(LogFileName(Time(2024, 3, 7, 9, 5, 1)), L"20240307090501.log");
  EXPECT_EQ(LogFileName(Time(2024, 12, 31, 23, 59, 58)), L"20241231235958.log");
  EXPECT_EQ(LogFileName(Time(2025, 1, 1, 0, 0, 0)), L"20250101000000.log");
}

TEST(LogFileContent, Utf8WithByteOrderMarkAndEveryLineEndedByCrLf) {
  // Each line, the last included, ends in CR LF after a UTF-8 byte order mark. An empty list still
  // yields the mark on its own.
  EXPECT_EQ(LogFileContent({L"複製 \"a\" 到 \"b\" 成功", L"Error(3): x"}),
            "\xEF\xBB\xBF"
            "\xE8\xA4\x87\xE8\xA3\xBD \"a\" \xE5\x88\xB0 \"b\" \xE6\x88\x90\xE5\x8A\x9F\r\n"
            "Error(3): x\r\n");
  EXPECT_EQ(LogFileContent({}), "\xEF\xBB\xBF");
}

TEST(InstallErrorLine, CarriesTheErrorsOwnMessageAndFallsBackToTheLastFileOpError) {
  EXPECT_EQ(InstallErrorLine(3, L"Invalid characters in path", L"複製錯誤(filename=\"\""),
            L"Error(3): Invalid characters in path");
  // An empty message falls back to the third argument, the last file-operation error. With both
  // empty, the line ends right after the colon.
  EXPECT_EQ(InstallErrorLine(12, L"", L"複製錯誤(filename=\"\""),
            L"Error(12): 複製錯誤(filename=\"\"");
  EXPECT_EQ(InstallErrorLine(9, L"", L""), L"Error(9): ");
}

TEST(DeletionRefusedLine, IsTheGuardsReasonOrTheBarePathWithoutOne) {
  EXPECT_EQ(
      DeletionRefusedLine(L"C:\\", L"拒絕刪除「C:\\」：這是整個磁碟機或網路共用資料夾的根目錄。"),
      L"拒絕刪除「C:\\」：這是整個磁碟機或網路共用資料夾的根目錄。");
  EXPECT_EQ(DeletionRefusedLine(L"C:\\", L""), L"拒絕刪除 \"C:\\\"");
}

// A failure line sets the flag and later ordinary lines don't clear it. Lines are kept in the
// order they were added.
TEST(InstallLog, RemembersWhetherAnyLineReportedAFailure) {
  InstallLog log;
  EXPECT_TRUE(log.Empty());
  log.Add(L"ok");
  EXPECT_FALSE(log.HasFailures());
  log.AddFailure(L"bad");
  log.Add(L"ok again");
  EXPECT_TRUE(log.HasFailures());
  EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{L"ok", L"bad", L"ok again"}));
}

TEST(LogWarnings, NameThePathAndWhetherTheRunMetErrors) {
  const std::wstring path = L"C:\\數學\\20240307090501.log";
  EXPECT_NE(InstallErrorsWarning(path).find(L"錯誤"), std::wstring::npos);
  EXPECT_NE(InstallErrorsWarning(path).find(path), std::wstring::npos);
  const std::wstring unwritten = LogNotWrittenWarning(path, false);
  EXPECT_NE(unwritten.find(L"無法寫入"), std::wstring::npos);
  EXPECT_NE(unwritten.find(path), std::wstring::npos);
  // The unwritten-log warning mentions errors only when its second argument is true.
  EXPECT_EQ(unwritten.find(L"錯誤"), std::wstring::npos);
  EXPECT_NE(LogNotWrittenWarning(path, true).find(L"錯誤"), std::wstring::npos);
}

}  // namespace
