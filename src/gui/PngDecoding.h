#pragma once
// Pictures from PNG resources (type RCDATA), decoded with the Windows
// Imaging Component.
#include <windows.h>

#include <cstddef>
#include <optional>

#include "gui/Picture.h"

namespace gui {

// Takes the codecs' DLL from the system folder with its function; false
// when it is not there (no picture can be decoded then).
bool LoadPictureCodecs();
// std::nullopt when the bytes are not a PNG picture that can be read. Any
// thread may call it: it enters a COM apartment of its own for the call.
std::optional<Picture> DecodePicture(const void* data, std::size_t size);
// std::nullopt when the module has no such RCDATA resource (pictures not
// built in yet) or it cannot be decoded.
std::optional<Picture> LoadPictureResource(HINSTANCE module, int resourceId);

}  // namespace gui
