// A drag whose widget or owner goes while its button is still held: nothing
// is moved or dropped after, and the mouse's events reach the window again.
#include "platform/held_drag.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

namespace zel::testing {
namespace {

// A window whose box a press drags; it counts the steps it hears and the
// releases that reach it.
class BoxWindow : public QWidget {
 public:
  BoxWindow() {
    box = new QFrame(this);
    box->setGeometry(20, 20, 40, 30);
    resize(300, 200);
  }
  QPointer<QFrame> box;
  std::unique_ptr<HeldDrag> drag = std::make_unique<HeldDrag>();
  int moves = 0, drops = 0, releases = 0;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (drag && box)
      drag->Begin(box, *e,
                  {[this](QPoint to) {
                     ++moves;
                     box->move(to);
                   },
                   [this] { ++drops; },
                   {}});
  }
  void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

TEST(HeldDrag, AWidgetOrDragThatGoesMidDragLeavesTheMouseToTheWindow) {
  struct Case {
    const char* what;
    std::function<void(BoxWindow&)> go;
  } cases[] = {
      {"the widget goes", [](BoxWindow& w) { delete w.box.data(); }},
      {"the drag goes", [](BoxWindow& w) { w.drag.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWindow* window = w.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, {30, 30});
    QTest::mouseMove(window, {50, 40});
    ASSERT_EQ(w.moves, 1) << "the box does not follow the drag";
    c.go(w);
    QTest::mouseMove(window, {70, 50});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {70, 50});
    EXPECT_EQ(w.moves, 1);
    EXPECT_EQ(w.drops, 0);
    // A click on the window reaches it: nothing holds the mouse any more.
    const int released = w.releases;
    QTest::mouseClick(window, Qt::LeftButton, {}, {200, 150});
    EXPECT_EQ(w.releases, released + 1) << "the window never had the click";
  }
}

}  // namespace
}  // namespace zel::testing
