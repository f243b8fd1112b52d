/*
 * Shared base of both wizard windows. It holds the install paths and the package description, and
 * loads that description through the load sequence, ending the application when loading raises an
 * error. It expands description texts against the members as they are now, and switches the screen
 * cursor to a hand while the mouse is over chosen controls.
 */
#include "wizard/WizardForm.h"

#include "gui/Application.h"
#include "gui/Dialogs.h"
#include "wizard/WizardTexts.h"
#include "package/Expand.h"
#include "package/LoadSequence.h"

WizardForm::WizardForm(gui::Application& application, gui::FormSettings settings,
                       const gui::FormDesign& design)
    : gui::Form(application, std::move(settings), design) {}

void WizardForm::SetWindowMembers(const WindowMembers& members) {
  appPath = members.appPath;
  cdDrive = members.cdDrive;
  installDrive = members.installDrive;
}

void WizardForm::LoadDescription(const std::function<void()>& onLoaded,
                                 const std::function<void()>& onFailed) {
  if (const auto error = RunLoadSequence(appPath, packageInfo, onLoaded, onFailed)) {
    ShowWizardWarning(*error);
    // The flag is set before Terminate, so EndedByLoadError reads true once this error path has
    // run.
    endedByLoadError_ = true;
    App().Terminate();
  }
}

std::wstring WizardForm::ExpandPlaceholders(const std::wstring& templateText) const {
  return ::ExpandPlaceholders(templateText, ExpansionContext{appPath, cdDrive, installDrive, &packageInfo});
}

void WizardForm::PointWithHand(std::initializer_list<gui::Control*> controls) {
  for (gui::Control* pointed : controls) {
    // Assignment replaces any enter or leave handler the control already had rather than adding to
    // it.
    pointed->onMouseEnter = [this] { BTNMouseEnter(); };
    pointed->onMouseLeave = [this] { BTNMouseLeave(); };
  }
}

void WizardForm::BTNMouseEnter() { App().SetScreenCursor(gui::ScreenCursor::HandPoint); }

void WizardForm::BTNMouseLeave() { App().SetScreenCursor(gui::ScreenCursor::Arrow); }

void ShowWizardWarning(const std::wstring& text) { gui::ShowWarning(wizard_texts::kWarningCaption, text); }
