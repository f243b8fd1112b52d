#pragma once
// What a form's design says before any window is made: which rows wait for
// their page to be shown, and which pictures the first paint wants, in the
// order the prefetch decodes them.
#include <set>
#include <string>
#include <vector>

#include "gui/ControlRow.h"
#include "gui/PictureCache.h"

namespace gui {

// The pages not shown first, and everything they hold.
std::set<std::wstring> RowsOnLaterPages(const FormDesign& design);
// The pictures of the rows shown first (not in `later`, not hidden) at `dpi`.
std::vector<PictureRequest> FirstPagePictures(const FormDesign& design, const std::set<std::wstring>& later,
                                              int dpi);

}  // namespace gui
