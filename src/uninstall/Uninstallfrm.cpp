/*
 * The uninstall wizard window binds its named controls and button handlers, shows its own version,
 * sets its window members from the remove folder, turns to the first page and loads the
 * description. A good load fills the title and explanation; a failed one shows an error text and
 * hides Remove. Remove hands the loaded packageInfo and a RunWindow adapter to the injected
 * runner, which turns pages and shows messages through that adapter. Cancel and Finish only close
 * the window.
 */
#include "uninstall/Uninstallfrm.h"

#include "base/ProgramPath.h"
#include "gui/Application.h"
#include "gui/Dialogs.h"
#include "sysops/Qarnfileop.h"
#include "uninstall/UninstallTexts.h"
#include "uninstall/UninstallfrmDesign.h"
#include "wizard/WizardTexts.h"

// The window as the removal run sees it.
class TForm2::RunWindow : public FormRunWindow<RemovalRunWindow, TForm2> {
 public:
  using FormRunWindow::FormRunWindow;
  // The pages show no tabs; the page control turns the page itself.
  void NextPage() override { form_.PageControl1->SelectNextPage(true); }
  void ShowPlainMessage(const std::wstring& text) override { gui::ShowMessage(form_.App(), text); }
};

TForm2::TForm2(gui::Application& application, const std::wstring& removeFolder,
               RemovalRunner runRemoval)
    : WizardForm(application, UninstallFormSettings(), UninstallFormDesign()),
      runRemoval_(std::move(runRemoval)) {
  BindControls();
  // Events come after controls: the handlers are set on the button pointers that BindControls
  // fills, and those pointers stay null before it; the version label and first page below need it
  // too.
  BindEvents();
  versioncxLBL->SetCaption(wizard_texts::VersionLabelText(GetProductVersion(ProgramFilePath())));
  SetWindowMembers(UninstallWindowMembers(removeFolder));
  PageControl1->SetActivePage(*firstTS);
  LoadUninstallDescription();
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
  PointWithHand({btnRemove, btnCancel, finishBTN});
}

void TForm2::LoadUninstallDescription() {
  const auto loaded = [this] {
    // An empty app_caption keeps the design's caption.
    if (!packageInfo.app_caption.empty()) SetCaption(packageInfo.app_caption);
    titlecxLBL->SetCaption(uninstall_texts::kRemoveTitleStart + packageInfo.title);
    msgcxLBL->SetCaption(uninstall_texts::kExplanation);
  };
  const auto failed = [this] {
    titlecxLBL->SetCaption(uninstall_texts::kLoadFailureTitle);
    msgcxLBL->SetCaption(uninstall_texts::kLoadFailureMessage);
    // btnRemoveClick tests this visibility, so hiding the button also blocks a run.
    btnRemove->SetVisible(false);
  };
  LoadDescription(loaded, failed);
}

void TForm2::btnRemoveClick() {
  // Hidden after a failed load: the record then holds only its defaults,
  // which name no installation; an automated click must not start a run.
  if (!btnRemove->Visible()) return;
  // The adapter lives only for this call; neither the runner nor the expand function the run
  // builds from it may keep it after returning.
  RunWindow window(*this);
  runRemoval_(packageInfo, window);
}

void TForm2::btnCancelClick() { Close(); }

void TForm2::finishBTNClick() { Close(); }
