#pragma once
// Pictures from PNG resources (type RCDATA), decoded with the Windows
// Imaging Component into premultiplied 32-bit bitmaps for AlphaBlend.
#include <windows.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "base/win/Unique.h"

namespace gui {

// Loads every DLL the windows and their pictures will want. Called before
// a second thread exists: a DLL loading on one thread while another decodes
// has been seen to stall the program for good.
void LoadWindowLibraries();

class Picture {
 public:
  Picture(UniqueBitmap bitmap, std::uint32_t* pixels, int width, int height, bool opaque)
      : bitmap_(std::move(bitmap)), pixels_(pixels), width_(width), height_(height), opaque_(opaque) {}
  HBITMAP Handle() const { return bitmap_.get(); }
  const std::uint32_t* Pixels() const { return pixels_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // No transparent pixel at all (a page background): it can be copied
  // rather than blended.
  bool Opaque() const { return opaque_; }

 private:
  UniqueBitmap bitmap_;  // top-down 32-bit DIB, premultiplied alpha
  std::uint32_t* pixels_;  // the DIB's own pixels
  int width_;
  int height_;
  bool opaque_;
};

// The double-size drawing of picture resource N is resource N + this.
constexpr int kDoubleSizePictureOffset = 1000;

// std::nullopt when the bytes are not a PNG picture that can be read. Any
// thread may call it: it enters a COM apartment of its own for the call.
std::optional<Picture> DecodePicture(const void* data, std::size_t size);
// std::nullopt when the module has no such RCDATA resource (pictures not
// built in yet) or it cannot be decoded.
std::optional<Picture> LoadPictureResource(HINSTANCE module, int resourceId);
// The picture reduced to width x height with an area filter.
std::optional<Picture> ResizedPicture(const Picture& picture, int width, int height);

// Blends the `source` part of the picture into `target` (scaled to fit).
void DrawPicture(HDC dc, const Picture& picture, const RECT& source, const RECT& target);

// A picture as a control will ask the cache for it.
struct PictureRequest {
  int resourceId = 0;
  int dpi = 96;
  int cells = 1;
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
  // At 96 dpi the resource itself; above, its double-size drawing reduced
  // to the scaled size (`cells` equal pictures side by side are scaled each
  // on its own). Without a double-size drawing the resource itself comes,
  // to be stretched where it is drawn.
  std::shared_ptr<const Picture> Get(int resourceId, int dpi = 96, int cells = 1);
  // Whether some control still holds that picture at some DPI.
  bool Holds(int resourceId) const;

 private:
  std::optional<Picture> Load(int resourceId, int dpi, int cells) const;
  // The prefetched picture of that request, once decoded; none when it was
  // not asked for, could not be decoded there, or the prefetch had not come
  // to it yet (the caller decodes it, both processors at work).
  std::optional<Picture> TakePrefetched(int resourceId, int dpi, int cells);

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
  std::map<std::pair<int, int>, std::weak_ptr<const Picture>> pictures_;  // by resource and DPI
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
