#pragma once
// A DesignCanvas shown as widgets: one preview widget per drawn element, the
// movers, the delete button "Del" and the selection rectangle. The tool
// designer, the element picker and the Qombo dialog each put one on their
// drawing surface and call Sync after every change of the canvas. Previews
// take no focus, typing or mouse of their own: the view finds what lies
// under the mouse and reports it to its DesignCanvasEvents.
#include <QWidget>
#include <map>
#include <vector>

#include "platform/held_drag.h"
#include "tooldesign/model/canvas.h"

class QLabel;
class QPushButton;

namespace zel {

// What the mouse did on the canvas; positions in twips of the canvas.
class DesignCanvasEvents {
 public:
  virtual ~DesignCanvasEvents() = default;
  virtual void ElementMouseMove(int index) {}
  virtual void ElementRightPress(int index, const QPoint& globalPos) {}
  virtual void ElementClick(int index) {}
  virtual void MoverMouseMove(int index) {}
  // A mover was dragged and released with its top-left corner there.
  virtual void MoverDropped(int index, float left, float top) {}
  virtual void CanvasDoubleClick() {}
  virtual void CanvasMouseDown(float x, float y) {}
  virtual void CanvasMouseMove(float x, float y) {}
  virtual void DeleteButtonClicked() {}
};

class DesignCanvasView : public QWidget {
  Q_OBJECT
 public:
  DesignCanvasView(const DesignCanvas& canvas, DesignCanvasEvents* events = nullptr,
                   QWidget* parent = nullptr);
  ~DesignCanvasView() override;

  // Mirrors the canvas: widgets made, changed, moved or removed, and
  // restacked once when the drawing order changed.
  void Sync();
  // The view's size follows the canvas (its width and Height) unless off.
  void SetFollowCanvasSize(bool follow);
  // Widgets the owner puts on the surface that stay in front of the drawing.
  void AddOverlay(QWidget* w) { overlays_.push_back(w); }

  QWidget* ControlWidget(int index) const;
  QWidget* MoverWidget(int index) const;
  QPushButton* DeleteButtonWidget() const { return deleteMark_; }
  QWidget* RectangleWidget() const { return selectionBox_; }
  // The element (control or mover) in front at a point of the view.
  struct Hit {
    int Index = 0;
    bool Mover = false;
  };
  Hit HitAt(const QPoint& pos) const;
  // Twips of the canvas at a pixel of the view, and back.
  static QPointF ToTwips(const QPoint& pos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Shown {
    QWidget* Widget = nullptr;
    Family Kind = Family::None;
    DesignControl Applied;
  };
  struct ShownMover {
    QLabel* Widget = nullptr;
    Mover Applied;
  };
  QWidget* MakeControl(Family kind);
  void Apply(Shown& s, const DesignControl& c, bool fresh);
  void ApplyMover(ShownMover& s, const Mover& m, bool fresh);
  void Restack();
  // Puts a mover's widget where the canvas had it at the last sync, unless
  // the mouse holds it.
  void PlaceMover(int index);
  // The steps of a mover's drag: it follows the pointer inside the canvas,
  // and lands where it is let go. A drag whose release will not come ends
  // where it began: the mover back on its element, which stays.
  void FollowDrag(QWidget* mover, QPoint to);
  void MoverLanded(int index, QWidget* mover);
  void MoverLost(int index);
  // The mover being dragged; 0 for none.
  int Dragging();
  // Whether mover `index` is being dragged: its widget is where the mouse
  // holds it, whatever the canvas says meanwhile (a drop handled while a
  // new press took it again).
  bool Held(int index);

  const DesignCanvas& canvas_;
  DesignCanvasEvents* events_;
  std::map<int, Shown> controls_;
  std::map<int, ShownMover> movers_;
  QPushButton* deleteMark_ = nullptr;
  QWidget* selectionBox_ = nullptr;
  std::vector<QWidget*> overlays_;
  std::vector<QWidget*> order_;
  bool followSize_ = true;
  bool created_ = false;
  // The mover being dragged (its index), held by the mouse.
  int dragging_ = 0;
  HeldDrag drag_;
  int pressed_ = 0;  // the element a left press went down on
};

}  // namespace zel
