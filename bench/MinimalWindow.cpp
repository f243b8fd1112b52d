// The start-up yardstick: what any Win32 program pays to put a window of
// the wizard's size on screen under the same Wine, and nothing more.
// Built a second time with QARN_BENCH_SETUP_DLLS: the same program, loading
// the system DLLs setup.exe loads (imported or at run time, the picture
// codecs among them), with setup.exe's manifest (common controls 6) - what
// those DLLs alone cost before any work of ours.
#include <windows.h>

#ifdef QARN_BENCH_SETUP_DLLS
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>
#include <wincodec.h>
#include <winver.h>

#include <initializer_list>

namespace {
// Imported, never called: the loader maps and initialises each DLL. The
// addresses go to a volatile so that the linker keeps every import.
const void* volatile importSink;
void ImportSetupDlls() {
  for (const void* import :
       {reinterpret_cast<const void*>(&InitCommonControlsEx),
        reinterpret_cast<const void*>(&CoInitialize), reinterpret_cast<const void*>(&SHGetFolderPathW),
        reinterpret_cast<const void*>(&GetFileVersionInfoSizeW), reinterpret_cast<const void*>(&AlphaBlend),
        reinterpret_cast<const void*>(&WICConvertBitmapSource)}) {
    importSink = import;
  }
}
}  // namespace
#endif

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
#ifdef QARN_BENCH_SETUP_DLLS
  ImportSetupDlls();
#endif
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"QarnBenchMinimalWindow";
  if (!RegisterClassExW(&windowClass)) return 1;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, 794, 622};
  AdjustWindowRect(&frame, style, FALSE);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"bench", style, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
