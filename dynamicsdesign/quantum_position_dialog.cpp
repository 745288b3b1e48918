/*
 * Builds the Quantum Lock position dialog as a fixed-size window laid out in twips, with a mock
 * screen holding nine position buttons, two offset edits and Save and Cancel. A click on a
 * position button calls PositionClicked, which records SelectedPosition and repaints all nine
 * buttons so that only the chosen one carries kChosenPositionColor. Save joins the chosen button's
 * caption with the two trimmed offsets into result_ and accepts. Cancel, and reject through the
 * close box or Esc, clear result_ and reject. RunQuantumPositionDialog builds the dialog on the
 * stack, runs it modally and returns Result while the dialog still exists.
 */
#include "dynamicsdesign/quantum_position_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/shared_dialogs.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// One of the nine choices: its caption, which becomes the first part of the saved text, and its
// rectangle in twips inside the mock screen.
struct PositionButton {
  const char* Caption;
  TwipRect Where;
};

// Rows run top to bottom and each runs left to right, so index 1 is "Center, 600", the choice a
// fresh dialog starts with because SelectedPosition begins at 1.
constexpr PositionButton kPositions[9] = {
    {"480, 480", {120, 120, 1335, 1215}},        {"Center, 600", {2640, 360, 2655, 615}},
    {"-480, 480", {6480, 120, 1335, 1215}},      {"480, Center", {120, 2160, 1815, 855}},
    {"Center, Center", {2640, 2280, 2655, 615}}, {"-480, Center", {6000, 2160, 1815, 855}},
    {"480, -480", {120, 3840, 1335, 1215}},      {"Center, -600", {2640, 4200, 2655, 615}},
    {"-480, -480", {6480, 3840, 1335, 1215}},
};

QFont Verdana(double points, bool bold) {
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// Places the label with a zero size at the given twip position, then adjustSize makes it as large
// as its text in the font it has at that moment.
QLabel* FittedCaption(QWidget* parent, const char* name, double left, double top, const QString& text) {
  auto* l = MakeTwips<QLabel>(parent, name, {left, top, 0, 0});
  l->setText(text);
  l->adjustSize();
  return l;
}

// The banner: a purple fade, no behaviour of its own.
class Banner : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  // Fills the whole frame with a diagonal gradient from the top-left corner to the bottom-right
  // corner.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, ToQColor(0x400040));
    g.setColorAt(1, ToQColor(0xC080C0));
    p.fillRect(rect(), g);
  }
};

// Colours a button through a style sheet, using the colour's name() as the background-color value.
void Paint(QPushButton* b, int32_t color) {
  b->setStyleSheet(QStringLiteral("background-color: %1;").arg(ToQColor(color).name()));
}

}  // namespace

