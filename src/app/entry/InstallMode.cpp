/*
 * Creates the install wizard as a TForm1 and records it in the process-wide Form1 pointer.
 */
#include "app/entry/MainForms.h"
#include "install/Installfrm.h"

TForm1* Form1 = nullptr;

std::unique_ptr<WizardForm> CreateInstallForm(gui::Application& application) {
  auto form = std::make_unique<TForm1>(application, DefaultInstallFormEnvironment());
  Form1 = form.get();
  return form;
}
