// Switches Windows' high contrast on, as a teacher does in the settings,
// before a wizard starts: SPI_SETHIGHCONTRAST, and the high-contrast black
// scheme's system colours (for the running session and the registry, from
// which a new session reads them). Prints whether the system now reports
// high contrast: Wine 8 refuses SPI_SETHIGHCONTRAST and goes on reporting
// it off (the colours it takes), which is why the screenshots use the window
// layer's seam beside it (setup_high_contrast).
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct SchemeColour {
  int index;
  const wchar_t* registryName;
  COLORREF colour;
};

// Windows' "High Contrast Black".
const SchemeColour kScheme[] = {
    {COLOR_WINDOW, L"Window", RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, L"WindowText", RGB(255, 255, 255)},
    {COLOR_HIGHLIGHT, L"Hilight", RGB(26, 235, 255)},
    {COLOR_HIGHLIGHTTEXT, L"HilightText", RGB(0, 0, 0)},
    {COLOR_GRAYTEXT, L"GrayText", RGB(63, 242, 63)},
    {COLOR_BTNFACE, L"ButtonFace", RGB(0, 0, 0)},
    {COLOR_BTNTEXT, L"ButtonText", RGB(255, 255, 255)},
    {COLOR_3DFACE, L"ButtonFace", RGB(0, 0, 0)},
    {COLOR_HOTLIGHT, L"HotTrackingColor", RGB(255, 255, 0)},
};

bool ReportsHighContrast() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
         (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace

int wmain() {
  wchar_t scheme[] = L"High Contrast Black";
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  setting.dwFlags = HCF_HIGHCONTRASTON | HCF_AVAILABLE;
  setting.lpszDefaultScheme = scheme;
  const BOOL accepted =
      SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof(setting), &setting, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);

  int indexes[sizeof(kScheme) / sizeof(kScheme[0])];
  COLORREF colours[sizeof(kScheme) / sizeof(kScheme[0])];
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  int count = 0;
  for (const SchemeColour& entry : kScheme) {
    indexes[count] = entry.index;
    colours[count] = entry.colour;
    ++count;
    if (key) {
      const std::wstring value = std::to_wstring(GetRValue(entry.colour)) + L" " +
                                 std::to_wstring(GetGValue(entry.colour)) + L" " +
                                 std::to_wstring(GetBValue(entry.colour));
      RegSetValueExW(key, entry.registryName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
  }
  if (key) RegCloseKey(key);
  const BOOL coloured = SetSysColors(count, indexes, colours);
  std::printf("SPI_SETHIGHCONTRAST %s; the system reports high contrast %s; scheme colours %s\n",
              accepted ? "accepted" : "refused", ReportsHighContrast() ? "on" : "off",
              coloured ? "set" : "refused");
  return 0;
}
