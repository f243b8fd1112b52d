#pragma once
// Builds the publisher's plan of a disc with the code setup.exe runs: the
// window members each wizard sets, the runs' reading of list entries, the
// removal's own plan and the delete guard.
#include <string>

#include "qarncheck/DiscFiles.h"
#include "qarncheck/PublisherPlan.h"

struct TPackageInfo;

struct PlanRequest {
  std::wstring discFolder;    // the folder that stands for the disc (D:\)
  std::wstring installDrive;  // the drive a user would choose, e.g. E:
  MachineFolders machine;
  std::vector<PlacedFile> placed;  // files the disc holds beyond the folder's
};

// The install and removal plans with the findings about them; the findings
// about the description's keys come from KeyFindings.
PublisherPlan BuildPlan(const TPackageInfo& info, const PlanRequest& request);
