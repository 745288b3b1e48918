/*
 * Builds the "Dynamics" dialog as six tab pages, each topped by a transparent preview layer, of
 * which the Boxes, Flashing, Shifters and Textflow layers draw from the DynamicsDialogModel, and
 * wires every button to a handler run under Guarded. Handlers change the model and then call Sync,
 * which pushes the model back into swatches, sizes, fonts, the flow extent and the four animation
 * timers, and repaints every layer. Each timer tick advances one model animation and repaints only
 * its own page. "Add Dynamic" stores model_.Compose(tab) as the result and accepts, Cancel clears
 * it and rejects, and done stops all timers on any close. RunDynamicsDialog runs one fresh dialog
 * modally and returns its result.
 */
#include "dynamicsdesign/dynamics_dialog.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "core/files.h"
#include "platform/guarded.h"
#include "platform/picture_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {

namespace {

// What the font dialog chose, taken into a dynamic's font and colours; an
// empty face or an absurd size keeps the one there was.
void TakeFontChoice(const FontLook& chosen, DynamicFont& font, int32_t& back, int32_t& fore) {
  // Colours and the bold, italic and underline flags are always taken as chosen; only the face and
  // the size are screened.
  back = chosen.BackColor;
  fore = chosen.ForeColor;
  if (!Trim(chosen.Name).empty()) font.Name = chosen.Name;
  // Sizes 1 through 999 pass; a chosen size of 0 or 1000 leaves font.Size as it was.
  if (chosen.Size > 0 && chosen.Size < 1000) font.Size = chosen.Size;
  font.Bold = chosen.Bold;
  font.Italic = chosen.Italic;
  font.Underline = chosen.Underline;
}

// A transparent layer over a tab page that draws its preview.
class PreviewLayer : public QWidget {
 public:
  PreviewLayer(QWidget* page, std::function<void(QPainter&, const QRect&)> paint)
      : QWidget(page), paint_(std::move(paint)) {
    // Mouse events pass through the layer, so it never takes clicks meant for the page's controls.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt paints no background for the layer, so the page shows through wherever paint_ draws
    // nothing.
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    Guarded([&] {
      QPainter painter(this);
      // event->rect() is the region Qt asks to repaint; of the page painters, only the Textflow
      // one makes use of it.
      if (paint_) paint_(painter, event->rect());
    });
  }

 private:
  std::function<void(QPainter&, const QRect&)> paint_;
};

void ApplyFont(QWidget* w, const DynamicFont& font, int32_t fore, int32_t back) {
  w->setFont(DynamicQFont(font));
  // The font dialog reads these back as the control's colours.
  w->setProperty("ForeColor", fore);
  w->setProperty("BackColor", back);
}

// One twip rectangle for all six "Add Dynamic" buttons, so each stands at the same spot on its own
// page.
constexpr TwipRect kAddButton{7560, 5400, 1575, 495};

}  // namespace

