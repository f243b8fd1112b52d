/*
 * The install wizard window with welcome, select and finish pages. The constructor binds controls
 * and events, shows the version, sets the window members from the program's folder and loads the
 * package description. On the select page the user picks a drive, and the destination and
 * free-space checks run. Then the installation runs through environment_.runInstallation with a
 * RunWindow adapter, and the finish page's boxes are prepared. The finish button makes the e-book
 * shortcut and starts the chosen programs. Every system query goes through system_.
 */
#include "install/Installfrm.h"

#include "gui/Application.h"
#include "gui/Dialogs.h"
#include "install/DestinationChecks.h"
#include "install/FontInstaller.h"
#include "install/InstallTexts.h"
#include "install/InstallationRun.h"
#include "install/InstallPlan.h"
#include "install/InstallfrmDesign.h"
#include "sysops/DiskSpace.h"
#include "sysops/FileSystem.h"
#include "wizard/WizardTexts.h"

// The window as the installation run sees it.
class TForm1::RunWindow : public FormRunWindow<InstallRunWindow, TForm1> {
 public:
  using FormRunWindow::FormRunWindow;
  // Called by the run between folder and delete entries so the application keeps handling
  // messages.
  void ProcessMessages() override { form_.App().ProcessMessages(); }
  WindowMembers Members() const override { return form_.Members(); }
};

// system_ is bound from the moved-in environment_, not from the parameter, so it refers to the
// object the form keeps.
TForm1::TForm1(gui::Application& application, InstallFormEnvironment environment)
    : WizardForm(application, InstallFormSettings(), InstallFormDesign()),
      environment_(std::move(environment)),
      system_(*environment_.system) {
  // Controls are bound first because the event wiring and the description's loaded and failed
  // actions use these pointers.
  BindControls();
  BindEvents();
  versioncxLBL->SetCaption(
      wizard_texts::VersionLabelText(system_.ProductVersion(environment_.programPath)));
  cdPathCMB->Clear();
  // Members are set before loading, since the loaded action expands the program names with them.
  SetWindowMembers(InstallWindowMembers(ExtractFilePath(environment_.programPath)));
  LoadInstallDescription();
}

TForm1::~TForm1() { DestroyWindowNow(); }

void TForm1::BindControls() {
  mainPC = &Get<gui::PageControl>(L"mainPC");
  welcomTS = &Get<gui::Page>(L"welcomTS");
  selectTS = &Get<gui::Page>(L"selectTS");
  finishTS = &Get<gui::Page>(L"finishTS");
  mErrLabel = &Get<gui::Label>(L"mErrLabel");
  versioncxLBL = &Get<gui::Label>(L"versioncxLBL");
  ExecuteEBookBTN = &Get<gui::PictureButton>(L"ExecuteEBookBTN");
  InstallEBookBTN = &Get<gui::PictureButton>(L"InstallEBookBTN");
  InstallFontBTN = &Get<gui::PictureButton>(L"InstallFontBTN");
  QuitBTN = &Get<gui::PictureButton>(L"QuitBTN");
  cdPathCMB = &Get<gui::DropDownList>(L"cdPathCMB");
  installPathEDT = &Get<gui::EditBox>(L"installPathEDT");
  lblDiskSpace = &Get<gui::Label>(L"lblDiskSpace");
  selPathNextBTN = &Get<gui::PictureButton>(L"selPathNextBTN");
  selPathReturnBTN = &Get<gui::PictureButton>(L"selPathReturnBTN");
  createEBookSortcutCB = &Get<gui::CheckBox>(L"createEBookSortcutCB");
  runEBookDeskCB = &Get<gui::CheckBox>(L"runEBookDeskCB");
  runInstallCB = &Get<gui::CheckBox>(L"runInstallCB");
  finishBTN = &Get<gui::PictureButton>(L"finishBTN");
}

