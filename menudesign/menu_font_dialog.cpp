/*
 * Builds the text-menu font dialog at fixed twip positions and fills it from the project's
 * text-menu look. SetStuff keeps the sample label in step with every list or check change. Save
 * writes the chosen values back into the project and has the designer reload its menu before the
 * dialog accepts. Cancel rejects with nothing written.
 */
#include "menudesign/menu_font_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/model.h"
#include "menudesign/menu_designer.h"
#include "platform/font_faces.h"
#include "platform/guarded.h"
#include "platform/list_selection.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// Selects the item whose text equals text exactly; when none matches, the list's current item and
// selection are left as they were.
void Select(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) return;
  list->setCurrentItem(found.first());
  found.first()->setSelected(true);
}

}  // namespace

MenuFontDialog::MenuFontDialog(MenuDesignerWindow& designer, QWidget* parent)
    : QDialog(parent), designer_(designer) {
  setObjectName(QStringLiteral("zFont"));
  setWindowTitle(QStringLiteral("Set Font"));
  setFixedSize(TwipsToPixelsX(6900), TwipsToPixelsY(6240));

  MakeTwips<QLabel>(this, "Label1", {120, 120, 3255, 240})->setText(QStringLiteral("Font Face"));
  MakeTwips<QLabel>(this, "Label3", {3480, 120, 1335, 240})->setText(QStringLiteral("Font Size"));
  faceList = MakeTwips<QListWidget>(this, "List1", {120, 360, 3255, 3660});
  faceList->setSortingEnabled(true);
  sizeList = MakeTwips<QListWidget>(this, "List2", {3480, 360, 1335, 3660});
  boldCheck = MakeTwips<QCheckBox>(this, "Check1", {5160, 360, 1455, 300});
  boldCheck->setText(QStringLiteral("Bold"));
  italicCheck = MakeTwips<QCheckBox>(this, "Check2", {5160, 720, 1455, 300});
  italicCheck->setText(QStringLiteral("Italic"));
  sampleLabel = MakeTwips<QLabel>(this, "l", {120, 4200, 5055, 1335});
  sampleLabel->setText(QStringLiteral("Example"));
  sampleLabel->setAlignment(Qt::AlignCenter);
  noteLabel = MakeTwips<QLabel>(this, "Label2", {120, 5760, 6600, 240});
  noteLabel->setText(QStringLiteral("Note: Font will appear larger in final application."));
  saveButton = MakeTwips<QPushButton>(this, "Command1", {5280, 3240, 1455, 1095});
  saveButton->setText(QStringLiteral("Save"));
  cancelButton = MakeTwips<QPushButton>(this, "Command2", {5280, 4440, 1455, 1095});
  cancelButton->setText(QStringLiteral("Cancel"));

  const ProjectModel& s = designer_.Project();
  ListFaces(faceList, ToQt(s.TextMenuLook.Name));
  // The sizes are a fixed list: a stored size such as 11 matches none, so no size is selected.
  for (const char* size : {"8", "10", "12", "14", "18", "24", "28", "36", "40", "48"})
    sizeList->addItem(QString::fromLatin1(size));
  Select(sizeList, QString::number(s.TextMenuLook.Size));
  // The preview's items carry these after every rebuild.
  boldCheck->setChecked(s.TextMenuLook.Bold);
  italicCheck->setChecked(s.TextMenuLook.Italic);
  // Runs once after the widgets hold the stored look, so the sample shows it before any signal
  // fires.
  SetStuff();

  auto stuff = [this] { Guarded([this] { SetStuff(); }); };
  // Both row changes and clicks refresh the sample; a click on the row that is already current
  // changes no row but still refreshes.
  connect(faceList, &QListWidget::currentRowChanged, this, stuff);
  connect(sizeList, &QListWidget::currentRowChanged, this, stuff);
  connect(faceList, &QListWidget::itemClicked, this, stuff);
  connect(sizeList, &QListWidget::itemClicked, this, stuff);
  connect(boldCheck, &QCheckBox::toggled, this, stuff);
  connect(italicCheck, &QCheckBox::toggled, this, stuff);
  connect(saveButton, &QPushButton::clicked, this, [this] { Guarded([this] { Save(); }); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

void MenuFontDialog::SetStuff() {
  FontLook look;
  // Reads the current selections, not the stored look, so the sample previews choices that are not
  // yet saved.
  look.Name = FromQt(SelectedText(faceList));
  look.Size = LookPoints(SelectedText(sizeList).toDouble());
  look.Bold = boldCheck->isChecked();
  look.Italic = italicCheck->isChecked();
  sampleLabel->setFont(LookFont(look, kTextMenuTemplate));
}

void MenuFontDialog::Save() {
  ProjectModel& s = designer_.Project();
  QString face = SelectedFace(faceList);
  // A blank face or size keeps the stored value, while bold and italic are always written.
  if (!face.trimmed().isEmpty()) s.TextMenuLook.Name = FromQt(face);
  QString size = SelectedText(sizeList);
  if (!size.trimmed().isEmpty()) s.TextMenuLook.Size = size.toInt();
  s.TextMenuLook.Bold = boldCheck->isChecked();
  s.TextMenuLook.Italic = italicCheck->isChecked();
  // The designer rebuilds its preview from the changed settings before the dialog closes.
  designer_.ReloadMenu();
  accept();
}

}  // namespace zel
