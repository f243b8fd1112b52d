#pragma once
// Drawing a decoded picture into a device context.
#include <windows.h>

#include "gui/Picture.h"

namespace gui {

// Blends the `source` part of the picture into `target` (scaled to fit).
void DrawPicture(HDC dc, const Picture& picture, const RECT& source, const RECT& target);

}  // namespace gui
