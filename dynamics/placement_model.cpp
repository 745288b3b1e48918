/*
 * Converts dynamic records between the project's tables and an editor mock-up. It maps a record's
 * box from screen or design twips onto the mock-up, and maps a dropped box back to the values
 * written into fields 5 and 6. It also stores new dynamics and Quantum Position entries in the
 * first blank slot of their tables. Every coordinate passes through Whole or Scaled, so any
 * double, even NaN or infinite, ends up as an int32_t.
 */
#include "dynamics/placement_model.h"

#include <cmath>

#include "core/dynamic_record.h"
#include "core/quantum_locks.h"
#include "core/scaling.h"
#include "dynamics/dynamic_scene.h"

namespace zel {

namespace {

// A drop writes every record out to this many fields.
constexpr int kDroppedFieldCount = 20;

// Rounds with std::nearbyint and saturates at the int32 range. NaN fails the first test and gives
// INT32_MIN; 3e9 gives INT32_MAX. In the default rounding mode 2.5 gives 2.
int32_t Whole(double v) {
  if (!(v > -2147483648.0)) return INT32_MIN;
  if (!(v < 2147483647.0)) return INT32_MAX;
  return static_cast<int32_t>(std::nearbyint(v));
}

// v * (size / reference); the value itself when that cannot be had.
int32_t Scaled(double v, double size, double reference) {
  // A zero, negative or NaN reference has no ratio to scale by, so the value is only rounded.
  if (!(reference > 0)) return Whole(v);
  auto s = ScaleToWide(v, size, reference);
  return s ? *s : Whole(v);
}

}  // namespace

// Fields not set here keep their parsed text. SetFieldCount pads or cuts the record to
// kDroppedFieldCount fields before it is formatted again.
Text MovedDynamicRecord(std::string_view record, int32_t left, int32_t top) {
  DynamicRecord r = DynamicRecord::Parse(record);
  r.Left = std::to_string(left);
  r.Top = std::to_string(top);
  r.SetFieldCount(kDroppedFieldCount);
  return r.Format();
}

PlacementBox BoxOnMockup(std::string_view record, double mockWidth, double mockHeight, double screenWidth,
                         double screenHeight) {
  const DynamicRecord r = DynamicRecord::Parse(record);
  // Horizontal values scale by the width ratio and vertical ones by the height ratio.
  return {Scaled(FieldNumber(r.Left), mockWidth, screenWidth),
          Scaled(FieldNumber(r.Top), mockHeight, screenHeight),
          Scaled(FieldNumber(r.Width), mockWidth, screenWidth),
          Scaled(FieldNumber(r.Height), mockHeight, screenHeight)};
}

PlacementBox DynamicOnMockup(std::string_view record, const PlacementMockup& m, const ProjectModel& project) {
  PlacementBox b = BoxOnMockup(record, m.Width, m.Height, m.ScreenWidth, m.ScreenHeight);
  const DynamicRecord r = DynamicRecord::Parse(record);
  // For a "boxes" record, the union of every box in its row replaces the record's own width and
  // height, as well as its place.
  if (r.Kind() == DynamicKind::Boxes) {
    DynBox row;
    for (const DynBox& box : BoxRow(r)) row = row.United(box);
    if (row.Empty()) return b;  // no row drawn: the record's own box
    return {Scaled(row.Left, m.Width, m.ScreenWidth), Scaled(row.Top, m.Height, m.ScreenHeight),
            Scaled(row.Width, m.Width, m.ScreenWidth), Scaled(row.Height, m.Height, m.ScreenHeight)};
  }
  // A design size of zero or less falls back to the screen size. In that case the place is
  // computed the same way as b.
  const double designWidth = FieldNumber(project.OriginWidth),
               designHeight = FieldNumber(project.OriginHeight);
  const PlacementBox at = BoxOnMockup(record, m.Width, m.Height,
                                      designWidth > 0 ? designWidth : m.ScreenWidth,
                                      designHeight > 0 ? designHeight : m.ScreenHeight);
  // Only the place comes from the design size; width and height stay in screen scale from b.
  b.Left = at.Left;
  b.Top = at.Top;
  return b;
}

PlacementBox DroppedPlace(std::string_view record, double left, double top, const PlacementMockup& m,
                          const ProjectModel& project) {
  // Width and Height of the result stay 0, because callers use only Left and Top.
  if (DynamicRecord::Parse(record).Kind() != DynamicKind::Boxes)
    return DroppedInDesign(left, top, m.Width, m.Height, project);
  PlacementBox b;
  b.Left = Scaled(left, m.ScreenWidth, m.Width);
  b.Top = Scaled(top, m.ScreenHeight, m.Height);
  return b;
}

PlacementBox DroppedInDesign(double left, double top, double mockWidth, double mockHeight,
                             const ProjectModel& project) {
  double w = FieldNumber(project.OriginWidth), h = FieldNumber(project.OriginHeight);
  PlacementBox b;
  // This is the inverse of the design mapping in DynamicOnMockup: mock-up twips are multiplied by
  // design/mock-up.
  b.Left = w > 0 ? Scaled(left, w, mockWidth) : Whole(left);
  b.Top = h > 0 ? Scaled(top, h, mockHeight) : Whole(top);
  return b;
}

Text PrefixedDynamic(std::string_view prefix, std::string_view dialogRecord) {
  // No separator is added, so the prefix must carry its own.
  return Text(prefix) + Text(Trim(dialogRecord));
}

std::optional<int> AddDynamic(ProjectModel& project, std::string_view record) {
  int slot = project.FreeDynamicSlot();
  // A slot that is not blank means no free slot was found, and the table is left unchanged.
  if (!Trim(project.DynamicTable[slot]).empty()) return std::nullopt;
  project.DynamicTable[slot] = Text(record);
  return slot;
}

Text QuantumLockEntryFor(std::string_view record, std::string_view position) {
  return LowerTrim(record) + Text(kQuantumLockSeparator) + Text(position);
}

std::optional<int> AddQuantumLock(ProjectModel& project, std::string_view entry) {
  int slot = project.FreeQuantumLockSlot();
  if (!Trim(project.QuantumLockTable[slot]).empty()) return std::nullopt;
  project.QuantumLockTable[slot] = Text(entry);
  return slot;
}

int RemoveQuantumLocks(ProjectModel& project, std::string_view record) {
  int removed = 0;
  // The table is indexed from 1 to Size inclusive. Every matching entry is cleared, duplicates
  // included.
  for (int j = 1; j <= project.QuantumLockTable.Size; ++j) {
    Text& entry = project.QuantumLockTable[j];
    if (!QuantumLockBelongs(entry, record)) continue;
    entry.clear();
    ++removed;
  }
  return removed;
}

}  // namespace zel