// model_ is built from measure_, which the class declares before model_, so the measurer is
// constructed first; declaring it after model_ would hand the model an unconstructed object.
DynamicsDialog::DynamicsDialog(DialogExchange& exchange, MessageBoxes& boxes, int32_t toolsBackColor,
                               QWidget* parent)
    : QDialog(parent), exchange_(exchange), boxes_(boxes), model_(measure_) {
  setObjectName(QStringLiteral("zDynamics"));
  setWindowTitle(QStringLiteral("Dynamics"));
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(9.75);
  setFont(font);
  // Twips become pixels here; for example, at 15 twips per pixel 9660 by 7245 twips gives 644 by
  // 483 pixels.
  setFixedSize(TwipsToPixelsX(9660), TwipsToPixelsY(7245));
  // The lambda reads Colors when the font dialog opens, not now, so a colour chooser assigned
  // after construction is the one it uses.
  Fonts = [this](DialogExchange& ex, QWidget* control) { return PickFont(ex, control, true, Colors, this); };

  // The tab widget must exist before the Build calls, because Page adds each page to it.
  tabs = MakeTwips<QTabWidget>(this, "SSTab1", {120, 120, 9420, 6360});
  // The call order fixes the tab indexes: Boxes 0, Image 1, Text 2, Flashing 3, Shifters 4,
  // Textflow 5. Page's switch, the Repaint calls and previews_ all rely on these numbers.
  BuildBoxes();
  BuildImage();
  BuildText();
  BuildFlashing();
  BuildShifters();
  BuildTextflow();
  cancelButton = MakeTwips<QPushButton>(this, "Cancel", "Cancel", {8040, 6600, 1455, 495});
  connect(cancelButton, &QPushButton::clicked, this, [this] { Guarded([this] { Cancel(); }); });

  // The timers start idle; Sync decides which of them run and at what interval.
  boxesTimer = new QTimer(this);
  shapeTimer = new QTimer(this);
  shifterTimer = new QTimer(this);
  flowTimer = new QTimer(this);
  // Each timeout advances one animation and repaints just that page's layer: 0 for boxes, 3 for
  // the shape, 4 for the shifters, 5 for the flow.
  connect(boxesTimer, &QTimer::timeout, this, [this] {
    Guarded([this] {
      model_.RotateBoxColors();
      Repaint(0);
    });
  });
  connect(shapeTimer, &QTimer::timeout, this, [this] {
    Guarded([this] {
      model_.BlinkShape();
      Repaint(3);
    });
  });
  connect(shifterTimer, &QTimer::timeout, this, [this] {
    Guarded([this] {
      model_.ShiftCells();
      Repaint(4);
    });
  });
  connect(flowTimer, &QTimer::timeout, this, [this] {
    Guarded([this] {
      model_.FlowStep();
      Repaint(5);
    });
  });

  // The selector names Picture1 only, so the colour fills the frame and not the preview label
  // inside it.
  imageArea->setStyleSheet(
      QStringLiteral("QFrame#Picture1 { background-color: %1; }").arg(ToQColor(toolsBackColor).name()));
  // Open runs once the pages exist and before the first Sync, so timers and previews start from
  // the opened model.
  model_.Open();
  Guarded([this] { tabs->setCurrentIndex(0); });
  // Connected after the first tab is chosen, so that choice does not go through TabSelected.
  connect(tabs, &QTabWidget::currentChanged, this, [this](int i) { Guarded([this, i] { TabSelected(i); }); });
  Sync();
  // Centred after setFixedSize, so the final size is used.
  CentreOnScreen(this);
}

QWidget* DynamicsDialog::Page(const char* name, const char* caption) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  tabs->addTab(page, QString::fromLatin1(caption));
  // The index is captured by value and equals the page's tab position; pages 1 and 2 fall to the
  // default case and draw nothing.
  const int index = tabs->count() - 1;
  // The preview lies under the page's controls.
  auto* layer = new PreviewLayer(page, [this, index](QPainter& p, const QRect& dirty) {
    switch (index) {
      case 0: PaintBoxRow(p, model_.Boxes, model_.BoxColors); break;
      case 3:
        if (model_.ShapeVisible) PaintShape(p, model_.Shape, model_.ShapeKind, model_.ShapeColor);
        break;
      case 4: PaintShifterGrid(p, model_.Grid); break;
      case 5: flowPainter_.Paint(p, model_.FlowFont, model_.FlowChars, dirty); break;
      default: break;
    }
  });
  // The layer takes the tab widget's full twip size, enough to cover the whole page.
  layer->setGeometry(0, 0, TwipsToPixelsX(9420), TwipsToPixelsY(6360));
  // previews_[i] is page i's layer only because each page pushes exactly one layer in tab order;
  // Repaint depends on this.
  previews_.push_back(layer);
  return page;
}

QPushButton* DynamicsDialog::Swatch(QWidget* page, const char* name, const TwipRect& where) {
  auto* s = MakeTwips<QPushButton>(page, name, where);
  // Flat, with an auto-filled background, so the button's colour fills its whole face.
  s->setFlat(true);
  s->setAutoFillBackground(true);
  // The button passes itself; SwatchClicked finds the matching model colour by comparing pointers.
  connect(s, &QPushButton::clicked, this, [this, s] { Guarded([this, s] { SwatchClicked(s); }); });
  return s;
}

