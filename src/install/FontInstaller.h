#pragma once
// The description's font_installer object, read for the welcome page's
// font button.
#include <functional>
#include <optional>
#include <string>

struct FontInstallerLaunch {
  std::wstring file;        // exe_file, expanded
  std::wstring parameters;  // exe_params, expanded
  bool show = false;        // exe_show is "true" (the literal or the string)
};

// None when there is no font installer, or when its text is not a JSON
// object: the button then does nothing, silently.
std::optional<FontInstallerLaunch> ReadFontInstaller(
    const std::wstring& fontInstaller, const std::function<std::wstring(const std::wstring&)>& expand);
