/*
 * Builds the design rows for each kind of control: every builder fills the common fields through
 * Row, then adds only the fields its kind uses.
 */
#include "gui/ControlRow.h"

#include <utility>

namespace gui {
namespace {

// Fields not set here keep the ControlRow defaults, such as an empty caption, the form's font and
// the default colour.
ControlRow Row(std::wstring name, int id, ControlKind kind, std::wstring parent, Bounds bounds,
                unsigned flags) {
  ControlRow row;
  row.name = std::move(name);
  row.id = id;
  row.kind = kind;
  row.parent = std::move(parent);
  row.bounds = bounds;
  row.flags = flags;
  return row;
}

}  // namespace

ControlRow PageControlRow(std::wstring name, int id) {
  // With no parent name the page control lies on the form itself, and it fills the form's client
  // area.
  return Row(std::move(name), id, ControlKind::PageControl, L"", {}, kFillParent);
}

ControlRow PageRow(std::wstring name, int id, std::wstring pageControl, unsigned flags) {
  // kFillParent is added to the caller's flags, so a page always fills its page control, even when
  // flags is 0.
  return Row(std::move(name), id, ControlKind::Page, std::move(pageControl), {}, flags | kFillParent);
}

ControlRow PanelRow(std::wstring name, int id, std::wstring parent) {
  return Row(std::move(name), id, ControlKind::Panel, std::move(parent), {}, kFillParent);
}

// The spoken name becomes the caption, the window text a screen reader reads; when it is empty,
// the picture is a decoration.
ControlRow PictureRow(std::wstring name, int id, std::wstring parent, int pictureId, std::wstring spokenName) {
  ControlRow row = Row(std::move(name), id, ControlKind::Picture, std::move(parent), {}, kFillParent);
  row.pictureId = pictureId;
  row.caption = std::move(spokenName);
  return row;
}

ControlRow LabelRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                     std::wstring caption, FontSpec font, COLORREF colour, unsigned flags) {
  ControlRow row = Row(std::move(name), id, ControlKind::Label, std::move(parent), bounds, flags);
  row.caption = std::move(caption);
  row.font = std::move(font);
  row.textColour = colour;
  return row;
}

ControlRow PictureButtonRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                             std::wstring spokenName, ButtonImages images, unsigned flags) {
  ControlRow row =
      Row(std::move(name), id, ControlKind::PictureButton, std::move(parent), bounds, flags);
  // The caption is the name spoken for the button, since the button draws no text.
  row.caption = std::move(spokenName);
  row.images = images;
  return row;
}

ControlRow CheckBoxRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                        std::wstring caption, FontSpec font, unsigned flags) {
  ControlRow row = Row(std::move(name), id, ControlKind::CheckBox, std::move(parent), bounds, flags);
  row.caption = std::move(caption);
  row.font = std::move(font);
  return row;
}

ControlRow DropDownListRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                            unsigned flags) {
  // Neither a drop-down list nor an edit box takes a caption or a font from its row, so each uses
  // the form's font.
  return Row(std::move(name), id, ControlKind::DropDownList, std::move(parent), bounds, flags);
}

ControlRow EditBoxRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                       unsigned flags) {
  return Row(std::move(name), id, ControlKind::EditBox, std::move(parent), bounds, flags);
}

}  // namespace gui
