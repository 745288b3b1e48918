/*
 * Keeps line breaks out of line edits. An application-wide event filter gives each QLineEdit that
 * has no validator, when it is polished, a validator whose validate calls FoldLineBreaks and
 * always accepts.
 */
#include "platform/one_line_edits.h"

#include <QEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace zel {

namespace {

class OneLine : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    FoldLineBreaks(input, pos);
    return Acceptable;
  }
};

class OneLineRule : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish)
      if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->validator())
        box->setValidator(new OneLine(box));
    // Returning false lets the polish go on as usual.
    return false;
  }
};

}  // namespace

bool FoldLineBreaks(QString& text, int& pos) {
  // Texts without a break, and their position, are left untouched.
  if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return false;
  QString out;
  out.reserve(text.size());
  int newPos = pos;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      if (i < pos) --newPos;  // the pair becomes one blank
      continue;
    }
    out += (c == QLatin1Char('\r') || c == QLatin1Char('\n')) ? QLatin1Char(' ') : c;
  }
  text = out;
  // For example, "ab\r\ncd" with pos 5 (after c) becomes "ab cd" with pos 4, still after c.
  pos = std::clamp(newPos, 0, static_cast<int>(text.size()));
  return true;
}

QObject* KeepLineEditsOnOneLine(QObject* application) {
  if (!application) return nullptr;
  auto* rule = new OneLineRule(application);
  application->installEventFilter(rule);
  return rule;
}

}  // namespace zel
