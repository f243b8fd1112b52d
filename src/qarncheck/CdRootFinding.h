#pragma once
// The warning for a disc that names its sources through [CD]: that is the
// drive's root, so the disc installs nothing once its files sit in a folder
// (an image copied to a hard disk or a USB stick), where [app_path] still works.
#include <optional>

#include "qarncheck/PublisherPlan.h"

struct TPackageInfo;

// One finding per description, naming the first element that uses [CD].
std::optional<Finding> CdRootFinding(const TPackageInfo& info);