// For example, left 360 and top 2280 put the caption at (360, 2340), "<" at x 1500 and ">" at x
// 1920, the same spacing as the box-count pair.
void DynamicsDialog::StepRow(QWidget* page, const char* caption, double left, double top, DialogStep step) {
  MakeTwips<QLabel>(page, "", caption, {left, top + 60, 1095, 255});
  for (bool right : {false, true}) {
    auto* button = MakeTwips<QPushButton>(page, "", right ? ">" : "<",
                                          {left + 1140 + (right ? 420 : 0), top, 375, 375});
    // Names such as "Width<" repeat across pages, so buttons are found through steps_ and not by
    // name.
    button->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(caption)).arg(right ? ">" : "<"));
    connect(button, &QPushButton::clicked, this,
            [this, step, right] { Guarded([this, step, right] { StepClicked(step, right); }); });
    // Each DialogStep is used by only one StepRow call, so every (step, side) key holds one
    // button.
    steps_[{step, right}] = button;
  }
}

void DynamicsDialog::BuildBoxes() {
  QWidget* page = Page("Boxes", "Boxes");
  MakeTwips<QLabel>(page, "Label1", "Boxes", {360, 1860, 1095, 255});
  // The box count has its own pair, not a StepRow, because it calls AddBox or RemoveBox and
  // reports when the row is full.
  boxesLessButton = MakeTwips<QPushButton>(page, "BoxesLess", "<", {1500, 1800, 375, 375});
  boxesMoreButton = MakeTwips<QPushButton>(page, "BoxesMore", ">", {1920, 1800, 375, 375});
  connect(boxesLessButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { BoxCountClicked(false); }); });
  connect(boxesMoreButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { BoxCountClicked(true); }); });
  StepRow(page, "Speed", 360, 2280, DialogStep::BoxesSpeed);
  StepRow(page, "Width", 360, 2760, DialogStep::BoxesWidth);
  StepRow(page, "Height", 360, 3240, DialogStep::BoxesHeight);
  MakeTwips<QLabel>(page, "Label5", "Set Primary Color", {4200, 1860, 1935, 255});
  boxColorSwatch = Swatch(page, "b", {6240, 1800, 495, 375});
  // The add buttons are only collected here; BuildTextflow connects all of them.
  addButtons[DynamicsTab::Boxes] = MakeTwips<QPushButton>(page, "AddBoxes", "Add Dynamic", kAddButton);
}

void DynamicsDialog::BuildImage() {
  QWidget* page = Page("Image", "Image");
  imageArea = MakeTwips<QFrame>(page, "Picture1", {360, 480, 6600, 4680});
  imageArea->setFrameShape(QFrame::Box);
  // The preview starts at 375 by 495 twips; Sync resizes it to the model's image size.
  imagePreview = MakeTwips<QLabel>(imageArea, "im", {0, 0, 375, 495});
  auto* select = MakeTwips<QPushButton>(page, "SelectImage", "Select Image...", {7200, 480, 1935, 495});
  connect(select, &QPushButton::clicked, this, [this] { Guarded([this] { SelectImage(); }); });
  addButtons[DynamicsTab::Image] = MakeTwips<QPushButton>(page, "AddImage", "Add Dynamic", kAddButton);
}

void DynamicsDialog::BuildText() {
  QWidget* page = Page("Text", "Text");
  textEdit = MakeTwips<QLineEdit>(page, "Text1", {360, 480, 7095, 975});
  textEdit->setText(ToQt(model_.TextValue));
  // Connected after the first setText, so filling the box does not write back; each later edit
  // goes straight into TextValue.
  connect(textEdit, &QLineEdit::textChanged, this,
          [this](const QString& t) { Guarded([this, &t] { model_.TextValue = FromQt(t); }); });
  auto* setFont = MakeTwips<QPushButton>(page, "SetFont", "Set Font", {360, 1800, 1575, 495});
  connect(setFont, &QPushButton::clicked, this, [this] { Guarded([this] { SetFont(); }); });
  notMovingOption = MakeTwips<QRadioButton>(page, "NotMoving", {2400, 1860, 1575, 300});
  notMovingOption->setText(QStringLiteral("Not Moving"));
  movingOption = MakeTwips<QRadioButton>(page, "Moving", {4080, 1860, 1575, 300});
  movingOption->setText(QStringLiteral("Moving"));
  // Neither option is checked here, so model_.Moving keeps the model's value until one is clicked;
  // only the option turning on writes.
  connect(notMovingOption, &QRadioButton::toggled, this, [this](bool on) {
    if (on) model_.Moving = TextMoving::NotMoving;
  });
  connect(movingOption, &QRadioButton::toggled, this, [this](bool on) {
    if (on) model_.Moving = TextMoving::Moving;
  });
  StepRow(page, "Width", 360, 2520, DialogStep::TextWidth);
  StepRow(page, "Height", 360, 3000, DialogStep::TextHeight);
  addButtons[DynamicsTab::Text] = MakeTwips<QPushButton>(page, "AddText", "Add Dynamic", kAddButton);
}

