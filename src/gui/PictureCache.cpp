/*
 * Decodes picture resources scaled to the DPI they are shown at, and shares them through weak
 * pointers, so a picture lives only while some HeldPicture keeps it. Prefetch starts one thread
 * that decodes a list of requests in order. Get asks TakePrefetched first, which claims the entry
 * and either waits for a decode already started or leaves the decoding to the caller. One mutex
 * and condition variable guard the entries. The list is filled before the thread starts and
 * cleared only after a join or a failed start. A missing resource is tried once.
 */
#include "gui/PictureCache.h"

#include <system_error>
#include <utility>

#include "gui/DpiScaling.h"
#include "gui/PngDecoding.h"
#include "base/win/Unique.h"

namespace gui {

std::optional<Picture> PictureCache::Load(const PictureRequest& request) const {
  const int dpi = request.dpi;
  int drawing = PictureDrawingFor(dpi);
  std::optional<Picture> source;
  // For example, resource 12 needing a larger drawing is looked for as 1012 first, then as 12.
  if (drawing > 1) source = LoadPictureResource(module_, request.resourceId + kDoubleSizePictureOffset);
  if (!source) {
    drawing = 1;
    source = LoadPictureResource(module_, request.resourceId);
    // Without a larger drawing, stretching where it is drawn is all there is.
    if (!source || dpi > kDesignDpi) return source;
  }
  // Reached with the double-size drawing at any DPI, or with the single drawing at or below
  // kDesignDpi.
  const SIZE shown = ScaledPictureSize(source->Width(), source->Height(), drawing, request.cells, dpi);
  if (shown.cx == source->Width() && shown.cy == source->Height()) return source;
  auto reduced = ResizedPicture(*source, shown.cx, shown.cy);
  // If the reduction fails, the full-size source comes back and is stretched where it is drawn.
  return reduced ? std::move(reduced) : std::move(source);
}

PictureCache::~PictureCache() {
  if (prefetchThread_.joinable()) prefetchThread_.join();
}

void PictureCache::Prefetch(const std::vector<PictureRequest>& requests) {
  // A thread not yet joined blocks a second prefetch.
  if (prefetchThread_.joinable() || requests.empty()) return;
  for (const PictureRequest& request : requests) prefetched_.push_back(Prefetched{request, std::nullopt});
  try {
    prefetchThread_ = std::thread([this] {
      // One apartment for all the thread's decoding.
      const UniqueComInit com = InitializeCom();
      for (std::size_t i = 0; i < prefetched_.size(); ++i) {
        {
          const std::lock_guard<std::mutex> lock(prefetchMutex_);
          // An entry that Get claimed before the thread reached it is skipped. Setting started
          // under the lock tells TakePrefetched whether to wait.
          if (prefetched_[i].taken) continue;
          prefetched_[i].started = true;
        }
        std::optional<Picture> picture;
        try {
          // Decoding runs outside the lock, so Get can take other entries in the meantime.
          picture = Load(prefetched_[i].request);
        } catch (...) {
          // Out of memory here: the window's own thread tries again.
        }
        const std::lock_guard<std::mutex> lock(prefetchMutex_);
        prefetched_[i].picture = std::move(picture);
        prefetched_[i].done = true;
        // This wakes every waiter; each one checks its own entry's done flag.
        prefetchDone_.notify_all();
      }
    });
  } catch (const std::system_error&) {
    prefetched_.clear();  // no second thread: every picture is decoded when wanted
  }
}

void PictureCache::DropPrefetched() {
  FinishPrefetch();
  prefetched_.clear();
}

void PictureCache::FinishPrefetch() {
  if (prefetchThread_.joinable()) prefetchThread_.join();
}

std::optional<Picture> PictureCache::TakePrefetched(const PictureRequest& request) {
  std::unique_lock<std::mutex> lock(prefetchMutex_);
  for (Prefetched& entry : prefetched_) {
    if (entry.taken || !(entry.request == request)) continue;
    entry.taken = true;
    // The thread will skip a claimed entry it has not started, so the caller decodes it.
    if (!entry.started) return std::nullopt;
    // Decoding always ends: the wait is as long as one picture at most.
    prefetchDone_.wait(lock, [&] { return entry.done; });
    return std::move(entry.picture);
  }
  return std::nullopt;
}

std::shared_ptr<const Picture> PictureCache::Get(int resourceId, int dpi, int cells) {
  if (resourceId == 0 || missing_.count(resourceId) != 0) return nullptr;
  const PictureRequest request{resourceId, dpi, cells};
  // operator[] inserts an empty weak pointer on first ask. A std::map reference stays valid while
  // TakePrefetched and Load run.
  std::weak_ptr<const Picture>& held = pictures_[request];
  if (auto picture = held.lock()) return picture;
  auto loaded = TakePrefetched(request);
  if (!loaded) loaded = Load(request);
  if (!loaded) {
    // The empty entry is removed, and the id is marked missing at every DPI and cell count.
    pictures_.erase(request);
    missing_.insert(resourceId);
    return nullptr;
  }
  auto picture = std::make_shared<const Picture>(std::move(*loaded));
  // Only a weak pointer stays here. Once the last holder lets go, the picture is freed and the
  // next Get decodes it again.
  held = picture;
  return picture;
}

const Picture* HeldPicture::Get(PictureCache& cache, int resourceId, int dpi, int cells) const {
  // Testing taken_ rather than null means a missing picture is asked for once, not on every paint,
  // until Release.
  if (!taken_) {
    picture_ = cache.Get(resourceId, dpi, cells);
    taken_ = true;
  }
  return picture_.get();
}

void HeldPicture::Release() {
  picture_.reset();
  taken_ = false;
}

bool PictureCache::Holds(int resourceId) const {
  for (const auto& [key, held] : pictures_) {
    // Expired entries stay in the map, so only live holders count.
    if (key.resourceId == resourceId && !held.expired()) return true;
  }
  return false;
}

}  // namespace gui
