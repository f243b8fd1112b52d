#pragma once
// The uninstall wizard window: what will be removed, then the finish page.
#include <functional>
#include <string>

#include "gui/Containers.h"
#include "gui/Form.h"
#include "gui/Label.h"
#include "gui/PictureButton.h"
#include "package/PackageInfo.h"
#include "uninstall/RemovalRun.h"

// The removal run as the window calls it; tests may watch it.
using RemovalRunner = std::function<void(const TPackageInfo&, RemovalRunWindow&)>;

class TForm2 : public gui::Form {
 public:
  // Reads removeArgument, the folder that holds the installed description.
  explicit TForm2(gui::Application& application, RemovalRunner runRemoval = RunRemovalFor);
  ~TForm2() override;

  // The description could not be loaded because of an error: the "警告"
  // box has been shown and the application terminated; the window is
  // never shown.
  bool EndedByLoadError() const { return endedByLoadError_; }

  // Event handlers.
  void btnRemoveClick();
  void btnCancelClick();
  void finishBTNClick();
  void BTNMouseEnter();
  void BTNMouseLeave();

 private:
  class RunWindow;

  void BindControls();
  void BindEvents();
  void LoadDescription();
  std::wstring ExpandPlaceholders(const std::wstring& templateText) const;

  RemovalRunner runRemoval_;
  bool endedByLoadError_ = false;

  gui::Label* titlecxLBL = nullptr;
  gui::PageControl* PageControl1 = nullptr;
  gui::Page* firstTS = nullptr;
  gui::Label* msgcxLBL = nullptr;
  gui::Page* secondTS = nullptr;
  gui::PictureButton* btnRemove = nullptr;
  gui::PictureButton* finishBTN = nullptr;
  gui::Label* versioncxLBL = nullptr;
  gui::PictureButton* btnCancel = nullptr;

  std::wstring cdDrive;
  std::wstring installDrive;
  std::wstring appPath;
  TPackageInfo packageInfo;
};

// The uninstall window of this run (uninstall mode only).
extern TForm2* Form2;
