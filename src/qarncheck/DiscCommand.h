#pragma once
// qarncheck disc FOLDER IMAGE.iso: the publisher's disc image, checked,
// signed when asked, and read back. Made in the Linux build only.
#include <string>
#include <vector>

#include "qarncheck/PublisherPlan.h"
#include "qarncheck/QarnCheck.h"

// `arguments` start with "disc". Exit as plan: 0 the image is ready, 1 an
// error finding or a failed check (no image written), 2 the description
// cannot be loaded, 64 wrong usage.
int Disc(const std::vector<std::wstring>& arguments, QarnCheckOutput& output, const MachineFolders& machine);
