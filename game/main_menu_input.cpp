// The menu's input: the entries' hover and click, the keys, and what each
// activation of the window does.
#include "game/main_menu.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/text.h"
#include "platform/guarded.h"
#include "platform/textcodec.h"
#include "script/session.h"

namespace zel {

// Emits on every move, not just on entering; HoverImageItem drops repeats of the same key.
void MenuItemLabel::mouseMoveEvent(QMouseEvent* e) {
  emit hovered();
  QLabel::mouseMoveEvent(e);
}

void MenuItemLabel::mouseReleaseEvent(QMouseEvent* e) {
  // A click counts only for a left-button release inside the label, so dragging off before
  // releasing cancels it.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(e);
}

void MainMenuScreen::keyPressEvent(QKeyEvent* e) {
  Guarded([&] {
    const bool imageMenu = Session().Project.ImageMenuOn;
    switch (e->key()) {
      case Qt::Key_Escape: EndGame(); break;
      case Qt::Key_Down:
        if (imageMenu) HoverImageItem(9998);
        else if (SelectedItem <= static_cast<int>(entries_.size() + 1) - 2)
          SetSel(static_cast<int16_t>(SelectedItem + 1));
        break;
      case Qt::Key_Up:
        // Up stops at entry 1.
        if (!imageMenu && SelectedItem >= 2) SetSel(static_cast<int16_t>(SelectedItem - 1));
        break;
      case Qt::Key_Return:
      // With nothing selected (0) the caption is empty, so OpenAMenu opens nothing.
      case Qt::Key_Enter: OpenAMenu(SelectedItem, ""); break;
      default: break;
    }
  });
}

void MainMenuScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Guarded([&] { Activate(); });
}

bool MainMenuScreen::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Guarded([&] { Activate(); });
  return QWidget::event(e);
}

// Runs at each show and each window activation, and puts the logo back over the highlighted entry.
void MainMenuScreen::Activate() {
  logoOverHighlight_ = true;
  Restack();
  setWindowTitle(ToQt(Trim(Session().Project.ProjectName) + " - Menu"));
  if (env_.Activated) env_.Activated();
}

}  // namespace zel
