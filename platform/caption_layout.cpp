/*
 * Measures, wraps and paints plain-text captions line by line with a single font-metrics line
 * height. It also lays out the text menu's entries in twips from those measurements. CaptionLabel
 * sizes itself from CaptionSize when it is not word-wrapped and paints the lines that ShownLines
 * gives, so sizing and painting agree on the line breaks.
 */
#include "platform/caption_layout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "platform/screen.h"

namespace zel {

int CaptionLineHeight(const QFont& font) { return QFontMetrics(font).height(); }

QFont ToolTitleFont() {
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(8.25);
  f.setBold(true);
  return f;
}

QColor ToolTitleColor() { return Qt::white; }

QStringList WrapCaption(const QString& text, const QFont& font, int width) {
  QStringList out;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    // A non-positive width or an empty paragraph is kept whole, so blank lines survive as empty
    // entries.
    if (width <= 0 || paragraph.isEmpty()) {
      out << paragraph;
      continue;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(width);
      // Each line's text is cut from the paragraph by its start and length.
      out << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return out;
}

QSize CaptionSize(const QString& text, const QFont& font) {
  QFontMetrics fm(font);
  int w = 0, lines = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    w = std::max(w, fm.horizontalAdvance(line));
    ++lines;
  }
  // split always yields at least one part, so an empty text is still one line high.
  return QSize(w, fm.height() * std::max(1, lines));
}

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QSize CaptionLabel::sizeHint() const {
  if (wordWrap()) return QLabel::sizeHint();
  const QMargins m = contentsMargins();
  return CaptionSize(text(), font()).grownBy(m);
}

QSize CaptionLabel::minimumSizeHint() const { return wordWrap() ? QLabel::minimumSizeHint() : sizeHint(); }

QStringList CaptionLabel::ShownLines() const {
  return wordWrap() ? WrapCaption(text(), font(), contentsRect().width()) : text().split(QLatin1Char('\n'));
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  if (text().isEmpty()) return;
  const QRect area = contentsRect();
  p.setClipRect(area);
  p.setFont(font());
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const int h = CaptionLineHeight(font());
  const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
  int y = area.top();
  for (const QString& line : ShownLines()) {
    // QRect::bottom is top + height - 1, so a line starting below the area is not drawn; a partly
    // visible line is clipped.
    if (y >= area.bottom() + 1) break;
    p.drawText(QRect(area.left(), y, area.width(), h), int(across | Qt::AlignTop | Qt::TextSingleLine), line);
    y += h;
  }
}

MenuBoxLayout LayOutMenuEntries(const QStringList& captions, const QFont& font, bool centre) {
  MenuBoxLayout box;
  const double lineHeight = PixelsToTwipsY(CaptionLineHeight(font));
  double top = 120, widest = 0;
  for (const QString& caption : captions) {
    const QSize px = CaptionSize(caption, font);
    MenuEntryPlace e{120, top, PixelsToTwipsX(px.width()), PixelsToTwipsY(px.height())};
    // Widths are rounded half to even before they are compared, so the box width is the widest
    // whole-twip width plus 240.
    widest = std::max(widest, static_cast<double>(RoundHalfEven(e.Width)));
    box.Entries.push_back(e);
    top += lineHeight;
  }
  box.Width = widest + 240;
  // Two entries 240 twips apart, the last one 240 high at top 360, give a height of 720; no
  // entries give 240.
  box.Height = box.Entries.empty() ? 240 : box.Entries.back().Top + box.Entries.back().Height + 120;
  // Lefts are set after the loop because centring needs the final box width: a box of 2000 and an
  // entry of 1000 give 500.
  for (MenuEntryPlace& e : box.Entries) e.Left = MenuEntryLeft(box.Width, e.Width, centre);
  return box;
}

double MenuEntryLeft(double boxWidth, double entryWidth, bool centre) {
  return centre ? boxWidth / 2 - entryWidth / 2 : 120;
}

}  // namespace zel
