#pragma once
// Designed fonts: a face name and a character height in pixels. A face that
// is not installed falls back to an installed face with Chinese glyphs, so
// no text ever shows as boxes.
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "base/win/Unique.h"

namespace gui {

struct FontSpec {
  std::wstring face;  // empty: the form's font
  int pixels = 0;     // character height (a negative LOGFONT height)
  bool bold = false;
};

bool IsFontFaceInstalled(const std::wstring& face);

// The designed face when installed, else the first installed face that
// carries Traditional Chinese glyphs (the designed face when none is found).
std::wstring ResolveFontFace(const std::wstring& designedFace);

UniqueFont CreateDesignedFont(const FontSpec& wanted);

// One font object per distinct face, size and weight, owned by a form.
class FontCache {
 public:
  HFONT Get(const FontSpec& wanted);

 private:
  std::map<std::tuple<std::wstring, int, bool>, UniqueFont> fonts_;
};

}  // namespace gui
