#include "app/entry/MainForms.h"

std::unique_ptr<gui::Form> CreateUninstallForm(gui::Application&) {
  // TForm2 (src/uninstall/Uninstallfrm.h) is created here, as Form2, once
  // the uninstall window exists; until then uninstall mode opens no window.
  return nullptr;
}
