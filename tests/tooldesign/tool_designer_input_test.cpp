// The tool designer offscreen given input at awkward moments: keys that come
// while a new tool is being added, drags whose button release went
// elsewhere (a question that came up meanwhile, another window) or that
// another button joined, a mover let go so near that the snap puts it back,
// and one pressed again while it lands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/text.h"
#include "editor/session.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "tests/fakes.h"
#include "tests/person_input.h"
#include "tests/platform/question_mid_drag.h"
#include "tests/platform/second_button_mid_drag.h"
#include "tooldesign/qombo_dialog.h"
#include "tooldesign/tool_designer_window.h"

namespace zel::testing {
namespace {

// A label row of the tool Scanner at these bounds.
void PutInputLabel(ProjectModel& p, int row, int left, int top) {
  ElementRow& r = p.ElementTable[row];
  r[kElementNameColumn] = "labele" + std::to_string(row);
  r[kElementOwnerColumn] = "atool:Scanner";
  r[kElementKindColumn] = "label:" + std::to_string(row);
  r[11] = "caption:Label " + std::to_string(row);
  r[13] = "left:" + std::to_string(left);
  r[14] = "top:" + std::to_string(top);
  r[15] = "width:1500";
  r[16] = "height:255";
}

class DesignerInput : public ::testing::Test {
 protected:
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  std::unique_ptr<ToolDesignerWindow> window;

  void SetUp() override {
    ProjectModel& p = session.Project;
    p.ProjectName = "Test";
    p.ToolTable[1] = "Scanner";
    p.ToolTable[2] = "Mail";
    p.ToolsBackColor = 0xE0E0E0;
    p.ToolsTitleLeft = 240;
    p.ToolsTitleTop = 100;
    p.ToolsDividerLeft = 1800;
    PutInputLabel(p, 1, 600, 760);
    PutInputLabel(p, 2, 600, 2000);
  }
  void TearDown() override {
    qombo.reset();
    window.reset();
  }

  // With the program's own questions when `realQuestions`, else scripted ones.
  ToolDesignerWindow& Open(bool realQuestions = false) {
    ToolDesignerSetup s;
    if (!realQuestions) s.Boxes = &boxes;
    window = std::make_unique<ToolDesignerWindow>(session, s);
    ShowActive(window.get());
    return *window;
  }
  Text Place(int row) const {
    const ElementRow& r = session.Project.ElementTable[row];
    return r[13] + " " + r[14];
  }
  static QPoint At(double left, double top) { return TwipsToPixelRect(left, top, 1, 1).topLeft(); }

  // The title handle of the tool style and the Qombo dialog's placement box:
  // each shown and dragged by the left button, and what it stores.
  struct Dragged {
    const char* name;
    std::function<QWidget*()> show;  // the widget dragged, shown
    std::function<Text()> stored;
  };
  std::unique_ptr<QomboDialog> qombo;
  std::vector<Dragged> HandleAndBox(ToolDesignerWindow& w) {
    return {
        {"title handle",
         [&w]() -> QWidget* {
           w.pageTabs->setCurrentIndex(0);
           ClickBox(w.actualPositionCheck);
           return w.templateCaption;
         },
         [this] {
           return std::to_string(session.Project.ToolsTitleLeft) + " " +
                  std::to_string(session.Project.ToolsTitleTop);
         }},
        {"Qombo box",
         [this, &w]() -> QWidget* {
           qombo = std::make_unique<QomboDialog>(w.Designer());
           ShowActive(qombo.get());
           return qombo->dragBox;
         },
         [this] { return FromQt(qombo->leftBox->text() + " " + qombo->topBox->text()); }},
    };
  }
};

TEST_F(DesignerInput, KeysTypedWhileAToolIsAddedStartTheNextName) {
  ToolDesignerWindow& w = Open();
  Click(w.newToolName);
  Type(QStringLiteral("Ping"));
  // The machine is busy: the next name is typed while the add lets events
  // run, once the new tool stands in the list.
  QTimer typist;
  typist.setInterval(0);
  bool typed = false;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    if (typed || w.toolList->count() < 3) return;
    typed = true;
    Type(QStringLiteral("Trace"));
    Key(Qt::Key_Return);
  });
  typist.start();
  Key(Qt::Key_Return);
  typist.stop();
  ASSERT_TRUE(typed);
  EXPECT_EQ(session.Project.ToolTable[3], "Ping");
  EXPECT_EQ(session.Project.ToolTable[4], "Trace");
  EXPECT_EQ(w.toolList->count(), 4);
  EXPECT_TRUE(w.newToolName->text().isEmpty());
  EXPECT_EQ(Focused(), w.newToolName);
}

