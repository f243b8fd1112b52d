#include "gui/ControlSpec.h"

#include <utility>

namespace gui {
namespace {

ControlSpec Row(std::wstring name, int id, ControlKind kind, std::wstring parent, Bounds bounds,
                unsigned flags) {
  ControlSpec spec;
  spec.name = std::move(name);
  spec.id = id;
  spec.kind = kind;
  spec.parent = std::move(parent);
  spec.bounds = bounds;
  spec.flags = flags;
  return spec;
}

}  // namespace

ControlSpec PageControlRow(std::wstring name, int id) {
  return Row(std::move(name), id, ControlKind::PageControl, L"", {}, kFillParent);
}

ControlSpec PageRow(std::wstring name, int id, std::wstring pageControl, unsigned flags) {
  return Row(std::move(name), id, ControlKind::Page, std::move(pageControl), {}, flags | kFillParent);
}

ControlSpec PanelRow(std::wstring name, int id, std::wstring parent) {
  return Row(std::move(name), id, ControlKind::Panel, std::move(parent), {}, kFillParent);
}

ControlSpec PictureRow(std::wstring name, int id, std::wstring parent, int pictureId) {
  ControlSpec spec = Row(std::move(name), id, ControlKind::Picture, std::move(parent), {}, kFillParent);
  spec.pictureId = pictureId;
  return spec;
}

ControlSpec LabelRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                     std::wstring caption, FontSpec font, COLORREF colour, unsigned flags) {
  ControlSpec spec = Row(std::move(name), id, ControlKind::Label, std::move(parent), bounds, flags);
  spec.caption = std::move(caption);
  spec.font = std::move(font);
  spec.textColour = colour;
  return spec;
}

ControlSpec PictureButtonRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                             std::wstring spokenName, ButtonImages images, unsigned flags) {
  ControlSpec spec =
      Row(std::move(name), id, ControlKind::PictureButton, std::move(parent), bounds, flags);
  spec.caption = std::move(spokenName);
  spec.images = images;
  return spec;
}

ControlSpec CheckBoxRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                        std::wstring caption, FontSpec font, unsigned flags) {
  ControlSpec spec = Row(std::move(name), id, ControlKind::CheckBox, std::move(parent), bounds, flags);
  spec.caption = std::move(caption);
  spec.font = std::move(font);
  return spec;
}

ControlSpec DropDownListRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                            unsigned flags) {
  return Row(std::move(name), id, ControlKind::DropDownList, std::move(parent), bounds, flags);
}

ControlSpec EditBoxRow(std::wstring name, int id, std::wstring parent, Bounds bounds,
                       unsigned flags) {
  return Row(std::move(name), id, ControlKind::EditBox, std::move(parent), bounds, flags);
}

}  // namespace gui
