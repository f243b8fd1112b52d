/*
 * Window-free helpers of the install window: the drive choice, the space check, drive-root and
 * display-name text, and the finish page's program boxes.
 */
#include "install/InstallFlow.h"

#include "install/InstallTexts.h"
#include "sysops/PathText.h"

bool IsDriveChosen(int selectedIndex) { return selectedIndex >= 1; }

bool FitsOnDisk(std::int64_t requiredSize, std::optional<std::uint64_t> totalFreeBytes) {
  if (!totalFreeBytes || requiredSize == 0) return true;
  // A negative size cast to unsigned becomes huge and fails. For example, 5000 required against
  // 4999 free fails, while 4999 against 4999 passes.
  return static_cast<std::uint64_t>(requiredSize) <= *totalFreeBytes;
}

std::wstring AsDriveRoot(const std::wstring& entry) {
  if (!entry.empty() && entry.back() == L'\\') return entry;
  return entry + L'\\';
}

std::wstring DeriveDisplayName(const std::wstring& programPath) {
  // For example, C:\Apps\Reader.v2.exe gives Reader: the name is cut to 259 characters first, then
  // at its first dot, not its last.
  std::wstring name = TextAfterLastBackslash(programPath).substr(0, 259);
  const size_t dot = name.find(L'.');
  if (dot != std::wstring::npos) name.erase(dot);
  return name;
}

ProgramBox PrepareProgramBox(const std::wstring& program, std::wstring& nameOnUi,
                             const std::wstring& captionStart) {
  if (program.empty()) return ProgramBox{};
  if (nameOnUi.empty()) nameOnUi = DeriveDisplayName(program);
  // nameOnUi is written only when it is empty, so later calls keep the first name even if the
  // program changes.
  return ProgramBox{true, captionStart + nameOnUi + L"]"};
}

std::wstring FreeSpaceText(const std::wstring& formattedBytes) {
  std::wstring text = install_texts::kFreeSpaceFormat;
  // The format must hold %s, otherwise find's npos makes replace throw std::out_of_range. Only the
  // first %s is replaced.
  text.replace(text.find(L"%s"), 2, formattedBytes);
  return text;
}
