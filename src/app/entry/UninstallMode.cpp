/*
 * Creates the uninstall wizard for the folder in removeArgument and records it in Form2, so
 * removeArgument must be set before this is called.
 */
#include "app/entry/MainForms.h"
#include "uninstall/Uninstallfrm.h"

std::wstring removeArgument;
TForm2* Form2 = nullptr;

std::unique_ptr<WizardForm> CreateUninstallForm(gui::Application& application) {
  auto form = std::make_unique<TForm2>(application, removeArgument);
  Form2 = form.get();
  return form;
}