void DynamicsDialog::BuildFlashing() {
  QWidget* page = Page("Flashing", "Flashing");
  StepRow(page, "Shape", 360, 2520, DialogStep::ShapeKind);
  StepRow(page, "Speed", 360, 3000, DialogStep::ShapeSpeed);
  StepRow(page, "Size", 360, 3480, DialogStep::ShapeSize);
  shapeColorButton = MakeTwips<QPushButton>(page, "Picture2", "Set Primary Color", {4200, 2520, 1935, 495});
  connect(shapeColorButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { SwatchClicked(shapeColorButton); }); });
  addButtons[DynamicsTab::Flashing] = MakeTwips<QPushButton>(page, "AddShape", "Add Dynamic", kAddButton);
}

void DynamicsDialog::BuildShifters() {
  QWidget* page = Page("Shifters", "Shifters");
  MakeTwips<QLabel>(page, "Label10", "Width", {360, 360, 735, 255});
  MakeTwips<QLabel>(page, "Label11", "Height", {1320, 360, 735, 255});
  gridWidthList = MakeTwips<QListWidget>(page, "w1", {360, 600, 735, 2415});
  gridHeightList = MakeTwips<QListWidget>(page, "w2", {1320, 600, 735, 2415});
  for (QListWidget* list : {gridWidthList, gridHeightList}) {
    for (int i = 1; i <= 9; ++i) list->addItem(QString::number(i));
    // Row 3 holds "4", so both lists start at 4.
    list->setCurrentRow(3);
    connect(list, &QListWidget::itemClicked, this, [this] {
      Guarded([this] {
        // Either click reads both lists, so the grid is always rebuilt from the current width and
        // height together; a list with no current item gives an empty Text.
        model_.GridWidth = gridWidthList->currentItem() ? FromQt(gridWidthList->currentItem()->text())
                                                        : Text();
        model_.GridHeight = gridHeightList->currentItem() ? FromQt(gridHeightList->currentItem()->text())
                                                          : Text();
        model_.BuildShifterGrid();
        Sync();
      });
    });
  }
  MakeTwips<QLabel>(page, "Label12", "Color 1", {360, 3300, 1095, 255});
  firstColorSwatch = Swatch(page, "zc1", {1440, 3240, 495, 375});
  MakeTwips<QLabel>(page, "Label13", "Color 2", {360, 3780, 1095, 255});
  secondColorSwatch = Swatch(page, "zc2", {1440, 3720, 495, 375});
  MakeTwips<QLabel>(page, "Label14", "Border", {360, 4260, 1095, 255});
  borderColorSwatch = Swatch(page, "zc3", {1440, 4200, 495, 375});
  StepRow(page, "Speed", 2280, 3240, DialogStep::ShifterSpeed);
  StepRow(page, "Degree", 2280, 3720, DialogStep::ShifterDegree);
  StepRow(page, "Width", 2280, 4200, DialogStep::ShifterWidth);
  StepRow(page, "Height", 2280, 4680, DialogStep::ShifterHeight);
  auto* warning = MakeTwips<QLabel>(
      page, "Label15", "WARNING: YOU CAN ONLY USE 1 SHIFTER DYNAMIC ON EACH FORM.", {360, 5280, 7095, 255});
  warning->setWordWrap(true);
  addButtons[DynamicsTab::Shifters] = MakeTwips<QPushButton>(page, "AddShifters", "Add Dynamic", kAddButton);
}

