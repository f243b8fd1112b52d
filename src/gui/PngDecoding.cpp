#include "gui/PngDecoding.h"

// The identifiers of the PNG decoder, its interfaces and the pixel format
// are defined here, where they are used: the system's uuid library holds
// them in blocks of thousands.
#include <initguid.h>
#include <objidl.h>
#include <wincodec.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "base/win/SystemLibraries.h"
#include "base/win/Unique.h"

namespace gui {
namespace {

// A stream over a copy of the bytes.
ComPtr<IStream> StreamOver(const void* data, std::size_t size) {
  UniqueGlobal memory(::GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) return ComPtr<IStream>();
  void* bytes = ::GlobalLock(memory.get());
  if (!bytes) return ComPtr<IStream>();
  std::memcpy(bytes, data, size);
  ::GlobalUnlock(memory.get());
  ComPtr<IStream> stream;
  if (FAILED(::CreateStreamOnHGlobal(memory.get(), TRUE, stream.put()))) return ComPtr<IStream>();
  memory.release();  // the stream frees it when it is released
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

}  // namespace

bool LoadPictureCodecs() { return ConvertBitmapSource() != nullptr; }

std::optional<Picture> DecodePicture(const void* data, std::size_t size) {
  if (!data || size < sizeof(kPngSignature) || std::memcmp(data, kPngSignature, sizeof(kPngSignature)) != 0) {
    return std::nullopt;
  }
  const auto convertBitmapSource = ConvertBitmapSource();
  if (!convertBitmapSource) return std::nullopt;
  const UniqueComInit com = InitializeCom();
  const ComPtr<IStream> stream = StreamOver(data, size);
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

std::optional<Picture> LoadPictureResource(HINSTANCE module, int resourceId) {
  HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(10));
  if (!found) return std::nullopt;
  HGLOBAL loaded = ::LoadResource(module, found);
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  return DecodePicture(bytes, ::SizeofResource(module, found));
}

}  // namespace gui
