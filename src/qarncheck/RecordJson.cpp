/*
 * Serialises a loaded TPackageInfo as one pretty-printed JSON object for dump. Text fields are
 * converted from wide strings to UTF-8, required_size is written as a 64-bit integer, and the five
 * lists become arrays of strings, all in a fixed key order.
 */
#include "qarncheck/RecordJson.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <vector>

#include "package/PackageInfo.h"
#include "base/Utf.h"

namespace {

using RecordWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The key-less overload writes array entries; the other writes a key and then its value.
void WriteText(RecordWriter& writer, const std::wstring& text) {
  const std::string utf8 = WideToUtf8(text);
  writer.String(utf8.data(), static_cast<rapidjson::SizeType>(utf8.size()));
}

void WriteText(RecordWriter& writer, const char* key, const std::wstring& text) {
  writer.Key(key);
  WriteText(writer, text);
}

// An empty list is written as [], so every list key is always present.
void WriteList(RecordWriter& writer, const char* key, const std::vector<std::wstring>& list) {
  writer.Key(key);
  writer.StartArray();
  for (const std::wstring& entry : list) WriteText(writer, entry);
  writer.EndArray();
}

}  // namespace

std::string RecordJson(const TPackageInfo& info) {
  rapidjson::StringBuffer buffer;
  RecordWriter writer(buffer);
  // Indents by two spaces, unlike PlanJson, which keeps the writer's default indent.
  writer.SetIndent(' ', 2);
  writer.StartObject();
  WriteText(writer, "app_caption", info.app_caption);
  WriteText(writer, "title", info.title);
  WriteText(writer, "ebook_sc", info.ebook_sc);
  WriteText(writer, "folder", info.folder);
  WriteText(writer, "ebook_exe", info.ebook_exe);
  WriteText(writer, "open_ebook", info.open_ebook);
  WriteText(writer, "ebook_sc_caption", info.ebook_sc_caption);
  WriteText(writer, "font_installer", info.font_installer);
  writer.Key("required_size");
  writer.Int64(info.required_size);
  WriteList(writer, "copy_files", info.copy_files);
  WriteList(writer, "copy_folders", info.copy_folders);
  WriteList(writer, "del_folders", info.del_folders);
  WriteList(writer, "desktop_sc", info.desktop_sc);
  WriteList(writer, "startmenu_sc", info.startmenu_sc);
  WriteText(writer, "exe_name", info.exe_name);
  WriteText(writer, "exe_name_on_ui", info.exe_name_on_ui);
  WriteText(writer, "install_exe_name", info.install_exe_name);
  WriteText(writer, "install_exe_name_on_ui", info.install_exe_name_on_ui);
  writer.EndObject();
  // No trailing newline is added here; Dump appends one.
  return std::string(buffer.GetString(), buffer.GetSize());
}
