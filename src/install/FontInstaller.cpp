/*
 * Parses the font_installer text as a description entry and returns its program, parameters and
 * show flag, or none.
 */
#include "install/FontInstaller.h"

#include "package/Description.h"
#include "base/QarnError.h"

std::optional<FontInstallerLaunch> ReadFontInstaller(
    const std::wstring& fontInstaller, const std::function<std::wstring(const std::wstring&)>& expand) {
  if (fontInstaller.empty()) return std::nullopt;
  std::optional<DescriptionEntry> entry;
  try {
    entry = DescriptionEntry::Parse(fontInstaller);
  } catch (const QarnError&) {
    return std::nullopt;  // not an object: nothing to start
  }
  FontInstallerLaunch launch;
  launch.file = expand(entry->ValueText(L"exe_file"));
  launch.parameters = expand(entry->ValueText(L"exe_params"));
  // exe_show is not expanded; quotes are stripped, so both true and "true" show the window.
  launch.show = StripQuotes(entry->ValueText(L"exe_show")) == L"true";
  return launch;
}
