// The dynamics dialog's state: the records its tabs compose, the guards of
// its step buttons and its previews' steps, with text measured as 100 twips
// per character and 200 high.
#include <gtest/gtest.h>

#include "dynamics/dialog_model.h"

namespace zel::testing {
namespace {

// Every string measures 100 twips per character by 200 high, so "Example Text" in the flow preview
// comes out 1200 wide, one character 100 apart from the next.
class FixedWidthMeasure : public DynamicsMeasurer {
 public:
  DynBox TextSize(const DynamicFont&, std::string_view text) override {
    return {0, 0, 100.0 * static_cast<double>(text.size()), 200};
  }
  // Every colour code resolves to the same value, so the records below keep their codes as
  // composed instead of resolved colours.
  int32_t ResolveColor(int32_t) override { return 0x102030; }
};

// The measurer is declared before the model, and members are built in declaration order, so
// `measure` exists when `m` takes it. The constructor calls Open, so every test starts from the
// dialog's opening state.
struct Dialog {
  FixedWidthMeasure measure;
  DynamicsDialogModel m{measure};
  Dialog() { m.Open(); }
};

TEST(DynamicsDialogCompose, UnchangedTabsGiveTheirOpeningRecords) {
  Dialog d;
  struct Case {
    DynamicsTab tab;
    const char* record;
  } cases[] = {
      {DynamicsTab::Boxes, "dynamic:boxes:3675:255:0:0:5:500:-2147483633"},
      {DynamicsTab::Image, "dynamic:image:375:495:0:0:"},
      {DynamicsTab::Text,
       "dynamic:text:7095:975:0:0:enter text:False:-2147483640:-2147483643:Verdana:9.75:False:False:False"},
      {DynamicsTab::Flashing, "dynamic:shape:135:135:0:0:500:3:14990991"},
      {DynamicsTab::Shifters, "dynamic:shifters:1500:1500:0:0:100:16777215:12648384:4:4:375:375:8:0"},
  };
  // Each tab untouched since Open must give back exactly its opening record, field for field.
  for (const Case& c : cases) EXPECT_EQ(d.m.Compose(c.tab), c.record);
  // The flow preview is built by TextflowSelected, and its extent of 1200 by 560 (12 characters of
  // 100 wide) fills the record's width and height fields.
  d.m.TextflowSelected();
  EXPECT_EQ(
      d.m.Compose(DynamicsTab::Textflow),
      "dynamic:textflow:1200:560:0:0:65535:12582912:Example Text:Verdana:14.25:False:False:False:False:0:180");
}

// Colons separate record fields, so a colon inside the text, the flow text or the font name is
// turned into a dash before composing.
TEST(DynamicsDialogCompose, ColonsInTextsBecomeDashes) {
  Dialog d;
  d.m.TextValue = "  a:b ";
  d.m.Moving = TextMoving::Moving;
  d.m.TextFont = {"Odd:Face", 12, true, false, true};
  EXPECT_EQ(d.m.Compose(DynamicsTab::Text),
            "dynamic:text:7095:975:0:0:a-b:True:-2147483640:-2147483643:Odd-Face:12:True:False:True");
  EXPECT_EQ(d.m.TextValue, "  a-b ");  // written back into the box, untrimmed there
  d.m.Moving = TextMoving::NotMoving;
  // Field 8 of the text record is the moving flag as True or False.
  EXPECT_EQ(ColonField(d.m.Compose(DynamicsTab::Text), 8), "False");

  d.m.FlowText = " x:y ";
  d.m.Vertical = true;
  const Text flow = d.m.Compose(DynamicsTab::Textflow);
  // Field 15 of the flow record is the vertical flag, and the record stays at 17 colon-separated
  // fields.
  EXPECT_EQ(ColonField(flow, 9), " x-y ");  // as typed, not trimmed
  EXPECT_EQ(ColonField(flow, 15), "True");
  EXPECT_EQ(SplitAll(flow, ":").size(), 17u);
}

// AddBox is called until it stops answering Changed, which leaves nine boxes.
TEST(DynamicsDialogCompose, WideBoxRowKeepsItsWholeWidth) {
  Dialog d;
  while (d.m.AddBox() == BoxCountStep::Changed) {
  }
  // Each width step adds 120: 735 + 40 × 120 = 5535 per box, and the record's width is nine boxes
  // times that.
  for (int i = 0; i < 40; ++i) d.m.Step(DialogStep::BoxesWidth, true);
  const Text r = d.m.Compose(DynamicsTab::Boxes);
  // 49815 is past 32767, so the width must not be kept in 16 bits.
  EXPECT_EQ(ColonField(r, 3), "49815");  // 9 x 5535, past 16 bits
  EXPECT_EQ(ColonField(r, 7), "9");
}

// Each guard checks the value before the step, so one step may pass a bound. For example, 9900
// slows to 10100, but 10100 refuses, and 300 speeds up to 100, but 299 refuses.
TEST(DynamicsDialogSteps, GuardsTestTheValueBeforeTheStep) {
  struct Case {
    const char* name;
    DialogStep step;
    bool right;
    // Setter and getter are functions so one table can cover fields of different types. Reading as
    // double lets integer fields compare with the same before and after.
    std::function<void(DynamicsDialogModel&)> set;
    std::function<double(DynamicsDialogModel&)> get;
    double before, after;
  };
  auto boxInterval = [](DynamicsDialogModel& m) { return m.BoxInterval; };
  auto shapeInterval = [](DynamicsDialogModel& m) { return m.ShapeInterval; };
  auto shifterInterval = [](DynamicsDialogModel& m) { return m.ShifterInterval; };
  auto flowInterval = [](DynamicsDialogModel& m) { return m.FlowInterval; };
  auto textW = [](DynamicsDialogModel& m) { return m.TextWidth; };
  auto textH = [](DynamicsDialogModel& m) { return m.TextHeight; };
  auto kind = [](DynamicsDialogModel& m) { return m.ShapeKind; };
  auto shapeH = [](DynamicsDialogModel& m) { return m.Shape.Height; };
  auto cellW = [](DynamicsDialogModel& m) { return m.CellWidth; };
  auto cellH = [](DynamicsDialogModel& m) { return m.CellHeight; };
  Case cases[] = {
      {"box interval reaches 10100", DialogStep::BoxesSpeed, false, [](auto& m) { m.BoxInterval = 9900; },
       boxInterval, 9900, 10100},
      {"box interval stops past 10000", DialogStep::BoxesSpeed, false, [](auto& m) { m.BoxInterval = 10100; },
       boxInterval, 10100, 10100},
      {"box interval faster at 300", DialogStep::BoxesSpeed, true, [](auto& m) { m.BoxInterval = 300; },
       boxInterval, 300, 100},
      {"box interval not below 300", DialogStep::BoxesSpeed, true, [](auto& m) { m.BoxInterval = 299; },
       boxInterval, 299, 299},
      {"text width no upper limit", DialogStep::TextWidth, true, [](auto& m) { m.TextWidth = 90000; }, textW,
       90000, 90120},
      {"text width smaller at 480", DialogStep::TextWidth, false, [](auto& m) { m.TextWidth = 480; }, textW,
       480, 360},
      {"text width stops below 480", DialogStep::TextWidth, false, [](auto& m) { m.TextWidth = 479; }, textW,
       479, 479},
      {"text height larger at 900", DialogStep::TextHeight, true, [](auto& m) { m.TextHeight = 900; }, textH,
       900, 1020},
      {"text height stops past 900", DialogStep::TextHeight, true, [](auto& m) { m.TextHeight = 1020; },
       textH, 1020, 1020},
      {"text height stops below 150", DialogStep::TextHeight, false, [](auto& m) { m.TextHeight = 149; },
       textH, 149, 149},
      {"shape kind not above 5", DialogStep::ShapeKind, true, [](auto& m) { m.ShapeKind = 5; }, kind, 5, 5},
      {"shape kind not below 0", DialogStep::ShapeKind, false, [](auto& m) { m.ShapeKind = 0; }, kind, 0, 0},
      {"shape interval reaches 20200", DialogStep::ShapeSpeed, false,
       [](auto& m) { m.ShapeInterval = 20000; }, shapeInterval, 20000, 20200},
      {"shape interval stops past 20000", DialogStep::ShapeSpeed, false,
       [](auto& m) { m.ShapeInterval = 20200; }, shapeInterval, 20200, 20200},
      {"shape size larger at 1000", DialogStep::ShapeSize, true, [](auto& m) { m.Shape.Height = 1000; },
       shapeH, 1000, 1120},
      {"shape size stops past 1000", DialogStep::ShapeSize, true, [](auto& m) { m.Shape.Height = 1120; },
       shapeH, 1120, 1120},
      {"shape size stops below 150", DialogStep::ShapeSize, false, [](auto& m) { m.Shape.Height = 135; },
       shapeH, 135, 135},
      {"shifters faster stops at 100", DialogStep::ShifterSpeed, true, [](auto&) {}, shifterInterval, 100,
       100},
      {"shifters slower from 100", DialogStep::ShifterSpeed, false, [](auto&) {}, shifterInterval, 100, 200},
      {"shifters slower stops past 10000", DialogStep::ShifterSpeed, false,
       [](auto& m) { m.ShifterInterval = 10100; }, shifterInterval, 10100, 10100},
      {"cell width stops below 160", DialogStep::ShifterWidth, false, [](auto& m) { m.CellWidth = 159; },
       cellW, 159, 159},
      {"cell width larger at 1000", DialogStep::ShifterWidth, true, [](auto& m) { m.CellWidth = 1000; },
       cellW, 1000, 1120},
      {"cell height smaller at 130", DialogStep::ShifterHeight, false, [](auto& m) { m.CellHeight = 130; },
       cellH, 130, 10},
      {"cell height stops past 1000", DialogStep::ShifterHeight, true, [](auto& m) { m.CellHeight = 1120; },
       cellH, 1120, 1120},
      {"flow faster does nothing at 0", DialogStep::FlowSpeed, true, [](auto&) {}, flowInterval, 0, 0},
      {"flow slower from 0", DialogStep::FlowSpeed, false, [](auto&) {}, flowInterval, 0, 1000},
      {"flow faster at 1500", DialogStep::FlowSpeed, true, [](auto& m) { m.FlowInterval = 1500; },
       flowInterval, 1500, 500},
      {"flow slower stops past 30000", DialogStep::FlowSpeed, false, [](auto& m) { m.FlowInterval = 31000; },
       flowInterval, 31000, 31000},
  };
  // Each case gets its own fresh Dialog so a previous case's step does not change the next case's
  // starting value.
  for (const Case& c : cases) {
    Dialog d;
    c.set(d.m);
    EXPECT_EQ(c.get(d.m), c.before) << c.name;
    d.m.Step(c.step, c.right);
    EXPECT_EQ(c.get(d.m), c.after) << c.name;
  }
}

// The shape starts 135 square, and one step of 120 makes both sides 255.
TEST(DynamicsDialogSteps, ShapeStaysSquareAndBoxesRelay) {
  Dialog d;
  d.m.Step(DialogStep::ShapeSize, true);
  EXPECT_EQ(d.m.Shape.Width, 255);
  EXPECT_EQ(d.m.Shape.Height, 255);
  d.m.Step(DialogStep::BoxesWidth, true);
  // The second box starts where the first ends, less 20 of overlap: 360 + 855 − 20, with 855 being
  // the opening 735 plus one step.
  EXPECT_EQ(d.m.Boxes[1].Left, 360 + 855 - 20);
  for (int i = 0; i < 10; ++i) d.m.Step(DialogStep::BoxesHeight, false);
  // From 255, two steps down give 135 and 15. The eight after those would go below 0 and are
  // refused.
  EXPECT_EQ(d.m.Boxes[0].Height, 15);  // a step below 0 is refused
}

// A text that starts with no digits reads as 0, so "abc" goes up one step of 60 to "60", and two
// steps down give "-60".
TEST(DynamicsDialogSteps, NumberTextsReadAsLeadingNumbers) {
  Dialog d;
  d.m.FlowShift = "abc";
  d.m.Step(DialogStep::FlowShift, true);
  EXPECT_EQ(d.m.FlowShift, "60");
  d.m.Step(DialogStep::FlowShift, false);
  d.m.Step(DialogStep::FlowShift, false);
  EXPECT_EQ(d.m.FlowShift, "-60");
  d.m.ShifterDegree = "junk";
  // The step returns false when it is refused. "junk" reads as 0, which is already the lowest
  // degree.
  EXPECT_FALSE(d.m.Step(DialogStep::ShifterDegree, false));  // 0 cannot go lower
  d.m.ShiftCells();                                          // a degree of 0 picks nothing
  for (int32_t c : d.m.Grid.Cells) EXPECT_EQ(c, d.m.Color2);
  EXPECT_TRUE(d.m.Step(DialogStep::ShifterDegree, true));
  // A step that is taken rebuilds the grid, and the rebuild writes the degree back from the cell
  // count. That is why it reads "8" and not the stepped value.
  EXPECT_EQ(d.m.ShifterDegree, "8");  // the rebuild sets it from the cells again
  // With 4 by 4 cells, 18 may still step up, but 19 is refused.
  d.m.ShifterDegree = "18";           // 16 cells and the template, plus 1
  EXPECT_TRUE(d.m.Step(DialogStep::ShifterDegree, true));
  d.m.ShifterDegree = "19";
  EXPECT_FALSE(d.m.Step(DialogStep::ShifterDegree, true));
}

// The box count runs from 5 to 9. At either limit the count stays, the step answers AtLimit or
// Full, and the colour rotation timer is switched off until a step changes the count again.
TEST(DynamicsDialogSteps, BoxCountPausesTheRotationAtItsLimits) {
  Dialog d;
  EXPECT_EQ(d.m.RemoveBox(), BoxCountStep::AtLimit);
  EXPECT_FALSE(d.m.BoxTimerOn);
  EXPECT_EQ(d.m.Boxes.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.m.AddBox(), BoxCountStep::Changed);
  EXPECT_TRUE(d.m.BoxTimerOn);
  // A new box is opening width 735 and stands overlapping its neighbour by 20.
  EXPECT_EQ(d.m.Boxes[8].Left, d.m.Boxes[7].Left + 735 - 20);
  EXPECT_EQ(d.m.BoxColors[8], 16711680);  // the first box's colour
  EXPECT_EQ(d.m.AddBox(), BoxCountStep::Full);
  EXPECT_FALSE(d.m.BoxTimerOn);
  EXPECT_EQ(d.m.RemoveBox(), BoxCountStep::Changed);
  EXPECT_TRUE(d.m.BoxTimerOn);
  EXPECT_EQ(d.m.Boxes.size(), 8u);
}

// Box colours open at the first colour plus 20 for each later box, and a rotation moves each
// colour one place toward the front, with the first wrapping to the end.
TEST(DynamicsDialogPreviews, BoxColorsStartAndRotate) {
  Dialog d;
  EXPECT_EQ(d.m.BoxColors, (std::vector<int32_t>{16711680, 16711700, 16711720, 16711740, 16711760}));
  d.m.RotateBoxColors();
  EXPECT_EQ(d.m.BoxColors[0], 16711700);
  EXPECT_EQ(d.m.BoxColors[4], 16711680);
}

// The grid is 1500 square with 4 columns of 375. Cell 5 standing one column right of 3720 and at
// top 600 fits numbering from 1, four down each column.
TEST(DynamicsDialogPreviews, ShifterGridNumbersDownEachColumn) {
  Dialog d;
  EXPECT_EQ(d.m.ShifterDegree, "8");
  EXPECT_TRUE(d.m.ShifterRunning);
  EXPECT_EQ(d.m.Grid.Box.Width, 1500);
  EXPECT_EQ(d.m.Grid.Box.Height, 1500);
  DynBox five = d.m.Grid.Cell(5);
  EXPECT_EQ(five.Left, 3720 + 375);
  EXPECT_EQ(five.Top, 600);
  for (int step = 0; step < 20; ++step) {
    d.m.ShiftCells();
    // A degree of 8 means a shift never leaves more than eight cells in Color1.
    EXPECT_LE(std::count(d.m.Grid.Cells.begin(), d.m.Grid.Cells.end(), d.m.Color1), 8);
  }
  // A 1 by 1 grid rebuilds with degree "0", so a shift leaves its single cell in Color2.
  d.m.GridWidth = "1";
  d.m.GridHeight = "1";
  d.m.BuildShifterGrid();
  EXPECT_EQ(d.m.ShifterDegree, "0");
  d.m.ShiftCells();
  EXPECT_EQ(d.m.Grid.Cells, std::vector<int32_t>{d.m.Color2});
  // An empty size text is read as 4 columns.
  d.m.GridWidth = "";  // nothing selected reads as 4
  d.m.BuildShifterGrid();
  EXPECT_EQ(d.m.Grid.Columns, 4);
}

// The flow preview fades from the fore colour toward the fade colour one step per character.
// Between the first and second character, red falls by about 21 and blue rises by 16.
TEST(DynamicsDialogPreviews, FlowFadesAndLaysOutFromTheTemplate) {
  Dialog d;
  d.m.TextflowSelected();
  ASSERT_EQ(d.m.FlowChars.size(), 12u);
  const RgbParts first = SplitRGB(d.m.FlowChars[0].Color);
  EXPECT_EQ(first.SplitRed, 234);
  EXPECT_EQ(first.SplitGreen, 234);
  EXPECT_EQ(first.SplitBlue, 16);
  const RgbParts second = SplitRGB(d.m.FlowChars[1].Color);
  EXPECT_EQ(second.SplitRed, 213);
  EXPECT_EQ(second.SplitBlue, 32);
  // Characters stand 100 apart, the measured width of one character, starting at 480.
  EXPECT_EQ(d.m.FlowChars[0].Box.Left, 480);
  EXPECT_EQ(d.m.FlowChars[1].Box.Left, 580);
  EXPECT_EQ(d.m.Extent.Width, 1200);
  EXPECT_EQ(d.m.Extent.Height, 560);
  EXPECT_EQ(d.m.FlowPreviewEndColor, d.m.FlowChars.back().Color);

  // Laid out vertically, the characters stack downward from below the template's line, 200 apart
  // (one character height), so 12 of them make a height of 2400.
  d.m.Vertical = true;
  d.m.LoadDynamicDemo();
  EXPECT_EQ(d.m.FlowChars[0].Box.Top, 2880 + 200);  // below the template's line
  EXPECT_EQ(d.m.FlowChars[1].Box.Top, 2880 + 400);
  EXPECT_EQ(d.m.Extent.Width, 460);
  EXPECT_EQ(d.m.Extent.Height, 2400);
}

// After one step the end colour has moved to character 10, which stands 180 below the others' top
// of 2880, and the colours have shifted by one, so the last character takes the first one's
// colour.
TEST(DynamicsDialogPreviews, FlowStepMovesTheFadeAndRaisesTheEndColor) {
  Dialog d;
  d.m.TextflowSelected();
  const int32_t firstColor = d.m.FlowChars[0].Color;
  d.m.FlowStep();
  EXPECT_EQ(d.m.FlowChars[10].Color, d.m.FlowPreviewEndColor);
  EXPECT_EQ(d.m.FlowChars[10].Box.Top, 2880 + 180);
  EXPECT_EQ(d.m.FlowChars[0].Box.Top, 2880);
  EXPECT_EQ(d.m.FlowChars[11].Color, firstColor);

  // When the fore and fade colours are equal, every character matches the end colour, so each of
  // them is set at 2880 + 180.
  d.m.FlowFore = d.m.FadeColor;  // one colour: every character stands out
  d.m.LoadDynamicDemo();
  d.m.FlowStep();
  for (size_t i = 0; i + 1 < d.m.FlowChars.size(); ++i) EXPECT_EQ(d.m.FlowChars[i].Box.Top, 2880 + 180);
}

// An empty flow text builds no characters, keeps the previous extent, and a later step leaves the
// building flag off.
TEST(DynamicsDialogPreviews, EmptyFlowTextLeavesNoLabelsAndTheExtent) {
  Dialog d;
  d.m.FlowText.clear();
  const DynBox before = d.m.Extent;
  d.m.TextflowSelected();
  EXPECT_TRUE(d.m.FlowChars.empty());
  EXPECT_EQ(d.m.Extent.Width, before.Width);
  d.m.FlowStep();
  EXPECT_FALSE(d.m.FlowPreviewBuilding);
}

// Enabling first leaves the interval at 0. Two slower steps give 1000 and then 2000. Disabling
// stores "2000" as text and sets the interval to 0, and enabling again restores 2000.
TEST(DynamicsDialogPreviews, EnableMovementsPutsTheIntervalAside) {
  Dialog d;
  d.m.SetEnableMovements(true);
  EXPECT_EQ(d.m.FlowInterval, 0);  // before any speed
  d.m.Step(DialogStep::FlowSpeed, false);
  d.m.Step(DialogStep::FlowSpeed, false);
  d.m.SetEnableMovements(false);
  EXPECT_EQ(d.m.SavedFlowInterval, "2000");
  EXPECT_EQ(d.m.FlowInterval, 0);
  d.m.SetEnableMovements(true);
  EXPECT_EQ(d.m.FlowInterval, 2000);
}

}  // namespace
}  // namespace zel::testing
