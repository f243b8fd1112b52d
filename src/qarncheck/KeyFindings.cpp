/*
 * Parses the description text again as a JSON tree and walks its top level, each known list and
 * font_installer, comparing member names against fixed tables of the format's keys. A name outside
 * its table yields an unknown-key warning with a dotted element such as copy_files[2].size. List
 * items that are neither objects nor empty strings yield an error, and a font_installer that is
 * not an object yields a warning. Absent members, and lists that are not arrays, give nothing.
 */
#include "qarncheck/KeyFindings.h"

#include <algorithm>
#include <optional>

#include "base/Utf.h"
#include "package/JsonTree.h"

namespace {

// A list key and the member names its objects may carry.
struct ListKeys {
  const char* list;
  std::vector<std::string> keys;
};

const std::vector<std::string> kTopLevelKeys = {
    "app_caption", "title",       "folder",         "ebook_sc",         "open_ebook",
    "font_installer", "copy_files", "copy_folders", "del_folders",      "desktop_sc",
    "startmenu_sc", "required_size", "ebook_exe",   "exe_name",         "exe_name_on_ui",
    "install_exe_name", "install_exe_name_on_ui"};

const std::vector<ListKeys> kListKeys = {
    {"copy_files", {"from_file", "to_file"}},
    {"copy_folders", {"from_folder", "to_folder"}},
    {"del_folders", {"del_folder"}},
    {"desktop_sc", {"trg", "params", "shortcut_name"}},
    {"startmenu_sc", {"trg", "params", "shortcut_name"}},
};

const std::vector<std::string> kFontInstallerKeys = {"exe_file", "exe_params", "exe_show"};

// Linear search; the largest table holds seventeen names.
bool Known(const std::vector<std::string>& keys, const std::string& name) {
  return std::find(keys.begin(), keys.end(), name) != keys.end();
}

void UnknownKeys(const JsonValue& object, const std::vector<std::string>& keys, const std::wstring& where,
                 std::vector<Finding>& findings) {
  for (const std::string& name : object.names) {
    if (Known(keys, name)) continue;
    // Top-level names stand alone; inside a list item or font_installer they follow the element
    // and a dot.
    const std::wstring element = where.empty() ? Utf8ToWide(name) : where + L"." + Utf8ToWide(name);
    findings.push_back({"unknown-key", "warning", element,
                        L"the key \"" + Utf8ToWide(name) + L"\" is not part of the format and is passed over", L""});
  }
}

}  // namespace

std::vector<Finding> KeyFindings(const std::wstring& descriptionText) {
  std::vector<Finding> findings;
  const std::optional<JsonValue> root = ParseJsonText(WideToUtf8(descriptionText));
  if (!root || root->kind != JsonValue::Kind::Object) return findings;
  UnknownKeys(*root, kTopLevelKeys, L"", findings);
  for (const ListKeys& list : kListKeys) {
    const JsonValue* value = root->Member(list.list);
    // A list that is missing or not an array is skipped; the index in element names counts every
    // item, objects or not.
    if (!value || value->kind != JsonValue::Kind::Array) continue;
    for (std::size_t i = 0; i < value->items.size(); ++i) {
      const std::wstring element = Utf8ToWide(list.list) + L"[" + std::to_wstring(i) + L"]";
      const JsonValue& item = value->items[i];
      if (item.kind == JsonValue::Kind::Object) {
        UnknownKeys(item, list.keys, element, findings);
      } else if (!(item.kind == JsonValue::Kind::String && item.text.empty())) {
        // An empty string is passed over by both runs; anything else stops them.
        findings.push_back({"not-an-object", "error", element,
                            L"the element is not a JSON object: the installation and the removal stop on it",
                            L""});
      }
    }
  }
  // A font_installer that is present but not an object, null included, is a warning rather than an
  // error.
  if (const JsonValue* font = root->Member("font_installer")) {
    if (font->kind == JsonValue::Kind::Object) {
      UnknownKeys(*font, kFontInstallerKeys, L"font_installer", findings);
    } else {
      findings.push_back({"not-an-object", "warning", L"font_installer",
                          L"font_installer is not a JSON object: the font button does nothing", L""});
    }
  }
  return findings;
}
