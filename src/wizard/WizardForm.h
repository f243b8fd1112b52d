#pragma once
// What both wizard windows are made of besides their own pages: the window
// members the expansion reads, the description, its loading with the
// load-error box, the hand cursor over buttons, and the window as a run sees
// it.
#include <functional>
#include <initializer_list>
#include <string>

#include "gui/Control.h"
#include "gui/Dialogs.h"
#include "gui/Form.h"
#include "package/PackageInfo.h"
#include "package/WindowMembers.h"
#include "wizard/RunWindow.h"

// The ownerless "警告" box both wizards warn with.
void ShowWizardWarning(const std::wstring& text);

class WizardForm : public gui::Form {
 public:
  // The description could not be loaded because of an error: the "警告"
  // box has been shown and the application terminated; the window is
  // never shown.
  bool EndedByLoadError() const { return endedByLoadError_; }

  // Expands a description text with this window's members as they are now.
  std::wstring ExpandPlaceholders(const std::wstring& templateText) const;

  void BTNMouseEnter();
  void BTNMouseLeave();

 protected:
  WizardForm(gui::Application& application, gui::FormSettings settings, const gui::FormDesign& design);

  void SetWindowMembers(const WindowMembers& members);
  WindowMembers Members() const { return {appPath, cdDrive, installDrive}; }
  // ExpandPlaceholders as a function, for the rules that take one.
  std::function<std::wstring(const std::wstring&)> Expander() const {
    return [this](const std::wstring& text) { return ExpandPlaceholders(text); };
  }
  // Loads qarn.mdb from appPath, then onLoaded or onFailed; an error raised
  // in there shows the load-error box and ends the program.
  void LoadDescription(const std::function<void()>& onLoaded, const std::function<void()>& onFailed);
  // The hand cursor while the mouse is over these controls.
  void PointWithHand(std::initializer_list<gui::Control*> controls);

  std::wstring cdDrive;
  std::wstring installDrive;
  std::wstring appPath;
  TPackageInfo packageInfo;

 private:
  bool endedByLoadError_ = false;
};

// The wizard window as a run sees it; each window adds what its run's
// interface asks besides, through `form_`.
template <typename RunWindowInterface, typename Form>
class FormRunWindow : public RunWindowInterface {
 public:
  explicit FormRunWindow(Form& form) : form_(form) {}
  HWND Handle() const override { return form_.Handle(); }
  void HideWindow() override { form_.Hide(); }
  void ShowWindowAgain() override { form_.Show(); }
  std::wstring Expand(const std::wstring& templateText) const override {
    return form_.ExpandPlaceholders(templateText);
  }
  void Warn(const std::wstring& text) override { ShowWizardWarning(text); }

 protected:
  Form& form_;
};
