/*
 * Checks the grid snap and the designer's layout commands: nudges on the current element, mover
 * placement and visibility, canvas growth and dropped movers. The Layout fixture draws tool "t"
 * with one element of each kind, plus a label at row 150 whose corner is negative. Row 7 is a
 * label of "other", which is not drawn with "t". A qonsole's bounds cells are 11 to 14 and the
 * others' are 13 to 16, which is why the checks pick the column by kind.
 */
#include "tests/tooldesign/model/designer_fixture.h"

namespace zel::testing {
namespace {

// Results lie on 40 + n × 120 and move down to the nearest such point: 1119 goes to 1000 (n = 8)
// and 250 to 160. With raise off, negatives pass through, so -500 goes to -440 and 30 to -80. With
// raise on they become 0. 159.5 lands on 160 while 159 lands on 40, so the input is rounded before
// it snaps.
TEST(Grid, SnapsToFortyPlusMultiplesOf120) {
  struct Case {
    float in;
    bool raise;
    float out;
  } cases[] = {
      {1119, true, 1000}, {250, true, 160},  {30, true, 0},       {40, true, 40},      {1120, true, 1120},
      {159, true, 40},    {160, true, 160},  {-500, true, 0},     {-500, false, -440}, {30, false, -80},
      {40.5f, true, 40},  {41.5f, true, 40}, {159.5f, true, 160}, {0, true, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SnapToGrid(c.in, c.raise), c.out) << c.in << " raise " << c.raise;
}

class Layout : public DesignerTest {
 protected:
  void SetUp() override {
    PutElement(project, 1, "t", "label", 600, 600, 1125, 240);
    PutElement(project, 2, "t", "list", 600, 1200, 2535, 990);
    PutElement(project, 3, "t", "image", 0, 2400, 495, 255);
    PutElement(project, 4, "t", "qonsole", 3000, 600, 1215, 615);
    PutElement(project, 5, "t", "button", 3000, 2400, 1455, 495);
    PutElement(project, 6, "t", "text", 3000, 3600, 2055, 315);
    // Row 150's corner at -300, -60 tests how movers are placed for an element beyond the top-left
    // edge.
    PutElement(project, 150, "t", "label", -300, -60, 100, 100);
    PutElement(project, 7, "other", "label", 0, 0, 100, 100);
    designer.DrawTool("t");
  }
  float Get(int i, char what) {
    DesignControl& c = Control(i);
    return what == 'l' ? c.Left : what == 't' ? c.Top : what == 'w' ? c.Width : c.Height;
  }
};

// Position and width nudges step by 120. Height steps by 120 too, except the list's, which steps
// by 480. The image's width and height don't change, but its left does. The "stale" marker in the
// left cell, column 11 for the qonsole, proves that every nudge writes the row again.
TEST_F(Layout, NudgesChangeTheCurrentElementAndItsRow) {
  struct Case {
    int element;
    void (ToolDesigner::*nudge)();
    char what;
    float change;
  } cases[] = {
      {1, &ToolDesigner::MoreLeft, 'l', 120},   {1, &ToolDesigner::LessLeft, 'l', -120},
      {2, &ToolDesigner::MoreTop, 't', 120},    {4, &ToolDesigner::LessTop, 't', -120},
      {5, &ToolDesigner::MoreWidth, 'w', 120},  {6, &ToolDesigner::LessWidth, 'w', -120},
      {2, &ToolDesigner::MoreHeight, 'h', 480}, {2, &ToolDesigner::LessHeight, 'h', -480},
      {2, &ToolDesigner::MoreWidth, 'w', 120},  {4, &ToolDesigner::MoreHeight, 'h', 120},
      {3, &ToolDesigner::MoreWidth, 'w', 0},    {3, &ToolDesigner::LessHeight, 'h', 0},
      {3, &ToolDesigner::LessLeft, 'l', -120},
  };
  for (const Case& c : cases) {
    designer.SelectElement(c.element);
    float before = Get(c.element, c.what);
    project.ElementTable[c.element][c.element == 4 ? 11 : 13] = "stale";
    (designer.*c.nudge)();
    EXPECT_EQ(Get(c.element, c.what), before + c.change) << c.element << c.what;
    // The row is written again, an image's too.
    EXPECT_NE(Cell(c.element, c.element == 4 ? 11 : 13), "stale") << c.element;
  }
  // The image at left 0 went to -120; its mover and row follow.
  EXPECT_EQ(MoverOf(3).Left, -120);
  EXPECT_EQ(Cell(3, 13), "left:-120");
  // The qonsole's top of 600 after LessTop is 480, stored in its top cell, column 12.
  EXPECT_EQ(Cell(4, 12), "top:480");
}

// The delete button sits 255 above the selected element's top. Position nudges carry both the
// mover and a visible delete button, while size nudges move neither. Once the button is hidden,
// only the mover follows.
TEST_F(Layout, MoverAndVisibleDeleteButtonFollowPositionNudgesOnly) {
  designer.SelectElement(1);
  ASSERT_TRUE(designer.Canvas().Delete.Visible);
  EXPECT_EQ(designer.Canvas().Delete.Top, 600 - 255);
  designer.MoreLeft();
  designer.MoreTop();
  EXPECT_EQ(MoverOf(1).Left, 720);
  EXPECT_EQ(MoverOf(1).Top, 720);
  EXPECT_EQ(designer.Canvas().Delete.Left, 720);
  EXPECT_EQ(designer.Canvas().Delete.Top, 720 - 255);
  designer.MoreWidth();
  designer.MoreHeight();
  EXPECT_EQ(MoverOf(1).Left, 720);
  EXPECT_EQ(MoverOf(1).Top, 720);

  designer.Canvas().Delete.Visible = false;
  designer.LessLeft();
  EXPECT_EQ(designer.Canvas().Delete.Left, 720);
  EXPECT_EQ(MoverOf(1).Left, 600);
}

// A nudge that would take a size below 0 is skipped and leaves the row untouched: a width of 60
// minus 120 is refused, but 120 goes to 0. The list's height goes 990, 510, 30, and stays at 30
// because 30 minus 480 is below 0.
TEST_F(Layout, SizesNeverGoNegative) {
  designer.SelectElement(1);
  Control(1).Width = 60;
  designer.SaveProperties(1, "label");
  auto row = project.ElementTable[1];
  designer.LessWidth();
  EXPECT_EQ(Control(1).Width, 60);
  EXPECT_EQ(project.ElementTable[1], row);
  Control(1).Width = 120;
  designer.LessWidth();
  EXPECT_EQ(Control(1).Width, 0);
  EXPECT_EQ(Cell(1, 15), "width:0");
  designer.SelectElement(2);  // a list of height 990 goes down by 480
  designer.LessHeight();
  designer.LessHeight();
  EXPECT_EQ(Control(2).Height, 30);
  designer.LessHeight();
  EXPECT_EQ(Control(2).Height, 30);
}

// Before any element is current, nudges do nothing. After another tool is drawn, element 1 is
// still current but not on the canvas, so nudges again change no row and CurrentElement keeps its
// value.
TEST_F(Layout, NudgesWithoutACurrentElementOnTheCanvasChangeNothing) {
  auto table = project.ElementTable;
  designer.MoreLeft();  // the pointer has passed over nothing yet
  designer.MoreWidth();
  designer.SelectElement(1);
  designer.Canvas().Delete.Visible = false;
  designer.DrawTool("other");  // another tool: element 1 is not drawn
  designer.MoreLeft();
  designer.LessHeight();
  for (int i = 1; i <= 150; ++i) EXPECT_EQ(project.ElementTable[i], table[i]) << i;
  EXPECT_EQ(designer.CurrentElement, 1);  // never reset
}

// PlaceMovers(5) puts mover 5 on its element's corner and shows only that mover. Row 150's
// negative corner leaves its mover at 0, 0.
TEST_F(Layout, PlacementPassAndMoverVisibility) {
  Control(5).Left = 4000;
  Control(5).Top = 10;
  designer.PlaceMovers(5);
  EXPECT_EQ(MoverOf(5).Left, 4000);
  EXPECT_EQ(MoverOf(5).Top, 10);
  EXPECT_EQ(MoverOf(150).Left, 0);  // a negative corner leaves the mover at 0
  EXPECT_EQ(MoverOf(150).Top, 0);
  EXPECT_TRUE(MoverOf(5).Visible);
  EXPECT_FALSE(MoverOf(1).Visible);

  designer.ShowMovers();
  for (int i : {1, 2, 3, 4, 5, 6, 150}) EXPECT_TRUE(MoverOf(i).Visible) << i;
  designer.HideMovers();
  for (int i : {1, 2, 3, 4, 5, 6, 150}) EXPECT_FALSE(MoverOf(i).Visible) << i;

  // Every mover lies in front of its element after the pass.
  designer.PlaceMovers(0);
  auto order = designer.Canvas().DrawingOrder();
  // Returns the item's place in the drawing order, or 0 when the item is missing, so a missing
  // mover fails the comparison below.
  auto pos = [&](CanvasItem::Type t, int i) {
    for (size_t k = 0; k < order.size(); ++k)
      if (order[k].What == t && order[k].Index == i) return k;
    return size_t{0};
  };
  for (int i : {2, 4, 5, 150})
    EXPECT_GT(pos(CanvasItem::Type::Mover, i), pos(CanvasItem::Type::Control, i)) << i;
}

// Three grows in a row give a canvas height of 17175.
TEST_F(Layout, CanvasGrowsByCommand35) {
  for (int i = 0; i < 3; ++i) designer.GrowCanvas();
  EXPECT_EQ(designer.Canvas().Height, 17175);
}

// A drop at 1119, 250 snaps the element to 1000, 160, as the grid table shows, and keeps its size.
// The delete button follows the element and is assigned to it. A drop at -400, 30 lands at 0, 0.
// After the canvas double-click, a drop at 2000 snaps to 1960 (40 + 16 × 120) while the hidden
// delete button stays at 0.
TEST_F(Layout, DroppedMoverSnapsItsElementAndStoresTheRow) {
  designer.SelectElement(5);
  designer.MoverDropped(5, 1119, 250);
  EXPECT_EQ(MoverOf(5).Left, 1000);
  EXPECT_EQ(MoverOf(5).Top, 160);
  EXPECT_EQ(Control(5).Left, 1000);
  EXPECT_EQ(Control(5).Top, 160);
  EXPECT_EQ(Control(5).Width, 1455);
  EXPECT_EQ(Cell(5, 13), "left:1000");
  EXPECT_EQ(Cell(5, 14), "top:160");
  // The delete button moved although the element was already its own.
  EXPECT_EQ(designer.Canvas().Delete.Left, 1000);
  EXPECT_EQ(designer.Canvas().Delete.Top, 160 - 255);
  EXPECT_EQ(designer.DeleteButtonElement, 5);

  designer.MoverDropped(5, -400, 30);
  EXPECT_EQ(Control(5).Left, 0);
  EXPECT_EQ(Control(5).Top, 0);

  // While the rectangle shows the delete button stays where it was.
  designer.CanvasDoubleClick();
  designer.MoverDropped(5, 2000, 2000);
  EXPECT_EQ(Control(5).Left, 1960);
  EXPECT_EQ(designer.Canvas().Delete.Left, 0);
  EXPECT_FALSE(designer.Canvas().Delete.Visible);
}

}  // namespace
}  // namespace zel::testing
