/*
 * Checks that no visible caption in a window is cut by its box, turning each cut into a test
 * failure. ExpectCaptionsFit polishes the window and steps each tab control through its pages,
 * calling CutCaptions on every page. It then restores the page that was showing, checks the window
 * once more and fails the test once for each distinct report. CutCaptions measures labels as plain
 * text. It measures check boxes, radio buttons and push buttons as one line, widened by the
 * style's indicator metrics, or as wrapped text when the button wraps.
 */
#pragma once
// Captions that their boxes cut: every label, check box, radio button and
// button of a window whose text is wider or taller than the box, at the font
// it is drawn with. Each page of a tab control is looked at in turn.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <climits>
#include <string>
#include <vector>

namespace zel::testing {

// Returns the caption as drawn, without mnemonic markers: "&Save" gives "Save" and "a&&b" gives
// "a&b", while a lone trailing "&" is kept.
inline QString ShownText(const QString& caption) {
  QString t;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // a mnemonic; "&&" shows one "&"
    t += caption[i];
  }
  return t;
}

// What does not fit, one line per caption.
inline std::vector<std::string> CutCaptions(QWidget* window) {
  std::vector<std::string> cut;
  // Builds one line per cut, with the text clipped to 40 characters, such as: QLabel title "Relay"
  // needs 120x16, has 100x16.
  auto report = [&](QWidget* w, const QString& text, QSize need, QSize have) {
    cut.push_back(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" +
                  text.left(40).toStdString() + "\" needs " + std::to_string(need.width()) + "x" +
                  std::to_string(need.height()) + ", has " + std::to_string(have.width()) + "x" +
                  std::to_string(have.height()));
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Widgets hidden relative to the window, such as those on tab pages not showing, are skipped
    // until their page is made current.
    if (!w->isVisibleTo(window) || w->width() <= 0) continue;
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      QString text = l->text();
      if (text.isEmpty()) continue;
      // HTML is reduced to its plain text so that tags do not count toward the width; AutoText
      // counts as rich only when Qt guesses it is.
      if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setHtml(text);
        text = doc.toPlainText();
      }
      // The usable room is the contents rect with the label's margin taken off every side.
      const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
      QSize need;
      if (l->wordWrap()) {
        // The height is left unbounded so that wrapped text grows downward within the room's
        // width.
        need = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap | l->alignment(), text)
                   .size();
      } else {
        const QStringList lines = text.split('\n');
        int wide = 0;
        for (const QString& line : lines) wide = std::max(wide, fm.horizontalAdvance(line));
        // One line's height plus a line spacing for each further line: three lines at height 16
        // and spacing 18 need 16 + 36 = 52.
        need = QSize(wide, fm.height() + fm.lineSpacing() * (static_cast<int>(lines.size()) - 1));
      }
      // A one-pixel allowance keeps rounding in the metrics from being reported as a cut.
      if (need.width() > room.width() + 1 || need.height() > room.height() + 1)
        report(w, text, need, room.size());
      continue;
    }
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || b->text().isEmpty()) continue;
    if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b) && !qobject_cast<QPushButton*>(b))
      continue;
    const QString text = ShownText(b->text());
    if (b->property("wordWrap").toBool()) {  // a button that breaks its caption into lines
      // Wrapping buttons lose 4 pixels at each side and 2 at top and bottom, with no allowance.
      const QRect room = b->rect().adjusted(4, 2, -4, -2);
      QSize need = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, text).size();
      if (need.width() > room.width() || need.height() > room.height()) report(w, text, need, room.size());
      continue;
    }
    // A push button gets 4 pixels of padding; a check box or radio button gets its indicator width
    // plus label spacing instead.
    int extra = 4;
    QStyle* s = b->style();
    if (qobject_cast<QCheckBox*>(b))
      extra = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
              s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    else if (qobject_cast<QRadioButton*>(b))
      extra = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
              s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    // An icon adds its width plus 4 pixels of spacing.
    if (!b->icon().isNull()) extra += b->iconSize().width() + 4;
    const QSize need(fm.horizontalAdvance(text) + extra, fm.height());
    if (need.width() > b->width() || need.height() > b->height()) report(w, text, need, b->size());
  }
  return cut;
}

// Every page of every tab control, then the window as it stands.
inline void ExpectCaptionsFit(QWidget* window, const std::string& name) {
  SCOPED_TRACE(name);
  // Polishing first applies the style and fonts that the metrics depend on.
  window->ensurePolished();
  std::vector<std::string> cut;
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
    // The current page is saved so that the window is left showing it after the sweep.
    const int current = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      // The same widget can be reported on every page, so reports already gathered are not added
      // again.
      for (const std::string& c : CutCaptions(window))
        if (std::find(cut.begin(), cut.end(), c) == cut.end()) cut.push_back(c);
    }
    tabs->setCurrentIndex(current);
  }
  // This last pass covers windows with no tab control and widgets outside any tab.
  for (const std::string& c : CutCaptions(window))
    if (std::find(cut.begin(), cut.end(), c) == cut.end()) cut.push_back(c);
  for (const std::string& c : cut) ADD_FAILURE() << name << ": " << c;
}

}  // namespace zel::testing
