#pragma once
// The table side of placing dynamics on an editor mock-up: records rewritten
// by a drop, boxes mapped between the screen and the mock-up, and the
// Quantum Position entries of a dynamic. No widgets here.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/model.h"
#include "core/text.h"

namespace zel {

inline constexpr char kDynamicTableFull[] = "The table of dynamics is full.";
inline constexpr char kQuantumLockTableFull[] = "The table of Quantum Positions is full.";

struct PlacementBox {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// The record after a drop: fields 1 to 4, the new fields 5 and 6, fields 7
// to 20; always 20 fields, missing ones empty.
Text MovedDynamicRecord(std::string_view record, int32_t left, int32_t top);

// Fields 3 to 6 (width, height, left, top) of a record, placed for the
// screen, as they stand on a mock-up of the given size.
PlacementBox BoxOnMockup(std::string_view record, double mockWidth, double mockHeight, double screenWidth,
                         double screenHeight);

// Where a box dropped at (left, top) on the mock-up stands in the project's
// design size. A zero design size leaves the values unscaled.
PlacementBox DroppedInDesign(double left, double top, double mockWidth, double mockHeight,
                             const ProjectModel& project);

// The mock-up's picture of one screen of the editor's size.
struct PlacementMockup {
  double Width = 0, Height = 0;              // the mock-up, twips
  double ScreenWidth = 0, ScreenHeight = 0;  // the screen it stands for, twips
};

// A dynamic's box on the mock-up, where and as large as the screen shows
// it: sized in screen twips and placed from the design size, but a "boxes"
// row at its screen twips, covering the whole row the screen draws.
PlacementBox DynamicOnMockup(std::string_view record, const PlacementMockup& mockup,
                             const ProjectModel& project);

// Fields 5 and 6 for a box dropped at (left, top): design twips, but screen
// twips for a "boxes" row, which the screens place unscaled.
PlacementBox DroppedPlace(std::string_view record, double left, double top, const PlacementMockup& mockup,
                          const ProjectModel& project);

// The dialog's record with its screen tag: "main" + "dynamic:...".
Text PrefixedDynamic(std::string_view prefix, std::string_view dialogRecord);

// Stores the record at the first blank slot; none when the table is full.
std::optional<int> AddDynamic(ProjectModel& project, std::string_view record);

// The entry a saved position makes of the dynamic's record.
Text QuantumLockEntryFor(std::string_view record, std::string_view position);
std::optional<int> AddQuantumLock(ProjectModel& project, std::string_view entry);

// Empties every entry of the table that belongs to the record, as the
// screens match them; answers how many went.
int RemoveQuantumLocks(ProjectModel& project, std::string_view record);

}  // namespace zel