// Enter in the Qombo dialog's left box adds the group; keys typed after it,
// on a busy machine, come too late for the place.
TEST_F(DesignerInput, TheQomboPlaceIsTakenBeforeKeysTypedAfterEnter) {
  ToolDesignerWindow& w = Open();
  QomboDialog qombo(w.Designer());
  ShowActive(&qombo);
  ClickBox(qombo.typeOptions[4]);  // type 5, which adds nothing
  Click(qombo.leftBox);
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QStringLiteral("600"));
  QTimer typist;
  typist.setInterval(0);
  bool typed = false;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    if (typed || qombo.addButton->text() != QStringLiteral("Creating...")) return;
    typed = true;
    Type(QStringLiteral("0"));
  });
  typist.start();
  Key(Qt::Key_Return);
  typist.stop();
  ASSERT_TRUE(typed) << "Enter added no group";
  EXPECT_EQ(w.Designer().QomboLeft, 600);
  EXPECT_EQ(w.Designer().QomboTop, 120);
}

// A mover dragged while the selection rectangle shows: the group delete's
// question takes the release, or the release lands on another window. The
// mover then stands on its element again, and neither follows the bare
// pointer nor is dropped by the next click.
TEST_F(DesignerInput, AMoverWhoseReleaseWentElsewhereStaysOnItsElement) {
  for (bool question : {true, false}) {
    SCOPED_TRACE(question ? "a question took the release" : "the release went to another window");
    ToolDesignerWindow& w = Open(question);
    ClickBox(w.showMoversOption);
    DesignCanvasView* canvas = w.Canvas();
    DoubleClick(canvas, At(300, 500));  // the rectangle, following the mouse
    ASSERT_TRUE(canvas->RectangleWidget()->isVisible());
    QWidget* mover = canvas->MoverWidget(2);
    ASSERT_TRUE(mover && mover->isVisible());
    const QPoint start = mover->pos(), grab = mover->geometry().center();
    const Text place = Place(2);

    QTest::mousePress(canvas, Qt::LeftButton, {}, grab);
    QTest::mouseMove(canvas, grab + QPoint(60, 40));
    ASSERT_EQ(mover->pos(), start + QPoint(60, 40)) << "the mover does not follow the drag";
    if (question) {
      // Each question that comes takes the release and is answered No.
      int asked = 0;
      QTimer answer;
      answer.setInterval(0);
      QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* q = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          ++asked;
          ReleaseOnTheQuestionAndSayNo(q);
        }
      });
      answer.start();
      Key(Qt::Key_Delete);
      answer.stop();
      EXPECT_EQ(asked, 1) << "one Delete, one question";
      EXPECT_NE(canvas->ControlWidget(2), nullptr) << "No deleted the element";
      EXPECT_EQ(mover->pos(), start) << "the mover stayed where the question found it";
    } else {
      QWidget elsewhere;
      elsewhere.show();
      QTest::mouseRelease(&elsewhere, Qt::LeftButton);
    }
    for (const QPoint& p : {At(4000, 2600), At(6000, 3400), At(2400, 3000)}) {
      Hover(canvas, p);
      EXPECT_EQ(mover->pos(), start) << "the mover follows the bare pointer";
    }
    Click(canvas, At(2400, 3000));
    EXPECT_EQ(Place(2), place) << "a later click dropped the element";
    EXPECT_EQ(mover->pos(), start);
    window.reset();
  }
}

