#include "app/ModeSelection.h"

namespace {
const std::wstring kRemoveWord = L"remove ";

bool IsBlankOrTab(wchar_t c) { return c == L' ' || c == L'\t'; }
}  // namespace

std::wstring ArgumentsFromCommandLine(const std::wstring& commandLine) {
  size_t i = 0;
  const size_t n = commandLine.size();
  if (i < n && commandLine[i] == L'"') {
    const size_t closing = commandLine.find(L'"', 1);
    i = closing == std::wstring::npos ? n : closing + 1;
  }
  while (i < n && !IsBlankOrTab(commandLine[i])) ++i;  // rest of an unquoted name
  while (i < n && IsBlankOrTab(commandLine[i])) ++i;
  return commandLine.substr(i);
}

ModeDecision SelectMode(const std::wstring& arguments) {
  ModeDecision decision;
  const size_t at = arguments.find(kRemoveWord);
  if (arguments.empty() || at == std::wstring::npos) return decision;
  decision.uninstall = true;
  // A switch before "remove " must not become part of the folder name.
  std::wstring folder = arguments.substr(at + kRemoveWord.size());
  // Windows quotes a folder with a blank ("D:\My Books"); no folder name can hold a quote.
  if (folder.size() >= 2 && folder.front() == L'"' && folder.back() == L'"') {
    folder = folder.substr(1, folder.size() - 2);
  }
  decision.removeArgument = std::move(folder);
  return decision;
}
