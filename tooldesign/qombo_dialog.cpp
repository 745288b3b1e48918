/*
 * Lets the author choose where a prebuilt group of elements goes on the selected tool, and which
 * of seven group types it is. The constructor lays out every widget in twips, then DrawTool
 * renders the tool's rows into a private canvas under the orange drag box. Dragging the box
 * (eventFilter, then BoxDropped) and PlaceBox keep left_, top_, the box position and the two text
 * boxes in step. AddClick reads the typed place and the checked type and stores the place on the
 * designer. Then either the add callback or the designer's AddQombo builds the group, using the
 * sample widths.
 */
#include "tooldesign/qombo_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "tooldesign/model/renderer.h"

namespace zel {

namespace {

// Sets the window colour and turns on autofill; without autofill a plain QWidget or QLabel would
// not paint the palette colour behind itself.
void Fill(QWidget* w, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, color);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// The little pictures beside the options: sample labels, boxes and buttons.
QLabel* SampleLabel(QWidget* parent, const char* text, double left, double top, bool bold = false,
                    bool right = false) {
  // Each sample label is 1300 by 240 twips; `right` only changes the text alignment inside that
  // box, as in the right-hand column of the type 4 sample.
  auto* l = MakeTwips<QLabel>(parent, "SampleLabel", text, {left, top, 1300, 240});
  QFont f = l->font();
  f.setBold(bold);
  l->setFont(f);
  if (right) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QLineEdit* SampleText(QWidget* parent, const char* name, double left, double top, double width) {
  // Read-only with no focus, so a sample can be neither edited nor tabbed into; SampleWidths reads
  // the widths of three of them back.
  auto* t = MakeTwips<QLineEdit>(parent, name, {left, top, width, 285});
  t->setText(QStringLiteral("Text"));
  t->setReadOnly(true);
  t->setFocusPolicy(Qt::NoFocus);
  return t;
}

void SampleButton(QWidget* parent, double left, double top) {
  auto* b = MakeTwips<QPushButton>(parent, "SampleButton", {left, top, 900, 285});
  b->setText(QStringLiteral("Button"));
  b->setFocusPolicy(Qt::NoFocus);
}

// kDrawLeft and kDrawTop are the drawing area's origin, kOptionsLeft the type column's left edge,
// and each type takes a kBlock-tall band: type 3 (i = 2) has its option at 480 + 2 × 1000 = 2480
// twips.
constexpr double kDrawLeft = 120, kDrawTop = 480;
constexpr double kOptionsLeft = 8280, kBlock = 1000;

}  // namespace

QomboDialog::QomboDialog(ToolDesigner& designer, AddGroup add, QWidget* parent)
    : QDialog(parent), designer_(designer), add_(std::move(add)) {
  setObjectName(QStringLiteral("zQombo1"));
  setWindowTitle(QStringLiteral("Qombo!"));
  setModal(true);
  // The size is given in twips and converted per axis, as every MakeTwips placement is.
  setFixedSize(TwipsToPixelsX(13800), TwipsToPixelsY(8280));

  MakeTwips<QLabel>(this, "Label2", "Drag the orange box to position your new super Qombo!",
                    {kDrawLeft, 120, 7935, 285});
  drawingFrame = MakeTwips<QFrame>(this, "Picture1",
                                   {kDrawLeft, kDrawTop, kCanvasWidth, kCanvasDesignHeight});
  // The frame takes the project's tools background colour, and the view copies this palette so the
  // drawn tool sits on the same colour.
  Fill(drawingFrame, ToQColor(designer_.Project().ToolsBackColor));
  drawing = new DesignCanvasView(canvas_, nullptr, drawingFrame);
  drawing->setObjectName(QStringLiteral("drawing"));
  drawing->setPalette(drawingFrame->palette());
  // The view keeps the fixed size set next instead of resizing with the canvas contents.
  drawing->SetFollowCanvasSize(false);
  SetTwips(drawing, {0, 0, kCanvasWidth, kCanvasDesignHeight});
  // The drag box is a child of the frame, so its position is in the drawing's own coordinates, the
  // ones converted to twips on drop.
  dragBox = MakeTwips<QLabel>(drawingFrame, "p", {0, 0, 1215, 615});
  Fill(dragBox, QColor(255, 128, 0));
  dragBox->setFrameStyle(QFrame::Box);
  dragBox->setCursor(Qt::SizeAllCursor);
  // Routes the box's mouse presses to eventFilter, which starts the drag.
  dragBox->installEventFilter(this);

  const double y0 = kDrawTop + kCanvasDesignHeight + 120;
  MakeTwips<QLabel>(this, "Label3", "Qombo Left", {kDrawLeft, y0 + 30, 1080, 285});
  leftBox = MakeTwips<QLineEdit>(this, "Text3", {kDrawLeft + 1080, y0, 1080, 315});
  MakeTwips<QLabel>(this, "Label4", "Qombo Top", {kDrawLeft + 2400, y0 + 30, 1080, 285});
  topBox = MakeTwips<QLineEdit>(this, "Text4", {kDrawLeft + 3480, y0, 1080, 315});
  // These match the starting left_ and top_; DrawTool's PlaceBox rewrites them from those fields.
  leftBox->setText(QStringLiteral("240"));
  topBox->setText(QStringLiteral("120"));

  MakeTwips<QLabel>(this, "Label1", "What type of Qombo would you like?", {kOptionsLeft, 120, 5400, 285});
  for (int i = 0; i < 7; ++i) {
    const double top = kDrawTop + i * kBlock;
    typeOptions[i] = MakeTwips<QRadioButton>(this, "Option", {kOptionsLeft, top, 1800, 285});
    typeOptions[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    typeOptions[i]->setText(QStringLiteral("Qombo Type %1").arg(i + 1));
  }
  // Type 1 starts checked; the radio buttons share one parent, so Qt keeps only one checked at a
  // time.
  typeOptions[0]->setChecked(true);
  // Samples: each group as AddQombo lays it out, in small.
  const double x = kOptionsLeft + 240;
  // A sample row sits 300 twips below its option: row(0) = 480 + 0 × 1000 + 300 = 780.
  auto row = [&](int i) { return kDrawTop + i * kBlock + 300; };
  SampleLabel(this, "This is a label", x, row(0));
  typeOneSample = SampleText(this, "Text1", x, row(0) + 270, 2895);
  SampleButton(this, x + 3015, row(0) + 120);
  SampleLabel(this, "This is a label", x, row(1));
  typeTwoSample = SampleText(this, "Text2", x, row(1) + 270, 4455);
  // The 900-wide button ends where the 4455-wide text ends: x + 4455 − 900 + 900 = x + 4455.
  SampleButton(this, x + 4455 - 900, row(1) - 30);
  SampleLabel(this, "Label", x, row(2), true);
  SampleLabel(this, "Label", x, row(2) + 300);
  SampleLabel(this, "Label", x, row(3), true);
  SampleLabel(this, "Label", x, row(3) + 300, true);
  SampleLabel(this, "Label", x + 2640, row(3), false, true);
  SampleLabel(this, "Label", x + 2640, row(3) + 300, false, true);
  MakeTwips<QLabel>(this, "Label5", "QOMBO TYPE 5 COMING SOON!", {x, row(4), 4000, 285});
  SampleLabel(this, "Label", x, row(5));
  typeSixSample = SampleText(this, "Text5", x + 960, row(5) - 30, 3615);
  // The same alignment: the button's right edge falls at x + 960 + 3615, the end of the text box.
  SampleButton(this, x + 960 + 3615 - 900, row(5) + 280);
  // Three 900-wide buttons, 1020 apart, leave 120 twips between each pair.
  for (int b = 0; b < 3; ++b) SampleButton(this, x + b * 1020, row(6));

  // The buttons sit below the seventh band: 480 + 7 × 1000 + 120 = 7600 twips, inside the
  // 8280-twip height.
  const double yButtons = kDrawTop + 7 * kBlock + 120;
  addButton = MakeTwips<QPushButton>(this, "Command4", {kOptionsLeft, yButtons, 2400, 435});
  addButton->setText(QStringLiteral("Add Qombo!"));
  cancelButton = MakeTwips<QPushButton>(this, "Command2", {kOptionsLeft + 2640, yButtons, 1800, 435});
  cancelButton->setText(QStringLiteral("Cancel"));
  connect(addButton, &QPushButton::clicked, this, [this] { Guarded([&] { AddClick(); }); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });

  // Drawn last because DrawTool needs drawing, dragBox and both text boxes to exist.
  Guarded([&] { DrawTool(); });
}

void QomboDialog::DrawTool() {
  // Clears the canvas first, so the rows of an earlier drawing don't stay under the new one.
  canvas_.UnloadAll();
  DrawToolRows(designer_.Project(), designer_.SelectedTool, RenderRules::Qombo(), canvas_);
  drawing->Sync();
  // Re-applies the stored place, then raises the box above the freshly drawn controls; otherwise
  // they could cover it and take its presses.
  PlaceBox(left_, top_);
  dragBox->raise();
}

// The one place that moves the box: fields, widget and texts change together.
void QomboDialog::PlaceBox(float left, float top) {
  left_ = left;
  top_ = top;
  MoveTwips(dragBox, left, top);
  ShowBoxPlace();
}

void QomboDialog::ShowBoxPlace() {
  // AddClick reads these texts, not left_ and top_, so a place typed after a drop wins.
  leftBox->setText(ToQt(NumberText(static_cast<double>(left_))));
  topBox->setText(ToQt(NumberText(static_cast<double>(top_))));
}

void QomboDialog::BoxDropped(float left, float top) {
  // Both axes are snapped before PlaceBox, so the fields and texts hold grid values.
  PlaceBox(SnapToGrid(left, false), SnapToGrid(top, false));
}

// The twips widths of the type 1, 2 and 6 text samples, in that order, passed to the builder along
// with the type.
QomboWidths QomboDialog::SampleWidths() const {
  return {static_cast<float>(Twips(typeOneSample).Width), static_cast<float>(Twips(typeTwoSample).Width),
          static_cast<float>(Twips(typeSixSample).Width)};
}

void QomboDialog::AddClick() {
  // The place and the type are taken before events run: keys typed after
  // Enter would otherwise run on in the boxes first.
  // 16-bit places: a typed value beyond them is held at the nearest end.
  const int16_t left = ToInt16(NumberAtStart(FromQt(leftBox->text())));
  const int16_t top = ToInt16(NumberAtStart(FromQt(topBox->text())));
  // Takes the first checked option, counted from 1; if none is checked, type stays 0: no group is
  // built, but the place is still stored and the dialog accepts.
  int16_t type = 0;
  for (int i = 0; i < 7 && type == 0; ++i)
    if (typeOptions[i]->isChecked()) type = static_cast<int16_t>(i + 1);
  // Both buttons are disabled and the caption changed before DoEvents lets the repaint through, so
  // a second click can't start another build.
  addButton->setEnabled(false);
  cancelButton->setEnabled(false);
  addButton->setText(QStringLiteral("Creating..."));
  DoEvents();
  designer_.QomboLeft = left;
  designer_.QomboTop = top;
  if (type != 0) {
    // A callback, when given, replaces the designer's AddQombo entirely.
    if (add_) add_(type, SampleWidths());
    else designer_.AddQombo(type, SampleWidths());
  }
  accept();
}

bool QomboDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only the drag box is handled here; other watched objects keep the dialog's default filtering.
  if (watched != dragBox) return QDialog::eventFilter(watched, event);
  // Anything but a press goes on to the box unhandled.
  if (event->type() != QEvent::MouseButtonPress) return false;
  // The drag has the mouse from here to the release.
  drag_.Begin(dragBox, static_cast<QMouseEvent&>(*event),
              {[this](QPoint to) { dragBox->move(to); },
               [this] {
                 // On release the box's pixel position in the frame becomes twips and is snapped
                 // by BoxDropped; the move callback only moves the widget, so left_ and top_
                 // change only on drop.
                 BoxDropped(static_cast<float>(PixelsToTwipsX(dragBox->x())),
                            static_cast<float>(PixelsToTwipsY(dragBox->y())));
               },
               {}});
  // Consumes the press so the label itself never sees it.
  return true;
}

}  // namespace zel
