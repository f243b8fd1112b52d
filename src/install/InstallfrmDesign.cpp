/*
 * Builds the install window's settings and its design table. The table has one row per control: a
 * page control, three pages, a panel on each page, a picture with the page's heading on each
 * panel, and that page's buttons, labels and boxes. Each row names its parent by the name given in
 * an earlier row, so the rows form a tree in top-down order. The helper functions in the anonymous
 * namespace give the button rows their picture strips: they set how many pictures a strip holds
 * and which picture each button state shows.
 */
#include "install/InstallfrmDesign.h"

#include "PictureIds.h"
#include "gui/Picture.h"
#include "wizard/ControlIds.h"
#include "install/InstallTexts.h"

using namespace gui;

// Checked while compiling, so a change to either constant stops the build instead of drawing the
// wrong pictures at double size.
static_assert(IDP_DOUBLE_SIZE == kDoubleSizePictureOffset,
              "the resources and the window layer must agree where the double-size drawings are");

namespace {

// kCream is the window's background colour. The other colours are used for the text of the error,
// version and disk-space labels.
constexpr COLORREF kCream = RGB(255, 251, 240);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kDarkPurple = RGB(64, 0, 64);  // 4194368
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Two 256 x 256 pictures: 0 normal, hot and selected; 1 pressed and disabled.
ButtonImages LargeButton(int resourceId) { return {resourceId, 2, {0, 0, 1, 1, 0}}; }
// Three 178 x 55 pictures: 0 normal and selected, 1 hot, 2 pressed; 0 disabled.
ButtonImages StepButton(int resourceId) { return {resourceId, 3, {0, 1, 2, 0, 0}}; }
// Three 172 x 55 pictures in the same order; 2 disabled.
ButtonImages WelcomeButton(int resourceId) { return {resourceId, 3, {0, 1, 2, 2, 0}}; }

}  // namespace

// The client area is 794 x 632... 794 x 622. The right-most button row ends at x 552 + 178 = 730
// and y 472 + 60 = 532, so every control fits inside it.
FormSettings InstallFormSettings() {
  FormSettings form;
  form.caption = install_texts::kDesignCaption;
  form.clientWidth = 794;
  form.clientHeight = 622;
  form.colour = kCream;
  form.font = FontSpec{L"Tahoma", 19};
  form.iconId = IDI_APP;
  return form;
}

