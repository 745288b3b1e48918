/*
 * Builds the dynamics of one screen as plain data from the project's dynamic table, steps their
 * timers and moves items by quantum locks. BuildPass clears the items and the grid, then builds
 * each slot of the screen's tag and at once applies that slot's locks, because the locks look up
 * the item just built for the slot. Items, Shifter and Flows are the shared scene state, and text
 * flows also write their record into the project's FlowTable. FlowStep, Label and the lock code
 * read that record back. The free functions hold the arithmetic that the dialog's previews share.
 */
#include "dynamics/dynamic_scene.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/files.h"
#include "core/scaling.h"

namespace zel {

namespace {

// Hand-edited files can hold anything: a row or grid this large is no design.
constexpr int32_t kMostRowBoxes = 999;
// Caps columns and rows so a grid holds at most 99 x 99 = 9801 cells.
constexpr int32_t kMostGridSide = 99;
// Bounds the pick loop in PickShifterCells however large a degree the file holds.
constexpr int32_t kMostPicks = 10000;

using sv = std::string_view;

int32_t Whole32(sv text) { return ToInt32(FieldNumber(text)); }
// Fields that must be exact: a bad one reads as colour 0, 8 points, False.
int32_t ExactColor(sv text) { return NumericInt32(text).value_or(0); }
// A size must be a positive finite number: "12" reads as 12, while "-3", "0" or "abc" read as 8.
double ExactSize(sv text) {
  Text t = Trim(text);
  if (!IsNumeric(t)) return 8;
  double v = NumberAtStart(t);
  return std::isfinite(v) && v > 0 ? v : 8;
}
bool ExactBoolean(sv text) { return BooleanOf(text).value_or(false); }

int32_t Clamp255(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 255)); }
// Red goes in the low byte, green in the second and blue in the third, each clamped first:
// Rgb(300, 10, -5) = 255 | 10 << 8 = 2815.
int32_t Rgb(int64_t r, int64_t g, int64_t b) {
  return static_cast<int32_t>(Clamp255(r) | (Clamp255(g) << 8) | (Clamp255(b) << 16));
}

}  // namespace

std::vector<int32_t> BoxRowColors(int32_t color, int32_t count) {
  // The vector has count + 1 entries, so a negative count still gives one entry. Colour 100 with
  // count 2 gives {100, 120, 140}; the sums are taken in 64 bits before Saturate32.
  std::vector<int32_t> colors(static_cast<size_t>(std::max(count, 0)) + 1, color);
  for (size_t j = 1; j < colors.size(); ++j)
    colors[j] = Saturate32(static_cast<int64_t>(color) + 20LL * static_cast<int64_t>(j));
  return colors;
}

std::vector<DynBox> BoxRow(const DynamicRecord& r) {
  std::vector<DynBox> row;
  int32_t n = Whole32(r.Count);
  if (n < 1) return row;  // no row, and no division by zero
  n = std::min(n, kMostRowBoxes);
  // The row's total width is split evenly and truncated: Width 3000 with Count 3 gives boxes 1000
  // wide at Left, Left + 980, Left + 1960 and Left + 2940.
  const double width = std::trunc(FieldNumber(r.Width) / n), height = FieldNumber(r.Height);
  // The reserve keeps `before` valid while the next box is pushed.
  row.reserve(static_cast<size_t>(n) + 1);
  row.push_back({FieldNumber(r.Left), FieldNumber(r.Top), width, height});
  for (int32_t j = 1; j <= n; ++j) {
    const DynBox& before = row.back();
    row.push_back({before.Left + before.Width - 20, row.front().Top, width, height});
  }
  return row;
}

void RotateColors(std::vector<int32_t>& c) {
  if (c.size() < 2) return;
  std::rotate(c.begin(), c.begin() + 1, c.end());
}

void PickShifterCells(std::vector<int32_t>& cells, int32_t degree, int32_t color1, int32_t color2) {
  const int64_t m = static_cast<int64_t>(cells.size());
  std::set<int64_t> picked;
  const int32_t picks = std::min(degree, kMostPicks);
  // Each pick is the truncated Rnd() * m plus one, a 1-based cell number. The set drops repeats,
  // so fewer cells than degree may show color1, and a degree of 0 or less leaves every cell
  // color2.
  for (int32_t i = 0; i < picks; ++i) picked.insert(static_cast<int64_t>(Rnd() * m) + 1);
  for (int64_t j = 1; j <= m; ++j) cells[static_cast<size_t>(j - 1)] = picked.count(j) ? color1 : color2;
}

