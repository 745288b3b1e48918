// The mouse on the menu designer: renaming the first page's items, and on
// the canvas the highlight, the drags, the popup and the clicks that edit.
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>

#include "menudesign/menu_designer.h"
#include "menudesign/menu_designer_parts.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"

namespace zel {

bool MenuDesignerWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  QEvent::Type type = event->type();
  // Anything other than a press, release or move on a widget goes to the default filter untouched.
  if (!w ||
      (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
    return QWidget::eventFilter(watched, event);
  auto* me = static_cast<QMouseEvent*>(event);
  QPoint global = me->globalPosition().toPoint();
  // A widget that was never given kRole reads 0, which is kNoRole: that is how the first page's
  // item names arrive here.
  int role = w->property(kRole).toInt();
  // The index is narrowed to int16_t, the type the label, image and entry handlers take.
  auto index = static_cast<int16_t>(w->property(kIndex).toInt());
  bool handled = false;
  Guarded([&] {
    // The names on the first page.
    if (role == kNoRole) {
      // Every mouse event on these names is consumed, even moves, but only a left release renames.
      if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton) RenameItem(index);
      handled = true;
      return;
    }
    if (type == QEvent::MouseButtonPress) {
      handled = true;
      bool left = me->button() == Qt::LeftButton;
      // A non-left press on the menu opens the popup and a right press on an image removes it; a
      // left press on an entry drags the whole menuBox, and labels are moved by their handles
      // instead.
      if (role == kMenuBox && !left) PopupMenuAt(global);
      else if (role == kImage && me->button() == Qt::RightButton) RemoveImage(index);
      else if (left && role != kLabel) BeginDrag(role == kMenuBox ? menuBox : w, role, index, *me);
      return;
    }
    if (type == QEvent::MouseMove) {
      // Only entries, not the box itself, move the highlight; moves are never consumed, so they
      // also reach the widget.
      if (role == kMenuBox && w != menuBox) SetSel(index);
      return;
    }
    // Release.
    if (me->button() != Qt::LeftButton) return;
    handled = true;
    if (role == kLabel) OpenLabelEditor(index);
  });
  return handled || QWidget::eventFilter(watched, event);
}

// The first callback moves the widget in pixels while it is dragged; the second runs on the drop
// and stores the place according to what was dragged.
void MenuDesignerWindow::BeginDrag(QWidget* dragged, int role, int16_t index, const QMouseEvent& press) {
  drag_.Begin(dragged, press,
              {[dragged](QPoint to) { dragged->move(to); },
               [this, dragged, role, index] {
                 // The dropped pixel place is converted to twips and set, so the handlers below
                 // read that place back with Twips.
                 MoveTwips(dragged, PixelsToTwipsX(dragged->x()), PixelsToTwipsY(dragged->y()));
                 if (dragged == menuBox) MenuBoxMoved();
                 else if (role == kHandle) LabelMoved(index);
                 else if (role == kImage) ImageMoved(index);
               },
               {}});
}

}  // namespace zel
