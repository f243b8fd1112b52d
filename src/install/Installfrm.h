/*
 * TForm1 is the install wizard window, built on WizardForm, with a welcome, a select and a finish
 * page. The public handlers are meant to be attached to the buttons, the drop-down list and the
 * window's activation. The private helpers move between pages, fill the drive list and run the
 * installation. The window keeps its environment, a system reference and non-owning pointers to
 * its controls.
 */
#pragma once
// The install wizard window: welcome, select and finish pages.
#include <string>

#include "gui/CheckBox.h"
#include "gui/Containers.h"
#include "gui/DropDownList.h"
#include "gui/EditBox.h"
#include "gui/Label.h"
#include "gui/PictureButton.h"
#include "install/InstallFlow.h"
#include "install/InstallFormEnvironment.h"
#include "wizard/WizardForm.h"

class TForm1 : public WizardForm {
 public:
  TForm1(gui::Application& application, InstallFormEnvironment environment);
  ~TForm1() override;

  // Event handlers.
  void FormActivate();
  void InstallEBookBTNClick();
  void selPathNextBTNClick();
  void selPathReturnBTNClick();
  void cdPathCMBChange();
  void ExecuteEBookBTNlick();
  void InstallFontBTNClick();
  void QuitBTNClick();
  void finishBTNClick();

 private:
  // RunWindow is only declared here, so this header can refer to it only by pointer or reference.
  class RunWindow;

  void BindControls();
  void BindEvents();
  void LoadInstallDescription();
  void AdvancePage();
  void PreviousPage();
  void FillDriveCombo();
  void RunInstallation();
  void PrepareProgramBoxes();

  InstallFormEnvironment environment_;
  // The class declares environment_ before system_, so environment_ is initialized first, and an
  // initializer for system_ may read it.
  InstallSystem& system_;
  FirstTimeOnly firstActivation_;

  // Each of these control pointers starts as null.
  gui::PageControl* mainPC = nullptr;
  gui::Page* welcomTS = nullptr;
  gui::Page* selectTS = nullptr;
  gui::Page* finishTS = nullptr;
  gui::Label* mErrLabel = nullptr;
  gui::Label* versioncxLBL = nullptr;
  gui::PictureButton* ExecuteEBookBTN = nullptr;
  gui::PictureButton* InstallEBookBTN = nullptr;
  gui::PictureButton* InstallFontBTN = nullptr;
  gui::PictureButton* QuitBTN = nullptr;
  gui::DropDownList* cdPathCMB = nullptr;
  gui::EditBox* installPathEDT = nullptr;
  gui::Label* lblDiskSpace = nullptr;
  gui::PictureButton* selPathNextBTN = nullptr;
  gui::PictureButton* selPathReturnBTN = nullptr;
  gui::CheckBox* createEBookSortcutCB = nullptr;
  gui::CheckBox* runEBookDeskCB = nullptr;
  gui::CheckBox* runInstallCB = nullptr;
  gui::PictureButton* finishBTN = nullptr;

  std::wstring exeName;
  std::wstring exeNameOnUi;
  std::wstring installExeName;
  std::wstring installExeNameOnUi;
};
