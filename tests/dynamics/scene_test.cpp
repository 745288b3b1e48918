// The dynamics model: build pass, steps, text flows and quantum locks on a
// scene, with text measured as 100 twips per character and 200 high.
#include <gtest/gtest.h>

#include "core/quantum_locks.h"
#include "dynamics/dynamic_scene.h"

namespace zel::testing {
namespace {

// Stands in for text measurement: any string is 100 twips per character wide and 200 high, placed
// at 0,0, so text widths below are character counts times 100.
class FakeMeasure : public DynamicsMeasurer {
 public:
  DynBox TextSize(const DynamicFont&, std::string_view text) override {
    return {0, 0, 100.0 * static_cast<double>(text.size()), 200};
  }
  // Every colour lookup answers 0x102030, whatever is passed in; the boxes test with a negative
  // colour gets this value as its base.
  int32_t ResolveColor(int32_t) override { return 0x102030; }
};

// Bundles a project, the fake measurer and a scene over both; tests fill the project's tables with
// Put and Lock, then run BuildPass.
struct Screen {
  ProjectModel project;
  FakeMeasure measure;
  DynamicScene scene{project, measure, true};
  // The constructor's initializer replaces the member default, so the menu argument, not true,
  // sets the scene's mode. The origin stays 15360 by 11520 while the screen size varies, which the
  // scaling test relies on; 360 is the top that an image pushed above the screen is clamped to.
  explicit Screen(bool menu = true, double w = 15360, double h = 11520) : scene(project, measure, menu) {
    project.OriginWidth = "15360";
    project.OriginHeight = "11520";
    scene.SetScreen(w, h, 360);
  }
  // A later Put to the same slot replaces the earlier record.
  void Put(int slot, Text record) { project.DynamicTable[slot] = std::move(record); }
  void Lock(int slot, Text entry) { project.QuantumLockTable[slot] = std::move(entry); }
};

// Keeps only the low byte of each colour, the red part, as the boxes test's example shows: 270 is
// red 14, green 1.
std::vector<int32_t> Reds(const std::vector<FlowChar>& chars) {
  std::vector<int32_t> r;
  for (const FlowChar& c : chars) r.push_back(c.Color & 0xFF);
  return r;
}

// Only records whose prefix is exactly "menudynamic" are counted. Slots 2, 5 and 9 give the count
// of 3; slot 3 has another prefix and slot 4 differs only in case. Items follow slot order.
TEST(DynamicBuild, BuildNumbersCountTheScreensRecordsInSlotOrder) {
  Screen s;
  s.Put(2, "menudynamic:shape:600:600:0:0:500:3:255");
  s.Put(3, "maindynamic:shape:600:600:0:0:500:3:255");
  s.Put(4, "Menudynamic:shape:600:600:0:0:500:3:255");  // loads, never builds
  s.Put(5, "menudynamic:nonsense");
  s.Put(9, "menudynamic:boxes:3000:240:100:200:5:400:0");
  s.scene.BuildPass("menudynamic");
  ASSERT_EQ(s.scene.DynamicCounter, 3);
  EXPECT_EQ(s.scene.Items[0].Slot, 2);
  EXPECT_EQ(s.scene.Items[1].Kind, DynamicKind::None);  // an unknown type uses its number
  EXPECT_EQ(s.scene.Items[2].Slot, 9);
  EXPECT_EQ(s.scene.Items[2].Tag, "boxes:5");
}

// Fields read as width 3000, height 240, left 100, top 200, count 5, interval 400, colour 0. A
// count of 5 yields six boxes, each 3000 / 5 = 600 wide, each starting 580 after the one before,
// so neighbours overlap by 20; the last starts at 100 + 5 * 580 = 3000.
TEST(DynamicBuild, BoxesRowOverlapsAndRotatesItsColors) {
  Screen s(true, 30720, 23040);  // boxes ignore the screen's scale
  s.Put(1, "menudynamic:boxes:3000:240:100:200:5:400:0");
  s.Put(2, "menudynamic:boxes:1000:240:0:0:5:400:250");
  s.scene.BuildPass("menudynamic");
  const DynamicItem& row = s.scene.Items[0];
  ASSERT_EQ(row.Boxes.size(), 6u);
  EXPECT_DOUBLE_EQ(row.Boxes[0].Left, 100);
  EXPECT_DOUBLE_EQ(row.Boxes[0].Top, 200);
  EXPECT_DOUBLE_EQ(row.Boxes[0].Width, 600);
  EXPECT_DOUBLE_EQ(row.Boxes[1].Left, 680);
  EXPECT_DOUBLE_EQ(row.Boxes[5].Left, 100 + 5 * 580);
  // Colours start at the record's colour and rise by 20 per box.
  EXPECT_EQ(row.BoxColors, (std::vector<int32_t>{0, 20, 40, 60, 80, 100}));
  // One tick rotates the colours left by one place, so after six ticks in all the row is back
  // where it started.
  s.scene.Tick(1);
  EXPECT_EQ(row.BoxColors, (std::vector<int32_t>{20, 40, 60, 80, 100, 0}));
  for (int i = 0; i < 5; ++i) s.scene.Tick(1);
  EXPECT_EQ(row.BoxColors, (std::vector<int32_t>{0, 20, 40, 60, 80, 100}));
  // 250 + 20 = 270: red 14, green 1; the second row keeps its own boxes.
  EXPECT_EQ(s.scene.Items[1].BoxColors[1], 270);
  // Building the second row must not add to the first row's boxes.
  EXPECT_EQ(s.scene.Items[0].BoxColors.size(), 6u);
}

// Screen(false), so only "maindynamic" records build. Counts of 0 and -3 and a record with no
// fields build no boxes, yet each still takes a number, hence 4. Slot 4's negative colour goes
// through ResolveColor, so its three boxes start at 0x102030 and step by 20; its interval field of
// 0 leaves it without a timer.
TEST(DynamicBuild, BadBoxesRecordsBuildNothingButUseTheirNumber) {
  Screen s(false);
  s.Put(1, "maindynamic:boxes:3000:240:0:0:0:400:0");
  s.Put(2, "maindynamic:boxes:3000:240:0:0:-3:400:0");
  s.Put(3, "maindynamic:boxes");
  s.Put(4, "maindynamic:boxes:3000:240:0:0:2:0:-2147483633");  // system colour, no timer
  s.scene.BuildPass("maindynamic");
  ASSERT_EQ(s.scene.DynamicCounter, 4);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(s.scene.Items[static_cast<size_t>(k)].Boxes.empty()) << k;
  EXPECT_EQ(s.scene.Items[3].BoxColors, (std::vector<int32_t>{0x102030, 0x102030 + 20, 0x102030 + 40}));
  EXPECT_EQ(s.scene.Items[3].Interval, 0);
}

// Both frames are 3000 by 600 at 0,0. The moving text starts at 3360 and is centred in height:
// (600 - 200) / 2 = 200.
TEST(DynamicBuild, TextScrollsThroughItsFrameAndWraps) {
  Screen s;
  // Ten characters: 1000 twips wide in a 3000-twip frame.
  s.Put(1, "menudynamic:text:3000:600:0:0:0123456789:True:255:0:Arial:10:False:False:False");
  s.Put(2, "menudynamic:text:3000:600:0:0:still:False:255:0:Arial:x:maybe:False:False");
  s.scene.BuildPass("menudynamic");
  DynamicItem& moving = s.scene.Items[0];
  EXPECT_DOUBLE_EQ(moving.TextLeft, 3360);
  EXPECT_DOUBLE_EQ(moving.TextTop, 200);
  std::vector<double> lefts;
  // Each tick moves the text 240 left: 3360 - 240 = 3120 after the first, 3360 - 18 * 240 = -960
  // after the eighteenth. The nineteenth would reach -1200, with the 1000-wide text wholly left of
  // the frame, and it restarts at 3360.
  for (int i = 0; i < 19; ++i) {
    s.scene.Tick(1);
    lefts.push_back(moving.TextLeft);
  }
  EXPECT_DOUBLE_EQ(lefts[0], 3120);
  EXPECT_DOUBLE_EQ(lefts[17], -960);
  EXPECT_DOUBLE_EQ(lefts[18], 3360);
  // With scrolling "False" the item gets no timer and sits at the frame's left. A size of "x"
  // falls back to 8, and the flag "maybe" leaves Bold false.
  const DynamicItem& still = s.scene.Items[1];
  EXPECT_EQ(still.Interval, 0);
  EXPECT_DOUBLE_EQ(still.TextLeft, 0);
  EXPECT_DOUBLE_EQ(still.Font.Size, 8);
  EXPECT_FALSE(still.Font.Bold);
}

// The shape's 500 becomes its interval; each tick toggles Visible.
TEST(DynamicBuild, ShapeFlashesAndImagesStayOnScreen) {
  Screen s(false);
  s.Put(1, "maindynamic:shape:600:600:7680:5760:500:3:255");
  s.Put(2, "maindynamic:image:2000:1000:15000:11000:pic.bmp");
  s.Put(3, "maindynamic:image:2000:1000:-500:-500:pic.bmp");
  s.scene.BuildPass("maindynamic");
  DynamicItem& shape = s.scene.Items[0];
  EXPECT_EQ(shape.Interval, 500);
  EXPECT_TRUE(shape.Visible);
  s.scene.Tick(1);
  EXPECT_FALSE(shape.Visible);
  s.scene.Tick(1);
  EXPECT_TRUE(shape.Visible);
  // An image at 15000,11000 would overrun the screen, so it is pulled back to 15360 - 2000 = 13360
  // and 11520 - 1000 = 10520.
  EXPECT_DOUBLE_EQ(s.scene.Items[1].Box.Left, 13360);
  EXPECT_DOUBLE_EQ(s.scene.Items[1].Box.Top, 10520);
  // Above the play screen: under the top menu bar.
  EXPECT_DOUBLE_EQ(s.scene.Items[2].Box.Left, 0);
  EXPECT_DOUBLE_EQ(s.scene.Items[2].Box.Top, 360);
}

// Left positions scale by screen width over origin width: 7000 * 30720 / 15360 = 14000, and 7000 *
// 76800 / 15360 = 35000 for a width past 65535. An origin that is empty or 0 leaves positions
// unscaled.
TEST(DynamicBuild, PositionsScaleToTheScreenBeyondSixteenBits) {
  struct Case {
    double width;
    Text origin;
    double left;
  } cases[] = {{15360, "15360", 7000},
               {30720, "15360", 14000},
               {76800, "15360", 35000},
               {30720, "", 7000},
               {30720, "0", 7000}};
  // Each case builds its own Screen; OriginWidth is overwritten after construction but before
  // BuildPass reads it.
  for (const Case& c : cases) {
    Screen s(true, c.width, 11520);
    s.project.OriginWidth = c.origin;
    s.Put(1, "menudynamic:shape:600:600:7000:0:500:0:255");
    s.scene.BuildPass("menudynamic");
    EXPECT_DOUBLE_EQ(s.scene.Items[0].Box.Left, c.left) << c.width << " " << c.origin;
  }
}

// The first shifters record yields six cells of 120 by 90, so the box is 3 * 120 = 360 wide and 2
// * 90 = 180 high. The second finds the grid taken: it gets Kind None yet still counts, so the
// shape after it is the third item.
TEST(DynamicBuild, ShiftersPickAtRandomAndASecondGridIsPassedOver) {
  Screen s;
  s.Put(1, "menudynamic:shifters:1:1:0:0:100:255:65280:3:2:120:90:0:0");
  s.Put(2, "menudynamic:shifters:1:1:0:0:100:255:65280:3:3:120:90:2:0");
  s.Put(3, "menudynamic:shape:600:600:0:0:500:0:255");
  s.scene.BuildPass("menudynamic");
  const ShifterGrid& g = s.scene.Shifter;
  ASSERT_EQ(g.Cells.size(), 6u);
  // All cells start grey before the first shift.
  EXPECT_EQ(g.Cells, std::vector<int32_t>(6, kShifterCellGrey));
  EXPECT_DOUBLE_EQ(g.Box.Width, 360);
  EXPECT_DOUBLE_EQ(g.Box.Height, 180);
  EXPECT_EQ(s.scene.Items[1].Kind, DynamicKind::None);
  EXPECT_EQ(s.scene.DynamicCounter, 3);
  // Cells run down each column.
  EXPECT_DOUBLE_EQ(g.Cell(3).Left, 120);
  EXPECT_DOUBLE_EQ(g.Cell(3).Top, 0);
  // With degree 0 a shift paints every cell 65280, the record's second colour.
  s.scene.ShiftCells();
  EXPECT_EQ(g.Cells, std::vector<int32_t>(6, 65280));  // degree 0
  // For degrees 1, 4 and 50, every one of twenty shifts lights at least one and at most
  // min(degree, 6) cells with 255, so degree 50 is held by the six cells.
  for (int32_t degree : {1, 4, 50}) {
    s.scene.Shifter.Degree = degree;
    for (int round = 0; round < 20; ++round) {
      s.scene.ShiftCells();
      long lit = std::count(g.Cells.begin(), g.Cells.end(), 255);
      EXPECT_GE(lit, 1);
      EXPECT_LE(lit, std::min<long>(degree, 6));
    }
  }
}

// Records with missing, negative, huge, NaN and overflowing fields must still build; all six take
// a number, even the bare prefix in slot 1.
TEST(DynamicBuild, HostileRecordsGiveSafeDefaults) {
  Screen s;
  const Text huge(10000, '7');
  s.Put(1, "menudynamic");
  s.Put(2, "menudynamic:text:-5:-5:x:y:" + huge + ":True:x:y");
  s.Put(3, "menudynamic:shifters:1:1:0:0:-1:1:2:99999999:99999999:1e300:1e300:2147483647:0");
  s.Put(4, "menudynamic:boxes:" + huge + ":1:1:1:2147483647:1:1");
  s.Put(5, "menudynamic:textflow:0:0:0:0:0:0:" + huge + ":Arial:-4:x:y:z:maybe:-100:q");
  s.Put(6, "menudynamic:shape:1e999:-1:1e999:nan:-100:77:0");
  s.scene.BuildPass("menudynamic");
  EXPECT_EQ(s.scene.DynamicCounter, 6);
  // The huge shifter counts are held to at most 99 by 99 cells.
  EXPECT_LE(s.scene.Shifter.Cells.size(), 99u * 99u);
  // Items[5] is slot 6's shape, whose -100 interval ends as 0; the slot-5 flow likewise ends with
  // interval 0.
  EXPECT_EQ(s.scene.Items[5].Interval, 0);
  EXPECT_EQ(s.scene.Flows[5].Interval, 0);
  // Ticking every item, shifting and stepping the flow afterwards must all run through on these
  // items.
  for (int k = 1; k <= 6; ++k) s.scene.Tick(k);
  s.scene.ShiftCells();
  s.scene.FlowStep(5, false);
}

// ---- Text flows ----

TEST(TextFlow, GradientStepsTowardsTheFadeColor) {
  struct Case {
    int fade;
    Text text;
    std::vector<int32_t> reds;
  } cases[] = {{100, "abc", {33, 66, 99}},
               {100, "ab", {50, 100}},
               {10, Text(20, 'x'), std::vector<int32_t>(20, 0)},
               {11, "abcd", {3, 6, 9, 12}},
               {0, "ab", {0, 0}}};
  for (const Case& c : cases) {
    Screen s;
    // The sixth numeric field is the fade and the seventh field the text.
    s.Put(7, "menudynamic:textflow:0:0:0:0:0:" + NumberText(c.fade) + ":" + c.text +
                 ":Arial:10:False:False:False:False:100:60");
    s.scene.BuildPass("menudynamic");
    EXPECT_EQ(Reds(s.scene.Flows[7].Chars), c.reds) << c.fade << " " << c.text;
    EXPECT_EQ(s.project.FlowTable[7].EndColor, c.reds.back());
  }
}

// At left 300, top 600 the three characters sit 100 apart and are labelled 301 to 303, slot times
// 100 plus their position; slot 4 has no flow, so its lookup answers 0.
TEST(TextFlow, StepRotatesColorsAndRaisesTheEndColor) {
  Screen s;
  s.Put(3, "menudynamic:textflow:0:0:300:600:0:100:abc:Arial:10:False:False:False:False:100:60");
  s.scene.BuildPass("menudynamic");
  const auto& chars = s.scene.Flows[3].Chars;
  EXPECT_DOUBLE_EQ(chars[0].Box.Left, 300);
  EXPECT_DOUBLE_EQ(chars[1].Box.Left, 400);
  EXPECT_DOUBLE_EQ(chars[2].Box.Left, 500);
  EXPECT_EQ(s.scene.LastFlowLabel(301), 303);
  EXPECT_EQ(s.scene.LastFlowLabel(401), 0);
  // Each step rotates colours one place left. A character carrying the end colour, 99, moves by
  // the record's last field, 600 + 60 = 660, while the others stay at 600.
  s.scene.FlowStep(3, false);
  EXPECT_EQ(Reds(chars), (std::vector<int32_t>{66, 99, 33}));
  s.scene.FlowStep(3, false);
  EXPECT_EQ(Reds(chars), (std::vector<int32_t>{99, 33, 66}));
  EXPECT_DOUBLE_EQ(chars[0].Box.Top, 660);  // carries the end colour
  EXPECT_DOUBLE_EQ(chars[1].Box.Top, 600);
  // The last label never moves, whatever its colour.
  s.scene.FlowStep(3, false);
  EXPECT_EQ(Reds(chars), (std::vector<int32_t>{33, 66, 99}));
  EXPECT_DOUBLE_EQ(chars[2].Box.Top, 600);
  // Closing menu: the flow stops before touching a colour.
  s.scene.FlowStep(3, true);
  EXPECT_EQ(Reds(chars), (std::vector<int32_t>{33, 66, 99}));
  EXPECT_FALSE(s.scene.Flows[3].Running);
}

// The True flag before the last two fields makes the flow run downward: twelve characters stack
// 200 apart from top 0, labelled 501 to 512.
TEST(TextFlow, DownwardFlowsStackAndRelayout) {
  Screen s;
  s.Put(5,
        "menudynamic:textflow:0:0:1000:0:0:0:" + Text(12, 'v') + ":Arial:10:False:False:False:True:100:60");
  s.scene.BuildPass("menudynamic");
  auto& chars = s.scene.Flows[5].Chars;
  EXPECT_DOUBLE_EQ(chars[11].Box.Top, 11 * 200);
  EXPECT_EQ(s.scene.LastFlowLabel(501), 512);
  // Moving the first character and calling ResetOtherBits lays the rest out again under it, 200
  // apart in the same column.
  chars[0].Box = {4000, 3000, 100, 200};
  s.scene.ResetOtherBits(501, 512);
  for (size_t k = 1; k < 12; ++k) {
    EXPECT_DOUBLE_EQ(chars[k].Box.Left, 4000);
    EXPECT_DOUBLE_EQ(chars[k].Box.Top, 3000 + 200.0 * static_cast<double>(k));
  }
  // Base colour equal to fade: all but the last stand out on a tick.
  s.scene.FlowStep(5, false);
  // Here the end colour moves a character sideways, from the record's left rather than its moved
  // place: 1000 + 60 = 1060. The last character stays where it was laid out.
  EXPECT_DOUBLE_EQ(chars[0].Box.Left, 1060);
  EXPECT_DOUBLE_EQ(chars[11].Box.Left, 4000);
}

// A 120-character flow keeps all its characters, labelled 101 to 100 + 120 = 220, beside a
// two-character flow in slot 2.
TEST(TextFlow, LongFlowsKeepTheirOwnCharacters) {
  Screen s;
  s.Put(1, "menudynamic:textflow:0:0:0:0:0:0:" + Text(120, 'a') + ":Arial:10:::::100:0");
  s.Put(2, "menudynamic:textflow:0:0:0:0:0:0:bb:Arial:10:::::100:0");
  s.scene.BuildPass("menudynamic");
  EXPECT_EQ(s.scene.Flows[1].Chars.size(), 120u);
  EXPECT_EQ(s.scene.Flows[2].Chars.size(), 2u);
  EXPECT_EQ(s.scene.LastFlowLabel(101), 220);
  // Clearing empties the project's flow text and the scene's characters, after which the label
  // lookup answers 0.
  s.scene.ClearTextFlows();
  EXPECT_TRUE(s.project.FlowTable[1].Text_.empty());
  EXPECT_TRUE(s.scene.Flows[1].Chars.empty());
  EXPECT_EQ(s.scene.LastFlowLabel(101), 0);
}

// ---- Quantum locks ----

TEST(QuantumLock, PositionTextsPlaceAnImage) {
  struct Case {
    Text spec;
    double left, top;
  } cases[] = {
      {"Center, 600 and +0, +0", 6930, 600},
      {"CENTER, Center AND +0, +0", 6930, 5260},
      {"-480, -480 and +0, +0", 13380, 10040},
      {"480, Center and +120, -60", 600, 5200},
      {"480, 480 and 100, +100", 480, 580},
      {"480, 480 and -100, +-100", 380, 480},
      {"480, 480 and --100, -+100", 380, 480},
      {"480, 480", 480, 480},
      {"480", 480, 0},
      {"", 0, 0},
      {"left, top and +0, +0", 0, 0},
      {"12-3, 0 and +0, +0", 13737, 0},
  };
  for (const Case& c : cases) {
    Screen s;
    s.Put(1, "menudynamic:image:1500:1000:0:0:pic.bmp");
    s.scene.BuildPass("menudynamic");
    s.scene.LockPosition(c.spec, 1, "Image");
    EXPECT_DOUBLE_EQ(s.scene.Items[0].Box.Left, c.left) << c.spec;
    EXPECT_DOUBLE_EQ(s.scene.Items[0].Box.Top, c.top) << c.spec;
  }
}

// A lock's spec follows the separator "/.\\./.\\". Slot 2's boxes keep their left of 100 despite a
// centring lock; the short image record matches lock 1; lock 3, lacking the separator, gives no
// spec. Slot 9 matches locks 4 and 6 though lock 6 has 9:9 where the record has 0:0, and the later
// one places it: 15360 - 480 - 600 = 14280.
TEST(QuantumLock, EntriesMatchByKeyTheLastOneWinsAndBoxesNeverMove) {
  Screen s;
  s.Put(2, "menudynamic:boxes:3000:240:100:200:5:400:0");
  s.Put(5, "menudynamic:image:1500:1000:0:0:pic.bmp");             // short, as the dialog writes it
  s.Put(9, "menudynamic:shape:600:600:0:0:500:3:255:::::::::::");  // dragged: 20 fields
  s.Lock(1, "menudynamic:image:1500:1000:0:0:pic.bmp/.\\./.\\Center, 600 and +0, +0");
  s.Lock(2, "menudynamic:boxes:3000:240:100:200:5:400:0/.\\./.\\Center, Center and +0, +0");
  s.Lock(3, "menudynamic:shape:600:600:0:0:500:3:255::::::::::: no separator Center, Center");
  s.Lock(4, "menudynamic:shape:600:600:0:0:500:3:255:::::::::::/.\\./.\\480, 480 and +0, +0");
  s.Lock(6, "menudynamic:shape:600:600:9:9:500:3:255:::::::::::/.\\./.\\-480, 480 and +0, +0");
  s.scene.BuildPass("menudynamic");
  EXPECT_DOUBLE_EQ(s.scene.Items[0].Boxes[0].Left, 100);
  EXPECT_DOUBLE_EQ(s.scene.Items[1].Box.Left, 6930);
  EXPECT_DOUBLE_EQ(s.scene.Items[1].Box.Top, 600);
  EXPECT_DOUBLE_EQ(s.scene.Items[2].Box.Left, 15360 - 480 - 600);  // slot 6 decides
  EXPECT_EQ(QuantumLockSpecs(s.project.QuantumLockTable, s.project.DynamicTable[9]),
            (std::vector<Text>{"480, 480 and +0, +0", "-480, 480 and +0, +0"}));
}

// The lock spells font and flags in lower case and still matches. Five characters measure 500, so
// centring puts the first at 7680 - 250 = 7430 and the top at 5760 - 220 = 5540; the project's
// flow origin takes these values, and after a step the second character stays at 5540.
TEST(QuantumLock, LockedFlowIsMeasuredMovedAndKeepsItsPlace) {
  Screen s;
  s.Put(4, "menudynamic:textflow:0:0:0:0:0:100:abcde:Arial:10:False:False:False:False:100:60");
  s.Lock(1,
         "menudynamic:textflow:0:0:0:0:0:100:abcde:arial:10:false:false:false:false:100:60"
         "/.\\./.\\Center, Center and +0, +0");
  s.scene.BuildPass("menudynamic");
  const auto& chars = s.scene.Flows[4].Chars;
  EXPECT_DOUBLE_EQ(chars[0].Box.Left, 7680 - 250);
  EXPECT_DOUBLE_EQ(chars[0].Box.Top, 5760 - 220);
  EXPECT_DOUBLE_EQ(chars[4].Box.Left, 7680 - 250 + 400);
  EXPECT_EQ(s.project.FlowTable[4].OriginLeft, 7430);
  EXPECT_EQ(s.project.FlowTable[4].OriginTop, 5540);
  s.scene.FlowStep(4, false);
  EXPECT_DOUBLE_EQ(chars[1].Box.Top, 5540);
}

}  // namespace
}  // namespace zel::testing
