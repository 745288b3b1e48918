/*
 * Tests the designer's selection rectangle and the group operations that act on it. A mouse press
 * sets the anchor, a double-click shows the rectangle, mouse moves size it, and a later click
 * locks it with Tag "lock". Once locked, it marks the drawn controls lying strictly inside it,
 * which arrow keys on the tool-creator tab then move and Delete removes after a question. The
 * tests also cover selecting one element, what keys do while the rectangle is hidden, and the
 * delete button placed by the current element.
 */
#include "tests/tooldesign/model/designer_fixture.h"

namespace zel::testing {
namespace {

TEST(Rectangle, FollowsTheMouseThenLocksThenHides) {
  ProjectModel p;
  FakeHost host;
  ToolDesigner d(p, host);
  // Held by reference, so each check sees the designer's latest state.
  const SelectionRectangle& r = d.Canvas().Selection;
  d.CanvasMouseDown(2000, 3000);  // the first press of the double-click anchors it
  EXPECT_FALSE(r.Visible);
  d.CanvasDoubleClick();
  ASSERT_TRUE(r.Visible);
  // From the anchor (2000, 3000) to (5000, 4500) the size is 3000 x 1500.
  d.CanvasMouseMove(5000, 4500);
  EXPECT_EQ(r.Left, 2000);
  EXPECT_EQ(r.Top, 3000);
  EXPECT_EQ(r.Width, 3000);
  EXPECT_EQ(r.Height, 1500);
  // A move left of the anchor leaves the width at 3000 while the height follows to 4000 - 3000 =
  // 1000.
  d.CanvasMouseMove(1000, 4000);
  EXPECT_EQ(r.Width, 3000);
  EXPECT_EQ(r.Height, 1000);

  // The click does not move the rectangle; it only locks it.
  d.CanvasMouseDown(0, 0);  // a click fixes it
  EXPECT_EQ(r.Tag, "lock");
  // Once locked, mouse moves no longer resize it.
  d.CanvasMouseMove(7000, 6000);
  EXPECT_EQ(r.Width, 3000);
  // Double-click on a fixed rectangle: the press hides it, the double-click
  // shows it again where it was, following the mouse.
  d.CanvasMouseDown(0, 0);
  EXPECT_FALSE(r.Visible);
  d.CanvasDoubleClick();
  EXPECT_TRUE(r.Visible);
  EXPECT_EQ(r.Tag, "");
  EXPECT_EQ(r.Left, 2000);
  // Width 2500 - 2000 = 500, so the anchor kept from the first press is still used.
  d.CanvasMouseMove(2500, 3500);
  EXPECT_EQ(r.Width, 500);
  // A double-click while the rectangle shows hides it.
  d.CanvasDoubleClick();
  EXPECT_FALSE(r.Visible);
}

class Selection : public DesignerTest {
 protected:
  // A fixed rectangle at (1000, 1000), 4000 x 3000.
  void Rectangle(float left = 1000, float top = 1000, float width = 4000, float height = 3000) {
    designer.CanvasMouseDown(left, top);
    designer.CanvasDoubleClick();
    designer.CanvasMouseMove(left + width, top + height);
    designer.CanvasMouseDown(0, 0);
  }
};

TEST_F(Selection, OnlyElementsStrictlyInsideAreTaken) {
  struct Case {
    float left, top, width, height;
    bool inside;
  } cases[] = {
      {1001, 1001, 3998, 2998, true}, {1000, 1500, 100, 100, false}, {1500, 1000, 100, 100, false},
      {4900, 1500, 100, 100, false},  {1500, 3900, 100, 100, false}, {4899, 3899, 100, 100, true},
      {500, 1500, 1000, 100, false},  {2000, 2000, 0, 0, true},
  };
  int row = 1;
  for (const Case& c : cases) PutElement(project, row++, "t", "text", c.left, c.top, c.width, c.height);
  // This row belongs to another tool, which is not drawn, so it is never selected though it lies
  // inside.
  PutElement(project, 20, "other", "label", 2000, 2000, 100, 100);  // not drawn
  designer.DrawTool("t");
  Rectangle();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    EXPECT_EQ(designer.Selected(i + 1), cases[i].inside) << i;
  EXPECT_FALSE(designer.Selected(20));
}

TEST_F(Selection, SumsAreComparedInSinglePrecision) {
  // 3 + 16777216 is 16777220 in single precision: on the right edge, not
  // inside, though the exact sum would be.
  PutElement(project, 1, "t", "label", 3, 20, 16777216, 10);
  designer.DrawTool("t");
  Rectangle(0, 0, 16777220, 100);
  EXPECT_FALSE(designer.Selected(1));
  // 3 + 16777212 = 16777215 is exact in single precision and below 16777220, so the control is
  // inside.
  Control(1).Width = 16777212;
  EXPECT_TRUE(designer.Selected(1));
}

TEST_F(Selection, GroupMovesStopAtTheEdgeAndWriteRows) {
  PutElement(project, 1, "t", "label", 50, 100, 100, 100);
  PutElement(project, 2, "t", "button", 2000, 100, 100, 100);
  PutElement(project, 3, "t", "image", 3000, 100, 100, 100);
  designer.DrawTool("t");
  Rectangle(10, 10, 3400, 500);
  // Each arrow press moves by 120: the label goes from 50 to -70, with nothing stopping it at the
  // edge.
  designer.ToolCreatorKeyDown(qkey::kLeft, 0, kToolCreatorTab);
  EXPECT_EQ(Control(1).Left, -70);  // no clamping
  EXPECT_EQ(MoverOf(1).Left, -70);
  EXPECT_EQ(Cell(1, 13), "left:-70");
  // An element moves only while its left edge is greater than the rectangle's left of 10, so -70
  // stays and the button goes on to 2000 - 240 = 1760.
  designer.ToolCreatorKeyDown(qkey::kLeft, 0, kToolCreatorTab);
  EXPECT_EQ(Control(1).Left, -70);  // -70 is not greater than 10
  EXPECT_EQ(Control(2).Left, 1760);

  // Right: the fifth press carries the image's right edge past the
  // rectangle's (3410) and still moves it; the sixth leaves it, while the
  // button further inside keeps going.
  for (int i = 0; i < 6; ++i) designer.ToolCreatorKeyDown(qkey::kRight, qkey::kShift, kToolCreatorTab);
  // The image also went left twice, to 2760; five presses bring it to 3360, and the fifth starts
  // from right edge 3340 < 3410, while the sixth starts from 3460 and leaves it.
  EXPECT_EQ(Control(3).Left, 3360);
  EXPECT_EQ(Control(2).Left, 2480);
  EXPECT_EQ(Cell(3, 13), "left:3360");
  EXPECT_EQ(Control(2).Top, 100);
  // Ctrl moves too, 100 + 120 = 220, and the mover follows.
  designer.ToolCreatorKeyDown(qkey::kDown, qkey::kCtrl, kToolCreatorTab);
  EXPECT_EQ(Control(2).Top, 220);
  EXPECT_EQ(MoverOf(2).Top, 220);
  designer.ToolCreatorKeyDown(qkey::kUp, 0, kToolCreatorTab);
  EXPECT_EQ(Control(2).Top, 100);
  // The rectangle itself never moves.
  EXPECT_EQ(designer.Canvas().Selection.Left, 10);
  EXPECT_EQ(designer.Canvas().Selection.Width, 3400);
  // The adjusting state is cleared once the move finishes.
  EXPECT_FALSE(designer.AdjustingVisible);
}

TEST_F(Selection, KeyModes) {
  PutElement(project, 1, "t", "text", 2000, 2000, 1000, 300);
  designer.DrawTool("t");
  // Selecting a single element keeps the rectangle hidden, which switches the arrow keys to
  // resizing.
  designer.SelectElement(1);
  // Another tab: nothing.
  for (int key : {qkey::kLeft, qkey::kRight, qkey::kUp, qkey::kDown, qkey::kDelete})
    designer.ToolCreatorKeyDown(key, 0, 0);
  EXPECT_EQ(Control(1).Left, 2000);
  EXPECT_EQ(Control(1).Width, 1000);
  EXPECT_TRUE(host.questions.empty());

  // Rectangle hidden: plain arrows resize, any modifier moves, Delete nothing.
  designer.ToolCreatorKeyDown(qkey::kRight, 0, kToolCreatorTab);
  EXPECT_EQ(Control(1).Width, 1120);
  designer.ToolCreatorKeyDown(qkey::kDown, 0, kToolCreatorTab);
  EXPECT_EQ(Control(1).Height, 420);
  designer.ToolCreatorKeyDown(qkey::kRight, qkey::kShift, kToolCreatorTab);
  designer.ToolCreatorKeyDown(qkey::kDown, qkey::kAlt, kToolCreatorTab);
  // Shift and Alt move by 120 instead of resizing.
  EXPECT_EQ(Control(1).Left, 2120);
  EXPECT_EQ(Control(1).Top, 2120);
  designer.ToolCreatorKeyDown(qkey::kDelete, 0, kToolCreatorTab);
  EXPECT_TRUE(host.questions.empty());
  EXPECT_NE(designer.Canvas().Control(1), nullptr);
  int yields = host.yields;
  designer.ToolCreatorKeyDown('A', 0, kToolCreatorTab);  // every key yields in this mode
  EXPECT_EQ(host.yields, yields + 1);
}

TEST_F(Selection, AGroupMoveIgnoresKeysPressedWhileItRuns) {
  PutElement(project, 1, "t", "label", 2000, 2000, 100, 100);
  designer.DrawTool("t");
  Rectangle();
  // onYield runs while the move is in progress, so keys sent from it arrive in the middle of the
  // move.
  host.answer = false;
  host.onYield = [&] {
    EXPECT_TRUE(designer.AdjustingVisible);
    designer.ToolCreatorKeyDown(qkey::kRight, 0, kToolCreatorTab);   // ignored
    designer.ToolCreatorKeyDown(qkey::kDelete, 0, kToolCreatorTab);  // still asked
  };
  designer.ToolCreatorKeyDown(qkey::kLeft, 0, kToolCreatorTab);
  // Only the outer press took effect: 2000 - 120 = 1880.
  EXPECT_EQ(Control(1).Left, 1880);
  // Delete still asks even during the move, and the false answer leaves the control in place.
  EXPECT_EQ(host.questions.size(), 1u);
  EXPECT_FALSE(designer.AdjustingVisible);
}

TEST_F(Selection, MultiDeleteAsksThenRemovesWhatIsInside) {
  PutElement(project, 1, "t", "label", 2000, 2000, 100, 100);
  PutElement(project, 2, "t", "qonsole", 2000, 2500, 100, 100);
  PutElement(project, 3, "t", "button", 200, 200, 100, 100);  // outside
  PutElement(project, 4, "other", "label", 2000, 2000, 100, 100);
  project.ElementTable[1][21] = "spare:1";
  designer.DrawTool("t");
  designer.CanvasMouseDown(6000, 6000);
  // A rectangle shown by a double-click without a move holds nothing, yet Delete still asks.
  designer.CanvasDoubleClick();  // a 1 x 1 rectangle: nothing inside
  designer.ToolCreatorKeyDown(qkey::kDelete, 0, kToolCreatorTab);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0], "Delete|Are you sure you want to delete all of the selected items?|critical");
  EXPECT_EQ(designer.Canvas().ControlCount(), 3);

