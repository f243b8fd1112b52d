#pragma once
// Texts both wizards show, word for word.
#include <string>

namespace wizard_texts {

// The caption of every warning box.
constexpr wchar_t kWarningCaption[] = L"警告";

constexpr wchar_t kRunningStart[] = L"發現";
constexpr wchar_t kRunningEnd[] = L"運行中，請先關閉該程式。";

// "發現" + the e-book program's full path + "運行中，請先關閉該程式。".
inline std::wstring RunningProgramText(const std::wstring& programPath) {
  return kRunningStart + programPath + kRunningEnd;
}

// The version label: "版本:" followed directly by the product version.
inline std::wstring VersionLabelText(const std::wstring& productVersion) {
  return L"版本:" + productVersion;
}

}  // namespace wizard_texts