void TForm1::BindEvents() {
  onActivate = [this] { FormActivate(); };
  InstallEBookBTN->onClick = [this] { InstallEBookBTNClick(); };
  selPathNextBTN->onClick = [this] { selPathNextBTNClick(); };
  selPathReturnBTN->onClick = [this] { selPathReturnBTNClick(); };
  cdPathCMB->onChange = [this] { cdPathCMBChange(); };
  ExecuteEBookBTN->onClick = [this] { ExecuteEBookBTNlick(); };
  InstallFontBTN->onClick = [this] { InstallFontBTNClick(); };
  QuitBTN->onClick = [this] { QuitBTNClick(); };
  finishBTN->onClick = [this] { finishBTNClick(); };
  PointWithHand({ExecuteEBookBTN, InstallEBookBTN, InstallFontBTN, QuitBTN, selPathNextBTN,
                 selPathReturnBTN, finishBTN, cdPathCMB});
}

// The finish programs are expanded here, before any drive is chosen, and kept for the finish
// button. On failure both install and execute buttons are hidden and the error label shows.
void TForm1::LoadInstallDescription() {
  const auto loaded = [this] {
    if (!packageInfo.app_caption.empty()) SetCaption(packageInfo.app_caption);
    InstallFontBTN->SetVisible(!packageInfo.font_installer.empty());
    const FinishPrograms programs = ExpandFinishPrograms(packageInfo, Expander());
    exeName = programs.exeName;
    exeNameOnUi = ExpandPlaceholders(packageInfo.exe_name_on_ui);
    installExeName = programs.installExeName;
    installExeNameOnUi = ExpandPlaceholders(packageInfo.install_exe_name_on_ui);
    mErrLabel->SetVisible(false);
  };
  const auto failed = [this] {
    InstallEBookBTN->SetVisible(false);
    ExecuteEBookBTN->SetVisible(false);
    mErrLabel->SetCaption(install_texts::kLoadFailure);
    mErrLabel->SetVisible(true);
  };
  LoadDescription(loaded, failed);
}

void TForm1::FormActivate() {
  // A repeat (after the installation run, a message box or a switch from
  // another program) would put the welcome page back mid-advance.
  if (!firstActivation_.Take()) return;
  // Our pages never show tabs, so there is none to hide.
  mainPC->SetActivePage(*welcomTS);
  // Keeps the version label 30 pixels in from the right and bottom edges of the client area.
  versioncxLBL->SetBounds(ClientWidth() - versioncxLBL->Width() - 30,
                          ClientHeight() - versioncxLBL->Height() - 30, versioncxLBL->Width(),
                          versioncxLBL->Height());
}

void TForm1::InstallEBookBTNClick() { AdvancePage(); }

void TForm1::selPathReturnBTNClick() { PreviousPage(); }

// On the select page, advancing needs a chosen drive and enough free space. It runs the
// installation and prepares the finish boxes; every other page simply moves forward.
void TForm1::AdvancePage() {
  if (mainPC->ActivePage() == selectTS) {
    const int selected = cdPathCMB->ItemIndex();
    if (!IsDriveChosen(selected)) {
      gui::ShowMessage(App(), install_texts::kChooseDrive);
      return;
    }
    const auto freeBytes = system_.TotalFreeBytes(AsDriveRoot(cdPathCMB->ItemText(selected)));
    if (!FitsOnDisk(packageInfo.required_size, freeBytes)) {
      // Too little space steps back one page before the message is shown.
      PreviousPage();
      gui::ShowMessage(App(), install_texts::kNotEnoughSpace);
      return;
    }
    // The run blocks until done, so the page advances to finish only after the installation and
    // the log.
    RunInstallation();
    PrepareProgramBoxes();
  }
  createEBookSortcutCB->SetCaption(ExpandPlaceholders(packageInfo.ebook_sc_caption));
  mainPC->SelectNextPage(true);
  // The drive list is refilled each time the select page is reached.
  if (mainPC->ActivePage() == selectTS) FillDriveCombo();
}

