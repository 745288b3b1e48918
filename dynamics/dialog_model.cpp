/*
 * Holds the state behind the dynamics dialog's six tabs and turns the chosen tab into one dynamic
 * record. The constructor lays out the fewest boxes and measures the text-flow template through
 * the measurer, which also resolves system colours. Open then colours the boxes and builds the
 * shifter grid. Step moves speeds and sizes within limits and rebuilds the grid after a shifter
 * change, and LoadDynamicDemo lays out the text-flow preview that FlowStep animates. Compose
 * writes the tab's values as a formatted record, with sizes rounded to whole twips.
 */
#include "dynamics/dialog_model.h"

#include <algorithm>
#include <cmath>

#include "core/dynamic_record.h"

namespace zel {

namespace {

// AddBox and RemoveBox keep the box count between these two, and the constructor starts at the
// fewest.
constexpr int32_t kFewestBoxes = 5;
constexpr size_t kMostBoxes = 9;

// A dialog field's number, rounded half to even and saturated to 32 bits by ToInt32.
int32_t WholeField(std::string_view text) { return ToInt32(FieldNumber(text)); }

Text Bool(bool v) { return v ? "True" : "False"; }
Text Num(double v) { return NumberText(v); }
Text Num(int32_t v) { return NumberText(static_cast<int64_t>(v)); }
// Sizes and places are whole twips in every record; a measured size is not.
Text Twip(double v) { return NumberText(RoundHalfEven(v)); }
// Flags are written as "True"/"False" and the size through NumberText.
void SetFont(DynamicRecord& r, const DynamicFont& f) {
  r.FontName = f.Name;
  r.FontSize = Num(f.Size);
  r.Bold = Bool(f.Bold);
  r.Italic = Bool(f.Italic);
  r.Underline = Bool(f.Underline);
}

}  // namespace

// measure_ is held by reference, so the measurer must outlive the model. All starting boxes share
// one size, and LayBoxes then spaces them.
DynamicsDialogModel::DynamicsDialogModel(DynamicsMeasurer& measure) : measure_(measure) {
  for (int i = 0; i < kFewestBoxes; ++i) Boxes.push_back({360, 780, 735, 255});
  LayBoxes();
  Template.Height = measure_.TextSize(FlowFont, "").Height;
}

void DynamicsDialogModel::Open() {
  SetBoxColors(16711680);
  BuildShifterGrid();
}

void DynamicsDialogModel::LayBoxes() {
  // Each box starts 20 twips before the previous one's right edge, so neighbours overlap. With
  // left 360 and width 735, the second box lands at 1075. Box 0 is never moved.
  for (size_t i = 1; i < Boxes.size(); ++i) Boxes[i].Left = Boxes[i - 1].Left + Boxes[i - 1].Width - 20;
}

void DynamicsDialogModel::SetBoxColors(int32_t color) {
  // A system colour has no number to add to: its RGB value takes the steps.
  if (color < 0) color = measure_.ResolveColor(color);
  BoxColors = BoxRowColors(color, static_cast<int32_t>(Boxes.size()) - 1);
}

void DynamicsDialogModel::RotateBoxColors() { RotateColors(BoxColors); }

// A grid side read below 1 (a non-number reads 0) becomes 4, and one above 99 becomes 99. Every
// cell is reset to grey, and the degree is reset to half the cells: a 4 by 4 grid gives "8".
void DynamicsDialogModel::BuildShifterGrid() {
  auto side = [](std::string_view item) {
    int32_t n = WholeField(item);
    return n < 1 ? 4 : std::min(n, 99);
  };
  ShifterGrid& g = Grid;
  g.Built = true;
  g.Columns = side(GridWidth);
  g.Rows = side(GridHeight);
  g.CellWidth = CellWidth;
  g.CellHeight = CellHeight;
  g.Cells.assign(static_cast<size_t>(g.Columns * g.Rows), kShifterCellGrey);
  g.Box = {3720, 600, g.Columns * CellWidth, g.Rows * CellHeight};
  g.BoxColor = Color3;
  g.Color1 = Color1;
  g.Color2 = Color2;
  g.Interval = ShifterInterval;
  ShifterRunning = true;
  ShifterDegree = Num(static_cast<int32_t>(g.Cells.size() / 2));
}

void DynamicsDialogModel::ShiftCells() {
  PickShifterCells(Grid.Cells, WholeField(ShifterDegree), Color1, Color2);
}

// FlowPreviewBuilding stays set while the characters are rebuilt so FlowStep leaves them alone. An
// empty text leaves no characters and Extent unchanged. Each byte is one character, placed after
// the previous box, below it when Vertical and to its right otherwise. The first is placed after
// Template, using Template's size as the offset.
void DynamicsDialogModel::LoadDynamicDemo() {
  FlowPreviewBuilding = true;
  ClearFlowChars();
  const Text& s = FlowText;
  if (s.empty()) {
    FlowPreviewBuilding = false;
    return;
  }
  Template.Width = measure_.TextSize(FlowFont, "").Width;
  Template.Height = measure_.TextSize(FlowFont, "").Height;
  const std::vector<int32_t> fade = FlowGradient(FlowFore, FadeColor, s.size());
  FlowChars.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    FlowChar c;
    c.Character = s.substr(i, 1);
    c.Color = fade[i];
    DynBox size = measure_.TextSize(FlowFont, c.Character);
    const DynBox& p = i == 0 ? Template : FlowChars.back().Box;
    if (Vertical) c.Box = {p.Left, p.Top + p.Height, size.Width, size.Height};
    else c.Box = {p.Left + p.Width, p.Top, size.Width, size.Height};
    FlowChars.push_back(std::move(c));
  }
  // The last character's fade colour is kept for FlowStep.
  FlowPreviewEndColor = FlowChars.back().Color;
  FlowPreviewBuilding = false;
  const DynBox& first = FlowChars.front().Box;
  const DynBox& last = FlowChars.back().Box;
  // Extent spans from the first box to the far edge of the last along the flow, plus 360 across
  // it: three stacked characters of height 200 give a height of 600.
  if (Vertical) {
    Extent.Width = first.Width + 360;
    Extent.Height = last.Top + last.Height - first.Top;
  } else {
    Extent.Width = last.Left + last.Width - first.Left;
    Extent.Height = first.Height + 360;
  }
}

