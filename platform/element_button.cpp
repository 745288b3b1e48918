/*
 * Draws a flat button by hand whose colours follow its state. Each setter stores its value and
 * repaints only on a change. Enter and leave events set the mouse-over flag that PaintedBack and
 * PaintedFore read. paintEvent draws the fill, a bevel, the wrapped caption and a dotted focus
 * rectangle.
 */
#include "platform/element_button.h"

#include <QPainter>

#include "platform/screen.h"

namespace zel {

// Strong focus lets both tab and click give it the focus colour.
ElementButton::ElementButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
}

void ElementButton::SetCaption(const QString& caption) {
  if (text() == caption) return;
  setText(caption);
  update();
}

void ElementButton::SetAlignment(int alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  update();
}

#define ZEL_COLOUR_SETTER(Name, member) \
  void ElementButton::Name(int32_t color) { \
    if (member == color) return; \
    member = color; \
    update(); \
  }
ZEL_COLOUR_SETTER(SetBackColor, back_)
ZEL_COLOUR_SETTER(SetForeColor, fore_)
ZEL_COLOUR_SETTER(SetBackColorOnMouse, backOnMouse_)
ZEL_COLOUR_SETTER(SetForeColorOnMouse, foreOnMouse_)
ZEL_COLOUR_SETTER(SetForeColorOnFocus, foreOnFocus_)
#undef ZEL_COLOUR_SETTER

QColor ElementButton::PaintedBack() const { return ToQColor(mouseOver_ ? backOnMouse_ : back_, palette()); }

// Mouse-over wins over focus: a focused button under the pointer takes foreOnMouse_.
QColor ElementButton::PaintedFore() const {
  if (mouseOver_) return ToQColor(foreOnMouse_, palette());
  return ToQColor(hasFocus() ? foreOnFocus_ : fore_, palette());
}

// The caption's unbroken size, plus 8 pixels on each side across and 4 above and below.
QSize ElementButton::sizeHint() const { return fontMetrics().size(0, text()) + QSize(16, 8); }

void ElementButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, PaintedBack());
  // A pressed button sinks by a pixel, as a raised one would.
  const bool down = isDown();
  // Light top and left edges with shadowed bottom and right edges look raised; when pressed, the
  // colours swap so the button looks sunk.
  p.setPen(down ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(down ? palette().color(QPalette::Light) : palette().color(QPalette::Shadow));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  int flags = Qt::AlignVCenter | Qt::TextWordWrap;
  // Any alignment other than 0 or 1 centres, so out-of-range values look like 2.
  flags |= alignment_ == 0 ? Qt::AlignLeft : alignment_ == 1 ? Qt::AlignRight : Qt::AlignHCenter;
  QRect inner = r.adjusted(4, 2, -4, -2);
  if (down) inner.translate(1, 1);
  p.setPen(PaintedFore());
  p.setFont(font());
  p.drawText(inner, flags, text());
  if (hasFocus()) {
    QPen pen(PaintedFore());
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

void ElementButton::enterEvent(QEnterEvent* e) {
  mouseOver_ = true;
  update();
  QAbstractButton::enterEvent(e);
}

void ElementButton::leaveEvent(QEvent* e) {
  mouseOver_ = false;
  update();
  QAbstractButton::leaveEvent(e);
}

}  // namespace zel
