#pragma once
// A form is described by data: one row per control, in creation order (a
// container before what it holds; the tab order follows the rows, and
// pictures lie beneath everything else). The builder functions keep the
// tables readable.
#include <windows.h>

#include <string>
#include <vector>

#include "gui/ButtonImages.h"
#include "gui/Fonts.h"

namespace gui {

enum class ControlKind {
  PageControl,    // pages switched by the program; no tabs are ever drawn
  Page,           // one page of a page control; fills it
  Panel,          // a plain container
  Picture,        // a picture stretched over its whole rectangle
  Label,          // transparent text
  PictureButton,  // draws pictures of an image list by state, no text
  CheckBox,       // transparent, its caption may wrap over several lines
  DropDownList,   // CBS_DROPDOWNLIST
  EditBox,
};

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Colour "not set": the control's usual colour.
constexpr COLORREF kDefaultColour = CLR_INVALID;

enum ControlFlag : unsigned {
  kHidden = 1u << 0,
  kDisabled = 1u << 1,
  kChecked = 1u << 2,     // check box starts ticked
  kCancel = 1u << 3,      // Esc clicks the first visible, enabled one
  kWordWrap = 1u << 4,    // label text wraps within the width
  kAutoSize = 1u << 5,    // label fits its size to its text
  kFillParent = 1u << 6,  // bounds are the parent's whole client area
  kActivePage = 1u << 7,  // the page shown when the form is built
};

struct ControlRow {
  std::wstring name;
  int id = 0;
  ControlKind kind = ControlKind::Panel;
  std::wstring parent;  // the container's name; empty: the form itself
  Bounds bounds;
  std::wstring caption;  // window text (a picture button's or picture's spoken name)
  FontSpec font;         // empty face: the form's font
  COLORREF textColour = kDefaultColour;
  int pictureId = 0;     // Picture: the resource
  ButtonImages images;   // PictureButton: the image list and its state table
  unsigned flags = 0;
};

struct FormSettings {
  std::wstring caption;
  int clientWidth = 0;
  int clientHeight = 0;
  COLORREF colour = RGB(255, 255, 255);
  FontSpec font;
  int iconId = 0;  // resource of the window icon; 0 or missing: the system's
};

using FormDesign = std::vector<ControlRow>;

ControlRow PageControlRow(std::wstring name, int id);
ControlRow PageRow(std::wstring name, int id, std::wstring pageControl, unsigned flags = 0);
ControlRow PanelRow(std::wstring name, int id, std::wstring parent);
// `spokenName`: what a screen reader says for a picture that carries
// meaning (a heading drawn into it); none: a decoration, never read.
ControlRow PictureRow(std::wstring name, int id, std::wstring parent, int pictureId, std::wstring spokenName = {});
ControlRow LabelRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                     std::wstring caption, FontSpec font, COLORREF colour, unsigned flags = 0);
ControlRow PictureButtonRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                             std::wstring spokenName, ButtonImages images, unsigned flags = 0);
ControlRow CheckBoxRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                        std::wstring caption, FontSpec font, unsigned flags = 0);
ControlRow DropDownListRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                            unsigned flags = 0);
ControlRow EditBoxRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                       unsigned flags = 0);

}  // namespace gui
