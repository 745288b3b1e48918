#include "menudesign/label_editor.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/model.h"
#include "menudesign/menu_designer.h"
#include "platform/guarded.h"
#include "platform/list_selection.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/shared_dialogs.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

QLabel* Caption(QWidget* parent, const char* name, const char* text, TwipRect where) {
  auto* l = MakeTwips<QLabel>(parent, name, where);
  l->setText(QString::fromLatin1(text));
  return l;
}

// Selects the entry; one the list lacks is put in its place first, so a
// label's own face or size is never lost on "Save".
void SelectOrAdd(QListWidget* list, const QString& text, bool numeric) {
  if (text.trimmed().isEmpty()) return;
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QListWidgetItem* item = found.isEmpty() ? nullptr : found.first();
  if (!item) {
    int row = 0;
    for (; row < list->count(); ++row) {
      QString other = list->item(row)->text();
      bool after = numeric ? other.toDouble() > text.toDouble()
                           : QString::compare(other, text, Qt::CaseInsensitive) > 0;
      if (after) break;
    }
    list->insertItem(row, text);
    item = list->item(row);
  }
  list->setCurrentItem(item);
  item->setSelected(true);
}

}  // namespace

LabelEditorDialog::LabelEditorDialog(MenuDesignerWindow& designer, int16_t index, QWidget* parent)
    : QDialog(parent), designer_(designer), index_(index) {
  setObjectName(QStringLiteral("zLabelEditor"));
  setWindowTitle(QStringLiteral("Label Editor"));
  setFixedSize(TwipsToPixelsX(7680), TwipsToPixelsY(6000));

  Caption(this, "Label6", "Text", {120, 120, 3000, 240});
  Text2 = MakeTwips<QLineEdit>(this, "Text2", {120, 360, 7320, 330});
  Caption(this, "Label4", "Optional Code Tag", {120, 840, 3000, 240});
  Text1 = MakeTwips<QLineEdit>(this, "Text1", {120, 1080, 3480, 330});
  Caption(this, "Label7", "Font", {120, 1560, 3000, 240});
  List1 = MakeTwips<QListWidget>(this, "List1", {120, 1800, 3480, 2400});
  Caption(this, "Label3", "Font Size", {3720, 1560, 1200, 240});
  List2 = MakeTwips<QListWidget>(this, "List2", {3720, 1800, 1200, 2400});
  Check1 = MakeTwips<QCheckBox>(this, "Check1", {5160, 1800, 2280, 300});
  Check1->setText(QStringLiteral("Bold"));
  Check2 = MakeTwips<QCheckBox>(this, "Check2", {5160, 2160, 2280, 300});
  Check2->setText(QStringLiteral("Italic"));
  Check4 = MakeTwips<QCheckBox>(this, "Check4", {5160, 2520, 2280, 300});
  Check4->setText(QStringLiteral("Underline"));
  Check3 = MakeTwips<QCheckBox>(this, "Check3", {5160, 2880, 2280, 300});
  Check3->setText(QStringLiteral("Transparent"));
  Caption(this, "Label1", "Backcolor", {3720, 1080, 1200, 240});
  Picture1 = MakeTwips<QPushButton>(this, "Picture1", {4920, 1080, 480, 330});
  Caption(this, "Label2", "Forecolor", {5520, 1080, 1200, 240});
  Picture2 = MakeTwips<QPushButton>(this, "Picture2", {6720, 1080, 480, 330});
  Label5 = MakeTwips<QLabel>(this, "Label5", {120, 4320, 4800, 1440});
  Label5->setText(QStringLiteral("font"));
  Label5->setAlignment(Qt::AlignCenter);
  Command2 = MakeTwips<QPushButton>(this, "Command2", {5160, 3480, 2280, 375});
  Command2->setText(QStringLiteral("Save"));
  Command1 = MakeTwips<QPushButton>(this, "Command1", {5160, 3960, 2280, 375});
  Command1->setText(QStringLiteral("Cancel"));
  Command3 = MakeTwips<QPushButton>(this, "Command3", {5160, 5160, 2280, 375});
  Command3->setText(QStringLiteral("Delete"));

  QStringList faces = QFontDatabase::families();
  std::sort(faces.begin(), faces.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  List1->addItems(faces);
  for (int size = 8; size <= 120; ++size) List2->addItem(QString::number(size));
  Guarded([this] { LoadLabel(); });
  Guarded([this] { SetPrev(); });

  auto prev = [this] { Guarded([this] { SetPrev(); }); };
  for (QCheckBox* box : {Check1, Check2, Check4}) connect(box, &QCheckBox::toggled, this, prev);
  connect(List1, &QListWidget::itemClicked, this, prev);
  connect(List2, &QListWidget::itemClicked, this, prev);
  connect(List1, &QListWidget::currentRowChanged, this, prev);
  connect(List2, &QListWidget::currentRowChanged, this, prev);
  connect(Picture1, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseColour(Picture1, back_); }); });
  connect(Picture2, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      ChooseColour(Picture2, fore_);
      SetPrev();
    });
  });
  connect(Command2, &QPushButton::clicked, this, [this] { Guarded([this] { Save(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Guarded([this] { Delete(); }); });
}

void LabelEditorDialog::LoadLabel() {
  const MenuLabelControl* label = designer_.Project().MenuDesigner.Label(index_);
  if (!label) return;
  Text2->setText(ToQt(label->Caption));
  Text1->setText(ToQt(label->Tag));
  SelectOrAdd(List1, ToQt(label->FontName), false);
  SelectOrAdd(List2, ToQt(NumberText(static_cast<double>(label->FontSize))), true);
  if (label->FontBold) Check1->setChecked(true);
  if (label->FontItalic) Check2->setChecked(true);
  if (label->FontUnderline) Check4->setChecked(true);
  Check3->setChecked(label->BackStyle == 0);
  back_ = label->BackColor;
  fore_ = label->ForeColor;
  PaintColourSwatch(Picture1, back_);
  PaintColourSwatch(Picture2, fore_);
}

void LabelEditorDialog::SetPrev() {
  QFont f = Label5->font();
  QString face = SelectedText(List1);
  if (!face.isEmpty()) f.setFamily(face);
  double size = SelectedText(List2).toDouble();
  if (size > 0) f.setPointSizeF(size);
  f.setBold(Check1->isChecked());
  f.setItalic(Check2->isChecked());
  f.setUnderline(Check4->isChecked());
  Label5->setFont(f);
  SetForeColour(Label5, fore_);
}

void LabelEditorDialog::ChooseColour(QPushButton* swatch, int32_t& colour) {
  if (std::optional<int32_t> chosen = designer_.Colours()(colour, this)) colour = *chosen;
  PaintColourSwatch(swatch, colour);
}

void LabelEditorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Text2->setFocus();
  Text2->selectAll();
}

void LabelEditorDialog::Save() {
  if (Trim(FromQt(Text2->text())).empty()) {
    designer_.Boxes().Inform(QString::fromLatin1(kLabelTextNeeded), QStringLiteral("Error"),
                             MsgIcon::Critical, this);
    Text2->setFocus();
    return;
  }
  ProjectModel& p = designer_.Project();
  MenuLabelControl* label = p.MenuDesigner.Label(index_);
  if (!label) return;
  MenuLabel& record = p.MenuLabelTable[index_];
  record.Top = ToInt32(label->Top);
  record.Left = ToInt32(label->Left);
  label->Caption = record.Caption = FromQt(Text2->text());
  label->Tag = record.Tag = FromQt(Text1->text());
  QString face = SelectedText(List1);
  if (!face.isEmpty()) label->FontName = record.FontName = FromQt(face);
  QString size = SelectedText(List2);
  if (!size.isEmpty()) {
    label->FontSize = static_cast<float>(size.toDouble());
    record.FontSize = FromQt(size);
  }
  label->FontBold = record.Bold = Check1->isChecked();
  label->FontItalic = record.Italic = Check2->isChecked();
  label->FontUnderline = record.Underline = Check4->isChecked();
  label->BackStyle = record.BackStyle = Check3->isChecked() ? 0 : 1;
  label->BackColor = record.BackColor = back_;
  label->ForeColor = record.ForeColor = fore_;
  designer_.ShowLabel(index_);
  designer_.SaveCall();
  accept();
}

void LabelEditorDialog::Delete() {
  if (!designer_.Boxes().AskYesNo(QString::fromLatin1(kDeleteLabel), QStringLiteral("Delete"),
                                  MsgIcon::Information, this))
    return;
  designer_.KillLabel(index_);
  accept();
}

}  // namespace zel