void DynamicsDialogModel::FlowStep() {
  // Does nothing while the preview is being rebuilt or when there is no text.
  if (FlowPreviewBuilding || FlowChars.empty()) return;
  StepFlowChars(FlowChars, FlowChars.size(), FlowPreviewEndColor, Vertical, Template.Left, Template.Top,
                FieldNumber(FlowShift));
}

// Answers whether a value changed. Interval steps make the timer slower on the left and faster on
// the right: a box interval of 10000 can still rise to 10200 but no further, and 300 can still
// fall to 100.
bool DynamicsDialogModel::Step(DialogStep step, bool right) {
  // Each guard tests the value before the step.
  auto interval = [&](int32_t& v, int32_t by, int32_t slowerWhileAtMost, int32_t fasterWhileAtLeast) {
    if (!right && v <= slowerWhileAtMost) return v += by, true;
    if (right && v >= fasterWhileAtLeast) return v -= by, true;
    return false;
  };
  // Sizes move in steps of 120 twips.
  auto size = [&](double& v, double smallerWhileAtLeast, double largerWhileAtMost) {
    if (!right && v >= smallerWhileAtLeast) return v -= 120, true;
    if (right && v <= largerWhileAtMost) return v += 120, true;
    return false;
  };
  constexpr double kNoLimit = INFINITY;
  switch (step) {
    case DialogStep::BoxesSpeed: return interval(BoxInterval, 200, 10000, 300);
    case DialogStep::BoxesWidth:
    case DialogStep::BoxesHeight: {
      // A box refuses a negative size; the others still change.
      for (DynBox& b : Boxes) {
        double& v = step == DialogStep::BoxesWidth ? b.Width : b.Height;
        double to = v + (right ? 120 : -120);
        if (to >= 0) v = to;
      }
      // Answers true even when no box could change; a width change re-spaces the boxes.
      if (step == DialogStep::BoxesWidth) LayBoxes();
      return true;
    }
    case DialogStep::TextWidth: return size(TextWidth, 480, kNoLimit);
    case DialogStep::TextHeight: return size(TextHeight, 150, 900);
    // The shape kind stays within 0 to 5.
    case DialogStep::ShapeKind:
      if (!right && ShapeKind > 0) return --ShapeKind, true;
      if (right && ShapeKind < 5) return ++ShapeKind, true;
      return false;
    case DialogStep::ShapeSpeed: return interval(ShapeInterval, 200, 20000, 300);
    case DialogStep::ShapeSize:
      // The shape stays square: its height steps and the width copies it.
      if (!size(Shape.Height, 150, 1000)) return false;
      Shape.Width = Shape.Height;
      return true;
    case DialogStep::ShifterSpeed:
      if (!interval(ShifterInterval, 100, 10000, 140)) return false;
      break;
    case DialogStep::ShifterDegree: {
      const int32_t d = WholeField(ShifterDegree);
      const int64_t shapes = static_cast<int64_t>(Grid.Cells.size()) + 1;  // the template counts
      if (!right && d >= 1) ShifterDegree = Num(d - 1);
      else if (right && d <= shapes + 1) ShifterDegree = Num(d + 1);
      else return false;
      break;
    }
    case DialogStep::ShifterWidth:
      if (!size(CellWidth, 160, 1000)) return false;
      break;
    case DialogStep::ShifterHeight:
      if (!size(CellHeight, 130, 1000)) return false;
      break;
    case DialogStep::FlowSpeed: return interval(FlowInterval, 1000, 30000, 1500);
    case DialogStep::FlowShift:
      // The shift moves by 60 with no limit and is stored back as text.
      FlowShift = NumberText(FieldNumber(FlowShift) + (right ? 60 : -60));
      return true;
  }
  // Only the shifter steps reach here, so the grid is rebuilt with the new interval or cell size.
  BuildShifterGrid();
  return true;
}

