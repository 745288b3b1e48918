/*
 * Runs the Label Editor dialog for one free label slot of the menu screen. The constructor lays
 * the controls out in twips, fills the size list, loads the label, draws a sample, and then
 * connects the controls so that style, font and size changes redraw the sample. Chosen colours
 * wait in back_ and fore_ until Save, which writes every field into both the store's label and its
 * MenuLabelTable record and has the designer redraw it. Delete asks first and then calls
 * KillLabel; Cancel rejects without touching the project.
 */
#include "menudesign/label_editor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

#include "core/model.h"
#include "menudesign/menu_designer.h"
#include "platform/font_faces.h"
#include "platform/guarded.h"
#include "platform/list_selection.h"
#include "platform/look_font.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/shared_dialogs.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// Makes a twip-placed label with Latin-1 text, used for the captions above the dialog's fields.
QLabel* Caption(QWidget* parent, const char* name, const char* text, TwipRect where) {
  auto* l = MakeTwips<QLabel>(parent, name, where);
  l->setText(QString::fromLatin1(text));
  return l;
}

// Selects the size; one the list lacks is put in its place first, so a
// label's own size is never lost on "Save".
void SelectOrAddSize(QListWidget* list, const QString& text) {
  // Blank or whitespace-only text selects nothing and leaves the list as it is.
  if (text.trimmed().isEmpty()) return;
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QListWidgetItem* item = found.isEmpty() ? nullptr : found.first();
  if (!item) {
    // Finds the first row whose number exceeds the new size to keep numeric order. For example,
    // "10.5" goes between "10" and "11", and a size above 120 goes at the end.
    int row = 0;
    for (; row < list->count(); ++row) {
      const QString other = list->item(row)->text();
      if (other.toDouble() > text.toDouble()) break;
    }
    list->insertItem(row, text);
    item = list->item(row);
  }
  // The item is made both current and selected, so SelectedText in ShowSample and Save finds it.
  list->setCurrentItem(item);
  item->setSelected(true);
}

}  // namespace

LabelEditorDialog::LabelEditorDialog(MenuDesignerWindow& designer, int16_t index, QWidget* parent)
    : QDialog(parent), designer_(designer), index_(index) {
  setObjectName(QStringLiteral("zLabelEditor"));
  setWindowTitle(QStringLiteral("Label Editor"));
  // The dialog has a fixed size of 7680 by 6000 twips, converted to pixels.
  setFixedSize(TwipsToPixelsX(7680), TwipsToPixelsY(6000));

  Caption(this, "Label6", "Text", {120, 120, 3000, 240});
  captionEdit = MakeTwips<QLineEdit>(this, "Text2", {120, 360, 7320, 330});
  Caption(this, "Label4", "Optional Code Tag", {120, 840, 3000, 240});
  tagEdit = MakeTwips<QLineEdit>(this, "Text1", {120, 1080, 3480, 330});
  Caption(this, "Label7", "Font", {120, 1560, 3000, 240});
  fontList = MakeTwips<QListWidget>(this, "List1", {120, 1800, 3480, 2400});
  Caption(this, "Label3", "Font Size", {3720, 1560, 1200, 240});
  sizeList = MakeTwips<QListWidget>(this, "List2", {3720, 1800, 1200, 2400});
  boldCheck = MakeTwips<QCheckBox>(this, "Check1", {5160, 1800, 2280, 300});
  boldCheck->setText(QStringLiteral("Bold"));
  italicCheck = MakeTwips<QCheckBox>(this, "Check2", {5160, 2160, 2280, 300});
  italicCheck->setText(QStringLiteral("Italic"));
  underlineCheck = MakeTwips<QCheckBox>(this, "Check4", {5160, 2520, 2280, 300});
  underlineCheck->setText(QStringLiteral("Underline"));
  transparentCheck = MakeTwips<QCheckBox>(this, "Check3", {5160, 2880, 2280, 300});
  transparentCheck->setText(QStringLiteral("Transparent"));
  Caption(this, "Label1", "Backcolor", {3720, 1080, 1200, 240});
  backColorSwatch = MakeTwips<QPushButton>(this, "Picture1", {4920, 1080, 480, 330});
  Caption(this, "Label2", "Forecolor", {5520, 1080, 1200, 240});
  foreColorSwatch = MakeTwips<QPushButton>(this, "Picture2", {6720, 1080, 480, 330});
  sampleLabel = MakeTwips<QLabel>(this, "Label5", {120, 4320, 4800, 1440});
  sampleLabel->setText(QStringLiteral("font"));
  sampleLabel->setAlignment(Qt::AlignCenter);
  saveButton = MakeTwips<QPushButton>(this, "Command2", {5160, 3480, 2280, 375});
  saveButton->setText(QStringLiteral("Save"));
  cancelButton = MakeTwips<QPushButton>(this, "Command1", {5160, 3960, 2280, 375});
  cancelButton->setText(QStringLiteral("Cancel"));
  deleteButton = MakeTwips<QPushButton>(this, "Command3", {5160, 5160, 2280, 375});
  deleteButton->setText(QStringLiteral("Delete"));

  // Whole sizes 8 to 120 only; a label with another size gets it inserted by SelectOrAddSize.
  for (int size = 8; size <= 120; ++size) sizeList->addItem(QString::number(size));
  // Loading happens before any signal is connected, so setting checks and rows here triggers no
  // redraws; the sample is drawn once afterwards.
  Guarded([this] { LoadLabel(); });
  Guarded([this] { ShowSample(); });

  // A single handler rebuilds the whole sample from the current controls each time, whichever
  // control changed.
  auto prev = [this] { Guarded([this] { ShowSample(); }); };
  for (QCheckBox* box : {boldCheck, italicCheck, underlineCheck})
    connect(box, &QCheckBox::toggled, this, prev);
  connect(fontList, &QListWidget::itemClicked, this, prev);
  connect(sizeList, &QListWidget::itemClicked, this, prev);
  // currentRowChanged also catches keyboard moves and selections made in code, which itemClicked
  // misses.
  connect(fontList, &QListWidget::currentRowChanged, this, prev);
  connect(sizeList, &QListWidget::currentRowChanged, this, prev);
  connect(backColorSwatch, &QPushButton::clicked, this,
          [this] { Guarded([this] { ChooseColor(backColorSwatch, back_); }); });
  connect(foreColorSwatch, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      ChooseColor(foreColorSwatch, fore_);
      ShowSample();
    });
  });
  connect(saveButton, &QPushButton::clicked, this, [this] { Guarded([this] { Save(); }); });
  // Cancel leaves the store untouched; colours chosen in back_ and fore_ are dropped with the
  // dialog.
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(deleteButton, &QPushButton::clicked, this, [this] { Guarded([this] { Delete(); }); });
}

