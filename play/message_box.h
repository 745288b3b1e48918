#pragma once
// The play screen's message box (Message): what a script's MESSAGE says, drawn
// from PlayState::Message. "X" and "Close" hide it; it is dragged by its title,
// its text or its surface.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "core/model.h"
#include "platform/held_drag.h"
#include "script/playstate.h"

namespace zel {

class BorderShape;

class PlayMessageBox : public QWidget {
 public:
  explicit PlayMessageBox(QWidget* form);
  // The colours the play screen's load gives the box.
  void Style(const ProjectModel& project);
  // Brings the widgets up to the model's box.
  void SyncFrom(const MessageBox& box);

  // Called on "X" or "Close"; and with the box's new place after a drag.
  std::function<void()> Closed;
  std::function<void(int32_t left, int32_t top)> Moved;

  QLabel *mtitle, *mlabel, *mex;
  QPushButton* closeButton;
  BorderShape* mshape;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The box follows a drag, stored with each move.
  void DragTo(QPoint to);

  HeldDrag drag_{LostDrag::EndsWhereItStands};
};

}  // namespace zel
