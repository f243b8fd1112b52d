#include "package/Expand.h"

#include "package/Description.h"
#include "package/PackageInfo.h"

namespace {

// One left-to-right pass: the scan resumes behind each inserted text, so a
// replacement never matches inside what it has just put in.
void ReplaceAll(std::wstring& text, const std::wstring& pattern, const std::wstring& replacement) {
  std::wstring result;
  size_t from = 0;
  for (size_t at = text.find(pattern); at != std::wstring::npos; at = text.find(pattern, from)) {
    result.append(text, from, at - from);
    result += replacement;
    from = at + pattern.size();
  }
  if (from == 0) return;
  result.append(text, from, std::wstring::npos);
  text = std::move(result);
}

bool IsTrimmed(wchar_t c) { return static_cast<unsigned long>(c) <= 0x20; }

std::wstring Trim(const std::wstring& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsTrimmed(text[begin])) ++begin;
  while (end > begin && IsTrimmed(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

std::wstring ExpandPlaceholders(const std::wstring& templateText, const ExpansionContext& context) {
  static const std::wstring kNone;
  const TPackageInfo* info = context.packageInfo;

  std::wstring text = Trim(StripQuotes(templateText));
  ReplaceAll(text, L"[app_path]", context.appPath);
  ReplaceAll(text, L"[CD]", context.cdDrive);
  ReplaceAll(text, L"[driver]", context.installDrive);
  ReplaceAll(text, L"[folder]", info ? info->folder : kNone);
  ReplaceAll(text, L"[title]", info ? info->title : kNone);
  ReplaceAll(text, L"[ebook_sc]", info ? info->ebook_sc : kNone);
  ReplaceAll(text, L"/", L"\\");
  const bool networkPath = text.compare(0, 2, L"\\\\") == 0;
  ReplaceAll(text, L"\\\\", L"\\");
  // A leading \\ names a file server's share (a disc copied there): it keeps both backslashes.
  if (networkPath && text.compare(0, 2, L"\\\\") != 0) text.insert(0, 1, L'\\');
  ReplaceAll(text, L"\\.\\", L"\\");
  // Names of two other publishers never show through.
  ReplaceAll(text, L"松嵐", L"zo");
  ReplaceAll(text, L"柏汀", L"zo");
  return text;
}