  // Hides the small rectangle first, so Rectangle starts a fresh one.
  designer.CanvasDoubleClick();
  Rectangle();
  host.answer = false;
  // With Shift held Delete still asks, and the false answer removes nothing.
  designer.ToolCreatorKeyDown(qkey::kDelete, qkey::kShift, kToolCreatorTab);
  EXPECT_EQ(designer.Canvas().ControlCount(), 3);
  host.answer = true;
  designer.ToolCreatorKeyDown(qkey::kDelete, 0, kToolCreatorTab);
  EXPECT_EQ(designer.Canvas().ControlCount(), 1);
  EXPECT_EQ(designer.Canvas().MoverAt(1), nullptr);
  EXPECT_EQ(designer.Canvas().MoverAt(2), nullptr);
  // Deletion empties columns 0 to 20 of the row and leaves column 21.
  for (int col = 0; col <= 20; ++col) EXPECT_EQ(Cell(1, col), "") << col;
  EXPECT_EQ(Cell(1, 21), "spare:1");
  EXPECT_EQ(Cell(2, 0), "");
  // The other tool's row at the same place keeps its name cell.
  EXPECT_EQ(Cell(4, 0), "labele4");
  EXPECT_TRUE(designer.Canvas().Selection.Visible);  // left as it was
}

