#include "sysops/ShellRequest.h"

#include "base/Decimal.h"

std::optional<std::wstring> ShellPathList(const std::wstring& path) {
  if (path.size() > kShellPathListLimit) return std::nullopt;
  std::wstring list = path;
  list += L'\0';
  list += L'\0';
  return list;
}

std::wstring PathTooLongText(const std::wstring& path) {
  return L"路徑超過 " + DecimalText(kShellPathListLimit) + L" 個字元，未執行：「" + path + L"」";
}

CopyOutcome MapCopyOutcome(int shellResult, bool anyOperationsAborted) {
  // The texts name no file: the literal ends in an opening quote and one
  // closing quote follows it.
  if (anyOperationsAborted) return {kCopyAborted, std::wstring(L"複製中斷(filename=\"") + L'"'};
  if (shellResult != 0) return {shellResult, std::wstring(L"複製錯誤(filename=\"") + L'"'};
  return {0, std::nullopt};
}
