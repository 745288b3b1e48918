#include "menudesign/menu_font_dialog.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/model.h"
#include "menudesign/menu_designer.h"
#include "platform/guarded.h"
#include "platform/list_selection.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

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
  List1 = MakeTwips<QListWidget>(this, "List1", {120, 360, 3255, 3660});
  List1->setSortingEnabled(true);
  List2 = MakeTwips<QListWidget>(this, "List2", {3480, 360, 1335, 3660});
  Check1 = MakeTwips<QCheckBox>(this, "Check1", {5160, 360, 1455, 300});
  Check1->setText(QStringLiteral("Bold"));
  Check2 = MakeTwips<QCheckBox>(this, "Check2", {5160, 720, 1455, 300});
  Check2->setText(QStringLiteral("Italic"));
  l = MakeTwips<QLabel>(this, "l", {120, 4200, 5055, 1335});
  l->setText(QStringLiteral("Example"));
  l->setAlignment(Qt::AlignCenter);
  Label2 = MakeTwips<QLabel>(this, "Label2", {120, 5760, 6600, 240});
  Label2->setText(QStringLiteral("Note: Font will appear larger in final application."));
  Command1 = MakeTwips<QPushButton>(this, "Command1", {5280, 3240, 1455, 1095});
  Command1->setText(QStringLiteral("Save"));
  Command2 = MakeTwips<QPushButton>(this, "Command2", {5280, 4440, 1455, 1095});
  Command2->setText(QStringLiteral("Cancel"));

  const ProjectModel& s = designer_.Project();
  List1->addItems(QFontDatabase::families());
  for (const char* size : {"8", "10", "12", "14", "18", "24", "28", "36", "40", "48"})
    List2->addItem(QString::fromLatin1(size));
  Select(List1, ToQt(s.MenuFontName));
  Select(List2, QString::number(s.MenuFontSize));
  // The preview's items carry these after every rebuild.
  Check1->setChecked(s.MenuBold);
  Check2->setChecked(s.MenuItalic);
  SetStuff();

  auto stuff = [this] { Guarded([this] { SetStuff(); }); };
  connect(List1, &QListWidget::currentRowChanged, this, stuff);
  connect(List2, &QListWidget::currentRowChanged, this, stuff);
  connect(List1, &QListWidget::itemClicked, this, stuff);
  connect(List2, &QListWidget::itemClicked, this, stuff);
  connect(Check1, &QCheckBox::toggled, this, stuff);
  connect(Check2, &QCheckBox::toggled, this, stuff);
  connect(Command1, &QPushButton::clicked, this, [this] { Guarded([this] { Save(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
}

void MenuFontDialog::SetStuff() {
  QFont f = l->font();
  QString face = SelectedText(List1);
  if (!face.isEmpty()) f.setFamily(face);
  double size = SelectedText(List2).toDouble();
  if (size > 0) f.setPointSizeF(size);
  f.setBold(Check1->isChecked());
  f.setItalic(Check2->isChecked());
  l->setFont(f);
}

void MenuFontDialog::Save() {
  ProjectModel& s = designer_.Project();
  QString face = SelectedText(List1);
  if (!face.trimmed().isEmpty()) s.MenuFontName = FromQt(face);
  QString size = SelectedText(List2);
  if (!size.trimmed().isEmpty()) s.MenuFontSize = size.toInt();
  s.MenuBold = Check1->isChecked();
  s.MenuItalic = Check2->isChecked();
  designer_.ReloadMenu();
  accept();
}

}  // namespace zel
