#pragma once
// What the menu designer's files share: the properties that tell the canvas's
// widgets apart, the menu's outline and the pictures from Res/uimages.
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {
// Inline, so the files that share these need no using-directive of their own
// (one would reach every file after it in a unity batch).
inline namespace menu_designer_parts {

const char* const kRole = "zelRole";
const char* const kIndex = "zelIndex";
enum Role { kNoRole, kMenuBox, kHandle, kImage, kLabel };

// The outline shape `menuBorder`: a rectangle drawn with a pen of whole pixels.
class Outline : public QWidget {
 public:
  explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  int Width = 1;
  int32_t Color = 0xFFFFFF;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(ToQColor(Color));
    pen.setWidth(Width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    double half = Width / 2.0;
    p.drawRect(QRectF(half, half, width() - Width, height() - Width));
  }
};

inline QPixmap PictureOf(const Text& title) {
  Text path = ResourceFile("uimages", title);
  if (path.empty()) return {};
  return QPixmap(ToQtPath(path));
}

}  // namespace menu_designer_parts
}  // namespace zel