// The box timer is off during the change and comes back on only when a box was added; at the most
// boxes it stays off. A new box copies the first box's size, is spaced after the last, and takes
// the first colour, or 0 when there is none.
BoxCountStep DynamicsDialogModel::AddBox() {
  BoxTimerOn = false;
  if (Boxes.size() >= kMostBoxes) return BoxCountStep::Full;
  const DynBox& last = Boxes.back();
  DynBox b = Boxes.front();
  b.Left = last.Left + last.Width - 20;
  Boxes.push_back(b);
  BoxColors.push_back(BoxColors.empty() ? 0 : BoxColors.front());
  BoxTimerOn = true;
  return BoxCountStep::Changed;
}

// At the fewest boxes the answer is AtLimit and the timer stays off. Otherwise the colour list is
// cut to the new box count.
BoxCountStep DynamicsDialogModel::RemoveBox() {
  BoxTimerOn = false;
  if (Boxes.size() <= static_cast<size_t>(kFewestBoxes)) return BoxCountStep::AtLimit;
  Boxes.pop_back();
  if (BoxColors.size() > Boxes.size()) BoxColors.resize(Boxes.size());
  BoxTimerOn = true;
  return BoxCountStep::Changed;
}

// Turning movement off saves the current interval as text and stops the flow with 0. Turning it on
// restores the saved value, with a negative value read as 0. Either way the preview is rebuilt.
void DynamicsDialogModel::SetEnableMovements(bool on) {
  EnableMovements = on;
  if (on) {
    FlowInterval = std::max(0, WholeField(SavedFlowInterval));
  } else {
    SavedFlowInterval = Num(FlowInterval);
    FlowInterval = 0;
  }
  LoadDynamicDemo();
}

void DynamicsDialogModel::TextflowSelected() {
  LoadDynamicDemo();
  FlowTimerEnabled = true;
}

// Each record is named "dynamic". The boxes record spans the count times the first box's width: 5
// boxes of 735 give 3675 twips.
Text DynamicsDialogModel::Compose(DynamicsTab tab) {
  auto record = [](DynamicKind kind, double width, double height) {
    DynamicRecord r = DynamicRecord::Composed("dynamic", kind);
    r.Width = Twip(width);
    r.Height = Twip(height);
    return r;
  };
  switch (tab) {
    case DynamicsTab::Boxes: {
      const int64_t count = static_cast<int64_t>(Boxes.size());
      const double width = Boxes.empty() ? 0 : Boxes.front().Width;
      const double height = Boxes.empty() ? 0 : Boxes.front().Height;
      DynamicRecord r = record(DynamicKind::Boxes, static_cast<double>(count) * width, height);
      r.Count = NumberText(count);
      r.Interval = Num(BoxInterval);
      r.Color = Num(BoxColor);
      return r.Format();
    }
    case DynamicsTab::Image: {
      DynamicRecord r = record(DynamicKind::Image, ImageWidth, ImageHeight);
      r.Picture = ChosenImageName;
      return r.Format();
    }
    case DynamicsTab::Text: {
      // Colons become dashes in TextValue itself, so the model keeps the change after composing.
      TextValue = ReplaceAll(TextValue, ":", "-");
      DynamicRecord r = record(DynamicKind::Text, TextWidth, TextHeight);
      r.Caption = Trim(TextValue);
      r.Moving = Bool(Moving == TextMoving::Moving);
      r.ForeColor = Num(TextFore);
      r.BackColor = Num(TextBack);
      SetFont(r, TextFont);
      return r.Format();
    }
    case DynamicsTab::Flashing: {
      DynamicRecord r = record(DynamicKind::Shape, Shape.Width, Shape.Height);
      r.Interval = Num(ShapeInterval);
      r.Figure = Num(ShapeKind);
      r.Color = Num(ShapeColor);
      return r.Format();
    }
    case DynamicsTab::Shifters: {
      DynamicRecord r = record(DynamicKind::Shifters, Grid.Box.Width, Grid.Box.Height);
      r.Interval = Num(ShifterInterval);
      r.Color1 = Num(Color1);
      r.Color2 = Num(Color2);
      r.Columns = GridWidth;
      r.Rows = GridHeight;
      r.CellWidth = Twip(CellWidth);
      r.CellHeight = Twip(CellHeight);
      r.Degree = ShifterDegree;
      r.BoxColor = Num(Color3);
      return r.Format();
    }
    case DynamicsTab::Textflow: {
      DynamicRecord r = record(DynamicKind::TextFlow, Extent.Width, Extent.Height);
      r.ForeColor = Num(FlowFore);
      r.FadeColor = Num(FadeColor);
      r.Caption = FlowText;
      SetFont(r, FlowFont);
      r.Vertical = Bool(Vertical);
      r.Interval = Num(FlowInterval);
      r.Shift = FlowShift;
      return r.Format();
    }
  }
  // Reached only for a tab value outside the six cases, giving an empty text.
  return {};
}

}  // namespace zel
