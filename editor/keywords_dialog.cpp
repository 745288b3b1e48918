#include "editor/keywords_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "editor/project_lists.h"
#include "editor/session.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

KeywordsDialog::KeywordsDialog(EditorSession& session, QWidget* parent, QWidget* centreOver)
    : QDialog(parent), session_(session), centreOver_(centreOver) {
  setObjectName(QStringLiteral("zKeywords"));
  setWindowTitle(QStringLiteral("Set Topical Keywords"));
  ResizeTwips(this, 6735, 6255);
  setFixedSize(size());
  auto* title = new QLabel(QStringLiteral("Qkeywords"), this);
  QFont big = title->font();
  big.setPointSizeF(14);
  big.setBold(true);
  title->setFont(big);
  SetTwips(title, {120, 120, 6495, 495});
  const char* lines[] = {
      "Enter 30 or more keywords relating to the topic of your product. (Max 250)",
      "Lots of words are recommended, however do as many as you want.",
      "These keywords will be used for various topical randomness.",
  };
  // The first line is long enough to take two lines.
  double top = 660;
  for (const char* line : lines) {
    auto* label = new QLabel(QString::fromLatin1(line), this);
    label->setWordWrap(true);
    const double height = line == lines[0] ? 480 : 255;
    SetTwips(label, {120, top, 6495, height});
    top += height;
  }
  txt = new QPlainTextEdit(this);
  txt->setObjectName(QStringLiteral("txt"));
  txt->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txt->setLineWrapMode(QPlainTextEdit::NoWrap);
  SetTwips(txt, {120, 1740, 4695, 4335});
  txt->setPlainText(ToQt(KeywordsToBox("")));
  lc = new QLabel(this);
  lc->setObjectName(QStringLiteral("lc"));
  SetTwips(lc, {4935, 1740, 1695, 255});
  Image1 = new QLabel(QStringLiteral("Sample\nkeywords"), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setFrameShape(QFrame::Box);
  Image1->setCursor(Qt::PointingHandCursor);
  SetTwips(Image1, {4935, 2100, 1695, 855});
  Image1->installEventFilter(this);
  connect(txt, &QPlainTextEdit::textChanged, this, [this] { Guarded([this] { CountLines(); }); });

  // Load.
  Guarded([this] { CountLines(); });
  Guarded([this] {
    if (!Trim(session_.Project.TopicalKeywords).empty())
      txt->setPlainText(ToQt(KeywordsToBox(session_.Project.TopicalKeywords)));
  });
}

KeywordsDialog::~KeywordsDialog() {
  // A dialog deleted while it stands still stores its text.
  Guarded([this] { Store(); });
}

void KeywordsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centreOver_) Guarded([this] { CenterInMainWindow(this, centreOver_); });
}

void KeywordsDialog::CountLines() { lc->setText(QString::number(zel::CountLines(FromQt(txt->toPlainText())))); }

void KeywordsDialog::SampleClicked() {
  txt->clear();
  txt->setPlainText(ToQt(SampleKeywords()));
}

void KeywordsDialog::Store() {
  if (stored_) return;
  stored_ = true;
  session_.Project.TopicalKeywords = KeywordsFromBox(FromQt(txt->toPlainText()));
}

void KeywordsDialog::done(int result) {
  Guarded([this] { Store(); });
  QDialog::done(result);
}

bool KeywordsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    Guarded([this] { SampleClicked(); });
  return QDialog::eventFilter(watched, event);
}

}  // namespace zel