TEST_F(Selection, CurrentElementNameActionsAndDeleteButton) {
  PutElement(project, 1, "t", "button", 1000, 1000, 100, 100);
  PutElement(project, 2, "t", "image", 3000, 3000, 100, 100);
  PutElement(project, 3, "t", "label", 5000, 5000, 100, 100);
  project.ElementTable[1][kElementScriptColumn] = "action:PRINT [a]`PRINT [b]`";
  project.ElementTable[2][kElementScriptColumn] = "action:PRINT [a]`:start`GOTO [start]`";
  project.ElementTable[3][kElementScriptColumn] = "action:PRINT [c]`";
  designer.DrawTool("t");

  designer.SelectElement(1);
  EXPECT_EQ(designer.CurrentElement, 1);
  EXPECT_EQ(designer.ElementName, "buttone1");
  EXPECT_EQ(designer.ElementActions, "PRINT [a]\r\nPRINT [b]\r\n");
  const DeleteButton& dele = designer.Canvas().Delete;
  EXPECT_TRUE(dele.Visible);
  EXPECT_EQ(dele.Left, 1000);
  // The delete button sits at the element's left and 255 above its top of 1000.
  EXPECT_EQ(dele.Top, 745);
  designer.SelectElement(2);
  // Backticks become CRLF, and the leading colon of ":start" is dropped.
  EXPECT_EQ(designer.ElementActions, "PRINT [a]\r\nstart\r\nGOTO [start]\r\n");
  EXPECT_EQ(dele.Left, 3000);
  designer.SelectElement(3);
  // The label's row holds a script, but the actions text is empty for it.
  EXPECT_EQ(designer.ElementActions, "");

  // While the rectangle shows, the button stays; the labels still follow.
  designer.CanvasDoubleClick();
  designer.SelectElement(1);
  EXPECT_EQ(designer.ElementName, "buttone1");
  EXPECT_FALSE(dele.Visible);
  // While the rectangle shows, the button stays hidden where element 3 left it, at 5000.
  EXPECT_EQ(dele.Left, 5000);
  designer.CanvasDoubleClick();

  // The delete button asks, deletes the current element and hides.
  designer.SelectElement(2);
  host.answer = false;
  designer.AskDeleteCurrentElement();
  EXPECT_NE(designer.Canvas().Control(2), nullptr);
  EXPECT_TRUE(dele.Visible);
  host.answer = true;
  designer.AskDeleteCurrentElement();
  EXPECT_EQ(host.questions.back(), "Delete|Would you like to delete this element?|info");
  EXPECT_EQ(designer.Canvas().Control(2), nullptr);
  EXPECT_EQ(Cell(2, 20), "");
  EXPECT_FALSE(dele.Visible);
  // The current element index still holds 2 after its control is removed.
  EXPECT_EQ(designer.CurrentElement, 2);
}

}  // namespace
}  // namespace zel::testing
