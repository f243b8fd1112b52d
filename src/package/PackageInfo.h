/*
 * Holds one package description, starting from the defaults set by the constructor. ParseJson
 * overwrites the fields it finds and, for some fields, clears those whose keys are absent.
 */
#pragma once
// The parsed package description, field for field in the record's order.
#include <cstdint>
#include <string>
#include <vector>

struct TPackageInfo {
  TPackageInfo();

  std::wstring app_caption;
  std::wstring title;
  std::wstring ebook_sc;
  std::wstring folder;
  std::wstring ebook_exe;
  std::wstring open_ebook;
  std::wstring ebook_sc_caption;
  std::wstring font_installer;
  // Measured in bytes. ParseJson stores the description's gigabyte count times 1073741824, or 0
  // when the size is missing or unreadable.
  std::int64_t required_size = 0;
  std::vector<std::wstring> copy_files;
  std::vector<std::wstring> copy_folders;
  std::vector<std::wstring> del_folders;
  std::vector<std::wstring> desktop_sc;
  std::vector<std::wstring> startmenu_sc;
  std::wstring exe_name;
  std::wstring exe_name_on_ui;
  std::wstring install_exe_name;
  std::wstring install_exe_name_on_ui;
};
