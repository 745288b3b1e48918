// The tool designer's canvas: the view kept in step with the designer, the
// mouse on the elements, their popup menus' edits and the window's keys.
#include "tooldesign/tool_designer_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

#include "core/text.h"
#include "editor/session.h"
#include "platform/guarded.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "tooldesign/tool_designer_window_parts.h"

namespace zel {

namespace {

int KeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return qkey::kLeft;
    case Qt::Key_Up: return qkey::kUp;
    case Qt::Key_Right: return qkey::kRight;
    case Qt::Key_Down: return qkey::kDown;
    case Qt::Key_Delete: return qkey::kDelete;
    default: return qtKey;
  }
}

int ShiftMask(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? qkey::kShift : 0) | (m & Qt::ControlModifier ? qkey::kCtrl : 0) |
         (m & Qt::AltModifier ? qkey::kAlt : 0);
}

}  // namespace

void ToolDesignerWindow::SyncCanvas() {
  Guarded([&] {
    canvasView->Sync();
    titleLabel->setText(ToQt(designer_.Title));
    titleLabel->adjustSize();
    FitTwipsToPixels(titleLabel, titleLabel->size());  // kept when the frame moves it
    PlaceToolFrame();
    // The button that makes the canvas taller stays at its bottom.
    MoveTwips(growCanvasButton, 0, designer_.Canvas().Height - kMoverSize);
    addElementButton->setEnabled(designer_.AddElementEnabled);
    toolList->setEnabled(designer_.ToolListEnabled);
    adjustingLabel->setVisible(designer_.AdjustingVisible);
    ShowCurrentElement();
  });
}

void ToolDesignerWindow::ShowCurrentElement() {
  elementName->setText(ToQt(designer_.ElementName));
  elementActions->setText(ToQt(ReplaceAll(designer_.ElementActions, "\r\n", "\n")));
}

void ToolDesignerWindow::ShowElementPopup(Family kind, const QPoint& globalPos) {
  PopupMenuId menu;
  switch (kind) {
    case Family::Label: menu = PopupMenuId::LabelElement; break;
    case Family::Text: menu = PopupMenuId::TextElement; break;
    case Family::List: menu = PopupMenuId::ListElement; break;
    case Family::Qonsole: menu = PopupMenuId::QonsoleElement; break;
    case Family::Button: menu = PopupMenuId::ButtonElement; break;
    default: return;
  }
  session_.Popups.SetToolDesigner(this);
  session_.Popups.Popup(menu, globalPos);
}

void ToolDesignerWindow::ElementMouseMove(int index) {
  Edit([&] { designer_.SelectElement(index); });
}

void ToolDesignerWindow::MoverMouseMove(int index) {
  Edit([&] { designer_.SelectElement(index); });
}

void ToolDesignerWindow::ElementRightPress(int index, const QPoint& globalPos) {
  Family kind = Family::None;
  Guarded([&] { kind = designer_.ElementRightPress(index); });
  ShowElementPopup(kind, globalPos);
}

void ToolDesignerWindow::ElementClick(int index) {
  Edit([&] { designer_.ElementClick(index); });
}

void ToolDesignerWindow::MoverDropped(int index, float left, float top) {
  Edit([&] { designer_.MoverDropped(index, left, top); });
}

void ToolDesignerWindow::CanvasDoubleClick() {
  Edit([&] { designer_.CanvasDoubleClick(); });
}

void ToolDesignerWindow::CanvasMouseDown(float x, float y) {
  Edit([&] { designer_.CanvasMouseDown(x, y); });
}

void ToolDesignerWindow::CanvasMouseMove(float x, float y) {
  if (!designer_.Canvas().Selection.Visible || designer_.Canvas().Selection.Tag == "lock") return;
  Edit([&] { designer_.CanvasMouseMove(x, y); });
}

void ToolDesignerWindow::DeleteButtonClicked() {
  Edit([&] { designer_.AskDeleteCurrentElement(); });
}

// ---------------------------------------------------------------- popup edits

void ToolDesignerWindow::SetTextLabel() {
  Edit([&] { designer_.SetTextLabel(); });
}
void ToolDesignerWindow::SetFontLabel() {
  Edit([&] { designer_.SetFontLabel(); });
}
void ToolDesignerWindow::SetFontLabelTransparency() {
  Edit([&] { designer_.SetFontLabelTransparency(); });
}
void ToolDesignerWindow::CopyProperties() {
  Edit([&] { designer_.CopyProperties(); });
}
void ToolDesignerWindow::PasteProperties() {
  Edit([&] { designer_.PasteProperties(); });
}
void ToolDesignerWindow::SetQonsoleCommands() {
  Edit([&] { designer_.SetQonsoleCommands(); });
}
void ToolDesignerWindow::SetFontQonsole() {
  Edit([&] { designer_.SetFontQonsole(); });
}
void ToolDesignerWindow::SetListItems() {
  Edit([&] { designer_.SetListItems(); });
}
void ToolDesignerWindow::SetFontList() {
  Edit([&] { designer_.SetFontList(); });
}
void ToolDesignerWindow::SetTextText() {
  Edit([&] { designer_.SetTextText(); });
}
void ToolDesignerWindow::SetFontText() {
  Edit([&] { designer_.SetFontText(); });
}
void ToolDesignerWindow::SetTextButton() {
  Edit([&] { designer_.SetTextButton(); });
}
void ToolDesignerWindow::SetFontButton() {
  Edit([&] { designer_.SetFontButton(); });
}
// ---------------------------------------------------------------- keys

bool ToolDesignerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || (w != this && !isAncestorOf(w))) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key == passing_) return false;  // its turn at the control, given below
  // A key travels up from the focused widget: take it once, where it landed.
  if (key == taken_.Key && key->key() == taken_.Code && key->timestamp() == taken_.Stamp && taken_.Target &&
      w->isAncestorOf(taken_.Target))
    return false;
  QWidget* focus = QApplication::focusWidget();
  if (focus ? w != focus : w != this) return false;
  const int code = KeyCode(key->key()), tab = pageTabs->currentIndex();
  QScopedValueRollback<bool> held(keyHeld_, true), atControl(keyAtControl_, false);
  // The selection's pass lets the keys waiting behind this one run, and
  // ignores them (a group move never starts behind another); this one has
  // reached its control by then, so text typed into a box stays in order.
  const bool passed = designer_.StartsSelectionPass(code, tab);
  if (passed) {
    PassToControl(w, key);
    keyAtControl_ = true;
  }
  Edit([&] { designer_.ToolCreatorKeyDown(code, ShiftMask(key->modifiers()), tab); });
  if (w == toolList && key->key() == Qt::Key_Delete) Guarded([&] { DeleteSelectedTool(); });
  // Noted once handled: a key handled meanwhile noted itself.
  taken_ = {key, key->key(), key->timestamp(), w};
  return passed;
}

void ToolDesignerWindow::PassToControl(QWidget* control, QKeyEvent* key) {
  QScopedValueRollback<QKeyEvent*> passing(passing_, key);
  QCoreApplication::sendEvent(control, key);
  // Delivered: the key goes no further once this filter has taken it.
  key->accept();
}

}  // namespace zel
