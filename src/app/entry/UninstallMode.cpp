#include "app/entry/MainForms.h"
#include "uninstall/Uninstallfrm.h"

std::unique_ptr<gui::Form> CreateUninstallForm(gui::Application& application) {
  auto form = std::make_unique<TForm2>(application);
  Form2 = form.get();
  return form;
}
