#include "dynamics/placement_model.h"

#include <cmath>

#include "core/quantum_locks.h"
#include "core/scaling.h"

namespace zel {

namespace {

double Number(std::string_view text) {
  double v = NumberAtStart(text);
  return std::isfinite(v) ? v : 0;
}

int32_t Whole(double v) {
  if (!(v > -2147483648.0)) return INT32_MIN;
  if (!(v < 2147483647.0)) return INT32_MAX;
  return static_cast<int32_t>(std::nearbyint(v));
}

// v * (size / reference); the value itself when that cannot be had.
int32_t Scaled(double v, double size, double reference) {
  if (!(reference > 0)) return Whole(v);
  auto s = ScaleToWide(v, size, reference);
  return s ? *s : Whole(v);
}

}  // namespace

Text MovedDynamicRecord(std::string_view record, int32_t left, int32_t top) {
  Text out;
  for (int k = 1; k <= 20; ++k) {
    if (k > 1) out += ':';
    if (k == 5) out += std::to_string(left);
    else if (k == 6) out += std::to_string(top);
    else out += ColonField(record, k);
  }
  return out;
}

PlacementBox BoxOnMockup(std::string_view record, double mockWidth, double mockHeight, double screenWidth,
                         double screenHeight) {
  auto f = [&](int k) { return Number(ColonField(record, k)); };
  return {Scaled(f(5), mockWidth, screenWidth), Scaled(f(6), mockHeight, screenHeight),
          Scaled(f(3), mockWidth, screenWidth), Scaled(f(4), mockHeight, screenHeight)};
}

PlacementBox DroppedInDesign(double left, double top, double mockWidth, double mockHeight,
                             const ProjectModel& project) {
  double w = Number(project.OriginWidth), h = Number(project.OriginHeight);
  PlacementBox b;
  b.Left = w > 0 ? Scaled(left, w, mockWidth) : Whole(left);
  b.Top = h > 0 ? Scaled(top, h, mockHeight) : Whole(top);
  return b;
}

Text PrefixedDynamic(std::string_view prefix, std::string_view dialogRecord) {
  return Text(prefix) + Text(Trim(dialogRecord));
}

std::optional<int> AddDynamic(ProjectModel& project, std::string_view record) {
  int slot = project.FreeDynamicSlot();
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
  for (int j = 1; j <= project.QuantumLockTable.Size; ++j) {
    Text& entry = project.QuantumLockTable[j];
    if (!QuantumLockBelongs(entry, record)) continue;
    entry.clear();
    ++removed;
  }
  return removed;
}

}  // namespace zel
