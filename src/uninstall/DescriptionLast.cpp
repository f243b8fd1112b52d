#include "uninstall/DescriptionLast.h"

#include "base/QarnError.h"
#include "package/CombinePath.h"
#include "package/LoadSequence.h"
#include "sysops/DeleteGuard.h"

std::wstring DescriptionFile(const std::function<std::wstring(const std::wstring&)>& expand) {
  try {
    const std::wstring folder = expand(L"[app_path]");
    return folder.empty() ? L"" : CombinePath(folder, kDescriptionFileName);
  } catch (const QarnError&) {
    // A folder the load could not read either: there is no description to keep.
    return L"";
  }
}

void DeleteDescriptionLast(std::vector<RemovalStep>& steps, const std::wstring& description) {
  if (description.empty()) return;
  std::vector<RemovalStep> ordered;
  std::vector<RemovalStep> trees;
  std::wstring origin;
  for (RemovalStep& step : steps) {
    if (step.action == RemovalStep::Action::kDeleteTree) {
      if (SamePath(step.path, description)) {
        if (origin.empty()) origin = step.origin;
        continue;
      }
      // A tree the guard refuses by its form alone (a drive root) deletes nothing either way.
      if (IsPathWithin(description, step.path) && DeleteRefusalAmong(step.path, {}).empty()) {
        trees.push_back(step);
        step.keep = description;
      }
    }
    ordered.push_back(std::move(step));
  }
  if (!origin.empty() || !trees.empty()) {
    ordered.push_back({RemovalStep::Action::kDeleteTree, description, RemovalStep::Condition::kFileExists,
                       description, origin.empty() ? L"description" : origin});
    for (RemovalStep& tree : trees) ordered.push_back(std::move(tree));
  }
  steps = std::move(ordered);
}
