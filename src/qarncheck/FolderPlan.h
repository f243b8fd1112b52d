#pragma once
// A disc folder read as `plan` reads it: the description loaded as the
// wizards load it, and its plan with every finding.
#include <string>

#include "package/PackageInfo.h"
#include "qarncheck/PlanBuilder.h"
#include "qarncheck/QarnCheck.h"

struct LoadedDescription {
  TPackageInfo info;
  int exitCode = kCheckOk;  // a QarnCheckExit
};

// Runs the windows' load sequence on `folder`; what went wrong goes to output.err.
LoadedDescription LoadDescriptionOf(const std::wstring& folder, QarnCheckOutput& output);

// The plan with the findings about the description's keys first.
PublisherPlan PlanOfFolder(const TPackageInfo& info, const PlanRequest& request);

// "E:" from "E:", "e:" or "E:\"; empty for anything else.
std::wstring DriveOption(const std::wstring& text);
