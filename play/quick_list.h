#pragma once
// The quick-list panel (quicklist): six rows of texts the player keeps,
// each with a red "X" that deletes it, a highlight bar under the row the
// mouse touched last and a border. A click on a row pastes it into the
// text element that had the focus last; any button drags the panel.
#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/held_drag.h"
#include "script/session.h"

namespace zel {

class BorderShape;

class QuickListPanel : public QWidget {
 public:
  // paste: puts a text into the text element that had the focus last.
  // run: runs an event's work guarded, then brings the screen up to date.
  QuickListPanel(GameSession& session, QWidget* parent, std::function<void(const QString&)> paste,
                 std::function<void(std::function<void()>)> run);

  // Shows the rows and the panel as the state has them.
  void Sync();
  // Moves the highlight bar to row `index`; the same row again does nothing.
  void SetQSel(int index);
  // A click on row `index`: its caption to the clipboard, then pasted.
  void RowClicked(int index);

  QWidget* listArea = nullptr;  // the list area
  BorderShape* quicklistborder = nullptr;
  QLabel* highlightBar = nullptr;
  std::vector<QLabel*> rowLabels, deleteMarks;  // member i is row i; 0 unused

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // A press on the list area or the panel's surface drags the panel, by any
  // button; true when the event is taken.
  bool Drag(QMouseEvent* e);
  void DragTo(QPoint to);

  GameSession& session_;
  std::function<void(const QString&)> paste_;
  std::function<void(std::function<void()>)> run_;
  int lastSel_ = 0;
  HeldDrag drag_{LostDrag::EndsWhereItStands};
};

}  // namespace zel
