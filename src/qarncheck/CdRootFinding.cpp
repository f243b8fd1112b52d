#include "qarncheck/CdRootFinding.h"

#include <exception>
#include <string>
#include <vector>

#include "install/FontInstaller.h"
#include "install/InstallEntries.h"
#include "package/Description.h"
#include "package/PackageInfo.h"

namespace {

constexpr wchar_t kCd[] = L"[CD]";

bool NamesCd(const std::wstring& text) { return text.find(kCd) != std::wstring::npos; }

// The source an entry names as written; empty for an entry that is no
// object (the run stops there, and another finding says so).
template <typename Read>
std::wstring SourceOf(const std::wstring& entry, Read read) {
  try {
    return read(DescriptionEntry::Parse(entry)).source;
  } catch (const std::exception&) {
    return L"";
  }
}

// The element that first reads a file from the disc through [CD], as written.
std::optional<std::wstring> FirstCdSource(const TPackageInfo& info) {
  const ExpandText asWritten = [](const std::wstring& text) { return text; };
  const auto file = [&](const DescriptionEntry& entry) { return ReadFileCopy(entry, asWritten); };
  const auto folder = [&](const DescriptionEntry& entry) { return ReadFolderCopy(entry, asWritten); };
  for (std::size_t i = 0; i < info.copy_files.size(); ++i) {
    if (NamesCd(SourceOf(info.copy_files[i], file))) return L"copy_files[" + std::to_wstring(i) + L"]";
  }
  for (std::size_t i = 0; i < info.copy_folders.size(); ++i) {
    if (NamesCd(SourceOf(info.copy_folders[i], folder))) return L"copy_folders[" + std::to_wstring(i) + L"]";
  }
  // The programs the wizard starts from the disc meet the same root.
  std::optional<FontInstallerLaunch> font;
  try {
    font = ReadFontInstaller(info.font_installer, asWritten);
  } catch (const std::exception&) {
  }
  if (font && NamesCd(font->file)) return std::wstring(L"font_installer");
  if (NamesCd(info.exe_name)) return std::wstring(L"exe_name");
  if (NamesCd(info.install_exe_name)) return std::wstring(L"install_exe_name");
  return std::nullopt;
}

}  // namespace

std::optional<Finding> CdRootFinding(const TPackageInfo& info) {
  const std::optional<std::wstring> element = FirstCdSource(info);
  if (!element) return std::nullopt;
  return Finding{"cd-root", "warning", *element,
                 *element + L" names the disc through [CD], the root of the drive setup.exe runs from: "
                            L"from a folder (the disc copied to a hard disk or a USB stick) it looks at that "
                            L"drive's root and installs nothing; [app_path], setup.exe's own folder, keeps "
                            L"working from anywhere",
                 L""};
}
