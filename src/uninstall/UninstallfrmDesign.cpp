/*
 * Describes the uninstall window as data: the form's caption, 794 by 622 client size, white
 * background, Tahoma font and icon, then one row per control with its name, stable ID, parent,
 * bounds, text, font, colour and flags. The pages come first, then the first page's controls, then
 * the finish page's. The row names are the strings TForm2 binds its members by, and the IDs come
 * from ControlIds.h.
 */
#include "uninstall/UninstallfrmDesign.h"

#include "PictureIds.h"
#include "wizard/ControlIds.h"
#include "uninstall/UninstallTexts.h"

using namespace gui;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kMaroon = RGB(128, 0, 0);
// Only the version label uses this colour; only the explanation uses maroon.
constexpr COLORREF kVersionColour = RGB(64, 0, 64);

// Three 172 x 55 pictures: 0 normal, disabled and selected, 1 hot, 2 pressed.
ButtonImages RedButton(int resourceId) { return {resourceId, 3, {0, 1, 2, 0, 0}}; }

}  // namespace

FormSettings UninstallFormSettings() {
  FormSettings form;
  form.caption = uninstall_texts::kDesignCaption;
  // The bounds below are placed in this area; the 178 by 60 buttons sit near its bottom, from y
  // 446 to 513.
  form.clientWidth = 794;
  form.clientHeight = 622;
  form.colour = RGB(255, 255, 255);
  form.font = FontSpec{L"Tahoma", 11};
  form.iconId = IDI_APP;
  return form;
}

FormDesign UninstallFormDesign() {
  // The headings and messages use one Chinese-script face at sizes 32, 29 and 27, and the finish
  // page's hint reuses messageFont.
  const FontSpec titleFont{L"微軟正黑體", 32};
  const FontSpec messageFont{L"微軟正黑體", 29};
  const FontSpec finishTitleFont{L"微軟正黑體", 27};
  // Only the version label's row has zero width and height, and only it has kAutoSize; its empty
  // caption is filled by the constructor from the program file's version.
  const FontSpec versionFont{L"Tahoma", 16};
  return {
      PageControlRow(L"PageControl1", IDC_PAGECONTROL1),
      PageRow(L"firstTS", IDC_FIRSTTS, L"PageControl1"),
      // The design opens on the finish page; the constructor turns to the first.
      PageRow(L"secondTS", IDC_SECONDTS, L"PageControl1", kActivePage),

      // The heading drawn into the page's picture, for screen readers.
      PictureRow(L"bkcxIMG", IDC_BKCXIMG, L"firstTS", IDP_UNINSTALL_FIRST, L"反安裝精靈 將電子教科書從這台電腦移除"),
      LabelRow(L"titlecxLBL", IDC_TITLECXLBL, L"firstTS", {44, 183, 692, 42}, L"", titleFont,
               kBlack, kWordWrap),
      LabelRow(L"msgcxLBL", IDC_MSGCXLBL, L"firstTS", {44, 254, 577, 161}, L"", messageFont,
               kMaroon, kWordWrap),
      // Esc must never start a removal: it answers the cancel button only.
      PictureButtonRow(L"btnRemove", IDC_BTNREMOVE, L"firstTS", {348, 453, 178, 60},
                       uninstall_texts::kRemoveButton, RedButton(IDP_UNINSTALL_IMAGELIST2)),
      PictureButtonRow(L"btnCancel", IDC_BTNCANCEL, L"firstTS", {552, 453, 178, 60},
                       uninstall_texts::kCancelButton, RedButton(IDP_UNINSTALL_IMAGELIST3),
                       kCancel),
      LabelRow(L"versioncxLBL", IDC_UNINSTALL_VERSIONCXLBL, L"firstTS", {664, 568, 0, 0}, L"",
               versionFont, kVersionColour, kAutoSize),

      PictureRow(L"cxImage1", IDC_CXIMAGE1, L"secondTS", IDP_UNINSTALL_SECOND),
      LabelRow(L"title2cxLBL", IDC_TITLE2CXLBL, L"secondTS", {23, 24, 329, 41},
               uninstall_texts::kFinishTitle, finishTitleFont, kBlack, kWordWrap),
      LabelRow(L"msg4cxLBL", IDC_MSG4CXLBL, L"secondTS", {26, 127, 615, 42},
               uninstall_texts::kFinishHint, messageFont, kBlack, kWordWrap),
      PictureButtonRow(L"finishBTN", IDC_UNINSTALL_FINISHBTN, L"secondTS", {552, 446, 178, 60},
                       uninstall_texts::kFinishButton, RedButton(IDP_UNINSTALL_IMAGELIST5),
                       kCancel),
  };
}
