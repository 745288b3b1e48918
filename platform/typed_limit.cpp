#include "platform/typed_limit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>
#include <QVariant>
#include <algorithm>
#include <memory>

#include "platform/one_line_edits.h"

namespace zel {

namespace {

constexpr const char* kPutting = "zelPuttingText";

// Typed edits are refused when they lengthen a text past the limit. A text
// put in by PutText is taken whole: were it judged invalid, the box would
// stop refusing edits from then on.
class LengthLimit : public QValidator {
 public:
  LengthLimit(int limit, QLineEdit* box) : QValidator(box), limit_(limit), box_(box) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    before_ = box->text();
  }
  State validate(QString& input, int& pos) const override {
    FoldLineBreaks(input, pos);  // this box keeps to one line as every other does
    if (box_->property(kPutting).toBool()) return Acceptable;
    return input.size() <= limit_ || input.size() <= before_.size() ? Acceptable : Invalid;
  }

 private:
  int limit_;
  QLineEdit* box_;
  QString before_;
};

}  // namespace

void LimitTyping(QLineEdit* box, int limit) {
  if (box) box->setValidator(new LengthLimit(limit, box));
}

void LimitTyping(QPlainTextEdit* box, int limit) {
  if (!box) return;
  auto before = std::make_shared<QString>(box->toPlainText());
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, limit, before] {
    if (box->property(kPutting).toBool()) {
      *before = box->toPlainText();
      return;
    }
    QString now = box->toPlainText();
    if (now.size() > limit && now.size() > before->size()) {
      int pos = box->textCursor().position() - static_cast<int>(now.size() - before->size());
      box->setProperty(kPutting, true);
      box->setPlainText(*before);
      box->setProperty(kPutting, false);
      QTextCursor c = box->textCursor();
      c.setPosition(std::clamp(pos, 0, static_cast<int>(before->size())));
      box->setTextCursor(c);
      return;
    }
    *before = now;
  });
}

void PutText(QLineEdit* box, const QString& text) {
  if (!box) return;
  box->setProperty(kPutting, true);
  box->setText(text);
  box->setProperty(kPutting, false);
}

void PutText(QPlainTextEdit* box, const QString& text) {
  if (!box) return;
  box->setProperty(kPutting, true);
  box->setPlainText(text);
  box->setProperty(kPutting, false);
}

}  // namespace zel
