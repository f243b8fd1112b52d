#pragma once
// The decoded pictures of a form: shared while shown, decoded ahead on a
// second thread for the first page.
#include <windows.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "gui/Picture.h"

namespace gui {

// A picture as a control will ask the cache for it.
struct PictureRequest {
  int resourceId = 0;
  int dpi = 96;
  int cells = 1;
  bool operator<(const PictureRequest& other) const {
    return std::tie(resourceId, dpi, cells) < std::tie(other.resourceId, other.dpi, other.cells);
  }
  bool operator==(const PictureRequest& other) const {
    return resourceId == other.resourceId && dpi == other.dpi && cells == other.cells;
  }
};

// Hands out decoded resources at the size they are shown at a DPI. A
// picture is shared while some control holds it and decoded again when it
// is wanted after all have let it go, so only the pictures of what is on
// screen take memory. A missing resource is remembered as null.
class PictureCache {
 public:
  explicit PictureCache(HINSTANCE module) : module_(module) {}
  ~PictureCache();  // waits for the prefetch to end
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  // Decodes these on a second thread while the window is built, so that
  // the first page's pictures are ready when it is first painted; Get takes
  // them from there (or decodes them itself when that failed). Once per
  // cache, once LoadWindowLibraries was called.
  void Prefetch(const std::vector<PictureRequest>& requests);
  // Waits for the prefetch and lets go of what nobody took (the pictures of
  // controls hidden since).
  void DropPrefetched();
  // Waits for the prefetch to end; what it decoded stays to be taken.
  void FinishPrefetch();
  // At 96 dpi the resource itself; above, its double-size drawing reduced
  // to the scaled size (`cells` equal pictures side by side are scaled each
  // on its own). Without a double-size drawing the resource itself comes,
  // to be stretched where it is drawn.
  std::shared_ptr<const Picture> Get(int resourceId, int dpi = 96, int cells = 1);
  // Whether some control still holds that picture at some DPI.
  bool Holds(int resourceId) const;

 private:
  std::optional<Picture> Load(const PictureRequest& request) const;
  // The prefetched picture of that request, once decoded; none when it was
  // not asked for, could not be decoded there, or the prefetch had not come
  // to it yet (the caller decodes it, both processors at work).
  std::optional<Picture> TakePrefetched(const PictureRequest& request);

  struct Prefetched {
    PictureRequest request;
    std::optional<Picture> picture;
    bool started = false;  // by the prefetch
    bool done = false;
    bool taken = false;  // by Get, or claimed before the prefetch came to it
  };

  HINSTANCE module_;
  std::mutex prefetchMutex_;
  std::condition_variable prefetchDone_;
  std::vector<Prefetched> prefetched_;  // sized before the thread starts
  std::thread prefetchThread_;
  // By everything Get is asked: the same resource cut into another number
  // of cells is another picture.
  std::map<PictureRequest, std::weak_ptr<const Picture>> pictures_;
  // A resource that is not there (or cannot be decoded) is missing at every
  // size.
  std::set<int> missing_;
};

// A control's hold on one picture of the cache: taken when first wanted and
// given back by Release, so that the cache can let it go.
class HeldPicture {
 public:
  const Picture* Get(PictureCache& cache, int resourceId, int dpi = 96, int cells = 1) const;
  void Release();

 private:
  mutable std::shared_ptr<const Picture> picture_;
  mutable bool taken_ = false;
};

}  // namespace gui
