#include "gui/Fonts.h"

#include <cwchar>
#include <iterator>

#include "gui/CallbackBarrier.h"

namespace gui {
namespace {

// Faces with Traditional Chinese glyphs, most fitting first: what Windows
// ships in Taiwan and Hong Kong, then the simplified sets, then the free
// faces that Wine and Linux systems commonly have.
constexpr const wchar_t* kChineseFaces[] = {
    L"微軟正黑體",          L"Microsoft JhengHei", L"Microsoft JhengHei UI",
    L"新細明體",            L"PMingLiU",           L"細明體",
    L"MingLiU",             L"Microsoft YaHei",    L"SimSun",
    L"WenQuanYi Micro Hei", L"Noto Sans CJK TC",   L"Noto Sans TC",
    L"Noto Sans CJK SC",    L"Droid Sans Fallback", L"AR PL UMing TW",
};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one match is enough
}

struct FaceSearch {
  std::wstring face;
  CallbackBarrier barrier;
};

int CALLBACK TakeFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  auto& search = *reinterpret_cast<FaceSearch*>(data);
  return search.barrier.Run(0, [&] {
    if (font->lfFaceName[0] == L'@') return 1;  // vertical-writing variants
    search.face = font->lfFaceName;
    return 0;
  });
}

}  // namespace

bool IsFontFaceInstalled(const std::wstring& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  bool found = false;  // NoteFound cannot throw: it only sets this flag
  const auto screen = BorrowDC(nullptr);
  ::EnumFontFamiliesExW(screen.get().dc, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

std::wstring ResolveFontFace(const std::wstring& designedFace) {
  if (IsFontFaceInstalled(designedFace)) return designedFace;
  for (const wchar_t* face : kChineseFaces) {
    if (IsFontFaceInstalled(face)) return face;
  }
  // Any face that declares the Traditional Chinese character set.
  LOGFONTW query{};
  query.lfCharSet = CHINESEBIG5_CHARSET;
  FaceSearch any;
  const auto screen = BorrowDC(nullptr);
  ::EnumFontFamiliesExW(screen.get().dc, &query, TakeFace, reinterpret_cast<LPARAM>(&any), 0);
  any.barrier.RethrowIfCaught();
  return any.face.empty() ? designedFace : any.face;
}

UniqueFont CreateDesignedFont(const FontSpec& wanted) {
  LOGFONTW font{};
  font.lfHeight = -wanted.pixels;
  font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfQuality = CLEARTYPE_QUALITY;
  const std::wstring face = ResolveFontFace(wanted.face);
  wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return UniqueFont(::CreateFontIndirectW(&font));
}

HFONT FontCache::Get(const FontSpec& wanted) {
  auto key = std::make_tuple(wanted.face, wanted.pixels, wanted.bold);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) found = fonts_.emplace(key, CreateDesignedFont(wanted)).first;
  return found->second ? found->second.get() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace gui
