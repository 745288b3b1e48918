#include "platform/look_font.h"

#include <QGuiApplication>

#include "platform/textcodec.h"

namespace zel {

QFont LookFont(const FontLook& look, const FontTemplate& design) {
  QFont f;
  Text face = Trim(look.Name);
  if (face.empty()) face = Trim(design.Face);
  // Set even when blank, so the font does not take its window's face.
  f.setFamily(face.empty() ? QGuiApplication::font().family() : ToQt(face));
  f.setPointSizeF(UsablePoints(look.Size) ? look.Size : design.Points);
  f.setBold(look.Bold);
  f.setItalic(look.Italic);
  f.setUnderline(look.Underline);
  return f;
}

}  // namespace zel
