#include "gui/Pictures.h"

#include <objidl.h>
#include <wincodec.h>

#include <cstring>
#include <utility>

#include "gui/DpiScaling.h"
#include "gui/PictureResize.h"
#include <system_error>

#include "base/win/SystemLibraries.h"

namespace gui {
namespace {

IStream* StreamOver(const void* data, std::size_t size) {
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return nullptr;
  void* bytes = ::GlobalLock(memory);
  if (!bytes) {
    ::GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(bytes, data, size);
  ::GlobalUnlock(memory);
  IStream* stream = nullptr;
  // The stream frees the memory when it is released.
  if (FAILED(::CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    ::GlobalFree(memory);
    return nullptr;
  }
  return stream;
}

// windowscodecs.dll is not a known DLL: taken from the system folder with
// its first function, before COM would look for it by name, so that the
// name is the system's copy's.
decltype(&::WICConvertBitmapSource) ConvertBitmapSource() {
  static const auto convert =
      FindSystemFunction<decltype(&::WICConvertBitmapSource)>(L"windowscodecs.dll", "WICConvertBitmapSource");
  return convert;
}

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Every picture the program carries is a PNG, and its decoder is asked for
// by name: finding a decoder by the picture's content (as WIC's factory and
// GDI+ do) reads every codec's registration first, which under Wine costs
// several times what decoding a whole page's pictures does.
ComPtr<IWICBitmapDecoder> PngDecoderOver(IStream* stream) {
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(::CoCreateInstance(CLSID_WICPngDecoder, nullptr, CLSCTX_INPROC_SERVER, IID_IWICBitmapDecoder,
                                decoder.put_void())) ||
      FAILED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand))) {
    return ComPtr<IWICBitmapDecoder>();
  }
  return decoder;
}

bool AllOpaque(const std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if ((pixels[i] >> 24) != 0xFF) return false;
  }
  return true;
}

// A top-down 32-bit DIB section and its pixels.
UniqueBitmap CreatePixelBitmap(int width, int height, void*& pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  pixels = nullptr;
  return UniqueBitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
}

}  // namespace

std::optional<Picture> DecodePicture(const void* data, std::size_t size) {
  if (!data || size < sizeof(kPngSignature) || std::memcmp(data, kPngSignature, sizeof(kPngSignature)) != 0) {
    return std::nullopt;
  }
  const auto convertBitmapSource = ConvertBitmapSource();
  if (!convertBitmapSource) return std::nullopt;
  const UniqueComInit com = InitializeCom();
  const ComPtr<IStream> stream(StreamOver(data, size));
  if (!stream.get()) return std::nullopt;
  const ComPtr<IWICBitmapDecoder> decoder = PngDecoderOver(stream.get());
  ComPtr<IWICBitmapFrameDecode> frame;
  if (!decoder.get() || FAILED(decoder->GetFrame(0, frame.put()))) return std::nullopt;
  ComPtr<IWICBitmapSource> converted;
  if (FAILED(convertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.get(), converted.put()))) {
    return std::nullopt;
  }
  UINT decodedWidth = 0;
  UINT decodedHeight = 0;
  if (FAILED(converted->GetSize(&decodedWidth, &decodedHeight))) return std::nullopt;
  // No picture of ours comes near this; a damaged one must not overflow
  // the sizes below.
  constexpr UINT kLargestSide = 16384;
  if (decodedWidth == 0 || decodedHeight == 0 || decodedWidth > kLargestSide || decodedHeight > kLargestSide) {
    return std::nullopt;
  }
  const int width = static_cast<int>(decodedWidth);
  const int height = static_cast<int>(decodedHeight);

  void* pixels = nullptr;
  UniqueBitmap bitmap = CreatePixelBitmap(width, height, pixels);
  if (!bitmap || !pixels) return std::nullopt;
  ::GdiFlush();
  // Read straight into the DIB section, converted to premultiplied BGRA.
  const UINT stride = decodedWidth * 4;
  if (FAILED(converted->CopyPixels(nullptr, stride, stride * decodedHeight, static_cast<BYTE*>(pixels)))) {
    return std::nullopt;
  }
  auto* bgra = static_cast<std::uint32_t*>(pixels);
  const bool opaque = AllOpaque(bgra, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  return Picture(std::move(bitmap), bgra, width, height, opaque);
}

void LoadWindowLibraries() {
  ConvertBitmapSource();
  for (const wchar_t* library : {L"comctl32.dll", L"msimg32.dll", L"version.dll"}) LoadSystemLibrary(library);
}

std::optional<Picture> LoadPictureResource(HINSTANCE module, int resourceId) {
  HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(10));
  if (!found) return std::nullopt;
  HGLOBAL loaded = ::LoadResource(module, found);
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  return DecodePicture(bytes, ::SizeofResource(module, found));
}

