/*
 * Builds the ControlSpec rows of a design table, one maker per control kind. Each maker passes
 * name, id, kind, parent, bounds and flags through the shared Row helper, then sets only the extra
 * fields its kind uses: caption, font, colour, picture id or button images. The container-like
 * kinds (page control, page, panel, picture) get empty bounds and kFillParent, so their size comes
 * from their parent. The other kinds take the caller's bounds and flags exactly as given.
 */
#include "gui/ControlSpec.h"

#include <utility>

namespace gui {
namespace {

// Fills only the fields that every kind has; any field it does not set stays as a
// default-constructed ControlSpec has it.
ControlSpec Row(std::wstring name, int id, ControlKind kind, std::wstring parent, Bounds bounds,
                unsigned flags) {
  ControlSpec row;
  row.name = std::move(name);
  row.id = id;
  row.kind = kind;
  row.parent = std::move(parent);
  row.bounds = bounds;
  row.flags = flags;
  return row;
}

}  // namespace

ControlSpec PageControlRow(std::wstring name, int id) {
  // Top of the hierarchy: the parent name is empty, and kFillParent rather than the empty bounds
  // decides its size.
  return Row(std::move(name), id, ControlKind::PageControl, L"", {}, kFillParent);
}

ControlSpec PageRow(std::wstring name, int id, std::wstring pageControl, unsigned flags) {
  // The page control's name goes in parent. The caller's flags are kept and kFillParent is always
  // ORed in, so passing 0 still gives a page that fills its page control.
  return Row(std::move(name), id, ControlKind::Page, std::move(pageControl), {}, flags | kFillParent);
}

ControlSpec PanelRow(std::wstring name, int id, std::wstring parent) {
  return Row(std::move(name), id, ControlKind::Panel, std::move(parent), {}, kFillParent);
}

ControlSpec PictureRow(std::wstring name, int id, std::wstring parent, int pictureId) {
  // A picture fills its parent like a panel; the picture id is the only thing added to it.
  ControlSpec row = Row(std::move(name), id, ControlKind::Picture, std::move(parent), {}, kFillParent);
  row.pictureId = pictureId;
  return row;
}

ControlSpec LabelRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                     std::wstring caption, FontSpec font, COLORREF colour, unsigned flags) {
  ControlSpec row = Row(std::move(name), id, ControlKind::Label, std::move(parent), bounds, flags);
  row.caption = std::move(caption);
  row.font = std::move(font);
  row.textColour = colour;
  return row;
}

ControlSpec PictureButtonRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                             std::wstring spokenName, ButtonImages images, unsigned flags) {
  ControlSpec row =
      Row(std::move(name), id, ControlKind::PictureButton, std::move(parent), bounds, flags);
  // The spoken name is stored in the caption field.
  row.caption = std::move(spokenName);
  row.images = images;
  return row;
}

ControlSpec CheckBoxRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                        std::wstring caption, FontSpec font, unsigned flags) {
  ControlSpec row = Row(std::move(name), id, ControlKind::CheckBox, std::move(parent), bounds, flags);
  row.caption = std::move(caption);
  row.font = std::move(font);
  return row;
}

ControlSpec DropDownListRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                            unsigned flags) {
  // Only the common fields: no caption, font or items are part of the row.
  return Row(std::move(name), id, ControlKind::DropDownList, std::move(parent), bounds, flags);
}

ControlSpec EditBoxRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                       unsigned flags) {
  return Row(std::move(name), id, ControlKind::EditBox, std::move(parent), bounds, flags);
}

}  // namespace gui
