/*
 * Builds the install log's texts: a line for each missing, copied, failed or refused step, a file
 * name taken from the local time, the UTF-8 file content, and the warnings shown when the run had
 * errors or the log could not be written.
 */
#include "install/InstallLog.h"

#include "base/Decimal.h"
#include "base/Utf.h"

namespace {

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace

std::wstring MissingFileLine(const std::wstring& source, const std::wstring& destination) {
  // Both paths are quoted, so an empty one still shows as "".
  return L"檔案 " + Quoted(source) + L" 或 " + Quoted(destination) + L" 是空值或是不存在";
}

std::wstring FileCopyLine(const std::wstring& source, const std::wstring& destination,
                          bool copied) {
  return L"複製 " + Quoted(source) + L" 到 " + Quoted(destination) + (copied ? L" 成功" : L" 失敗");
}

std::wstring FolderCopyFailedLine(const std::wstring& source, const std::wstring& destination,
                                  const std::wstring& failureText) {
  return L"複製目錄" + Quoted(source) + L" 到 " + Quoted(destination) + L"失敗：" + failureText;
}

std::wstring MissingFolderLine(const std::wstring& source, const std::wstring& destination) {
  return FolderCopyFailedLine(source, destination, L"來源資料夾不存在");
}

std::wstring DeletionRefusedLine(const std::wstring& path, const std::wstring& reason) {
  // An empty reason gives a generic refusal line naming the path. A given reason is the whole
  // line, and the path is left out.
  return reason.empty() ? L"拒絕刪除 " + Quoted(path) : reason;
}

std::wstring InstallErrorLine(int step, const std::wstring& errorMessage,
                              const std::wstring& lastFileOpError) {
  // The error message wins; the last file-operation error is used only when the message is empty.
  // For example, step 3 gives Error(3): followed by that text.
  const std::wstring& text = errorMessage.empty() ? lastFileOpError : errorMessage;
  return L"Error(" + DecimalText(step) + L"): " + text;
}

std::wstring LogFileName(const SYSTEMTIME& localTime) {
  // Year, month, day, hour, minute and second are run together with no separators, then .log is
  // added.
  return DecimalText(localTime.wYear, 4) + DecimalText(localTime.wMonth, 2) +
         DecimalText(localTime.wDay, 2) + DecimalText(localTime.wHour, 2) +
         DecimalText(localTime.wMinute, 2) + DecimalText(localTime.wSecond, 2) + L".log";
}

std::string LogFileContent(const std::vector<std::wstring>& lines) {
  // Starts with the UTF-8 byte order mark. Each line is converted to UTF-8 and ended with CRLF,
  // the last line included, so no lines gives just the mark.
  std::string content = "\xEF\xBB\xBF";
  for (const std::wstring& line : lines) {
    content += WideToUtf8(line);
    content += "\r\n";
  }
  return content;
}

std::wstring InstallErrorsWarning(const std::wstring& logPath) {
  return L"安裝過程中發生錯誤，部分內容可能沒有安裝完成。\r\n詳細情形請參閱記錄檔：\r\n" + logPath;
}

std::wstring LogNotWrittenWarning(const std::wstring& where, bool runHadErrors) {
  // The two openings differ only in mentioning the run's errors; `where` follows on its own line.
  const std::wstring opening = runHadErrors ? L"安裝過程中發生錯誤，而且無法寫入安裝記錄檔：\r\n"
                                            : L"無法寫入安裝記錄檔：\r\n";
  return opening + where;
}
