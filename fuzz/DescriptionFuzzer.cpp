// Feeds arbitrary bytes through everything a description file meets: the
// decoding of ReadTextFile, ParseJson, the stored entries read again by the
// runs, the expansion of every text, and the publisher's plan of it. Besides crashes and hangs it checks
// three promises: a refused text leaves the record at its defaults, a value
// text reads back to itself, and a string's value text stripped of its
// quotes is the string.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "package/Description.h"
#include "package/Expand.h"
#include "package/JsonTree.h"
#include "package/PackageInfo.h"
#include "base/QarnError.h"
#include "package/TextDecode.h"
#include "base/Utf.h"
#include "package/ValueText.h"
#include "qarncheck/KeyFindings.h"
#include "qarncheck/PlanBuilder.h"
#include "qarncheck/PlanOutput.h"

namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

bool SameAsDefaults(const TPackageInfo& info) {
  const TPackageInfo defaults;
  return info.app_caption == defaults.app_caption && info.title == defaults.title &&
         info.ebook_sc == defaults.ebook_sc && info.folder == defaults.folder &&
         info.ebook_exe == defaults.ebook_exe && info.open_ebook == defaults.open_ebook &&
         info.font_installer == defaults.font_installer && info.required_size == 0 &&
         info.copy_files.empty() && info.copy_folders.empty() && info.del_folders.empty() &&
         info.desktop_sc.empty() && info.startmenu_sc.empty() && info.exe_name.empty() &&
         info.exe_name_on_ui.empty() && info.install_exe_name.empty() &&
         info.install_exe_name_on_ui.empty();
}

void CheckValueTextReadsBack(const std::wstring& text) {
  const auto root = ParseJsonText(WideToUtf8(text));
  if (!root) return;
  const std::wstring once = ValueText(*root);
  const auto again = ParseJsonText(WideToUtf8(once));
  if (root->kind == JsonValue::Kind::Object || root->kind == JsonValue::Kind::Array) {
    Require(again.has_value() && ValueText(*again) == once);
  }
  // A string's quotes stripped give its characters back, inner quotes plain.
  if (root->kind == JsonValue::Kind::String) Require(StripQuotes(once) == Utf8ToWide(root->text));
}

void ExpandEntries(const std::vector<std::wstring>& entries, const ExpansionContext& context) {
  static const wchar_t* const kKeys[] = {L"from_file", L"to_file", L"from_folder", L"to_folder",
                                         L"del_folder", L"trg", L"params", L"shortcut_name"};
  for (const std::wstring& entryText : entries) {
    try {
      const DescriptionEntry entry = DescriptionEntry::Parse(entryText);
      for (const wchar_t* key : kKeys) ExpandPlaceholders(entry.ValueText(key), context);
    } catch (const QarnError&) {
      // A list element that is no object: an error of the run, not a crash.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::wstring text = JoinLines(DecodeText(bytes));

  TPackageInfo info;
  const bool parsed = ParseJson(info, text);
  Require(parsed || SameAsDefaults(info));
  CheckValueTextReadsBack(text);

  const ExpansionContext install{L"D:\\Setup\\", L"D:", L"E:", &info};
  const ExpansionContext uninstall{text.substr(0, 64), L"", text.substr(0, 2), &info};
  for (const ExpansionContext* context : {&install, &uninstall}) {
    for (const std::wstring* field : {&info.title, &info.folder, &info.ebook_sc, &info.ebook_exe,
                                      &info.ebook_sc_caption, &info.exe_name, &info.app_caption}) {
      ExpandPlaceholders(*field, *context);
    }
    ExpandPlaceholders(text, *context);
    for (const auto* list : {&info.copy_files, &info.copy_folders, &info.del_folders,
                             &info.desktop_sc, &info.startmenu_sc}) {
      ExpandEntries(*list, *context);
    }
  }
  if (!info.font_installer.empty()) ExpandEntries({info.font_installer}, install);

  // The publisher's plan of the same description, on a disc that holds nothing.
  if (parsed) {
    const MachineFolders machine = DefaultWindowsMachine();
    const PublisherPlan plan = BuildPlan(info, PlanRequest{L"/nonexistent/qarn-fuzz-disc", L"E:", machine});
    Require(!PlanText(plan, machine).empty() && !PlanJson(plan, machine).empty());
    KeyFindings(text);
  }
  return 0;
}