// However short the drop, the mover lands on its element's corner: let go
// inside its own grid cell, the snap gives the place the element had and
// nothing of the canvas changes; let go in the next cell, both move there.
TEST_F(DesignerInput, AMoverLandsOnItsElementWhereverItIsDropped) {
  // A label on the grid, at 40 + 120 n twips both ways.
  PutInputLabel(session.Project, 3, 1000, 1480);
  struct Drop {
    const char* what;
    QPoint by;  // pixels the pointer moves
    bool sameCell;
  } drops[] = {
      {"5 px right, 3 down: its own cell", {5, 3}, true},
      {"2 px left, 1 up: the cell before", {-2, -1}, false},
      {"12 px right, 10 down: the cells after", {12, 10}, false},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.what);
    ToolDesignerWindow& w = Open();
    ClickBox(w.showMoversOption);
    DesignCanvasView* canvas = w.Canvas();
    QWidget* mover = canvas->MoverWidget(3);
    QWidget* element = canvas->ControlWidget(3);
    ASSERT_TRUE(mover && mover->isVisible() && element);
    ASSERT_EQ(mover->pos(), element->pos());
    const QPoint start = element->pos();
    const Text place = Place(3);
    const QPoint grab = mover->geometry().center();

    Drag(canvas, grab, grab + d.by);
    EXPECT_EQ(Place(3) == place, d.sameCell) << Place(3);
    EXPECT_EQ(element->pos() == start, d.sameCell);
    EXPECT_EQ(mover->pos(), element->pos()) << "the mover stayed where it was let go";
    // Del stands above the mover, as after any drop.
    const QWidget* del = canvas->DeleteButtonWidget();
    EXPECT_TRUE(del->isVisible());
    EXPECT_EQ(del->x(), mover->x());
    EXPECT_LT(del->y(), mover->y());
    window.reset();
  }
}

// A mover pressed again while its drop is still handled (the designer lets
// events in meanwhile) is held where it was let go, off the grid, and does
// not jump to the cell the drop snapped it to; let go again it lands there.
TEST_F(DesignerInput, AMoverPressedAgainAsItLandsStaysUnderThePointer) {
  PutInputLabel(session.Project, 3, 1000, 1480);
  ToolDesignerWindow& w = Open();
  ClickBox(w.showMoversOption);
  DesignCanvasView* canvas = w.Canvas();
  QWidget* mover = canvas->MoverWidget(3);
  ASSERT_TRUE(mover && mover->isVisible());
  const QPoint start = mover->pos(), grab = mover->geometry().center(), by(26, 18);
  const Text place = Place(3);

  Hover(canvas, grab);
  QTest::mousePress(canvas, Qt::LeftButton, {}, grab);
  QTest::mouseMove(canvas, grab + by);
  ASSERT_EQ(mover->pos(), start + by) << "the mover does not follow the drag";
  bool pressedAgain = false;
  QTimer::singleShot(0, canvas, [&] {
    QTest::mousePress(canvas, Qt::LeftButton, {}, grab + by);
    pressedAgain = true;
  });
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, grab + by);
  ASSERT_TRUE(pressedAgain) << "the drop let no events in";
  const Text landed = Place(3);
  ASSERT_NE(landed, place) << "the first drop stored nothing";
  EXPECT_EQ(mover->pos(), start + by) << "the held mover jumped to its snapped cell";

  QTest::mouseRelease(canvas, Qt::LeftButton, {}, grab + by);
  EXPECT_EQ(Place(3), landed);
  EXPECT_EQ(mover->pos(), canvas->ControlWidget(3)->pos());
}

