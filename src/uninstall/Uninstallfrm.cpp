#include "uninstall/Uninstallfrm.h"

#include "app/ModeSelection.h"
#include "app/RemoveArgument.h"
#include "gui/Application.h"
#include "gui/Dialogs.h"
#include "package/Expand.h"
#include "package/LoadSequence.h"
#include "sysops/Qarnfileop.h"
#include "uninstall/UninstallTexts.h"
#include "uninstall/UninstallfrmDesign.h"

TForm2* Form2 = nullptr;

// The window as the removal run sees it.
class TForm2::RunWindow : public RemovalRunWindow {
 public:
  explicit RunWindow(TForm2& form) : form_(form) {}
  HWND Handle() const override { return form_.Handle(); }
  void HideWindow() override { form_.Hide(); }
  void ShowWindowAgain() override { form_.Show(); }
  // The pages show no tabs; the page control turns the page itself.
  void NextPage() override { form_.PageControl1->SelectNextPage(true); }
  std::wstring Expand(const std::wstring& templateText) const override {
    return form_.ExpandPlaceholders(templateText);
  }
  void Warn(const std::wstring& text) override { gui::ShowWarning(text); }
  void ShowPlainMessage(const std::wstring& text) override { gui::ShowMessage(form_.App(), text); }

 private:
  TForm2& form_;
};

TForm2::TForm2(gui::Application& application, RemovalRunner runRemoval)
    : gui::Form(application, UninstallFormSettings(), UninstallFormDesign()),
      runRemoval_(std::move(runRemoval)) {
  BindControls();
  BindEvents();
  versioncxLBL->SetCaption(VersionLabelText(GetProductVersion(gui::ProgramFilePath())));
  appPath = removeArgument;
  cdDrive.clear();
  installDrive = removeArgument.substr(0, 2);
  PageControl1->SetActivePage(*firstTS);
  LoadDescription();
}

TForm2::~TForm2() { DestroyWindowNow(); }

void TForm2::BindControls() {
  titlecxLBL = &Get<gui::Label>(L"titlecxLBL");
  PageControl1 = &Get<gui::PageControl>(L"PageControl1");
  firstTS = &Get<gui::Page>(L"firstTS");
  msgcxLBL = &Get<gui::Label>(L"msgcxLBL");
  secondTS = &Get<gui::Page>(L"secondTS");
  btnRemove = &Get<gui::PictureButton>(L"btnRemove");
  finishBTN = &Get<gui::PictureButton>(L"finishBTN");
  versioncxLBL = &Get<gui::Label>(L"versioncxLBL");
  btnCancel = &Get<gui::PictureButton>(L"btnCancel");
}

void TForm2::BindEvents() {
  btnRemove->onClick = [this] { btnRemoveClick(); };
  btnCancel->onClick = [this] { btnCancelClick(); };
  finishBTN->onClick = [this] { finishBTNClick(); };
  for (gui::Control* pointed : {btnRemove, btnCancel, finishBTN}) {
    pointed->onMouseEnter = [this] { BTNMouseEnter(); };
    pointed->onMouseLeave = [this] { BTNMouseLeave(); };
  }
}

void TForm2::LoadDescription() {
  const auto loaded = [this] {
    if (!packageInfo.app_caption.empty()) SetCaption(packageInfo.app_caption);
    titlecxLBL->SetCaption(uninstall_texts::kRemoveTitleStart + packageInfo.title);
    msgcxLBL->SetCaption(uninstall_texts::kExplanation);
  };
  const auto failed = [this] {
    titlecxLBL->SetCaption(uninstall_texts::kLoadFailureTitle);
    msgcxLBL->SetCaption(uninstall_texts::kLoadFailureMessage);
    btnRemove->SetVisible(false);
  };
  if (const auto error = RunLoadSequence(appPath, packageInfo, loaded, failed)) {
    gui::ShowWarning(*error);
    endedByLoadError_ = true;
    App().Terminate();
  }
}

std::wstring TForm2::ExpandPlaceholders(const std::wstring& templateText) const {
  return ::ExpandPlaceholders(templateText,
                              ExpansionContext{appPath, cdDrive, installDrive, &packageInfo});
}

void TForm2::btnRemoveClick() {
  // Hidden after a failed load: the record then holds only its defaults,
  // which name no installation; an automated click must not start a run.
  if (!btnRemove->Visible()) return;
  RunWindow window(*this);
  runRemoval_(packageInfo, window);
}

void TForm2::btnCancelClick() { Close(); }

void TForm2::finishBTNClick() { Close(); }

void TForm2::BTNMouseEnter() { App().SetScreenCursor(gui::ScreenCursor::HandPoint); }

void TForm2::BTNMouseLeave() { App().SetScreenCursor(gui::ScreenCursor::Arrow); }