std::vector<int32_t> FlowGradient(int32_t start, int32_t target, size_t length) {
  std::vector<int32_t> fade;
  if (length == 0) return fade;
  RgbParts a = SplitRGB(start), z = SplitRGB(target);
  const double n = static_cast<double>(length);
  // A channel's step is its distance divided by length, rounded half to even. A channel that
  // already matches gets step 0, as does a distance of 1 over 4 characters (0.25 rounds to 0), so
  // that channel never moves.
  auto step = [&](int d) { return d > 0 ? RoundHalfEven(static_cast<double>(d) / n) : 0; };
  const int64_t sr = step(std::abs(z.SplitRed - a.SplitRed));
  const int64_t sg = step(std::abs(z.SplitGreen - a.SplitGreen));
  const int64_t sb = step(std::abs(z.SplitBlue - a.SplitBlue));
  int64_t r = a.SplitRed, g = a.SplitGreen, b = a.SplitBlue;
  auto toward = [](int64_t& v, int64_t to, int64_t st) {
    if (v == to) return;
    // A step that passes the target is clamped to 0..255, and later steps swing back across it.
    // Red from 0 to 255 over 4 characters steps by 64: 64, 128, 192, then 255 after clamping.
    v = std::clamp<int64_t>(v < to ? v + st : v - st, 0, 255);
  };
  fade.reserve(length);
  for (size_t k = 0; k < length; ++k) {
    toward(r, z.SplitRed, sr);
    toward(g, z.SplitGreen, sg);
    toward(b, z.SplitBlue, sb);
    fade.push_back(Rgb(r, g, b));
  }
  return fade;
}

void StepFlowChars(std::vector<FlowChar>& chars, size_t n, int32_t endColor, bool down, double originLeft,
                   double originTop, std::optional<double> shift) {
  // The count is clamped to the characters that exist, so an over-long count cannot index past the
  // end.
  n = std::min(n, chars.size());
  if (n == 0) return;
  const int32_t c0 = chars[0].Color;
  for (size_t i = 0; i + 1 < n; ++i) {
    FlowChar& c = chars[i];
    c.Color = chars[i + 1].Color;
    const bool raised = c.Color == endColor;
    // Only the coordinate across the line moves: Left for a vertical flow, Top for a horizontal
    // one. With no shift, a raised character stays where it is.
    if (raised && !shift) continue;
    double to = (down ? originLeft : originTop) + (raised ? *shift : 0);
    (down ? c.Box.Left : c.Box.Top) = to;
  }
  // The last character takes the first one's old colour but keeps its box.
  chars[n - 1].Color = c0;
}

DynBox DynBox::United(const DynBox& o) const {
  // With an empty side, the other box comes back as it is. Boxes {0,0,10,10} and {5,5,10,10} unite
  // to {0,0,15,15}.
  if (o.Empty()) return *this;
  if (Empty()) return o;
  double l = std::min(Left, o.Left), t = std::min(Top, o.Top);
  double r = std::max(Left + Width, o.Left + o.Width), b = std::max(Top + Height, o.Top + o.Height);
  return {l, t, r - l, b - t};
}

DynBox ShifterGrid::Cell(int n) const {
  if (n < 1 || Rows < 1) return {};
  // Cells run down each column first: with 4 rows, cell 6 is column 1, row 1. A number past
  // Columns x Rows is not refused.
  int x = (n - 1) / Rows, y = (n - 1) % Rows;
  return {Box.Left + x * CellWidth, Box.Top + y * CellHeight, CellWidth, CellHeight};
}

DynamicScene::DynamicScene(ProjectModel& project, DynamicsMeasurer& measure, bool menuScreen)
    : Flows(100), project_(project), measure_(measure), menu_(menuScreen) {}

void DynamicScene::SetScreen(double width, double height, double topLimit) {
  width_ = width;
  height_ = height;
  topLimit_ = topLimit;
}

// Flows are kept so a flow survives a new pass until ClearTextFlows.
void DynamicScene::Reset() {
  DynamicCounter = 0;
  Items.clear();
  Shifter = ShifterGrid{};
}

