#pragma once
// Findings about the description's keys: names the format does not know
// (the wizards pass over them silently) and list elements that are not
// objects (the runs stop on them).
#include <string>
#include <vector>

#include "qarncheck/PublisherPlan.h"

// `descriptionText`: the description as the wizards read it. Nothing is found
// in a text that is not a JSON object (the load reports that).
std::vector<Finding> KeyFindings(const std::wstring& descriptionText);
