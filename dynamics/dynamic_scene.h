#pragma once
// The dynamics of one host screen (the menu screen or the play screen) as
// plain data in twips: what the build pass makes of the screen's records,
// what each timer step changes and where the quantum locks put things. The
// painted layer draws a scene; tests read it directly.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/dynamic_record.h"
#include "core/model.h"
#include "core/quantum_locks.h"
#include "core/text.h"

namespace zel {

struct DynBox {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Empty() const { return !(Width > 0 && Height > 0); }
  // The smallest box holding both (an empty box adds nothing).
  DynBox United(const DynBox& o) const;
};

struct DynamicFont {
  Text Name;
  double Size = 8;  // points
  bool Bold = false, Italic = false, Underline = false;
};

// Text sizes in twips, as a label sized to its text shows them, and the RGB
// value of a system colour. The view measures with font metrics; tests fake it.
class DynamicsMeasurer {
 public:
  virtual ~DynamicsMeasurer() = default;
  virtual DynBox TextSize(const DynamicFont& font, std::string_view text) = 0;
  virtual int32_t ResolveColor(int32_t color) { return color; }
};

// One built dynamic, by build number.
struct DynamicItem {
  int Slot = 0;
  DynamicKind Kind = DynamicKind::None;
  DynBox Box;  // image, shape, text frame; boxes: the first box
  bool Visible = true;
  // Its timer: interval in ms (0: none) and the tag that says what it drives.
  int32_t Interval = 0;
  Text Tag;
  // "boxes": every box of the row, the first box at 0, box j at j.
  std::vector<DynBox> Boxes;
  std::vector<int32_t> BoxColors;
  // "text": the caption, placed relative to its frame.
  Text Caption;
  DynamicFont Font;
  int32_t ForeColor = 0, BackColor = 0;
  double TextLeft = 0, TextTop = 0, TextWidth = 0, TextHeight = 0;
  // "shape": figure 0 to 5 and its fill colour.
  int32_t Figure = 0;
  int32_t FillColor = 0;
  // "image": the picture file.
  Text Picture;
};

// The screen's single shifters grid.
struct ShifterGrid {
  bool Built = false;
  DynBox Box;
  int32_t Columns = 0, Rows = 0;
  double CellWidth = 0, CellHeight = 0;
  int32_t Color1 = 0, Color2 = 0, Degree = 0, BoxColor = 0;
  int32_t Interval = 0;
  // Cell n at [n - 1], numbered column by column.
  std::vector<int32_t> Cells;
  DynBox Cell(int n) const;  // n from 1, inside the screen
};

struct FlowChar {
  Text Character;
  DynBox Box;
  int32_t Color = 0;
};

// The characters of the flow of one slot (label slot x 100 + k is [k - 1]).
struct FlowLabels {
  std::vector<FlowChar> Chars;
  DynamicFont Font;
  int32_t Interval = 0;
  bool Running = false;
};

inline constexpr int32_t kShifterCellGrey = 0xE0E0E0;

// The steps shared by the screens and the dynamics dialog's previews.
// A row's colours: colour + 20 x j for j from 0 to count, as 32-bit sums.
std::vector<int32_t> BoxRowColors(int32_t color, int32_t count);
// The boxes of a "boxes" row in screen twips (its place is never scaled):
// the first box and Count more, each overlapping its left neighbour by 20.
// None when the count is below 1.
std::vector<DynBox> BoxRow(const DynamicRecord& record);
// Every colour moves one place to the front; the first goes to the end.
void RotateColors(std::vector<int32_t>& colors);
// degree random picks of cells 1..n (repeats allowed) show color1, the rest color2.
void PickShifterCells(std::vector<int32_t>& cells, int32_t degree, int32_t color1, int32_t color2);
// The fade of a flow of length characters: each channel steps by
// |target - start| / length (rounded) towards the target, swinging around it,
// the first character already one step on.
std::vector<int32_t> FlowGradient(int32_t start, int32_t target, size_t length);
// One flow tick: colours move one character to the front (the first wraps to
// the last); a character that now carries endColor stands out of the line
// by shift from the origin, the others go back onto it. The last character
// keeps its place. No shift: a raised character keeps its place.
void StepFlowChars(std::vector<FlowChar>& chars, size_t count, int32_t endColor, bool vertical,
                   double originLeft, double originTop, std::optional<double> shift);

class DynamicScene {
 public:
  DynamicScene(ProjectModel& project, DynamicsMeasurer& measure, bool menuScreen);

  // The host screen in twips; topLimit is where a picture above the screen
  // lands (the top menu bar's height on the play screen, else 0).
  void SetScreen(double width, double height, double topLimit);
  double Width() const { return width_; }
  double Height() const { return height_; }

  // A new pass: no items, no shifters, the counter at 0. Flows stay.
  void Reset();
  // The whole pass for a tag: every slot of it built, then its locks applied.
  void BuildPass(std::string_view tag);
  // Builds the record of one slot (nothing for an empty record).
  void LoadDynamics(int slot);
  // Every lock entry of the slot's record, in table order.
  void ApplyQuantumLocks(int slot);
  void ApplyQuantumLocks(int slot, const QuantumLockIndex& locks);
  void LockPosition(std::string_view spec, int slot, std::string_view kind);

  // ---- Steps; each answers the area that changed ----
  DynBox Tick(int buildNumber);
  DynBox RotateBoxColors(int buildNumber);
  DynBox ShiftCells();
  // menuClosing stops the flow before it changes anything.
  DynBox FlowStep(int slot, bool menuClosing);

  // ---- Text flows ----
  void LoadTextFlow(const DynamicRecord& record, int slot);
  int32_t LastFlowLabel(int32_t first) const;
  void ResetOtherBits(int32_t first, int32_t last);
  void ClearTextFlows();

  int32_t DynamicCounter = 0;
  // Item K at [K - 1], in build order (later ones in front).
  std::vector<DynamicItem> Items;
  ShifterGrid Shifter;
  // Flow of slot s at [s]; 0 unused.
  std::vector<FlowLabels> Flows;

  DynamicItem* Item(int buildNumber);
  // The area of a built item as painted (the flow's characters, the row).
  DynBox Extent(const DynamicItem& item) const;
  const ProjectModel& Project() const { return project_; }

 private:
  double ScaledLeft(std::string_view field) const;
  double ScaledTop(std::string_view field) const;
  // The record's frame: fields 3 to 6, the place scaled from the design size.
  DynBox ScaledBox(const DynamicRecord& r) const;
  void BuildShifters(DynamicItem& d, const DynamicRecord& r);
  void BuildText(DynamicItem& d, const DynamicRecord& r);
  void BuildImage(DynamicItem& d, const DynamicRecord& r);
  void BuildBoxes(DynamicItem& d, const DynamicRecord& r);
  DynamicItem* ItemOfSlot(int slot);
  FlowChar* Label(int slot, int32_t number);
  void SetBoxColors(DynamicItem& item, int32_t color, int32_t count);

  ProjectModel& project_;
  DynamicsMeasurer& measure_;
  bool menu_;
  double width_ = 15360, height_ = 11520, topLimit_ = 0;
  DynamicFont flowTemplate_;  // keeps a size that did not convert
};

}  // namespace zel