void DynamicsDialog::BuildTextflow() {
  QWidget* page = Page("Textflow", "Textflow");
  MakeTwips<QLabel>(page, "Label20", "Text", {360, 420, 615, 255});
  flowTextEdit = MakeTwips<QLineEdit>(page, "Text2", {1080, 360, 5295, 375});
  // The flow text is capped at 85 characters.
  flowTextEdit->setMaxLength(85);
  flowTextEdit->setText(ToQt(model_.FlowText));
  connect(flowTextEdit, &QLineEdit::textChanged, this,
          [this](const QString& t) { Guarded([this, &t] { model_.FlowText = FromQt(t); }); });
  auto* set = MakeTwips<QPushButton>(page, "Set", "Set", {6480, 360, 735, 375});
  connect(set, &QPushButton::clicked, this, [this] { Guarded([this] { RebuildFlow(); }); });
  MakeTwips<QLabel>(page, "Label21", "Fadecolor", {360, 900, 1095, 255});
  fadeColorSwatch = Swatch(page, "fc", {1440, 840, 495, 375});
  auto* font = MakeTwips<QPushButton>(page, "ChangeFont", "Change Font and Base Forecolor",
                                      {2280, 840, 3855, 375});
  connect(font, &QPushButton::clicked, this, [this] { Guarded([this] { ChangeFlowFont(); }); });
  StepRow(page, "Speed", 360, 1440, DialogStep::FlowSpeed);
  StepRow(page, "Shift", 360, 1920, DialogStep::FlowShift);
  horizontalOption = MakeTwips<QRadioButton>(page, "Horizontal", {2640, 1500, 1575, 300});
  horizontalOption->setText(QStringLiteral("Horizontal"));
  verticalOption = MakeTwips<QRadioButton>(page, "Vertical", {2640, 1980, 1575, 300});
  verticalOption->setText(QStringLiteral("Vertical"));
  // setChecked emits no clicked signal, so model_.Vertical is left as it was; the handlers below
  // run only when the user clicks an option.
  horizontalOption->setChecked(true);
  for (QRadioButton* option : {horizontalOption, verticalOption})
    connect(option, &QRadioButton::clicked, this, [this] {
      Guarded([this] {
        // Both options share one handler that reads verticalOption and rebuilds the flow demo.
        model_.Vertical = verticalOption->isChecked();
        RebuildFlow();
      });
    });
  enableMovementsCheck = MakeTwips<QCheckBox>(page, "EnableMovements", {4440, 1500, 2535, 300});
  enableMovementsCheck->setText(QStringLiteral("Enable Movements"));
  connect(enableMovementsCheck, &QCheckBox::clicked, this, [this](bool on) {
    Guarded([this, on] {
      model_.SetEnableMovements(on);
      Sync();
    });
  });
  // This hidden label of zero size is the control handed to the font dialog and carries the flow's
  // font and colours through ApplyFont.
  flowTemplateLabel = MakeTwips<QLabel>(page, "tf0", {480, 2880, 0, 0});
  flowTemplateLabel->hide();
  flowExtent = MakeTwips<QFrame>(page, "cc", {480, 2700, 7095, 735});
  flowExtent->setFrameShape(QFrame::Box);
  auto* warning = MakeTwips<QLabel>(page, "Label22",
                                    "Warning: Enabling movements can be a problem if the speed is to fast, "
                                    "movements are best made slow.",
                                    {360, 4800, 7095, 495});
  warning->setWordWrap(true);
  addButtons[DynamicsTab::Textflow] = MakeTwips<QPushButton>(page, "AddTextflow", "Add Dynamic", kAddButton);

  // All six add buttons exist by now because Textflow is built last; a page built after this point
  // would get a button that is never connected.
  for (auto [tab, button] : addButtons) {
    // A structured binding cannot be captured by a lambda in C++17, so the tab is copied into a
    // plain variable first.
    const DynamicsTab which = tab;
    connect(button, &QPushButton::clicked, this,
            [this, which] { Guarded([this, which] { AddDynamic(which); }); });
  }
}

QPushButton* DynamicsDialog::StepButton(DialogStep step, bool right) const {
  auto it = steps_.find({step, right});
  return it == steps_.end() ? nullptr : it->second;
}

