#pragma once
// What the removal run deletes, in its order, worked out from the description
// before anything is deleted. The run carries the steps out; the publisher's
// plan (qarncheck) shows them. Pure: the window's expansion and special
// folders come in, existence is tested only when a step is carried out.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TPackageInfo;

struct RemovalStep {
  enum class Action {
    kDeleteTree,         // the path with everything in it, through the delete guard
    kDeleteFile,         // one file, under the guard's rules for the path itself
    kRemoveEmptyFolder,  // a shortcut group, only once nothing is left in it
  };
  enum class Condition { kAlways, kFileExists, kFolderExists };

  Action action;
  std::wstring path;
  Condition condition = Condition::kAlways;
  std::wstring conditionPath;  // the path the condition tests (often `path`)
  // Which list and element the step comes from ("copy_files[0]", "folder").
  std::wstring origin;
  // A tree deletion leaves this file inside it, with the folders that lead
  // to it, for a later step (the description, deleted last).
  std::wstring keep;
};

struct RemovalPlan {
  std::vector<RemovalStep> steps;
  // An entry that stops the run (not a JSON object, a refused path character):
  // the steps before it are carried out, then this is reported.
  std::optional<std::wstring> error;
};

struct RemovalSetting {
  // ExpandPlaceholders of the uninstall window.
  std::function<std::wstring(const std::wstring&)> expand;
  std::wstring desktopFolder;   // the user's desktop folder, as the shell names it
  std::wstring programsFolder;  // the Start menu's Programs folder
};

// Everything after the running-program guard: copied files, copied folders,
// the install folder, the listed shortcuts and the groups they leave empty,
// the e-book shortcut; then the description the removal read, and what its
// folders still hold.
RemovalPlan PlanRemoval(const TPackageInfo& info, const RemovalSetting& setting);