void DynamicScene::BuildPass(sv tag) {
  Reset();
  // The lock index is built once for the whole pass rather than once per slot.
  const QuantumLockIndex locks(project_.QuantumLockTable);
  for (int slot : DynamicSlotsOfScreen(project_.DynamicTable, tag)) {
    LoadDynamics(slot);
    ApplyQuantumLocks(slot, locks);
  }
}

double DynamicScene::ScaledLeft(sv field) const {
  double v = FieldNumber(field);
  auto s = ScaleToWide(v, width_, FieldNumber(project_.OriginWidth));
  // When ScaleToWide gives no value, the field's own number is used, converted through ToInt32.
  return s ? *s : ToInt32(v);
}

double DynamicScene::ScaledTop(sv field) const {
  double v = FieldNumber(field);
  auto s = ScaleToWide(v, height_, FieldNumber(project_.OriginHeight));
  return s ? *s : ToInt32(v);
}

DynamicItem* DynamicScene::Item(int k) {
  if (k < 1 || k > static_cast<int>(Items.size())) return nullptr;
  return &Items[static_cast<size_t>(k - 1)];
}

// The search runs from the back, so the item built last for a slot is the one found.
DynamicItem* DynamicScene::ItemOfSlot(int slot) {
  for (auto it = Items.rbegin(); it != Items.rend(); ++it)
    if (it->Slot == slot) return &*it;
  return nullptr;
}

DynBox DynamicScene::ScaledBox(const DynamicRecord& r) const {
  return {ScaledLeft(r.Left), ScaledTop(r.Top), FieldNumber(r.Width), FieldNumber(r.Height)};
}

void DynamicScene::LoadDynamics(int slot) {
  // An invalid slot or a blank record adds no item and leaves the counter as it was.
  if (!Table<Text, 99>::Valid(slot)) return;
  const Text text = Trim(project_.DynamicTable[slot]);
  if (text.empty()) return;
  const DynamicRecord r = DynamicRecord::Parse(text);
  // Every other record takes a build number, even one that builds nothing, so item K stays at
  // Items[K - 1] and the counter equals Items.size().
  ++DynamicCounter;
  Items.emplace_back();
  DynamicItem& d = Items.back();
  d.Slot = slot;
  switch (r.Kind()) {
    case DynamicKind::Shifters: BuildShifters(d, r); return;
    case DynamicKind::TextFlow:
      d.Kind = DynamicKind::TextFlow;
      LoadTextFlow(r, slot);
      return;
    case DynamicKind::Text: BuildText(d, r); return;
    case DynamicKind::Shape:
      d.Kind = DynamicKind::Shape;
      d.FillColor = Whole32(r.Color);
      d.Figure = Whole32(r.Figure);
      d.Interval = std::max(0, Whole32(r.Interval));
      d.Tag = "shape";
      d.Box = ScaledBox(r);
      return;
    case DynamicKind::Image: BuildImage(d, r); return;
    case DynamicKind::Boxes: BuildBoxes(d, r); return;
    case DynamicKind::None: return;  // builds nothing; its build number stays used
  }
}

void DynamicScene::BuildShifters(DynamicItem& d, const DynamicRecord& r) {
  // The item made for the second grid keeps Kind None, so lock lookups for its slot find no
  // shifters.
  if (Shifter.Built) return;  // one grid per screen: a second one is passed over
  d.Kind = DynamicKind::Shifters;
  ShifterGrid& g = Shifter;
  g.Built = true;
  g.Box = ScaledBox(r);
  g.Interval = Whole32(r.Interval);
  g.CellWidth = FieldNumber(r.CellWidth);
  g.CellHeight = FieldNumber(r.CellHeight);
  g.Color1 = Whole32(r.Color1);
  g.Color2 = Whole32(r.Color2);
  g.Degree = Whole32(r.Degree);
  g.BoxColor = Whole32(r.BoxColor);
  g.Columns = std::clamp(Whole32(r.Columns), 0, kMostGridSide);
  g.Rows = std::clamp(Whole32(r.Rows), 0, kMostGridSide);
  g.Cells.assign(static_cast<size_t>(g.Columns * g.Rows), kShifterCellGrey);
  // The grid's box is recomputed from its columns and cell size; the record's width and height are
  // overridden.
  g.Box.Width = g.Columns * g.CellWidth;
  g.Box.Height = g.Rows * g.CellHeight;
}

