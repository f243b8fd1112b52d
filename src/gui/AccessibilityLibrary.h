#pragma once
// oleacc.dll, the accessibility library, taken from the system folder (it
// is not a known DLL) the first time a screen reader asks for an object.
#include <windows.h>
#include <oleacc.h>

namespace gui {

// False when the library or one of its functions is not there.
bool LoadAccessibilityLibrary();
// The system's own client object of the window (CreateStdAccessibleObject).
HRESULT StandardClientObject(HWND window, IAccessible** object);
// The LRESULT that hands `object` to the asker of WM_GETOBJECT.
LRESULT ResultFromObject(IAccessible* object, WPARAM flags);
// The client object a window answers (AccessibleObjectFromWindow).
HRESULT ClientObjectOf(HWND window, IDispatch** object);
// A text for the asker to free (SysAllocStringLen of oleaut32, which
// oleacc itself loads: the program does not import it for these few calls).
BSTR AllocateText(const wchar_t* text, UINT length);

}  // namespace gui