// The rows are returned in the order they appear in the list. Controls that share a panel are
// listed in the same order as their tab order, as the comment on the select buttons notes.
FormDesign InstallFormDesign() {
  // These fonts are built once and shared by the rows below. The labels and check boxes that use
  // them set their own font in place of the window's Tahoma 19.
  const FontSpec errorFont{L"微軟正黑體", 27};
  const FontSpec versionFont{L"Tahoma", 16};
  const FontSpec spaceFont{L"Tahoma", 19};
  const FontSpec shortcutFont{L"Tahoma", 24};
  const FontSpec programFont{L"細明體", 24};
  // Only welcomTS carries kActivePage, so the window opens on the welcome page. The labels start
  // with empty text and kAutoSize, and mErrLabel and versioncxLBL are given zero width and height.
  // selPathNextBTN and finishBTN share the rectangle {544, 472, 184, 60} on different pages. The
  // three check boxes on the finish page start as kChecked.
  return {
      PageControlRow(L"mainPC", IDC_MAINPC),
      PageRow(L"welcomTS", IDC_WELCOMTS, L"mainPC", kActivePage),
      PageRow(L"selectTS", IDC_SELECTTS, L"mainPC"),
      PageRow(L"finishTS", IDC_FINISHTS, L"mainPC"),

      PanelRow(L"welcomeBKPNL", IDC_WELCOMEBKPNL, L"welcomTS"),
      // Each page's heading is drawn into its picture: the picture is read
      // by those words.
      PictureRow(L"welcomBK", IDC_WELCOMBK, L"welcomeBKPNL", IDP_INSTALL_WELCOME, L"禾嶺電子教科書 歡迎使用安裝精靈"),
      PictureButtonRow(L"ExecuteEBookBTN", IDC_EXECUTEEBOOKBTN, L"welcomeBKPNL", {80, 160, 264, 264},
                       L"開啟電子書", LargeButton(IDP_INSTALL_IMAGELIST2)),
      PictureButtonRow(L"InstallEBookBTN", IDC_INSTALLEBOOKBTN, L"welcomeBKPNL", {432, 160, 264, 264},
                       L"安裝", LargeButton(IDP_INSTALL_IMAGELIST1)),
      PictureButtonRow(L"InstallFontBTN", IDC_INSTALLFONTBTN, L"welcomeBKPNL", {360, 472, 178, 60},
                       L"安裝字型", WelcomeButton(IDP_INSTALL_IMAGELIST6)),
      PictureButtonRow(L"QuitBTN", IDC_QUITBTN, L"welcomeBKPNL", {552, 472, 178, 60}, L"離開",
                       WelcomeButton(IDP_INSTALL_IMAGELIST7)),
      LabelRow(L"mErrLabel", IDC_MERRLABEL, L"welcomeBKPNL", {464, 336, 0, 0}, L"", errorFont, kRed,
               kAutoSize),
      // Placed in the bottom right corner at the first activation.
      LabelRow(L"versioncxLBL", IDC_VERSIONCXLBL, L"welcomeBKPNL", {600, 570, 0, 0}, L"",
               versionFont, kDarkPurple, kAutoSize),

      PanelRow(L"selPathPNL", IDC_SELPATHPNL, L"selectTS"),
      PictureRow(L"selPathIMG", IDC_SELPATHIMG, L"selPathPNL", IDP_INSTALL_SELECT,
                 L"請選擇要安裝的磁碟 選好磁碟後，按「下一步」開始安裝。"),
      DropDownListRow(L"cdPathCMB", IDC_CDPATHCMB, L"selPathPNL", {76, 212, 50, 0}),
      EditBoxRow(L"installPathEDT", IDC_INSTALLPATHEDT, L"selPathPNL", {156, 212, 501, 27}, kDisabled),
      LabelRow(L"lblDiskSpace", IDC_LBLDISKSPACE, L"selPathPNL", {76, 265, 302, 25}, L"", spaceFont,
               kBlack, kAutoSize),
      // Tab reaches next before back, as designed; Esc goes back, never on to
      // the installation (hence no kCancel on the next button).
      PictureButtonRow(L"selPathNextBTN", IDC_SELPATHNEXTBTN, L"selPathPNL", {544, 472, 184, 60},
                       L"下一步", StepButton(IDP_INSTALL_IMAGELIST4)),
      PictureButtonRow(L"selPathReturnBTN", IDC_SELPATHRETURNBTN, L"selPathPNL", {336, 472, 184, 60},
                       L"上一步", StepButton(IDP_INSTALL_IMAGELIST3), kCancel),

      PanelRow(L"finishedPNL", IDC_FINISHEDPNL, L"finishTS"),
      PictureRow(L"installFinishIMG", IDC_INSTALLFINISHIMG, L"finishedPNL", IDP_INSTALL_FINISH,
                 L"安裝完成 電子教科書已成功安裝到這台電腦。"),
      CheckBoxRow(L"createEBookSortcutCB", IDC_CREATEEBOOKSORTCUTCB, L"finishedPNL", {48, 191, 497, 62},
                  L"在桌面建立捷徑", shortcutFont, kChecked),
      CheckBoxRow(L"runEBookDeskCB", IDC_RUNEBOOKDESKCB, L"finishedPNL", {48, 275, 473, 40}, L"開啟",
                  programFont, kChecked),
      CheckBoxRow(L"runInstallCB", IDC_RUNINSTALLCB, L"finishedPNL", {48, 337, 465, 40}, L"安裝",
                  programFont, kChecked),
      PictureButtonRow(L"finishBTN", IDC_FINISHBTN, L"finishedPNL", {544, 472, 184, 60}, L"完成",
                       StepButton(IDP_INSTALL_IMAGELIST5), kCancel),
  };
}