void LabelEditorDialog::LoadLabel() {
  const MenuLabelControl* label = designer_.Project().MenuDesigner.Label(index_);
  // With no label in the slot, the font list is still filled, with no face to preselect, and the
  // other fields keep their defaults.
  ListFaces(fontList, label ? ToQt(label->Look.Name) : QString());
  if (!label) return;
  captionEdit->setText(ToQt(label->Caption));
  tagEdit->setText(ToQt(label->Tag));
  SelectOrAddSize(sizeList, ToQt(NumberText(label->Look.Size)));
  if (label->Look.Bold) boldCheck->setChecked(true);
  if (label->Look.Italic) italicCheck->setChecked(true);
  if (label->Look.Underline) underlineCheck->setChecked(true);
  // BackStyle 0 shows as transparent; Save writes 0 back when the box is checked and 1 when it is
  // not.
  transparentCheck->setChecked(label->BackStyle == 0);
  back_ = label->Look.BackColor;
  fore_ = label->Look.ForeColor;
  PaintColorSwatch(backColorSwatch, back_);
  PaintColorSwatch(foreColorSwatch, fore_);
}

void LabelEditorDialog::ShowSample() {
  FontLook look;
  look.Name = FromQt(SelectedText(fontList));
  look.Size = LookPoints(SelectedText(sizeList).toDouble());
  look.Bold = boldCheck->isChecked();
  look.Italic = italicCheck->isChecked();
  look.Underline = underlineCheck->isChecked();
  // Font parts the look does not set come from kMenuLabelTemplate.
  sampleLabel->setFont(LookFont(look, kMenuLabelTemplate));
  SetForeColor(sampleLabel, fore_);
}

void LabelEditorDialog::ChooseColor(QPushButton* swatch, int32_t& color) {
  // A cancelled chooser leaves the colour as it was; the swatch is repainted either way.
  if (std::optional<int32_t> chosen = designer_.Colors()(color, this)) color = *chosen;
  PaintColorSwatch(swatch, color);
}

void LabelEditorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus and a full selection after the base handler, so typing replaces the whole caption.
  captionEdit->setFocus();
  captionEdit->selectAll();
}

void LabelEditorDialog::Save() {
  // A caption of only spaces counts as empty. The error box appears, focus returns to the text,
  // and the dialog stays open.
  if (Trim(FromQt(captionEdit->text())).empty()) {
    designer_.Boxes().Inform(QString::fromLatin1(kLabelTextNeeded), QStringLiteral("Error"),
                             MsgIcon::Critical, this);
    captionEdit->setFocus();
    return;
  }
  ProjectModel& p = designer_.Project();
  MenuLabelControl* label = p.MenuDesigner.Label(index_);
  // When the slot has no label, nothing is written and the dialog stays open.
  if (!label) return;
  MenuLabel& record = p.MenuLabelTable[index_];
  // The record takes its position from the label's current Top and Left, so a move made on the
  // canvas reaches the table with this save.
  record.Top = ToInt32(label->Top);
  record.Left = ToInt32(label->Left);
  // Chained assignment puts the same text into the label and the record.
  label->Caption = record.Caption = FromQt(captionEdit->text());
  label->Tag = record.Tag = FromQt(tagEdit->text());
  QString face = SelectedFace(fontList);
  // An empty face or size selection keeps the previous font name or size in both places.
  if (!face.isEmpty()) label->Look.Name = record.FontName = FromQt(face);
  QString size = SelectedText(sizeList);
  if (!size.isEmpty()) {
    // Single precision, as the settings reader takes a label's size.
    label->Look.Size = static_cast<float>(size.toDouble());
    record.FontSize = FromQt(size);
  }
  label->Look.Bold = record.Bold = boldCheck->isChecked();
  label->Look.Italic = record.Italic = italicCheck->isChecked();
  label->Look.Underline = record.Underline = underlineCheck->isChecked();
  label->BackStyle = record.BackStyle = transparentCheck->isChecked() ? 0 : 1;
  label->Look.BackColor = record.BackColor = back_;
  label->Look.ForeColor = record.ForeColor = fore_;
  // The canvas label is redrawn from the updated store before the dialog closes.
  designer_.ShowLabel(index_);
  accept();
}

void LabelEditorDialog::Delete() {
  // Answering no leaves both the label and the dialog open as they are.
  if (!designer_.Boxes().AskYesNo(QString::fromLatin1(kDeleteLabel), QStringLiteral("Delete"),
                                  MsgIcon::Information, this))
    return;
  designer_.KillLabel(index_);
  accept();
}

}  // namespace zel
