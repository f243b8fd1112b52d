/*
 * Reads the package description's JSON text into TPackageInfo. Text fields take the member's value
 * text with its quotes stripped. List fields append each array element. When a key is absent, some
 * fields keep their constructor defaults and others are cleared. DescriptionEntry parses one
 * stored entry again and keeps every member in file order, so ValueText can look members up by
 * name.
 */
#include "package/Description.h"

#include <optional>

#include "package/JsonTree.h"
#include "package/PackageInfo.h"
#include "base/QarnError.h"
#include "base/Utf.h"
#include "package/ValueText.h"
#include "package/WholeNumber.h"

namespace {

// 2 to the power 30, so a required_size of "2" becomes 2147483648 bytes.
constexpr std::int64_t kBytesPerGigabyte = 1073741824;

// Rejects any root that is not an object. For example, "[1]" or "5" gives std::nullopt.
std::optional<JsonValue> ParseObject(const std::wstring& text) {
  std::optional<JsonValue> root = ParseJsonText(WideToUtf8(text));
  if (!root || root->kind != JsonValue::Kind::Object) return std::nullopt;
  return root;
}

// StripQuotes of the member's value text; std::nullopt when the key is absent.
std::optional<std::wstring> MemberText(const JsonValue& object, const char* key) {
  const JsonValue* value = object.Member(key);
  if (!value) return std::nullopt;
  return StripQuotes(ValueText(*value));
}

// Absent keys either keep the field's default or clear it, depending on the field.
enum class WhenAbsent { Keep, Clear };

void ReadText(const JsonValue& object, const char* key, std::wstring& field, WhenAbsent whenAbsent) {
  if (std::optional<std::wstring> text = MemberText(object, key)) {
    field = std::move(*text);
  } else if (whenAbsent == WhenAbsent::Clear) {
    field.clear();
  }
}

// An array contributes each element; a value of any other type contributes nothing.
void ReadList(const JsonValue& object, const char* key, std::vector<std::wstring>& list) {
  const JsonValue* value = object.Member(key);
  if (!value || value->kind != JsonValue::Kind::Array) return;
  for (const JsonValue& element : value->items) list.push_back(StripQuotes(ValueText(element)));
}

// The result is 0 when the key is absent, empty or not a whole number. An int32 count times 2^30
// is at most 2^61, so the int64 product cannot overflow.
std::int64_t ReadRequiredSize(const JsonValue& object) {
  const std::wstring sizeText = MemberText(object, "required_size").value_or(std::wstring());
  if (sizeText.empty()) return 0;
  const std::optional<std::int32_t> gigabytes = ParseWholeNumber(sizeText);
  return gigabytes ? static_cast<std::int64_t>(*gigabytes) * kBytesPerGigabyte : 0;
}

}  // namespace

// A lone quote character gives an empty text. A text with a quote at only one end, such as "\"a",
// comes back unchanged.
std::wstring StripQuotes(const std::wstring& text) {
  if (text.empty() || text.front() != L'"' || text.back() != L'"') return text;
  if (text.size() == 1) return std::wstring();
  return text.substr(1, text.size() - 2);
}

// Both early returns happen before any field is written. Once the root object has been read, the
// function returns true.
bool ParseJson(TPackageInfo& info, const std::wstring& text) {
  if (text.empty()) return false;
  const std::optional<JsonValue> root = ParseObject(text);
  if (!root) return false;

  ReadText(*root, "app_caption", info.app_caption, WhenAbsent::Clear);
  ReadText(*root, "title", info.title, WhenAbsent::Keep);
  ReadText(*root, "folder", info.folder, WhenAbsent::Keep);
  ReadText(*root, "ebook_sc", info.ebook_sc, WhenAbsent::Keep);
  ReadText(*root, "open_ebook", info.open_ebook, WhenAbsent::Keep);
  ReadText(*root, "font_installer", info.font_installer, WhenAbsent::Clear);

  // The list fields use push_back onto what the record already holds, so parsing into the same
  // record twice lists every entry twice.
  ReadList(*root, "copy_files", info.copy_files);
  ReadList(*root, "copy_folders", info.copy_folders);
  ReadList(*root, "del_folders", info.del_folders);
  ReadList(*root, "desktop_sc", info.desktop_sc);
  ReadList(*root, "startmenu_sc", info.startmenu_sc);

  // required_size is always overwritten, so a description without it resets the field to 0.
  info.required_size = ReadRequiredSize(*root);

  ReadText(*root, "ebook_exe", info.ebook_exe, WhenAbsent::Keep);
  ReadText(*root, "exe_name", info.exe_name, WhenAbsent::Clear);
  ReadText(*root, "exe_name_on_ui", info.exe_name_on_ui, WhenAbsent::Clear);
  ReadText(*root, "install_exe_name", info.install_exe_name, WhenAbsent::Clear);
  ReadText(*root, "install_exe_name_on_ui", info.install_exe_name_on_ui, WhenAbsent::Clear);
  return true;
}

// names[i] is paired with items[i]. Members that share a name are all kept, in file order, and
// ValueText returns the first of them.
DescriptionEntry DescriptionEntry::Parse(const std::wstring& entryText) {
  const std::optional<JsonValue> root = ParseObject(entryText);
  if (!root) throw QarnError(L"Not a JSON object: " + entryText);
  DescriptionEntry entry;
  entry.members_.reserve(root->items.size());
  for (std::size_t i = 0; i < root->items.size(); ++i) {
    // The :: prefix reaches the free ValueText function rather than this class's member of the
    // same name.
    entry.members_.push_back({Utf8ToWide(root->names[i]), ::ValueText(root->items[i])});
  }
  return entry;
}

std::wstring DescriptionEntry::ValueText(const std::wstring& key) const {
  for (const Member& member : members_) {
    if (member.name == key) return member.valueText;
  }
  return std::wstring();
}
