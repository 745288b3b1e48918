/*
 * Edits the project's TopicalKeywords in a plain text box laid out by KeywordsToBox, and shows the
 * box's line count beside it. The text is stored back once through Store, when the dialog is done
 * with any result or, failing that, when it is destroyed. A left click on the sample label
 * replaces the box with SampleKeywords.
 */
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
  // Each label starts where the last ended. The first is 480 twips high for its two lines, the
  // others 255, so tops run 660, 1140 and 1395, and the last label ends at 1650, above the box at
  // 1740.
  for (const char* line : lines) {
    auto* label = new QLabel(QString::fromLatin1(line), this);
    label->setWordWrap(true);
    const double height = line == lines[0] ? 480 : 255;
    SetTwips(label, {120, top, 6495, height});
    top += height;
  }
  keywordBox = new QPlainTextEdit(this);
  keywordBox->setObjectName(QStringLiteral("txt"));
  // A fixed-width font and no wrapping make each line shown in the box a line of its text, the
  // lines the count reports.
  keywordBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  keywordBox->setLineWrapMode(QPlainTextEdit::NoWrap);
  SetTwips(keywordBox, {120, 1740, 4695, 4335});
  // Set before the stored keywords load, so a project with blank keywords keeps what KeywordsToBox
  // makes of empty text.
  keywordBox->setPlainText(ToQt(KeywordsToBox("")));
  lineCountLabel = new QLabel(this);
  lineCountLabel->setObjectName(QStringLiteral("lc"));
  SetTwips(lineCountLabel, {4935, 1740, 1695, 255});
  sampleKeywordsLabel = new QLabel(QStringLiteral("Sample\nkeywords"), this);
  sampleKeywordsLabel->setObjectName(QStringLiteral("Image1"));
  sampleKeywordsLabel->setAlignment(Qt::AlignCenter);
  sampleKeywordsLabel->setFrameShape(QFrame::Box);
  sampleKeywordsLabel->setCursor(Qt::PointingHandCursor);
  SetTwips(sampleKeywordsLabel, {4935, 2100, 1695, 855});
  sampleKeywordsLabel->installEventFilter(this);
  connect(keywordBox, &QPlainTextEdit::textChanged, this, [this] { Guarded([this] { CountLines(); }); });

  // Load.
  Guarded([this] { CountLines(); });
  Guarded([this] {
    if (!Trim(session_.Project.TopicalKeywords).empty())
      keywordBox->setPlainText(ToQt(KeywordsToBox(session_.Project.TopicalKeywords)));
  });
}

// Store's flag makes this do nothing once done has stored.
KeywordsDialog::~KeywordsDialog() {
  // A dialog deleted while it stands still stores its text.
  Guarded([this] { Store(); });
}

void KeywordsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centreOver_) Guarded([this] { CenterInMainWindow(this, centreOver_); });
}

void KeywordsDialog::CountLines() {
  // zel:: calls the free CountLines rather than this member of the same name.
  lineCountLabel->setText(QString::number(zel::CountLines(FromQt(keywordBox->toPlainText()))));
}

void KeywordsDialog::SampleClicked() {
  keywordBox->clear();
  keywordBox->setPlainText(ToQt(SampleKeywords()));
}

void KeywordsDialog::Store() {
  if (stored_) return;
  stored_ = true;
  session_.Project.TopicalKeywords = KeywordsFromBox(FromQt(keywordBox->toPlainText()));
}

void KeywordsDialog::done(int result) {
  // Stores on accept, reject or close alike, before the base class ends the dialog.
  Guarded([this] { Store(); });
  QDialog::done(result);
}

bool KeywordsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sampleKeywordsLabel && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    Guarded([this] { SampleClicked(); });
  return QDialog::eventFilter(watched, event);
}

}  // namespace zel
