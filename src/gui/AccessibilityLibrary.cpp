/*
 * Resolves the oleacc and oleaut32 functions once through FindSystemFunction into a function-local
 * static table, and each wrapper calls through that table. Every wrapper first checks that all
 * four functions were found, so if one is missing they all fail alike, with E_NOTIMPL, 0 or
 * nullptr.
 */
#include "gui/AccessibilityLibrary.h"

#include "base/win/SystemLibraries.h"

namespace gui {
namespace {

struct AccessibilityFunctions {
  decltype(&::CreateStdAccessibleObject) createStandard =
      FindSystemFunction<decltype(&::CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
  decltype(&::LresultFromObject) resultFromObject =
      FindSystemFunction<decltype(&::LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
  decltype(&::AccessibleObjectFromWindow) objectFromWindow =
      FindSystemFunction<decltype(&::AccessibleObjectFromWindow)>(L"oleacc.dll", "AccessibleObjectFromWindow");
  decltype(&::SysAllocStringLen) allocateText =
      FindSystemFunction<decltype(&::SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
  bool Complete() const { return createStandard && resultFromObject && objectFromWindow && allocateText; }
};

const AccessibilityFunctions& Functions() {
  // Built on the first call, which C++ makes thread-safe; a lookup that failed is kept as null and
  // is not tried again.
  static const AccessibilityFunctions functions;
  return functions;
}

}  // namespace

bool LoadAccessibilityLibrary() { return Functions().Complete(); }

HRESULT StandardClientObject(HWND window, IAccessible** object) {
  *object = nullptr;
  if (!Functions().Complete()) return E_NOTIMPL;
  // Asks for IAccessible on the client area; the out pointer, cleared above, stays nullptr on
  // every failure, and the caller owns any reference returned.
  return Functions().createStandard(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(object));
}

LRESULT ResultFromObject(IAccessible* object, WPARAM flags) {
  if (!Functions().Complete()) return 0;
  return Functions().resultFromObject(IID_IAccessible, flags, object);
}

HRESULT ClientObjectOf(HWND window, IDispatch** object) {
  *object = nullptr;
  if (!Functions().Complete()) return E_NOTIMPL;
  // Asks for IDispatch rather than IAccessible because that is the type a parent's child and
  // navigation answers carry.
  return Functions().objectFromWindow(window, OBJID_CLIENT, IID_IDispatch, reinterpret_cast<void**>(object));
}

BSTR AllocateText(const wchar_t* text, UINT length) {
  // nullptr stands for both a missing library and a failed allocation; AccessibleWindow::Text
  // reports either one as E_OUTOFMEMORY.
  return Functions().Complete() ? Functions().allocateText(text, length) : nullptr;
}

}  // namespace gui