void DrawPicture(HDC dc, const Picture& picture, const RECT& source, const RECT& target) {
  UniqueMemoryDC memory(::CreateCompatibleDC(dc));
  if (!memory) return;
  const auto selected = SelectInto(memory.get(), picture.Handle());
  static const auto alphaBlend =
      FindSystemFunction<decltype(&::AlphaBlend)>(L"msimg32.dll", "AlphaBlend");
  if (!alphaBlend) return;
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  if (picture.Opaque() && width == source.right - source.left && height == source.bottom - source.top) {
    // Nothing to blend: a copy is several times faster than AlphaBlend, and
    // a page background at 200 % is millions of pixels.
    ::BitBlt(dc, target.left, target.top, width, height, memory.get(), source.left, source.top, SRCCOPY);
    return;
  }
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  alphaBlend(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
               memory.get(), source.left, source.top, source.right - source.left,
               source.bottom - source.top, blend);
}

std::optional<Picture> ResizedPicture(const Picture& picture, int width, int height) {
  if (!picture.Pixels() || width <= 0 || height <= 0) return std::nullopt;
  void* pixels = nullptr;
  UniqueBitmap bitmap = CreatePixelBitmap(width, height, pixels);
  if (!bitmap || !pixels) return std::nullopt;
  ::GdiFlush();
  ResizePixels(picture.Pixels(), picture.Width(), picture.Height(), static_cast<std::uint32_t*>(pixels),
               width, height);
  return Picture(std::move(bitmap), static_cast<std::uint32_t*>(pixels), width, height, picture.Opaque());
}

std::optional<Picture> PictureCache::Load(int resourceId, int dpi, int cells) const {
  int drawing = PictureDrawingFor(dpi);
  std::optional<Picture> source;
  if (drawing > 1) source = LoadPictureResource(module_, resourceId + kDoubleSizePictureOffset);
  if (!source) {
    drawing = 1;
    source = LoadPictureResource(module_, resourceId);
    // Without a larger drawing, stretching where it is drawn is all there is.
    if (!source || dpi > kDesignDpi) return source;
  }
  const SIZE shown = ScaledPictureSize(source->Width(), source->Height(), drawing, cells, dpi);
  if (shown.cx == source->Width() && shown.cy == source->Height()) return source;
  auto reduced = ResizedPicture(*source, shown.cx, shown.cy);
  return reduced ? std::move(reduced) : std::move(source);
}

PictureCache::~PictureCache() {
  if (prefetchThread_.joinable()) prefetchThread_.join();
}

void PictureCache::Prefetch(const std::vector<PictureRequest>& requests) {
  if (prefetchThread_.joinable() || requests.empty()) return;
  for (const PictureRequest& request : requests) prefetched_.push_back(Prefetched{request, std::nullopt});
  try {
    prefetchThread_ = std::thread([this] {
      // One apartment for all the thread's decoding.
      const UniqueComInit com = InitializeCom();
      for (std::size_t i = 0; i < prefetched_.size(); ++i) {
        {
          const std::lock_guard<std::mutex> lock(prefetchMutex_);
          if (prefetched_[i].taken) continue;
          prefetched_[i].started = true;
        }
        std::optional<Picture> picture;
        try {
          const PictureRequest& request = prefetched_[i].request;
          picture = Load(request.resourceId, request.dpi, request.cells);
        } catch (...) {
          // Out of memory here: the window's own thread tries again.
        }
        const std::lock_guard<std::mutex> lock(prefetchMutex_);
        prefetched_[i].picture = std::move(picture);
        prefetched_[i].done = true;
        prefetchDone_.notify_all();
      }
    });
  } catch (const std::system_error&) {
    prefetched_.clear();  // no second thread: every picture is decoded when wanted
  }
}

void PictureCache::DropPrefetched() {
  if (prefetchThread_.joinable()) prefetchThread_.join();
  prefetched_.clear();
}

std::optional<Picture> PictureCache::TakePrefetched(int resourceId, int dpi, int cells) {
  std::unique_lock<std::mutex> lock(prefetchMutex_);
  for (Prefetched& entry : prefetched_) {
    const PictureRequest& request = entry.request;
    if (entry.taken || request.resourceId != resourceId || request.dpi != dpi || request.cells != cells) continue;
    entry.taken = true;
    if (!entry.started) return std::nullopt;
    // Decoding always ends: the wait is as long as one picture at most.
    prefetchDone_.wait(lock, [&] { return entry.done; });
    return std::move(entry.picture);
  }
  return std::nullopt;
}

std::shared_ptr<const Picture> PictureCache::Get(int resourceId, int dpi, int cells) {
  if (resourceId == 0 || missing_.count(resourceId) != 0) return nullptr;
  const auto key = std::make_pair(resourceId, dpi);
  std::weak_ptr<const Picture>& held = pictures_[key];
  if (auto picture = held.lock()) return picture;
  auto loaded = TakePrefetched(resourceId, dpi, cells);
  if (!loaded) loaded = Load(resourceId, dpi, cells);
  if (!loaded) {
    pictures_.erase(key);
    missing_.insert(resourceId);
    return nullptr;
  }
  auto picture = std::make_shared<const Picture>(std::move(*loaded));
  held = picture;
  return picture;
}

const Picture* HeldPicture::Get(PictureCache& cache, int resourceId, int dpi, int cells) const {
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
    if (key.first == resourceId && !held.expired()) return true;
  }
  return false;
}

}  // namespace gui
