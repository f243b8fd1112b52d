/*
 * Draws a control's picture stretched over its whole client area. When there is no picture, it
 * draws a vertical gradient that starts from the owner's colour. The picture is taken from the
 * owner's cache once through HeldPicture and kept until ReleasePictures. WM_PAINT paints directly
 * when an opaque picture covers the client area exactly, and otherwise fills the owner's colour
 * first. In high contrast only that fill shows, and clicks always pass through to what lies
 * beneath.
 */
#include "gui/PictureBox.h"

#include "gui/Form.h"
#include "gui/Painting.h"
#include "base/win/SystemLibraries.h"

namespace gui {

const Picture* PictureBox::Loaded() const {
  return picture_.Get(Owner().Pictures(), Design().pictureId, Owner().Dpi());
}

void PictureBox::LoadPictures() {
  // In high contrast the picture is never drawn, so it is not taken from the cache.
  if (Owner().Colours().ShowsDecorations()) Loaded();
}

AccessibleFacts PictureBox::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_GRAPHIC;
  facts.name = Caption();
  facts.state = STATE_SYSTEM_READONLY;
  facts.read = !facts.name.empty();
  return facts;
}

void PictureBox::Draw(HDC dc, const RECT& target) const {
  // In high contrast only the container's colour shows where it lies.
  if (!Owner().Colours().ShowsDecorations()) return;
  if (const Picture* picture = Loaded()) {
    DrawPicture(dc, *picture, RECT{0, 0, picture->Width(), picture->Height()}, target);
    return;
  }
  const COLORREF top = Owner().Colour();
  TRIVERTEX corners[2] = {
      {target.left, target.top, static_cast<COLOR16>(GetRValue(top) << 8),
       static_cast<COLOR16>(GetGValue(top) << 8), static_cast<COLOR16>(GetBValue(top) << 8), 0},
      {target.right, target.bottom, 0xE000, 0xEC00, 0xF800, 0}};
  // Vertex 0 is the top colour and vertex 1 the bottom; GRADIENT_FILL_RECT_V blends from top to
  // bottom.
  GRADIENT_RECT whole{0, 1};
  // msimg32.dll is not a known DLL: taken from the system folder only.
  static const auto gradientFill =
      FindSystemFunction<decltype(&::GradientFill)>(L"msimg32.dll", "GradientFill");
  if (gradientFill) gradientFill(dc, corners, 2, &whole, 1, GRADIENT_FILL_RECT_V);
}

bool PictureBox::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND:
      // Nothing is erased, because WM_PAINT covers the whole client area itself.
      result = 1;
      return true;
    case WM_PAINT: {
      RECT client;
      ::GetClientRect(Handle(), &client);
      const Picture* picture = Owner().Colours().ShowsDecorations() ? Loaded() : nullptr;
      // The client rectangle starts at 0,0, so right and bottom are its size. An opaque picture of
      // exactly that size covers every pixel and needs no background fill.
      if (picture && picture->Opaque() && picture->Width() == client.right && picture->Height() == client.bottom) {
        PaintWindowDirect(Handle(), [&](HDC dc) { Draw(dc, client); });
      } else {
        PaintWindow(Handle(), [&](HDC dc) {
          FillSolid(dc, client, Owner().Colour());
          Draw(dc, client);
        });
      }
      result = 0;
      return true;
    }
    case WM_NCHITTEST:
      result = HTTRANSPARENT;  // a background: clicks belong to what lies under it
      return true;
    default:
      return false;
  }
}

}  // namespace gui
