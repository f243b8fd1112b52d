#pragma once
// The description an uninstall window reads is what lets the user start the
// removal again. Deleted last, a removal cut short at any point (power gone,
// program ended) can be run again and finishes the job. Pure text work.
#include <functional>
#include <string>
#include <vector>

#include "uninstall/RemovalPlan.h"

// The description the uninstall window read: "[app_path]" expanded, then
// qarn.mdb in it; empty when that names no path.
std::wstring DescriptionFile(const std::function<std::wstring(const std::wstring&)>& expand);

// Moves the deletion of `description` behind every other step: a step that
// deletes the file itself goes to the end, a tree deletion that holds it
// keeps it (and the folders that lead to it) and is repeated at the end,
// after the file. The order of everything else stays.
void DeleteDescriptionLast(std::vector<RemovalStep>& steps, const std::wstring& description);
