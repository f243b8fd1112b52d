#include "uninstall/RemovalPlan.h"

#include <exception>
#include <optional>

#include "base/Decimal.h"
#include "base/QarnError.h"
#include "package/CombinePath.h"
#include "package/Description.h"
#include "package/PackageInfo.h"
#include "uninstall/DescriptionLast.h"
#include "uninstall/RemovalTargets.h"

namespace {

using Action = RemovalStep::Action;
using Condition = RemovalStep::Condition;

class Planner {
 public:
  Planner(const TPackageInfo& info, const RemovalSetting& setting) : info_(info), setting_(setting) {}

  RemovalPlan Plan() {
    try {
      CopiedFiles();
      CopiedFolders();
      Add(Action::kDeleteTree, Expand(L"[driver]/[folder]"), Condition::kAlways, L"", L"folder");
      Shortcuts(info_.desktop_sc, {L"desktop_sc", setting_.desktopFolder, std::nullopt});
      Shortcuts(info_.startmenu_sc, {L"startmenu_sc", setting_.programsFolder, info_.folder});
      EBookShortcut();
    } catch (const std::exception&) {
      // What the run deleted before this entry stays deleted.
      plan_.error = CurrentExceptionMessage();
    }
    // Deleted earlier, the description would leave a removal cut short with
    // no way to be started again, and its shortcuts on the desktop for good.
    DeleteDescriptionLast(plan_.steps, DescriptionFile(setting_.expand));
    return std::move(plan_);
  }

 private:
  std::wstring Expand(const std::wstring& text) const { return setting_.expand(text); }

  // One key of a list element, read as the installation run reads it.
  std::wstring Value(const DescriptionEntry& entry, const wchar_t* key) const {
    return Expand(entry.ValueText(key));
  }

  void Add(Action action, const std::wstring& path, Condition condition,
           const std::wstring& conditionPath, const std::wstring& origin) {
    plan_.steps.push_back({action, path, condition, conditionPath, origin});
  }

  static std::wstring Origin(const wchar_t* list, std::size_t index) {
    return std::wstring(list) + L"[" + DecimalText(static_cast<std::int64_t>(index)) + L"]";
  }

  void CopiedFiles() {
    for (std::size_t i = 0; i < info_.copy_files.size(); ++i) {
      if (info_.copy_files[i].empty()) continue;
      const std::wstring target = Value(DescriptionEntry::Parse(info_.copy_files[i]), L"to_file");
      if (target.empty()) continue;
      Add(Action::kDeleteTree, target, Condition::kFileExists, target, Origin(L"copy_files", i));
    }
  }

  void CopiedFolders() {
    for (std::size_t i = 0; i < info_.copy_folders.size(); ++i) {
      if (info_.copy_folders[i].empty()) continue;
      const DescriptionEntry entry = DescriptionEntry::Parse(info_.copy_folders[i]);
      const std::wstring source = Value(entry, L"from_folder");
      const std::wstring destination = Value(entry, L"to_folder");
      if (source.empty() || destination.empty()) continue;
      // Expanded once more: a destination ending in a backslash would otherwise
      // leave a doubled one in the target.
      if (const auto target = CopiedFolderTarget(destination, source)) {
        Add(Action::kDeleteTree, Expand(*target), Condition::kFolderExists, destination,
            Origin(L"copy_folders", i));
      }
    }
  }

  // The shortcut file as the installation run names it in its folder.
  std::wstring ShortcutFileIn(const std::wstring& folder, const std::wstring& fileName) const {
    return Expand(CombinePath(folder, fileName));
  }

  void DeleteShortcut(const std::wstring& file, const std::wstring& origin) {
    Add(Action::kDeleteFile, file, Condition::kFileExists, file, origin);
  }

  void RemoveGroupsLeftEmpty(const std::vector<std::wstring>& groups) {
    // Shared by a publisher's packages and the user's own files, a group goes only once empty.
    for (const std::wstring& group : InnermostFirst(groups)) {
      Add(Action::kRemoveEmptyFolder, group, Condition::kFolderExists, group, L"");
    }
  }

  // What sets the two shortcut lists apart as the removal reads them back.
  struct ShortcutList {
    const wchar_t* name;         // desktop_sc or startmenu_sc
    std::wstring specialFolder;  // where its shortcuts and groups lie, unexpanded
    // Start menu: the group of a name without a backslash, the package's own
    // (shared with the publisher's other packages). Desktop: none, such a
    // name lies in the desktop itself.
    std::optional<std::wstring> defaultGroup;
  };

  void Shortcuts(const std::vector<std::wstring>& list, const ShortcutList& rule) {
    std::vector<std::wstring> groups;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].empty()) continue;
      const std::wstring name = Value(DescriptionEntry::Parse(list[i]), L"shortcut_name");
      // Without a name the install made no shortcut, so nothing in a shared group is ours.
      if (name.empty() && rule.defaultGroup) continue;
      // The installation run expands the name once more when it makes the shortcut.
      const std::wstring expandedName = Expand(name);
      const std::wstring folder = Expand(rule.specialFolder);
      std::optional<std::wstring> groupName;
      if (rule.defaultGroup) {
        groupName = expandedName.find(L'\\') == std::wstring::npos ? Expand(*rule.defaultGroup)
                                                                    : ShortcutFolderPart(expandedName);
      } else if (!ShortcutFolderPart(expandedName).empty()) {
        groupName = ShortcutFolderPart(expandedName);
      }
      if (groupName) {
        const std::wstring group = CombinePath(folder, *groupName);
        DeleteShortcut(ShortcutFileIn(group, ShortcutFilePart(expandedName)), Origin(rule.name, i));
        groups.push_back(group);
      } else if (expandedName != L"." && expandedName != L"..") {
        DeleteShortcut(ShortcutFileIn(folder, expandedName), Origin(rule.name, i));
      }
    }
    RemoveGroupsLeftEmpty(groups);
  }

  void EBookShortcut() {
    Add(Action::kDeleteTree, CombinePath(setting_.desktopFolder, info_.ebook_sc + L".lnk"),
        Condition::kAlways, L"", L"ebook_sc");
  }

  const TPackageInfo& info_;
  const RemovalSetting& setting_;
  RemovalPlan plan_;
};

}  // namespace

RemovalPlan PlanRemoval(const TPackageInfo& info, const RemovalSetting& setting) {
  return Planner(info, setting).Plan();
}