void DynamicsDialog::StepClicked(DialogStep step, bool right) {
  // Widgets are synced only when Step reports that the value changed.
  if (model_.Step(step, right)) Sync();
}

void DynamicsDialog::BoxCountClicked(bool right) {
  BoxCountStep r = right ? model_.AddBox() : model_.RemoveBox();
  // Sync runs before the message, so the preview is already current behind it.
  Sync();
  if (r == BoxCountStep::Full)
    boxes_.Inform(QStringLiteral("Max 9 boxes reached."), QString(), MsgIcon::Information, this);
}

void DynamicsDialog::SwatchClicked(QWidget* swatch) {
  // A widget that is not one of the six swatches gets a null pointer and the click is ignored.
  int32_t* color = swatch == boxColorSwatch      ? &model_.BoxColor
                   : swatch == shapeColorButton  ? &model_.ShapeColor
                   : swatch == firstColorSwatch  ? &model_.Color1
                   : swatch == secondColorSwatch ? &model_.Color2
                   : swatch == borderColorSwatch ? &model_.Color3
                   : swatch == fadeColorSwatch   ? &model_.FadeColor
                                                 : nullptr;
  if (!color) return;
  // A dialog left without a choice gives back its preset.
  std::optional<int32_t> chosen = Colors ? Colors(*color, this) : std::nullopt;
  *color = chosen.value_or(*color);
  // After the colour is stored, the box colour spreads to all boxes, the fade colour reloads the
  // flow demo, and colours 1, 2 and 3 rebuild the shifter grid; the shape colour needs nothing
  // beyond Sync.
  if (swatch == boxColorSwatch) model_.SetBoxColors(*color);
  else if (swatch == fadeColorSwatch) model_.LoadDynamicDemo();
  else if (swatch != shapeColorButton) model_.BuildShifterGrid();
  Sync();
}

void DynamicsDialog::SelectImage() {
  std::optional<QString> picked = Files ? Files(PictureFileFilter(), this) : std::nullopt;
  if (!picked || picked->trimmed().isEmpty()) return;  // cancelled
  const QString path = picked->trimmed();
  // The path is encoded in the local 8-bit file-name form used by IsPictureFile and CopyFileTo.
  const Text from = QFile::encodeName(path).toStdString();
  if (!IsPictureFile(from)) {
    boxes_.Inform(QStringLiteral("Image not loaded or bad filename."), QStringLiteral("New Image"),
                  MsgIcon::Information, this);
    return;
  }
  const QString title = QFileInfo(path).fileName();
  const Text name = FromQt(title);
  // The record keeps a plain Windows-1252 name of a file in Res/uimages.
  const Text to = ToQt(name) == title ? ResourceFile("uimages", name) : Text();
  // Checked before the copy, so a cut-short file never replaces a good one.
  bool ok = !to.empty() && PictureReadsWhole(path) && CopyFileTo(from, to);
  QPixmap picture;
  // The picture is loaded from the copy, so the preview shows what the resource file holds.
  if (ok) ok = picture.load(ToQtPath(to)) && !picture.isNull();
  if (!ok) {
    boxes_.Inform(QString::fromLatin1(kTryAnotherFile), QStringLiteral("Error"), MsgIcon::Critical, this);
    return;
  }
  imagePreview->setPixmap(picture);
  // Pixels become twips; for example, a 40 by 30 pixel picture at 15 twips per pixel gives 600 by
  // 450.
  model_.ImageWidth = picture.width() * TwipsPerPixelX();
  model_.ImageHeight = picture.height() * TwipsPerPixelY();
  model_.ChosenImageName = name;
  Sync();
}

void DynamicsDialog::SetFont() {
  // The current alignment is put into the exchange so the font dialog starts from it; only the
  // flow font takes the returned alignment back.
  exchange_.Font.Alignment = model_.TextAlignment;
  // When the dialog is not confirmed, nothing changes and there is no Sync.
  if (Fonts(exchange_, textEdit) != kFontChoiceOk) return;
  TakeFontChoice(exchange_.Font, model_.TextFont, model_.TextBack, model_.TextFore);
  Sync();
}