void DynamicScene::BuildText(DynamicItem& d, const DynamicRecord& r) {
  d.Kind = DynamicKind::Text;
  d.Box = ScaledBox(r);
  d.Caption = r.Caption;
  d.ForeColor = ExactColor(r.ForeColor);
  d.BackColor = ExactColor(r.BackColor);
  d.Font = {r.FontName, ExactSize(r.FontSize), ExactBoolean(r.Bold), ExactBoolean(r.Italic),
            ExactBoolean(r.Underline)};
  DynBox size = measure_.TextSize(d.Font, d.Caption);
  d.TextWidth = size.Width;
  d.TextHeight = size.Height;
  // The caption is centred vertically in its frame.
  d.TextTop = d.Box.Height / 2 - d.TextHeight / 2;
  // The match is exact and case-sensitive after trimming. Only a moving text gets a tag and
  // interval, so Tick scrolls only moving texts.
  if (Trim(r.Moving) == "True") {
    d.TextLeft = d.Box.Width + 360;  // enters from the right
    d.Interval = 300;
    d.Tag = "text";
  } else {
    d.TextLeft = 0;  // a still text stands at the frame's left edge
  }
}

void DynamicScene::BuildImage(DynamicItem& d, const DynamicRecord& r) {
  d.Kind = DynamicKind::Image;
  d.Picture = ResourceFile("uimages", r.Picture);
  DynBox& b = d.Box;
  b = ScaledBox(r);
  // The right and bottom edges are pulled onto the screen first. A picture wider than the screen
  // then has a negative Left, which the last check sets to 0. On a 15360-wide screen, Width 2000
  // at Left 14000 moves to 13360.
  if (width_ - b.Width < b.Left) b.Left = width_ - b.Width;
  if (height_ - b.Height < b.Top) b.Top = height_ - b.Height;
  // A picture above the screen drops to 0 on the menu screen and to topLimit on the play screen.
  if (b.Top < 0) b.Top = menu_ ? 0 : topLimit_;
  if (b.Left < 0) b.Left = 0;
}

void DynamicScene::BuildBoxes(DynamicItem& d, const DynamicRecord& r) {
  d.Kind = DynamicKind::Boxes;
  d.Boxes = BoxRow(r);
  if (d.Boxes.empty()) return;
  d.Box = d.Boxes.front();
  // The row has Count + 1 boxes, so n is the record's count after the cap.
  const auto n = static_cast<int32_t>(d.Boxes.size()) - 1;
  // The menu screen reads the colour exactly, so a bad field gives 0; the play screen reads it
  // through Whole32.
  int32_t base = menu_ ? ExactColor(r.Color) : Whole32(r.Color);
  SetBoxColors(d, base, n);
  d.Interval = std::max(0, Whole32(r.Interval));
  d.Tag = "boxes:" + Trim(r.Count);
}

void DynamicScene::SetBoxColors(DynamicItem& item, int32_t color, int32_t count) {
  // A system colour has no number to add to: its RGB value takes the steps.
  if (color < 0) color = measure_.ResolveColor(color);
  item.BoxColors = BoxRowColors(color, count);
}

// ---- Steps ----------------------------------------------------------------

DynBox DynamicScene::Extent(const DynamicItem& d) const {
  switch (d.Kind) {
    case DynamicKind::Boxes: {
      DynBox all;
      for (const DynBox& b : d.Boxes) all = all.United(b);
      return all;
    }
    case DynamicKind::Shifters: return Shifter.Box;
    case DynamicKind::TextFlow: {
      DynBox all;
      if (d.Slot >= 1 && d.Slot < static_cast<int>(Flows.size()))
        for (const FlowChar& c : Flows[static_cast<size_t>(d.Slot)].Chars) all = all.United(c.Box);
      return all;
    }
    default: return d.Box;
  }
}

