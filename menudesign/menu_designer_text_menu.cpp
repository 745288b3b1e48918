// The menu designer's text menu on the canvas: its entries laid out as the
// game lays them out, the highlight, the outline and the popup's commands.
#include <QCheckBox>
#include <QLabel>
#include <optional>

#include "core/dynamic_record.h"
#include "core/model.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "menudesign/menu_designer_parts.h"
#include "menudesign/menu_font_dialog.h"
#include "platform/caption_layout.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

// Called on menuItems[0], whose font and palette MakeItem copies into every new entry.
void MenuDesignerWindow::ApplyItemFont(QLabel* item) {
  const ProjectModel& s = Project();
  // The game's main menu builds its entries' font with the same calls.
  item->setFont(LookFont(s.TextMenuLook, kTextMenuTemplate));
  SetForeColor(item, s.TextMenuLook.ForeColor);
}

// menuItems[0] is a template that is never deleted, so the first entry gets index 1, matching
// SetSel, which counts entries from 1; mouse tracking lets moves arrive with no button held.
QLabel* MenuDesignerWindow::MakeItem(const QString& caption) {
  auto* item = new QLabel(caption, menuBox);
  item->setObjectName(QStringLiteral("m"));
  item->setTextFormat(Qt::PlainText);
  item->setFont(menuItems[0]->font());
  item->setPalette(menuItems[0]->palette());
  item->setProperty(kRole, kMenuBox);
  item->setProperty(kIndex, static_cast<int>(menuItems.size()));
  item->setMouseTracking(true);
  item->installEventFilter(this);
  item->show();
  menuItems.push_back(item);
  return item;
}

void MenuDesignerWindow::ReloadMenu() {
  ProjectModel& s = Project();
  Guarded([&] {
    // The menu screen's dynamics are reloaded even when the image menu is on.
    dynamics_->UnloadDynamics(*this);
    for (int slot : DynamicSlotsOfScreen(s.DynamicTable, kMenuScreenTag))
      dynamics_->ShowDynamic(*this, static_cast<int16_t>(slot));
  });
  if (s.ImageMenuOn) {
    // The image menu stands in its own box.
    LoadAnImageMenu();
    return;
  }
  imageMenuBox->hide();
  menuBox->show();
  // The font is corrected and set on the template before the old entries go, because new entries
  // copy it and the layout measures with it.
  CorrectMenuFont(s);
  SetBackColor(menuBox, s.TextMenuLook.BackColor);
  ApplyItemFont(menuItems[0]);
  UnloadMenu();
  // Laid out as the game's main menu lays out its box, so every caption
  // shows whole here exactly when it does there.
  QStringList captions;
  for (const Text& caption : TextMenuCaptions(s)) captions << ToQt(caption);
  const MenuBoxLayout box = LayOutMenuEntries(captions, menuItems[0]->font(), s.MenuCenter);
  for (size_t i = 0; i < box.Entries.size(); ++i) {
    const MenuEntryPlace& at = box.Entries[i];
    SetTwips(MakeItem(captions[static_cast<qsizetype>(i)]), {at.Left, at.Top, at.Width, at.Height});
  }
  MoveTwips(menuBox, s.MenuBoxLeft, s.MenuBoxTop);
  ResizeTwips(menuBox, box.Width, box.Height);
  // 99 matches no entry, so the bar is placed and the call returns before any recolor; 1 then
  // moves the bar to the first entry and colors all the entries.
  SetSel(99);
  SetSel(1);
  SetMenuBorder();
  Restack();
}

// Does nothing when highlight_.Select returns false. The bar always spans the box's width; for an
// index outside 1 to size-1 it keeps its previous top and height.
void MenuDesignerWindow::SetSel(int16_t index) {
  if (!highlight_.Select(index)) return;
  TwipRect box = Twips(menuBox);
  TwipRect bar = Twips(selectionBar);
  QLabel* item = index >= 1 && index < static_cast<int>(menuItems.size()) ? menuItems[index] : nullptr;
  if (item) {
    TwipRect r = Twips(item);
    bar.Top = r.Top;
    bar.Height = r.Height;
  }
  bar.Left = 0;
  bar.Width = box.Width;
  SetTwips(selectionBar, bar);
  selectionBar->show();
  Restack();
  if (index == 99) return;
  const ProjectModel& s = Project();
  for (size_t i = 1; i < menuItems.size(); ++i)
    SetForeColor(menuItems[i], static_cast<int>(i) == index ? s.MenuSelForeColor : s.TextMenuLook.ForeColor);
}

// Deletes entries 1 onward and keeps the template in slot 0.
void MenuDesignerWindow::UnloadMenu() {
  for (size_t i = 1; i < menuItems.size(); ++i) delete menuItems[i];
  menuItems.resize(1);
}

void MenuDesignerWindow::CenterMenu() {
  // Each entry's left comes from MenuEntryLeft, given the box's width and that entry's own width.
  double w = Twips(menuBox).Width;
  for (size_t i = 1; i < menuItems.size(); ++i)
    SetTwipLeft(menuItems[i], MenuEntryLeft(w, Twips(menuItems[i]).Width, true));
}