QuantumPositionDialog::QuantumPositionDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("zQuantumLock"));
  setWindowTitle(QStringLiteral("Quantum Lock - Position Override"));
  setFont(Verdana(9.75, false));
  // The size is fixed, so the absolute twip positions of every child stay where they were placed.
  setFixedSize(TwipsToPixelsX(8235), TwipsToPixelsY(9660));

  auto* banner = MakeTwips<Banner>(this, "Image1", {120, 120, 5145, 1185});
  banner->setFrameShape(QFrame::NoFrame);
  auto* said = MakeTwips<QLabel>(this, "Label3", {5400, 360, 2715, 1000});
  said->setWordWrap(true);
  said->setText(QStringLiteral(
      "\"this never fails! - it sets the position of dynamics just the way you want!\" - Satisfied Customer"));
  FittedCaption(this, "Label1", 120, 1440,
                QStringLiteral("Lock in your super-position by clicking the desired button below."));

  mockScreen = MakeTwips<QFrame>(this, "Picture1", {120, 1800, 7935, 5175});
  mockScreen->setAutoFillBackground(true);
  SetBackColor(mockScreen, 0x400040);
  // Each button captures its own index in the click lambda, so the handler knows which position
  // was pressed without looking at the sender.
  for (int i = 0; i < 9; ++i) {
    auto* b = MakeTwips<QPushButton>(mockScreen, "c", kPositions[i].Where);
    b->setProperty("Index", i);
    b->setText(QString::fromLatin1(kPositions[i].Caption));
    b->setFont(Verdana(9.75, true));
    // Button 1 starts out painted as chosen, in step with SelectedPosition's initial value of 1.
    Paint(b, i == 1 ? kChosenPositionColor : kOtherPositionColor);
    connect(b, &QPushButton::clicked, this, [this, i] { Guarded([this, i] { PositionClicked(i); }); });
    positionButtons[static_cast<size_t>(i)] = b;
  }

  FittedCaption(this, "Label4", 360, 7440, QStringLiteral("Require an Optional Quantum Touch?"));
  auto* oqt = FittedCaption(this, "Label5", 840, 8040, QStringLiteral("OQT"));
  oqt->setFont(Verdana(27.75, true));
  // The size is taken again after the larger font is set, because FittedCaption measured the text
  // in the dialog's smaller font.
  oqt->adjustSize();
  FittedCaption(this, "Label6", 2640, 8040, QStringLiteral("Left = Left"));
  leftOffsetEdit = MakeTwips<QLineEdit>(this, "Text1", {3840, 7920, 1335, 360});
  leftOffsetEdit->setText(QStringLiteral("+0"));
  FittedCaption(this, "Label7", 2640, 8520, QStringLiteral("Top = Top"));
  topOffsetEdit = MakeTwips<QLineEdit>(this, "Text2", {3840, 8400, 1335, 360});
  topOffsetEdit->setText(QStringLiteral("+0"));

  saveButton = MakeTwips<QPushButton>(this, "Command2", {6600, 7200, 1455, 1095});
  saveButton->setText(QStringLiteral("Save"));
  saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  cancelButton = MakeTwips<QPushButton>(this, "Command1", {6600, 8400, 1455, 1095});
  cancelButton->setText(QStringLiteral("Cancel"));
  cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  for (QPushButton* b : {saveButton, cancelButton}) {
    // With autoDefault off, neither button becomes the dialog's default button when it takes
    // focus.
    b->setAutoDefault(false);
    Paint(b, 0xFFFFFF);
  }
  connect(saveButton, &QPushButton::clicked, this, [this] { Guarded([this] { Save(); }); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { Guarded([this] { Cancel(); }); });

  auto* strip = MakeTwips<QFrame>(this, "Picture2", {0, 9000, 8235, 660});
  strip->setAutoFillBackground(true);
  SetBackColor(strip, 0x000040);
  auto* notice = FittedCaption(
      this, "Label2", 120, 9060,
      QStringLiteral("THE QUANTUM LOCK SYSTEM WILL WORK FOR ALL DYNAMICS EXCEPT THE 'BOXES'."));
  SetForeColor(notice, 0x0000FF);
  // The strip lies under the notice and the lower part of "Cancel".
  strip->lower();
  cancelButton->raise();
  saveButton->raise();
}

void QuantumPositionDialog::PositionClicked(int index) {
  // Indexes outside 0..8 are ignored, so SelectedPosition always stays a valid subscript into
  // positionButtons for Save.
  if (index < 0 || index > 8) return;
  SelectedPosition = static_cast<int16_t>(index);
  for (int k = 0; k < 9; ++k)
    Paint(positionButtons[static_cast<size_t>(k)], k == index ? kChosenPositionColor : kOtherPositionColor);
}

void QuantumPositionDialog::Save() {
  // For example, with "Center, Center" chosen and offsets "+0" and " -120 ", the result is
  // "Center, Center and +0, -120". The offsets are taken as typed, with no numeric check.
  result_ = Trim(FromQt(positionButtons[static_cast<size_t>(SelectedPosition)]->text())) + " and " +
            Trim(FromQt(leftOffsetEdit->text())) + ", " + Trim(FromQt(topOffsetEdit->text()));
  QDialog::accept();
}

void QuantumPositionDialog::Cancel() {
  result_.clear();
  // The base class is named explicitly, because reject is overridden to call Cancel and an
  // unqualified call would recurse without end.
  QDialog::reject();
}

// The close box and Esc count as Cancel.
void QuantumPositionDialog::reject() { Cancel(); }

// Each call gets a fresh dialog, so a run never sees the choice or the offsets left over from an
// earlier one.
Text RunQuantumPositionDialog(QWidget* parent) {
  QuantumPositionDialog dialog(parent);
  RunModal(dialog);
  return dialog.Result();
}

}  // namespace zel
