#pragma once
// The publisher's plan as text to read or as one JSON object.
#include <string>
#include <vector>

#include "qarncheck/PublisherPlan.h"

// UTF-8; special folders by name (<Desktop>\...) when the machine asks for it.
std::string PlanText(const PublisherPlan& plan, const MachineFolders& machine);
// {"install": [steps], "removal": [steps], "findings": [findings]}
std::string PlanJson(const PublisherPlan& plan, const MachineFolders& machine);
// "Findings: none", or a line for each: severity, code, element, message.
std::string FindingsText(const std::vector<Finding>& findings, const MachineFolders& machine);