void MenuDesignerWindow::UnCenterMenu() {
  for (size_t i = 1; i < menuItems.size(); ++i) SetTwipLeft(menuItems[i], kMenuTemplateLeft);
}

void MenuDesignerWindow::ApplyMenuForeColor() {
  for (size_t i = 1; i < menuItems.size(); ++i) SetForeColor(menuItems[i], Project().TextMenuLook.ForeColor);
}

void MenuDesignerWindow::ToggleMenuCenter() {
  ProjectModel& s = Project();
  s.MenuCenter = !s.MenuCenter;
  if (s.MenuCenter) CenterMenu();
  else UnCenterMenu();
}

// The dialog gives no value when it is cancelled, so every caller keeps the current color through
// value_or.
std::optional<int32_t> MenuDesignerWindow::ChooseColor(int32_t current) { return colors_(current, this); }

void MenuDesignerWindow::ChangeForeColor() {
  ProjectModel& s = Project();
  s.TextMenuLook.ForeColor = ChooseColor(s.TextMenuLook.ForeColor).value_or(s.TextMenuLook.ForeColor);
  ApplyMenuForeColor();
}

void MenuDesignerWindow::ChangeBackColor() {
  ProjectModel& s = Project();
  s.TextMenuLook.BackColor = ChooseColor(s.TextMenuLook.BackColor).value_or(s.TextMenuLook.BackColor);
  SetBackColor(menuBox, s.TextMenuLook.BackColor);
}

void MenuDesignerWindow::ChangeSelectionBackColor() {
  ProjectModel& s = Project();
  s.MenuSelBackColor = ChooseColor(s.MenuSelBackColor).value_or(s.MenuSelBackColor);
  SetBackColor(selectionBar, s.MenuSelBackColor);
}

void MenuDesignerWindow::ChangeSelectionForeColor() {
  ProjectModel& s = Project();
  s.MenuSelForeColor = ChooseColor(s.MenuSelForeColor).value_or(s.MenuSelForeColor);
  // The selected fore color only appears through SetSel's recolor, so the selection is set again.
  SetSel(99);
  SetSel(1);
}

void MenuDesignerWindow::ChangeFont() {
  MenuFontDialog dialog(*this, this);
  RunModal(dialog);
}

// When MenuBorder is off this returns without hiding the outline; otherwise the outline's pen
// width and place are taken from the current menuBox, so it must run again after the box moves or
// is resized.
void MenuDesignerWindow::SetMenuBorder() {
  ProjectModel& s = Project();
  if (!s.MenuBorder) return;
  menuBorder->show();
  auto* outline = static_cast<Outline*>(menuBorder);
  outline->Width = BorderWidthForOutline(s);
  outline->Color = s.MenuBorderColor;
  TwipRect box = Twips(menuBox);
  MenuOutline o = OutlineAround(box.Left, box.Top, box.Width, box.Height, outline->Width);
  SetTwips(menuBorder, {o.Left, o.Top, o.Width, o.Height});
  Restack();
  menuBorder->update();
}

void MenuDesignerWindow::SetMenuBorderWidth() {
  ProjectModel& s = Project();
  std::optional<QString> answer = boxes_->Input(QString::fromLatin1(kBorderWidthPrompt), QString(),
                                                QString::number(s.MenuBorderWidth), this);
  if (!answer) return;
  // An answer BorderWidthAnswer does not accept leaves the width as it was.
  if (auto w = BorderWidthAnswer(FromQt(*answer))) {
    s.MenuBorderWidth = *w;
    SetMenuBorder();
  }
}

void MenuDesignerWindow::SetMenuBorderColor() {
  ProjectModel& s = Project();
  s.MenuBorderColor = ChooseColor(s.MenuBorderColor).value_or(s.MenuBorderColor);
  SetMenuBorder();
}

void MenuDesignerWindow::ShowMenuBorderOutline(bool visible) { menuBorder->setVisible(visible); }

void MenuDesignerWindow::QuantumLock(int16_t slot) { dynamics_->QuantumLock(*this, slot); }
void MenuDesignerWindow::DeleteDynamic(int16_t slot) { dynamics_->DeleteDynamic(*this, slot); }

void MenuDesignerWindow::RenameItem(int index) {
  std::optional<QString> answer = boxes_->Input(QStringLiteral("Change specific name"),
                                                QStringLiteral("Edit"), itemLabels[index]->text(), this);
  if (!answer) return;
  // The label shows the stored name, not the typed text, and changes only when the rename
  // succeeds.
  if (zel::RenameItem(Project(), names_, index, FromQt(*answer)))
    itemLabels[index]->setText(ToQt(names_[index]));
}

// The index is unused: all four checks are read again, and while DesignerLoading is set a click
// changes nothing in the project.
void MenuDesignerWindow::OptionClicked(int index) {
  if (DesignerLoading) return;
  ProjectModel& s = Project();
  s.MenuWebsite = optionChecks[0]->isChecked();
  s.MenuHighScores = optionChecks[1]->isChecked();
  s.MenuHelp = optionChecks[2]->isChecked();
  s.MenuCredits = optionChecks[3]->isChecked();
}

void MenuDesignerWindow::PopupMenuAt(const QPoint& global) {
  session_.Popups.Popup(PopupMenuId::TextMenu, global);
}

}  // namespace zel