void TForm1::PrepareProgramBoxes() {
  const ProgramBox open = PrepareProgramBox(exeName, exeNameOnUi, install_texts::kOpenProgramStart);
  runEBookDeskCB->SetVisible(open.visible);
  if (open.visible) runEBookDeskCB->SetCaption(open.caption);
  const ProgramBox install =
      PrepareProgramBox(installExeName, installExeNameOnUi, install_texts::kInstallProgramStart);
  runInstallCB->SetVisible(install.visible);
  if (install.visible) runInstallCB->SetCaption(install.caption);
}

void TForm1::PreviousPage() { mainPC->SelectNextPage(false); }

// The adapter lives only for this call; the run must not keep it.
void TForm1::RunInstallation() {
  RunWindow window(*this);
  environment_.runInstallation(packageInfo, window);
}

void TForm1::FillDriveCombo() {
  cdPathCMB->SetItems(system_.DriveListEntries(install_texts::kDriveListLead));
  // Index 0 is the lead entry, so 1 is the first drive root; calling the change handler fills the
  // path and free space for it.
  cdPathCMB->SetItemIndex(1);
  cdPathCMBChange();
}

void TForm1::cdPathCMBChange() {
  const int selected = cdPathCMB->ItemIndex();
  // Index 0 (the lead entry) or -1 (nothing selected) leaves the path and space as they were.
  if (selected < 1) return;
  // A drive entry "D:\" and folder "Books" give "D:\Books" before placeholders are expanded.
  installPathEDT->SetCaption(ExpandPlaceholders(cdPathCMB->ItemText(selected) + packageInfo.folder));
  // FreeBytes reads only the path's first two characters, so "D:\Books" asks about drive D:.
  const std::uint64_t freeBytes = system_.FreeBytes(installPathEDT->Caption());
  lblDiskSpace->SetCaption(FreeSpaceText(FormatByteSize(freeBytes)));
}

void TForm1::selPathNextBTNClick() {
  // The drive's one writer: the checks below, the run and the finish page read it.
  installDrive = cdPathCMB->SelectedText().substr(0, 2);
  // A refusal keeps the user on the select page with a warning; only a destination that passes
  // advances.
  const auto refusal = CheckDestination(
      installDrive, installPathEDT->Caption(),
      [this] { return ExpandPlaceholders(packageInfo.ebook_exe); }, system_);
  if (refusal) {
    ShowWizardWarning(*refusal);
    return;
  }
  AdvancePage();
}

void TForm1::finishBTNClick() {
  if (createEBookSortcutCB->Checked()) {
    // The shortcut target is expanded now, with the chosen drive. An ebook_sc no path can hold
    // throws here, before any program is started.
    const PageAction link = EBookShortcut(packageInfo, Expander(), system_.DesktopFolder(Handle()));
    system_.CreateShellLink(link.target, link.workingFolder, link.path, link.arguments);
  }
  // Each program starts only when its name is non-empty, its file exists when pressed and its box
  // is checked.
  if (!exeName.empty() && system_.FileExists(exeName) && runEBookDeskCB->Checked()) {
    system_.RunProgram(exeName, SW_SHOW);
  }
  if (!installExeName.empty() && system_.FileExists(installExeName) && runInstallCB->Checked()) {
    system_.RunProgram(installExeName, SW_SHOW);
  }
  Close();
}

void TForm1::ExecuteEBookBTNlick() {
  // open_ebook is used as stored, unexpanded, and started hidden.
  if (system_.FileExists(packageInfo.open_ebook)) system_.RunProgram(packageInfo.open_ebook, SW_HIDE);
}

void TForm1::InstallFontBTNClick() {
  // Expanded with the window's current members. The installer's own show flag picks between a
  // shown and a hidden start, and nothing runs when the file is absent.
  const auto launch = ReadFontInstaller(packageInfo.font_installer, Expander());
  if (!launch || launch->file.empty() || !system_.FileExists(launch->file)) return;
  system_.ShellOpen(launch->file, launch->parameters, launch->show ? SW_SHOW : SW_HIDE);
}

void TForm1::QuitBTNClick() { Close(); }