DynBox DynamicScene::Tick(int k) {
  DynamicItem* d = Item(k);
  if (!d) return {};
  DynBox changed;
  // Tags are matched by substring, so the "boxes:" tag with its count still takes the boxes
  // branch.
  if (d->Tag.find("boxes") != Text::npos) changed = RotateBoxColors(k);
  if (d->Tag.find("text") != Text::npos) {
    d->TextLeft -= 240;
    // The text moves 240 twips left each tick. Once it is wholly past the frame's left edge, it
    // returns to Box.Width + 360, where it started.
    if (d->TextLeft < -d->TextWidth) d->TextLeft = d->Box.Width + 360;
    changed = changed.United(d->Box);
  }
  if (d->Tag.find("shape") != Text::npos) {
    d->Visible = !d->Visible;
    changed = changed.United(d->Box);
  }
  return changed;
}

DynBox DynamicScene::RotateBoxColors(int k) {
  DynamicItem* d = Item(k);
  // A row with fewer than two colours has nothing to rotate and reports no area to repaint.
  if (!d || d->BoxColors.size() < 2) return {};
  RotateColors(d->BoxColors);
  return Extent(*d);
}

DynBox DynamicScene::ShiftCells() {
  ShifterGrid& g = Shifter;
  if (!g.Built || g.Cells.empty()) return {};
  PickShifterCells(g.Cells, g.Degree, g.Color1, g.Color2);
  return g.Box;
}

// ---- Text flows -----------------------------------------------------------

void DynamicScene::LoadTextFlow(const DynamicRecord& r, int slot) {
  // LoadTextFlow writes the FlowTable record that FlowStep, LastFlowLabel and the locks later
  // read, so it must run before them.
  if (!Table<FlowRecord, 99>::Valid(slot)) return;
  FlowRecord& fr = project_.FlowTable[slot];
  FlowLabels& flow = Flows[static_cast<size_t>(slot)];
  fr.OriginLeft = static_cast<int32_t>(ScaledLeft(r.Left));
  fr.OriginTop = static_cast<int32_t>(ScaledTop(r.Top));
  fr.ForeColor = Whole32(r.ForeColor);
  fr.FadeColor = Whole32(r.FadeColor);
  fr.Text_ = Trim(r.Caption);
  fr.FontName = Trim(r.FontName);
  fr.FontSize = Trim(r.FontSize);
  // A style field that does not parse leaves the record's earlier value in place.
  if (auto b = BooleanOf(r.Bold)) fr.FontBold = *b;
  if (auto b = BooleanOf(r.Italic)) fr.FontItalic = *b;
  if (auto b = BooleanOf(r.Underline)) fr.FontUnderline = *b;
  fr.Vertical = Trim(r.Vertical);
  fr.Interval = Trim(r.Interval);
  fr.Shift = Trim(r.Shift);

  // The template is shared across slots, so a size that does not parse carries the previous flow's
  // size into this one.
  flowTemplate_.Name = fr.FontName;
  if (IsNumeric(fr.FontSize) && NumberAtStart(fr.FontSize) > 0)
    flowTemplate_.Size = NumberAtStart(fr.FontSize);
  flowTemplate_.Bold = fr.FontBold;
  flowTemplate_.Italic = fr.FontItalic;
  flowTemplate_.Underline = fr.FontUnderline;
  flow.Font = flowTemplate_;
  flow.Chars.clear();

  const Text& s = fr.Text_;
  const int64_t n = static_cast<int64_t>(s.size());
  const bool down = LowerTrim(fr.Vertical) == "true";
  if (n > 0) {
    const std::vector<int32_t> fade = FlowGradient(fr.ForeColor, fr.FadeColor, static_cast<size_t>(n));
    flow.Chars.reserve(static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) {
      FlowChar c;
      // Characters are taken one byte at a time.
      c.Character = s.substr(static_cast<size_t>(k), 1);
      c.Color = fade[static_cast<size_t>(k)];
      DynBox size = measure_.TextSize(flow.Font, c.Character);
      c.Box = {static_cast<double>(fr.OriginLeft), static_cast<double>(fr.OriginTop), size.Width,
               size.Height};
      if (k > 0) {
        const DynBox& p = flow.Chars.back().Box;
        // Each character follows its predecessor: below it in a vertical flow, to its right
        // otherwise.
        if (down) c.Box.Left = p.Left, c.Box.Top = p.Top + p.Height;
        else c.Box.Left = p.Left + p.Width, c.Box.Top = p.Top;
      }
      flow.Chars.push_back(std::move(c));
    }
    // EndColor is the last character's fade colour. StepFlowChars raises whichever character
    // carries it.
    fr.EndColor = flow.Chars.back().Color;
  }
  flow.Interval = std::max(0, Whole32(fr.Interval));
  // The flow is marked running even when it has no characters.
  flow.Running = true;
}

