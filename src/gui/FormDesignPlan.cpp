#include "gui/FormDesignPlan.h"

#include <algorithm>
#include <map>
#include <utility>

namespace gui {
namespace {

// The pages shown when the form is built: of each page control the one the
// design marks, or its first.
std::set<std::wstring> FirstShownPages(const FormDesign& design) {
  std::map<std::wstring, std::wstring> shown;  // page control -> page
  for (const ControlRow& row : design) {
    if (row.kind != ControlKind::Page) continue;
    if (shown.count(row.parent) == 0 || (row.flags & kActivePage)) shown[row.parent] = row.name;
  }
  std::set<std::wstring> pages;
  for (const auto& [control, page] : shown) pages.insert(page);
  return pages;
}

}  // namespace

// The pages not shown first, and everything they hold.
std::set<std::wstring> RowsOnLaterPages(const FormDesign& design) {
  const std::set<std::wstring> firstShown = FirstShownPages(design);
  std::set<std::wstring> later;
  for (const ControlRow& row : design) {
    const bool laterPage = row.kind == ControlKind::Page && firstShown.count(row.name) == 0;
    if (laterPage || later.count(row.parent) != 0) later.insert(row.name);
  }
  return later;
}

// The pictures the first paint shows, in the order the prefetch decodes
// them. The window's thread asks in the design's order once every control
// is made, and decodes itself what the prefetch has not started. The first
// it asks for (the page's background, the largest) is the prefetch's first,
// begun long before it is wanted; the rest the prefetch takes from the other
// end, so that the two threads meet in the middle.
std::vector<PictureRequest> FirstPagePictures(const FormDesign& design, const std::set<std::wstring>& later,
                                              int dpi) {
  std::vector<PictureRequest> requests;
  std::set<std::pair<int, int>> asked;
  for (const ControlRow& row : design) {
    if (later.count(row.name) != 0 || (row.flags & kHidden)) continue;
    PictureRequest request{0, dpi, 1};
    if (row.kind == ControlKind::Picture) request.resourceId = row.pictureId;
    if (row.kind == ControlKind::PictureButton) request = PictureRequest{row.images.resourceId, dpi, row.images.count};
    if (request.resourceId != 0 && asked.insert({request.resourceId, request.cells}).second) {
      requests.push_back(request);
    }
  }
  if (requests.size() > 2) std::reverse(requests.begin() + 1, requests.end());
  return requests;
}

}  // namespace gui
