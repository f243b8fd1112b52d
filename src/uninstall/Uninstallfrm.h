#pragma once
// The uninstall wizard window: what will be removed, then the finish page.
#include <functional>
#include <string>

#include "gui/Containers.h"
#include "gui/Label.h"
#include "gui/PictureButton.h"
#include "package/PackageInfo.h"
#include "uninstall/RemovalRun.h"
#include "wizard/WizardForm.h"

// The removal run as the window calls it; tests may watch it.
using RemovalRunner = std::function<void(const TPackageInfo&, RemovalRunWindow&)>;

class TForm2 : public WizardForm {
 public:
  // `removeFolder`: the text after "remove ", the folder that holds the
  // installed description.
  TForm2(gui::Application& application, const std::wstring& removeFolder,
         RemovalRunner runRemoval = RunRemovalFor);
  ~TForm2() override;

  // Event handlers.
  void btnRemoveClick();
  void btnCancelClick();
  void finishBTNClick();

 private:
  class RunWindow;

  void BindControls();
  void BindEvents();
  void LoadUninstallDescription();

  RemovalRunner runRemoval_;

  gui::Label* titlecxLBL = nullptr;
  gui::PageControl* PageControl1 = nullptr;
  gui::Page* firstTS = nullptr;
  gui::Label* msgcxLBL = nullptr;
  gui::Page* secondTS = nullptr;
  gui::PictureButton* btnRemove = nullptr;
  gui::PictureButton* finishBTN = nullptr;
  gui::Label* versioncxLBL = nullptr;
  gui::PictureButton* btnCancel = nullptr;
};