DynBox DynamicScene::FlowStep(int slot, bool menuClosing) {
  if (slot < 1 || slot >= static_cast<int>(Flows.size())) return {};
  FlowLabels& flow = Flows[static_cast<size_t>(slot)];
  if (menuClosing) {
    flow.Running = false;
    return {};
  }
  const FlowRecord& fr = project_.FlowTable[slot];
  // The count follows the record's trimmed text. After ClearTextFlows empties that text the step
  // does nothing.
  const size_t n = std::min(Trim(fr.Text_).size(), flow.Chars.size());
  if (n == 0) return {};
  DynBox changed;
  for (size_t i = 0; i < n; ++i) changed = changed.United(flow.Chars[i].Box);
  const Text shiftText = Trim(fr.Shift);
  // A shift that is no number leaves a raised character where it was.
  std::optional<double> shift;
  if (IsNumeric(shiftText)) shift = FieldNumber(shiftText);
  StepFlowChars(flow.Chars, n, fr.EndColor, LowerTrim(fr.Vertical) == "true", fr.OriginLeft, fr.OriginTop,
                shift);
  // Old and new boxes are both united, so the area covers where characters left and where they now
  // stand.
  for (size_t i = 0; i < n; ++i) changed = changed.United(flow.Chars[i].Box);
  return changed;
}

FlowChar* DynamicScene::Label(int slot, int32_t number) {
  // A flow beyond 99 characters keeps its own labels: the numbers count on
  // past the next slot's first number.
  if (slot < 1 || slot >= static_cast<int>(Flows.size())) return nullptr;
  auto& chars = Flows[static_cast<size_t>(slot)].Chars;
  // Label number slot x 100 + k is character k: in slot 3, number 305 is index 4.
  int64_t index = static_cast<int64_t>(number) - static_cast<int64_t>(slot) * 100 - 1;
  if (index < 0 || index >= static_cast<int64_t>(chars.size())) return nullptr;
  return &chars[static_cast<size_t>(index)];
}

int32_t DynamicScene::LastFlowLabel(int32_t first) const {
  if (first < 101) return 0;
  int32_t slot = first / 100;
  if (slot >= static_cast<int32_t>(Flows.size()) || first % 100 == 0) return 0;
  int64_t count = static_cast<int64_t>(Flows[static_cast<size_t>(slot)].Chars.size());
  // The first label must name an existing character. First 301 with 12 characters answers 312, and
  // a number ending in 00 answers 0.
  if (first % 100 > count) return 0;
  return static_cast<int32_t>(slot * 100 + count);
}

void DynamicScene::ResetOtherBits(int32_t first, int32_t last) {
  if (first < 101) return;
  const int32_t slot = first / 100;
  if (slot >= static_cast<int32_t>(Flows.size())) return;
  const bool down = LowerTrim(project_.FlowTable[slot].Vertical) == "true";
  auto& chars = Flows[static_cast<size_t>(slot)].Chars;
  const int64_t from = static_cast<int64_t>(first) - slot * 100;  // 1-based
  // Each character from the second named one up to last is laid against its predecessor, so moving
  // the first character carries the line with it.
  for (int64_t k = from + 1; k <= static_cast<int64_t>(last) - slot * 100; ++k) {
    if (k < 2 || k > static_cast<int64_t>(chars.size())) break;
    const DynBox& p = chars[static_cast<size_t>(k - 2)].Box;
    DynBox& b = chars[static_cast<size_t>(k - 1)].Box;
    if (down) b.Top = p.Top + p.Height, b.Left = p.Left;
    else b.Left = p.Left + p.Width, b.Top = p.Top;
  }
}

void DynamicScene::ClearTextFlows() {
  // Clearing each record's text stops FlowStep for that slot, and every slot's characters are
  // dropped.
  for (int s = 1; s <= project_.FlowTable.Size; ++s) {
    project_.FlowTable[s].Text_.clear();
    project_.FlowTable[s].FontName.clear();
  }
  for (FlowLabels& f : Flows) f = FlowLabels{};
}

