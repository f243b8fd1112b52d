#include "gui/FormClass.h"

#include "gui/Application.h"
#include "gui/Form.h"
#include "gui/WindowClass.h"
#include "base/Decimal.h"

namespace gui {
namespace {

constexpr wchar_t kFormClass[] = L"QarnForm";

UniqueIcon LoadIconOfSize(HINSTANCE instance, int id, int size) {
  if (id == 0) return UniqueIcon();
  return UniqueIcon(
      static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
}

}  // namespace

// One window class per window icon, the icons at the system DPI in it: a
// window has them from its start, where each icon set afterwards costs the
// window system another round (under Wine, converting the icons for X).
// No icon: the system's, in the plain class.
std::wstring FormClassWithIcon(HINSTANCE instance, const DpiFunctions& calls, int iconId, int systemDpi) {
  std::wstring name = kFormClass;
  ClassIcons icons;
  if (iconId != 0) {
    name += L"#" + DecimalText(iconId);
    auto shared = [&](int metric) {
      const int size = SystemMetricAt(calls, metric, systemDpi);
      // Shared: the system keeps them as long as the class may be used.
      return static_cast<HICON>(
          ::LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, LR_SHARED));
    };
    icons = ClassIcons{shared(SM_CXICON), shared(SM_CXSMICON)};
  }
  RegisterWindowClassOnce(instance, name.c_str(), Form::WindowProc, icons);
  return name;
}

void Form::LoadIcons() {
  HINSTANCE instance = application_.Instance();
  const DpiFunctions& calls = application_.DpiCalls();
  bigIcon_ = LoadIconOfSize(instance, settings_.iconId, SystemMetricAt(calls, SM_CXICON, dpi_));
  smallIcon_ = LoadIconOfSize(instance, settings_.iconId, SystemMetricAt(calls, SM_CXSMICON, dpi_));
  HICON fallback = ::LoadIconW(nullptr, IDI_APPLICATION);
  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(bigIcon_ ? bigIcon_.get() : fallback));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_.get() : fallback));
}

}  // namespace gui
