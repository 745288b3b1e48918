/*
 * Builds the text, list and font editing dialogs, laid out in twips, and the wrappers that run
 * them modally. Each dialog reads its starting value from a shared DialogExchange and writes back
 * to it. The text editor writes on Ok, Enter or Escape, and the list editor writes backtick-joined
 * items on Ok. The font dialog rewrites the font on every change, with FontChoiceResult telling
 * Save from cancel. The wrappers fill the exchange from a value or a control, run the dialog, then
 * copy the exchange back out.
 */
#include "platform/shared_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "platform/font_faces.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {
void SetClientSize(QDialog* d, double width, double height) {
  // setFixedSize fixes the client area, so the dialog cannot be resized; 5295 twips are 353 pixels
  // at 15 twips per pixel.
  d->setFixedSize(TwipsToPixelsX(width), TwipsToPixelsY(height));
}

// Model texts end lines with CR LF; the text box uses LF.
QString ToBox(std::string_view text) {
  // CR LF pairs are replaced first, so each pair becomes one LF; "a\r\nb\rc" becomes "a\nb\nc".
  return ToQt(text)
      .replace(QLatin1String("\r\n"), QLatin1String("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
Text FromBox(const QString& text) {
  // Every LF becomes CR LF, so text that came in with lone CRs goes back out with CR LF endings.
  return FromQt(QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

// The point sizes the size list offers; LoadFromLabel falls back to "10" when the stored size is
// not among them.
constexpr const char* kSizes[] = {"8",  "10", "12", "14", "18", "20", "22", "24", "26",
                                  "28", "30", "32", "36", "42", "48", "60", "72", "84"};

void SelectText(QListWidget* list, const QString& text, Qt::MatchFlags how) {
  // Clearing the selection and current row first means a text that is not found leaves nothing
  // selected, which callers test with Selected.
  list->clearSelection();
  list->setCurrentRow(-1);
  const auto found = list->findItems(text, how);
  // When several items match, the first one is selected.
  if (!found.isEmpty()) list->setCurrentItem(found.first());
}

QListWidgetItem* Selected(const QListWidget* list) {
  const auto sel = list->selectedItems();
  // Gives nullptr when nothing is selected.
  return sel.isEmpty() ? nullptr : sel.first();
}
}  // namespace

// Every dialog of this file is run through this one call.
int RunModal(QDialog& dialog) { return dialog.exec(); }

// ---------------------------------------------------------------- text

TextEditorDialog::TextEditorDialog(DialogExchange& exchange, QWidget* parent)
    : QDialog(parent), exchange_(exchange) {
  setObjectName(QStringLiteral("zTexter"));
  setWindowTitle(QStringLiteral("Get Text Data"));
  SetClientSize(this, 5295, 2865);
  textEdit = MakeTwips<QPlainTextEdit>(this, "rt", {120, 120, 5055, 2055});
  textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textEdit->setPlainText(ToBox(exchange_.TextEditorText));
  // The filter sees keys before the text box does, so Enter can accept and Shift+Enter can insert
  // a line break.
  textEdit->installEventFilter(this);
  hintLabel = MakeTwips<QLabel>(this, "Label1", QStringLiteral("[SHIFT] + [ENTER] = New line."),
                                {120, 2235, 3200, 285});
  okButton = MakeTwips<QPushButton>(this, "Command1", QStringLiteral("Ok"), {3840, 2280, 1335, 495});
  // Ok is the default button.
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &TextEditorDialog::Accept);
  CentreOnScreen(this);
}

void TextEditorDialog::Accept() {
  // The box's LF endings become CR LF again before the text is stored.
  exchange_.TextEditorText = FromBox(textEdit->toPlainText());
  accept();
}

bool TextEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textEdit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Shift+Enter inserts a plain LF, which FromBox later writes as CR LF.
      if (key->modifiers() & Qt::ShiftModifier) textEdit->insertPlainText(QStringLiteral("\n"));
      else Accept();
      // Returning true keeps the text box from also handling the key and adding a second line
      // break.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TextEditorDialog::keyPressEvent(QKeyEvent* event) {
  // Esc is this dialog's cancel button, which is also "Ok".
  if (event->key() == Qt::Key_Escape) {
    // Returning here means QDialog's own handling of Escape, which rejects, is never reached.
    Accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TextEditorDialog::SelectAll() {
  textEdit->selectAll();
  textEdit->setFocus();
}

void TextEditorDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Each time the dialog becomes active again the whole text is selected, so typing replaces it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) SelectAll();
}

void TextEditorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The text is also selected on first show, when no activation change may have come yet.
  SelectAll();
}

// ---------------------------------------------------------------- list

ListEditorDialog::ListEditorDialog(DialogExchange& exchange, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), exchange_(exchange), boxes_(boxes) {
  setObjectName(QStringLiteral("zLister"));
  setWindowTitle(QStringLiteral("Get List Data"));
  SetClientSize(this, 5040, 4725);
  // autoDefault is off on every list button, so none of them becomes the default button when it
  // takes focus.
  auto button = [&](const char* name, const char* caption, double left, double top) {
    auto* b = MakeTwips<QPushButton>(this, name, caption, {left, top, 1455, 855});
    b->setAutoDefault(false);
    return b;
  };
  addButton = button("Command2", "Add", 120, 120);
  removeButton = button("Command3", "Remove", 1680, 120);
  clearAllButton = button("Command4", "Clear All", 3480, 120);
  itemList = MakeTwips<QListWidget>(this, "List1", {120, 1200, 3255, 3420});
  moveUpButton = button("Command5", "Move Up", 3480, 1200);
  moveDownButton = button("Command6", "Move Down", 3480, 2160);
  okButton = button("Command1", "Ok", 3480, 3120);
  ListItems items;
  // The exchange holds the items joined by backticks; they are split back into rows here.
  SplitBacktick(exchange_.ListEditorText, items);
  for (const Text& i : items) itemList->addItem(ToQt(i));
  connect(addButton, &QPushButton::clicked, this, &ListEditorDialog::AddItem);
  connect(removeButton, &QPushButton::clicked, this, &ListEditorDialog::RemoveItem);
  connect(clearAllButton, &QPushButton::clicked, this, &ListEditorDialog::ClearAll);
  connect(moveUpButton, &QPushButton::clicked, this, &ListEditorDialog::MoveItemUp);
  connect(moveDownButton, &QPushButton::clicked, this, &ListEditorDialog::MoveItemDown);
  connect(okButton, &QPushButton::clicked, this, &ListEditorDialog::Accept);
  CentreOnScreen(this);
}

void ListEditorDialog::AddItem() {
  // At the limit a message is shown and no input box opens.
  if (itemList->count() >= kListEditorMaxItems) {
    boxes_.Show(QStringLiteral("Max 200 items reached."), QStringLiteral("Error"), MsgIcon::Information,
                MsgButtons::Ok, this);
    return;
  }
  std::optional<QString> answer = boxes_.Input(QStringLiteral("Enter a list item"), QString(), QString(),
                                               this);
  // A cancelled box, or an item of blanks only, adds nothing; any other item keeps its text
  // untrimmed.
  if (!answer || Trim(FromQt(*answer)).empty()) return;
  itemList->addItem(*answer);
}

void ListEditorDialog::RemoveItem() {
  QListWidgetItem* item = Selected(itemList);
  QString text = QStringLiteral("Would you like to remove this item?\n\n");
  if (item) text += item->text();
  // The question is asked even with nothing selected; answering yes then removes nothing.
  if (!boxes_.AskYesNo(text, QStringLiteral("Remove"), MsgIcon::Critical, this)) return;
  // takeItem hands the row's item back to the caller, which deletes it.
  if (item) delete itemList->takeItem(itemList->row(item));
}

void ListEditorDialog::ClearAll() {
  // The list is cleared only when the answer is yes.
  if (boxes_.AskYesNo(QStringLiteral("Are you sure you want to clear all list items?"),
                      QGuiApplication::applicationDisplayName(), MsgIcon::None, this))
    itemList->clear();
}

void ListEditorDialog::MoveItemUp() {
  QListWidgetItem* item = Selected(itemList);
  int row = item ? itemList->row(item) : -1;
  // With row 0 or no selection, nothing moves.
  if (row < 1) return;
  // takeItem lifts the item out, so inserting it one row higher moves the same item; the current
  // row follows it.
  itemList->insertItem(row - 1, itemList->takeItem(row));
  itemList->setCurrentRow(row - 1);
}

void ListEditorDialog::MoveItemDown() {
  QListWidgetItem* item = Selected(itemList);
  int row = item ? itemList->row(item) : -1;
  // With the last row or no selection, nothing moves.
  if (row < 0 || row >= itemList->count() - 1) return;
  itemList->insertItem(row + 1, itemList->takeItem(row));
  itemList->setCurrentRow(row + 1);
}

ListItems ListEditorDialog::Items() const {
  ListItems items;
  for (int i = 0; i < itemList->count(); ++i) items.push_back(FromQt(itemList->item(i)->text()));
  return items;
}

void ListEditorDialog::Accept() {
  // Only Ok writes the exchange; a dialog closed any other way leaves the items it was given.
  exchange_.ListEditorText = JoinBacktick(Items());
  accept();
}

// ---------------------------------------------------------------- font

ColorChooser QtColorChooser() {
  return [](int32_t current, QWidget* parent) -> std::optional<int32_t> {
    QColorDialog dialog(ToQColor(current), parent);
    // A cancelled colour dialog gives nullopt, and the caller keeps its colour.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The alpha is dropped, so the result is a plain model colour.
    return FromQColor(dialog.selectedColor());
  };
}

OpenFileFilter PictureFileFilter() {
  // "*.jp*" covers both .jpg and .jpeg.
  return {
      QStringLiteral("Image Files (bmp, gif, jpg, png)"),
      {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jp*"), QStringLiteral("*.png")}};
}

OpenFileChooser QtOpenFileChooser() {
  return [](const OpenFileFilter& filter, QWidget* parent) -> std::optional<QString> {
    // Patterns in any case: "*.jp*" becomes "*.[jJ][pP]*".
    QStringList patterns;
    for (const QString& p : filter.Patterns) {
      QString any;
      for (QChar c : p)
        any += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper()) : QString(c);
      patterns << any;
    }
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The filter reads as the caption followed by the patterns in parentheses, separated by
    // spaces.
    dialog.setNameFilter(filter.Caption + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                         QLatin1Char(')'));
    // A cancelled dialog, or one that returns no file, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
}

FontDialog::FontDialog(DialogExchange& exchange, ColorChooser chooser, QWidget* parent)
    : QDialog(parent), exchange_(exchange), chooser_(std::move(chooser)) {
  setObjectName(QStringLiteral("zFonter"));
  setWindowTitle(QStringLiteral("Select Font"));
  SetClientSize(this, 6630, 6975);
  // Captions are unnamed labels 240 twips high, placed in twips like the named controls.
  auto caption = [&](const char* text, double left, double top, double width) {
    auto* c = new QLabel(QLatin1String(text), this);
    c->setGeometry(TwipsToPixelRect(left, top, width, 240));
  };
  caption("Font Face", 120, 120, 3255);
  caption("Font Size", 3480, 120, 1335);
  caption("Back Color", 120, 4680, 1215);
  caption("Text Color", 1560, 4680, 1215);
  faceList = MakeTwips<QListWidget>(this, "List1", {120, 360, 3255, 4140});
  // The face list keeps itself sorted, whatever order its items are added in.
  faceList->setSortingEnabled(true);
  sizeList = MakeTwips<QListWidget>(this, "List2", {3480, 360, 1335, 4140});
  boldCheck = MakeTwips<QCheckBox>(this, "Check1", QStringLiteral("Bold"), {5160, 720, 1335, 285});
  italicCheck = MakeTwips<QCheckBox>(this, "Check2", QStringLiteral("Italic"), {5160, 1080, 1335, 285});
  underlineCheck = MakeTwips<QCheckBox>(this, "Check4", QStringLiteral("Underline"), {5160, 1440, 1335, 285});
  alignLeftOption = MakeTwips<QRadioButton>(this, "Option1", QStringLiteral("Align Left"),
                                            {3000, 4680, 1695, 255});
  alignCenterOption = MakeTwips<QRadioButton>(this, "Option2", QStringLiteral("Align Center"),
                                              {3000, 4920, 1695, 255});
  alignRightOption = MakeTwips<QRadioButton>(this, "Option3", QStringLiteral("Align Right"),
                                             {3000, 5160, 1695, 255});
  backColorSwatch = MakeTwips<QPushButton>(this, "Picture3", {120, 4920, 1215, 375});
  foreColorSwatch = MakeTwips<QPushButton>(this, "Picture2", {1560, 4920, 1215, 375});
  // Both swatches are flat buttons that fill their own background. With autoDefault off, neither
  // becomes the default button when it takes focus.
  for (QPushButton* s : {foreColorSwatch, backColorSwatch}) {
    s->setFlat(true);
    s->setAutoFillBackground(true);
    s->setAutoDefault(false);
  }
  previewPanel = MakeTwips<QFrame>(this, "Picture1", {120, 5520, 4695, 1335});
  previewPanel->setFrameShape(QFrame::StyledPanel);
  previewPanel->setAutoFillBackground(true);
  // The label fills the whole panel, so its alignment places the sample text within the panel.
  previewLabel = MakeTwips<QLabel>(previewPanel, "l", {0, 0, 4695, 1335});
  previewLabel->setText(QStringLiteral("Example"));
  saveButton = MakeTwips<QPushButton>(this, "Command2", QStringLiteral("Save"), {5040, 5520, 1455, 495});
  cancelButton = MakeTwips<QPushButton>(this, "Command1", QStringLiteral("Cancel"), {5040, 6120, 1455, 495});
  CentreOnScreen(this);

  // Opening: the result stands at "cancelled" until "Save".
  loading_ = true;
  // Cancelled stays in place until Save's handler sets kFontChoiceOk, so Cancel, Escape or closing
  // the window all report a cancel.
  exchange_.FontChoiceResult = kFontChoiceCancelled;
  for (const char* s : kSizes) sizeList->addItem(QLatin1String(s));
  // LoadFromLabel saves loading_ as true and restores it, so its own closing SetLabel does
  // nothing; the SetLabel after it writes the exchange once.
  LoadFromLabel();
  loading_ = false;
  SetLabel();

  // Every control change rewrites exchange_.Font, whether or not Save is pressed later;
  // FontChoiceResult tells callers whether to use it.
  auto update = [this] { SetLabel(); };
  connect(faceList, &QListWidget::itemSelectionChanged, this, update);
  connect(sizeList, &QListWidget::itemSelectionChanged, this, update);
  for (QCheckBox* c : {boldCheck, italicCheck, underlineCheck}) connect(c, &QCheckBox::toggled, this, update);
  for (QRadioButton* o : {alignLeftOption, alignCenterOption, alignRightOption})
    connect(o, &QRadioButton::toggled, this, update);
  connect(foreColorSwatch, &QPushButton::clicked, this, [this] { ChooseColor(foreColorSwatch, foreColor_); });
  connect(backColorSwatch, &QPushButton::clicked, this, [this] { ChooseColor(backColorSwatch, backColor_); });
  connect(saveButton, &QPushButton::clicked, this, [this] {
    exchange_.FontChoiceResult = kFontChoiceOk;
    accept();
  });
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PaintColorSwatch(QPushButton* swatch, int32_t color) {
  if (!swatch) return;
  SetBackColor(swatch, color);  // Window and the button's own Button
  // The colour is read through the swatch's own palette, so a system colour follows that palette.
  const QColor fill = ToQColor(color, swatch->palette());
  const QColor frame = swatch->palette().color(QPalette::WindowText);
  // The style sheet draws the fill and a one-pixel border in the palette's WindowText colour.
  swatch->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; }")
                            .arg(fill.name(), frame.name()));
  swatch->update();
}

void FontDialog::LoadFromLabel() {
  // std::exchange keeps the caller's loading_, so SetLabel stays muted while controls are set and
  // the flag comes back as it was.
  const bool wasLoading = std::exchange(loading_, true);
  const FontLook& f = exchange_.Font;
  foreColor_ = f.ForeColor;
  backColor_ = f.BackColor;
  PaintColorSwatch(foreColorSwatch, foreColor_);
  PaintColorSwatch(backColorSwatch, backColor_);
  boldCheck->setChecked(f.Bold);
  italicCheck->setChecked(f.Italic);
  underlineCheck->setChecked(f.Underline);
  // A blank or whitespace-only stored face is taken as Verdana.
  storedFace_ = Trim(f.Name).empty() ? Text("Verdana") : f.Name;
  // storedFace_ is kept apart from the list, so SetLabel can tell a face the author picked from
  // the one loaded.
  ListFaces(faceList, ToQt(storedFace_));
  SelectText(sizeList, QString::number(ToInt32(f.Size)), Qt::MatchExactly);
  // A stored size missing from kSizes leaves nothing selected after the first try, so 10 is
  // selected instead.
  if (!Selected(sizeList)) SelectText(sizeList, QStringLiteral("10"), Qt::MatchExactly);
  // Codes as in HorizontalAlignment: 1 right, 2 centred, anything else left.
  switch (f.Alignment) {
    case 1: alignRightOption->setChecked(true); break;
    case 2: alignCenterOption->setChecked(true); break;
    default: alignLeftOption->setChecked(true); break;
  }
  loading_ = wasLoading;
  SetLabel();
}

void FontDialog::SetLabel() {
  // Writes nothing while controls are being loaded.
  if (loading_) return;
  SetForeColor(previewLabel, foreColor_);
  SetBackColor(previewPanel, backColor_);

  QFont font;
  QListWidgetItem* face = Selected(faceList);
  // Another entry is a face the author picked; until then the stored face
  // stays, though this machine may draw the preview in another.
  const QString chosen = SelectedFace(faceList);
  // picked is true only when a selected face differs from the stored one, so selecting the stored
  // face again keeps the stored text.
  const bool picked = !chosen.isEmpty() && chosen != ToQt(storedFace_);
  // With no face selected, the preview asks for the stored face.
  font.setFamily(face ? face->text() : ToQt(storedFace_));
  QListWidgetItem* size = Selected(sizeList);
  double points = size ? size->text().toDouble() : 10.0;
  font.setPointSizeF(points > 0 ? points : 10.0);
  font.setUnderline(underlineCheck->isChecked());
  font.setBold(boldCheck->isChecked());
  font.setItalic(italicCheck->isChecked());
  previewLabel->setFont(font);

  FontLook& f = exchange_.Font;
  f.BackColor = backColor_;
  f.ForeColor = foreColor_;
  // The exchange takes the font as QFontInfo reports it, that is, what the system matched. The
  // face name is the matched family only when the author picked a face.
  QFontInfo shown(previewLabel->font());
  f.Name = picked ? FromQt(shown.family()) : storedFace_;
  f.Size = static_cast<float>(ToInt32(shown.pointSizeF()));
  f.Bold = shown.bold();
  f.Italic = shown.italic();
  f.Underline = shown.underline();

  // The chosen alignment is written as the same codes that LoadFromLabel reads.
  if (alignRightOption->isChecked()) {
    previewLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f.Alignment = 1;
  } else if (alignCenterOption->isChecked()) {
    previewLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    f.Alignment = 2;
  } else {
    previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    f.Alignment = 0;
  }
}

void FontDialog::ChooseColor(QPushButton* swatch, int32_t& color) {
  // Without a chooser, clicks on a swatch do nothing.
  if (!chooser_) return;
  std::optional<int32_t> chosen = chooser_(color, this);
  if (!chosen) return;
  // The colour and swatch change only when the chooser returns a value; SetLabel then writes the
  // colour to the exchange.
  color = *chosen;
  PaintColorSwatch(swatch, color);
  SetLabel();
}

// ---------------------------------------------------------------- wrappers

Text EditTextDialog(DialogExchange& exchange, std::string_view text, QWidget* parent) {
  exchange.TextEditorText = Text(text);
  TextEditorDialog dialog(exchange, parent);
  // Ok, Enter and Escape all store the edited text; a window closed any other way leaves the text
  // that was passed in.
  RunModal(dialog);
  return exchange.TextEditorText;
}

void EditListDialog(DialogExchange& exchange, QListWidget* list, MessageBoxes& boxes, QWidget* parent) {
  if (!list) return;
  ListItems items;
  // The control's rows are joined so the dialog starts from them.
  for (int i = 0; i < list->count(); ++i) items.push_back(FromQt(list->item(i)->text()));
  exchange.ListEditorText = JoinBacktick(items);
  {
    // The dialog sits in its own scope, so it is destroyed before the list is rebuilt.
    ListEditorDialog dialog(exchange, boxes, parent);
    RunModal(dialog);
  }
  // The list is rebuilt from the exchange; without Ok it gets back its own items.
  list->clear();
  ListItems back;
  SplitBacktick(exchange.ListEditorText, back);
  for (const Text& i : back) list->addItem(ToQt(i));
}

int16_t PickFont(DialogExchange& exchange, QWidget* control, bool useFontObject, ColorChooser chooser,
                 QWidget* parent) {
  // Qt widgets expose one font object either way; the flag is kept for the
  // callers that distinguish the two kinds of control.
  (void)useFontObject;
  // Starts from the exchange's current font, which the control's font and colours replace when a
  // control is given.
  FontLook f = exchange.Font;
  if (control) {
    const QFont font = control->font();
    f.Name = FromQt(font.family());
    double points = font.pointSizeF();
    // A font sized in pixels has no point size, so pixels become points by way of twips: at 15
    // twips per pixel, 16 × 72 × 15 / 1440 = 12 points.
    if (points <= 0) points = font.pixelSize() * 72.0 * TwipsPerPixelY() / kTwipsPerInch;
    f.Size = static_cast<float>(ToInt32(points));
    f.Bold = font.bold();
    f.Italic = font.italic();
    f.Underline = font.underline();
    // The ForeColor and BackColor properties, when the control has them, give model colours and
    // take precedence over the palette.
    QVariant fore = control->property("ForeColor");
    QVariant back = control->property("BackColor");
    f.ForeColor = fore.isValid() ? fore.toInt()
                                 : FromQColor(control->palette().color(control->foregroundRole()));
    f.BackColor = back.isValid() ? back.toInt()
                                 : FromQColor(control->palette().color(control->backgroundRole()));
  }
  return PickFontLook(exchange, f, std::move(chooser), parent);
}

int16_t PickFontLook(DialogExchange& exchange, FontLook& look, ColorChooser chooser, QWidget* parent) {
  // The exchange carries the font in, and is copied back out once the dialog is gone.
  exchange.Font = look;
  {
    FontDialog dialog(exchange, std::move(chooser), parent);
    RunModal(dialog);
  }
  // look takes the exchange's font even on cancel, since the dialog rewrites it on every change;
  // the returned FontChoiceResult tells the caller whether to keep it.
  look = exchange.Font;
  return exchange.FontChoiceResult;
}

}  // namespace zel
