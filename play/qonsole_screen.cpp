/*
 * Paints a qonsole element straight from the play state. It fills the box with the window color,
 * then draws the buffer lines from FirstLine downward, one font height apart, using each line's
 * own color when it has one. FirstLine works from the member's twip height when the model holds
 * it, and from the widget's height otherwise.
 */
#include "play/qonsole_screen.h"

#include <QPainter>

#include "platform/screen.h"
#include "platform/textcodec.h"
#include "play/element_model.h"

namespace zel {

QonsoleScreen::QonsoleScreen(const PlayState& state, int index, QWidget* parent)
    : QWidget(parent), state_(state), index_(index) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int QonsoleScreen::FirstLine() const {
  const ElementControl* c = state_.Member(Family::Qonsole, index_);
  const double height = c ? c->Height : PixelsToTwipsY(this->height());
  return QonsoleFirstLine(height, PixelsToTwipsY(fontMetrics().height()));
}

void QonsoleScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const int slot = state_.QonsoleHistoryIndex(index_);
  // A history slot below 1 means nothing to show, so only the background is painted.
  if (slot < 1) return;
  const QColor fore = palette().color(QPalette::WindowText);
  const QFontMetrics fm = fontMetrics();
  const int step = fm.height();
  // Text starts 120 twips below the top; painting stops at the first line whose top passes the
  // widget's bottom.
  int y = TwipsToPixelsY(120);
  p.setFont(font());
  for (const QonsoleLine& line : QonsoleScreenLines(state_, slot, FirstLine())) {
    if (y > height()) break;
    p.setPen(line.Colored ? ToQColor(line.Color, palette()) : fore);
    p.drawText(0, y + fm.ascent(), ToQt(line.Shown));
    y += step;
  }
}

}  // namespace zel