// ---- Quantum locks --------------------------------------------------------

void DynamicScene::ApplyQuantumLocks(int slot) {
  // This overload builds a fresh index on each call; BuildPass uses the other one to share a
  // single index.
  ApplyQuantumLocks(slot, QuantumLockIndex(project_.QuantumLockTable));
}

void DynamicScene::ApplyQuantumLocks(int slot, const QuantumLockIndex& locks) {
  if (!Table<Text, 99>::Valid(slot)) return;
  const Text& record = project_.DynamicTable[slot];
  const Text type = DynamicRecord::Parse(record).Type;
  for (const Text& spec : locks.Specs(record)) LockPosition(spec, slot, type);
}

void DynamicScene::LockPosition(sv specText, int slot, sv kindText) {
  const Text kind = LowerTrim(kindText);
  // The spec is lowercased, its colons removed and each "and" turned into a colon. "center,100 and
  // +50,-30" gives x "center", y "100", dx "+50" and dy "-30".
  Text spec = ReplaceAll(ReplaceAll(LowerTrim(specText), ":", ""), "and", ":");
  const Text p = ColonField(spec, 1), o = ColonField(spec, 2);
  const Text y = Trim(SplitField(p, 2, ",")), dy = Trim(SplitField(o, 2, ","));
  const Text x = Trim(SplitField(p, 1, ",")), dx = Trim(SplitField(o, 1, ","));

  DynBox* box = nullptr;
  double w = 0, h = 0;
  int32_t first = 0, last = 0;
  if (kind == "image" || kind == "shape" || kind == "text") {
    DynamicItem* d = ItemOfSlot(slot);
    const DynamicKind want = kind == "image"   ? DynamicKind::Image
                             : kind == "shape" ? DynamicKind::Shape
                                               : DynamicKind::Text;
    if (!d || d->Kind != want) return;
    box = &d->Box;
  } else if (kind == "shifters") {
    DynamicItem* d = ItemOfSlot(slot);
    if (!d || d->Kind != DynamicKind::Shifters) return;
    box = &Shifter.Box;
  } else if (kind == "textflow") {
    first = slot * 100 + 1;
    last = LastFlowLabel(first);
    FlowChar* a = Label(slot, first);
    FlowChar* z = Label(slot, last);
    if (!a || !z) return;
    w = z->Box.Left + z->Box.Width - a->Box.Left;
    // A flow's size runs from its first character's left edge to its last character's right edge,
    // with 240 twips added to the first character's height.
    h = a->Box.Height + 240;
    box = &a->Box;
  } else {
    return;  // boxes never move
  }
  if (kind != "textflow") w = box->Width, h = box->Height;

  auto place = [](const Text& term, double screen, double size) {
    if (term == "center") return screen / 2 - size / 2;
    if (term.find('-') == Text::npos) return FieldNumber(term);
    // A term with '-' counts from the far edge: screen 15360, size 2000 and "-500" give 12860.
    return screen - FieldNumber(ReplaceAll(term, "-", "")) - size;
  };
  auto nudge = [](double v, const Text& term) {
    double t = FieldNumber(ReplaceAll(ReplaceAll(term, "-", ""), "+", ""));
    if (term.find('-') != Text::npos) v -= t;
    // A term holding both signs subtracts and then adds the same amount, so it cancels out.
    if (term.find('+') != Text::npos) v += t;
    return v;
  };
  double left = nudge(place(x, width_, w), dx);
  double top = nudge(place(y, height_, h), dy);
  // A place that is not finite leaves the item where it is.
  if (!std::isfinite(left) || !std::isfinite(top)) return;
  // The item keeps single-precision places.
  box->Left = static_cast<float>(left);
  box->Top = static_cast<float>(top);

  if (kind == "textflow") {
    FlowRecord& fr = project_.FlowTable[slot];
    // The origin is updated only where the new place fits in 32 bits. The rest of the line is then
    // relaid from the moved first character.
    if (auto t = FitInt32(box->Top)) fr.OriginTop = *t;
    if (auto l = FitInt32(box->Left)) fr.OriginLeft = *l;
    ResetOtherBits(first, last);
  }
}

}  // namespace zel
