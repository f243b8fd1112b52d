/*
 * Loads the picture codecs' DLL and two more system libraries up front, ignoring any failure.
 */
#include "gui/WindowLibraries.h"

#include "gui/PngDecoding.h"
#include "base/win/SystemLibraries.h"

namespace gui {

void LoadWindowLibraries() {
  LoadPictureCodecs();
  for (const wchar_t* library : {L"comctl32.dll", L"msimg32.dll"}) LoadSystemLibrary(library);
}

}  // namespace gui