void DynamicsDialog::ChangeFlowFont() {
  exchange_.Font.Alignment = model_.FlowAlignment;
  if (Fonts(exchange_, flowTemplateLabel) == kFontChoiceOk) {
    TakeFontChoice(exchange_.Font, model_.FlowFont, model_.FlowBack, model_.FlowFore);
    model_.FlowAlignment = exchange_.Font.Alignment;
  }
  // The demo is rebuilt even when the font dialog was cancelled.
  RebuildFlow();
}

void DynamicsDialog::AddDynamic(DynamicsTab tab) {
  // result_ is set before accept, so Result() holds the record once the modal run returns.
  result_ = model_.Compose(tab);
  if (tab == DynamicsTab::Text) textEdit->setText(ToQt(model_.TextValue));
  accept();
}

void DynamicsDialog::Cancel() {
  result_.clear();
  reject();
}

void DynamicsDialog::done(int r) {
  // accept, reject and the close box all end in done, so no preview timer fires after the dialog
  // closes.
  for (QTimer* t : {boxesTimer, shapeTimer, shifterTimer, flowTimer}) t->stop();
  QDialog::done(r);
}

void DynamicsDialog::TabSelected(int index) {
  // The tab index is compared with the enum value, so DynamicsTab::Textflow must equal the
  // Textflow page's position, 5.
  if (index != static_cast<int>(DynamicsTab::Textflow)) return;
  model_.TextflowSelected();
  Sync();
}

void DynamicsDialog::RebuildFlow() {
  model_.LoadDynamicDemo();
  Sync();
}

void DynamicsDialog::RunTimer(QTimer* timer, int32_t interval, bool on) {
  // An interval of zero or less stops the timer just as off does.
  if (!on || interval <= 0) {
    timer->stop();
    return;
  }
  // setInterval restarts a running timer, so it is called only on a real change; otherwise every
  // Sync would reset the countdown, and frequent Syncs could keep the timer from ever firing.
  if (timer->interval() != interval) timer->setInterval(interval);
  if (!timer->isActive()) timer->start();
}

void DynamicsDialog::Repaint(int page) {
  // A page number with no layer is ignored.
  if (page >= 0 && page < static_cast<int>(previews_.size())) previews_[static_cast<size_t>(page)]->update();
}

void DynamicsDialog::Sync() {
  const DynamicsDialogModel& m = model_;
  PaintColorSwatch(boxColorSwatch, m.BoxColor);
  for (auto [swatch, color] : {std::pair{firstColorSwatch, m.Color1},
                               {secondColorSwatch, m.Color2},
                               {borderColorSwatch, m.Color3},
                               {fadeColorSwatch, m.FadeColor}})
    PaintColorSwatch(swatch, color);
  ResizeTwips(imagePreview, m.ImageWidth, m.ImageHeight);
  ResizeTwips(textEdit, m.TextWidth, m.TextHeight);
  ApplyFont(textEdit, m.TextFont, m.TextFore, m.TextBack);
  // ApplyFont sets only the font and properties, so the edit's visible colours come from its
  // palette: Text for the foreground, Base for the background.
  QPalette palette = textEdit->palette();
  palette.setColor(QPalette::Text, ToQColor(m.TextFore));
  palette.setColor(QPalette::Base, ToQColor(m.TextBack));
  textEdit->setPalette(palette);
  ApplyFont(flowTemplateLabel, m.FlowFont, m.FlowFore, m.FlowBack);
  SetTwips(flowExtent, {m.Extent.Left, m.Extent.Top, m.Extent.Width, m.Extent.Height});
  RunTimer(boxesTimer, m.BoxInterval, m.BoxTimerOn);
  // The shape timer runs whenever its interval is positive.
  RunTimer(shapeTimer, m.ShapeInterval, true);
  RunTimer(shifterTimer, m.ShifterInterval, m.ShifterRunning);
  RunTimer(flowTimer, m.FlowInterval, m.FlowTimerRuns());
  for (QWidget* layer : previews_) layer->update();
}

Text RunDynamicsDialog(DialogExchange& exchange, MessageBoxes& boxes, int32_t toolsBackColor,
                       QWidget* parent) {
  DynamicsDialog dialog(exchange, boxes, toolsBackColor, parent);
  RunModal(dialog);
  // Result is copied out before the dialog on the stack is destroyed.
  return dialog.Result();
}

}  // namespace zel