// The title handle of the tool style and the Qombo dialog's placement box go
// back when a question takes their release; what they stand for is kept.
TEST_F(DesignerInput, AHandleOrBoxWhoseReleaseAQuestionTookGoesBack) {
  ToolDesignerWindow& w = Open();
  for (const Dragged& c : HandleAndBox(w)) {
    SCOPED_TRACE(c.name);
    QWidget* dragged = c.show();
    ASSERT_TRUE(dragged->isVisible());
    const QPoint start = dragged->pos();
    const TwipRect twips = Twips(dragged);
    const Text stored = c.stored();
    QTest::mousePress(dragged, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(dragged, QPoint(3 + 40, 3 + 20));
    ASSERT_NE(dragged->pos(), start) << "it does not follow the drag";
    QuestionTakesTheRelease(dragged->window());
    EXPECT_EQ(dragged->pos(), start);
    EXPECT_EQ(Twips(dragged).Left, twips.Left);
    EXPECT_EQ(c.stored(), stored);
    // Pressed again, it is dragged from there as usual.
    Drag(dragged, QPoint(3, 3), QPoint(3 + 40, 3 + 20));
    EXPECT_NE(c.stored(), stored);
  }
}

// Another button pressed and let go while the left one drags the title
// handle or the Qombo box takes nothing: the drag follows the left button
// on and lands where it lets go.
TEST_F(DesignerInput, AHandleOrBoxFollowsOnlyTheButtonThatTookIt) {
  ToolDesignerWindow& w = Open();
  for (const Dragged& c : HandleAndBox(w)) {
    SCOPED_TRACE(c.name);
    QWidget* dragged = c.show();
    ASSERT_TRUE(dragged->isVisible());
    const QPoint start = dragged->pos(), grab(3, 3);
    const Text stored = c.stored();
    QTest::mousePress(dragged, Qt::LeftButton, {}, grab);
    QTest::mouseMove(dragged, grab + QPoint(40, 20));
    ASSERT_EQ(dragged->pos(), start + QPoint(40, 20)) << "it does not follow the drag";
    // The widget moved under the pointer, which stands at the grab again.
    QTest::mousePress(dragged, Qt::RightButton, {}, grab);
    QTest::mouseRelease(dragged, Qt::RightButton, {}, grab);
    EXPECT_EQ(c.stored(), stored) << "the other button's release dropped it";
    QTest::mouseMove(dragged, grab + QPoint(10, 10));
    EXPECT_EQ(dragged->pos(), start + QPoint(50, 30)) << "it stopped following the left button";
    QTest::mouseRelease(dragged, Qt::LeftButton, {}, grab);
    EXPECT_NE(c.stored(), stored) << "the left button's release dropped nothing";
  }
}

// The right button clicked while the left one drags a mover, the title
// handle or the Qombo box opens no popup and asks nothing: the drag follows
// the left button on and lands where it lets go (on the grid cell there,
// where the drop snaps), and what is stored puts it where it is shown.
TEST_F(DesignerInput, ARightClickMidDragTakesNothingFromTheLeftButtonsDrag) {
  PutInputLabel(session.Project, 3, 1000, 1480);
  ToolDesignerWindow& w = Open();
  // Where a place stored in twips puts a widget, in its parent's pixels.
  const auto shown = [](double left, double top) {
    return QPoint(TwipsToPixelsX(left), TwipsToPixelsY(top));
  };
  const auto number = [](const Text& cell) { return NumberAtStart(cell.substr(cell.find(':') + 1)); };
  const ElementRow& row = session.Project.ElementTable[3];
  const int cell = TwipsToPixelsX(120);  // the grid a drop snaps to
  struct Surface {
    const char* what;
    std::function<QWidget*()> show;  // the widget pressed, shown
    std::function<QWidget*()> landed;
    std::function<QPoint()> stored;
    int snap;  // pixels the drop may move it
  } surfaces[] = {
      {"mover",
       [&]() -> QWidget* {
         w.pageTabs->setCurrentIndex(1);
         ClickBox(w.showMoversOption);
         return w.Canvas()->MoverWidget(3);
       },
       [&]() -> QWidget* { return w.Canvas()->ControlWidget(3); },
       [&] { return shown(number(row[13]), number(row[14])); }, cell},
      {"title handle",
       [&]() -> QWidget* {
         w.pageTabs->setCurrentIndex(0);
         ClickBox(w.actualPositionCheck);
         return w.templateCaption;
       },
       [&]() -> QWidget* { return w.templateCaption; },
       [&] { return shown(session.Project.ToolsTitleLeft, session.Project.ToolsTitleTop); }, 0},
      {"Qombo box",
       [&]() -> QWidget* {
         qombo = std::make_unique<QomboDialog>(w.Designer());
         ShowActive(qombo.get());
         return qombo->dragBox;
       },
       [&]() -> QWidget* { return qombo->dragBox; },
       [&] {
         return shown(NumberAtStart(FromQt(qombo->leftBox->text())),
                      NumberAtStart(FromQt(qombo->topBox->text())));
       },
       cell},
  };
  for (const Surface& c : surfaces) {
    SCOPED_TRACE(c.what);
    QWidget* pressed = c.show();
    ASSERT_TRUE(pressed && pressed->isVisible());
    const QPoint start = pressed->pos(), grab = pressed->rect().center();
    const size_t asked = boxes.shown.size();
    ClickTheRightButtonMidDrag(pressed, grab, {30, 20}, {12, 10});
    EXPECT_EQ(boxes.shown.size(), asked) << "the right button asked something";
    const QPoint landed = c.landed()->pos(), dropped = start + QPoint(42, 30);
    EXPECT_LE(std::abs(landed.x() - dropped.x()), c.snap) << "landed off the left button's release";
    EXPECT_LE(std::abs(landed.y() - dropped.y()), c.snap) << "landed off the left button's release";
    EXPECT_EQ(pressed->pos(), landed);
    EXPECT_LE((c.stored() - landed).manhattanLength(), 1) << "stored elsewhere than shown";
  }
}

}  // namespace
}  // namespace zel::testing
