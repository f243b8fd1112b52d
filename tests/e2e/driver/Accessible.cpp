/*
 * Reads another program's window through Active Accessibility, as a screen reader would.
 * ReadAccessible enters COM, asks the window for its client object and reads it with Read, then
 * fetches children 1 to the reported count and reads each one. A child that cannot be fetched or
 * gives no IAccessible still adds an empty ReadObject, so children[i] always stands for child id i
 * + 1.
 */
#include "e2e/driver/Accessible.h"

#include <oleacc.h>

namespace {

// Child ids are passed as VT_I4 variants; such a variant owns no resource, so it needs no
// VariantClear.
VARIANT Integer(long value) {
  VARIANT result;
  ::VariantInit(&result);
  result.vt = VT_I4;
  result.lVal = value;
  return result;
}

// Takes ownership of the BSTR and frees it; a null BSTR gives an empty string, and SysStringLen
// keeps any embedded nulls.
std::wstring TakeText(BSTR text) {
  std::wstring taken;
  if (text) taken.assign(text, ::SysStringLen(text));
  ::SysFreeString(text);
  return taken;
}

ReadObject Read(IAccessible* object) {
  ReadObject read;
  const VARIANT self = Integer(CHILDID_SELF);
  VARIANT role;
  ::VariantInit(&role);
  // A failed call or a variant type other than VT_I4 leaves role at 0.
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) read.role = role.lVal;
  BSTR text = nullptr;
  // Only S_OK is taken, because S_FALSE means the object has no name; the same holds for the
  // value.
  if (object->get_accName(self, &text) == S_OK) read.name = TakeText(text);
  text = nullptr;
  if (object->get_accValue(self, &text) == S_OK) read.value = TakeText(text);
  VARIANT state;
  ::VariantInit(&state);
  if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) read.state = state.lVal;
  ::WindowFromAccessibleObject(object, &read.window);
  return read;
}

}  // namespace

ReadWindowResult ReadAccessible(HWND window) {
  ReadWindowResult result;
  const bool comEntered = SUCCEEDED(::CoInitialize(nullptr));
  IAccessible* object = nullptr;
  if (SUCCEEDED(::AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                             reinterpret_cast<void**>(&object))) &&
      object) {
    result.answered = true;
    result.self = Read(object);
    long count = 0;
    object->get_accChildCount(&count);
    for (long i = 1; i <= count; ++i) {
      IDispatch* child = nullptr;
      if (FAILED(object->get_accChild(Integer(i), &child)) || !child) {
        result.children.push_back(ReadObject{});
        continue;
      }
      IAccessible* accessible = nullptr;
      if (SUCCEEDED(child->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&accessible))) &&
          accessible) {
        result.children.push_back(Read(accessible));
        accessible->Release();
      } else {
        result.children.push_back(ReadObject{});
      }
      child->Release();
    }
    object->Release();
  }
  // COM is left only when CoInitialize succeeded, which includes S_FALSE when it was already
  // entered on this thread.
  if (comEntered) ::CoUninitialize();
  return result;
}
