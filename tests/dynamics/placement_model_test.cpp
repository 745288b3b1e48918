// The table side of placing dynamics: drops rewrite records, boxes map both
// ways, Quantum Position entries are made and removed, full tables refuse.
#include <gtest/gtest.h>

#include "core/dynamic_record.h"
#include "core/quantum_locks.h"
#include "dynamics/placement_model.h"

namespace zel::testing {
namespace {

TEST(PlacementModel, DropRewritesToTwentyFields) {
  struct Case {
    const char* record;
    int32_t left, top;
    const char* expected;
  } cases[] = {
      {"maindynamic:boxes:3000:600:1500:1500:5:100:255", 10, -20,
       "maindynamic:boxes:3000:600:10:-20:5:100:255:::::::::::"},
      {"menudynamic", 0, 0, "menudynamic::::0:0::::::::::::::"},
      {"a:b:c:d:e:f:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22", -480, 7,
       "a:b:c:d:-480:7:7:8:9:10:11:12:13:14:15:16:17:18:19:20"},
      {"a:b::d:::::x", 5, 6, "a:b::d:5:6:::x:::::::::::"},
  };
  for (const Case& c : cases) EXPECT_EQ(MovedDynamicRecord(c.record, c.left, c.top), c.expected) << c.record;
}

TEST(PlacementModel, DroppedBoxKeepsItsKeyAndItsLock) {
  const Text record = "maindynamic:boxes:3000:600:1500:1500:5:100:255";
  ProjectModel p;
  p.QuantumLockTable[1] = QuantumLockEntryFor(record, "Center, 600 and +0, +0");
  Text moved = MovedDynamicRecord(record, 99, 99);
  EXPECT_EQ(DynamicKey(moved), DynamicKey(record));
  EXPECT_EQ(QuantumLockSpecs(p.QuantumLockTable, moved).size(), 1u);
}

TEST(PlacementModel, MapsToTheMockupWithTheScreenAndBackWithTheDesign) {
  ProjectModel p;
  p.OriginWidth = "15360";
  p.OriginHeight = "11520";
  const Text record = "maindynamic:image:3072:2304:7680:5760:pic.bmp";
  // A screen of the design size: the drop puts the box back where it was.
  PlacementBox b = BoxOnMockup(record, 6135, 4455, 15360, 11520);
  EXPECT_EQ(b.Width, 1227);
  EXPECT_EQ(b.Height, 891);
  EXPECT_EQ(b.Left, 3068);  // 3067.5 to even
  EXPECT_EQ(b.Top, 2228);   // 2227.5 to even
  PlacementBox back = DroppedInDesign(b.Left, b.Top, 6135, 4455, p);
  EXPECT_NEAR(back.Left, 7680, 3);
  EXPECT_NEAR(back.Top, 5760, 3);
  // A doubled screen shows the box at half the place; the drop still writes design twips.
  PlacementBox half = BoxOnMockup(record, 6135, 4455, 30720, 23040);
  EXPECT_EQ(half.Left, 1534);
  EXPECT_EQ(half.Width, 614);  // 613.5 to even
  PlacementBox design = DroppedInDesign(1534, 1114, 6135, 4455, p);
  EXPECT_EQ(design.Left, 3841);
  EXPECT_EQ(design.Top, 2881);
}

TEST(PlacementModel, BoxesRowsStandAtTheirScreenTwipsOthersAtTheDesignPlace) {
  // Designed for 15360 x 11520, edited on 19200 x 15360 (1280 x 1024), on a
  // mock-up half the screen's size.
  ProjectModel p;
  p.OriginWidth = "15360";
  p.OriginHeight = "11520";
  const PlacementMockup m{9600, 7680, 19200, 15360};
  struct Case {
    const char* record;
    PlacementBox box;      // on the mock-up
    PlacementBox dropped;  // fields 5 and 6 for a drop at (1000, 500)
  } cases[] = {
      // Eight boxes of 600 after the first, overlapping by 20: 5240 wide.
      {"menudynamic:boxes:4800:150:4000:3500:8:150:7864320", {2000, 1750, 2620, 75}, {2000, 1000}},
      {"menudynamic:Boxes:4800:150:-400:0:8", {-200, 0, 2620, 75}, {2000, 1000}},
      // No boxes after the first: the screens draw none; the record's box stays.
      {"menudynamic:boxes:4800:150:4000:3500:0:150:1", {2000, 1750, 2400, 75}, {2000, 1000}},
      {"menudynamic:shape:300:300:7680:5760:1000:3:255", {4800, 3840, 150, 150}, {1600, 750}},
      {"maindynamic:image:3072:2304:0:11520:pic.bmp", {0, 7680, 1536, 1152}, {1600, 750}},
      {"menudynamic:nonsense:100:100:7680:0", {4800, 0, 50, 50}, {1600, 750}},
  };
  for (const Case& c : cases) {
    const PlacementBox b = DynamicOnMockup(c.record, m, p);
    EXPECT_EQ(b.Left, c.box.Left) << c.record;
    EXPECT_EQ(b.Top, c.box.Top) << c.record;
    EXPECT_EQ(b.Width, c.box.Width) << c.record;
    EXPECT_EQ(b.Height, c.box.Height) << c.record;
    const PlacementBox d = DroppedPlace(c.record, 1000, 500, m, p);
    EXPECT_EQ(d.Left, c.dropped.Left) << c.record;
    EXPECT_EQ(d.Top, c.dropped.Top) << c.record;
  }
}

TEST(PlacementModel, MappingOddSizes) {
  ProjectModel p;
  p.OriginWidth = "40000";  // beyond 16 bits
  p.OriginHeight = "0";     // no design height: unscaled
  PlacementBox d = DroppedInDesign(6135, 100, 6135, 4455, p);
  EXPECT_EQ(d.Left, 40000);
  EXPECT_EQ(d.Top, 100);
  // Non-numeric and missing fields read 0; a record of one field is a box at the corner.
  PlacementBox b = BoxOnMockup("maindynamic:image:wide:x", 6135, 4455, 15360, 11520);
  EXPECT_EQ(b.Width, 0);
  EXPECT_EQ(b.Left, 0);
  EXPECT_EQ(BoxOnMockup("maindynamic", 6135, 4455, 0, 0).Left, 0);
  // Positions far beyond the mock-up stay whole numbers.
  EXPECT_EQ(BoxOnMockup("m:i:1:1:99999999:-99999999", 6135, 4455, 15360, 11520).Left, 39941406);
}

TEST(PlacementModel, PrefixesAndStoresNewDynamics) {
  ProjectModel p;
  p.DynamicTable[1] = "maindynamic:boxes";
  Text r = PrefixedDynamic("main", " dynamic:shape:600:300:0:0:100:0:65535 ");
  EXPECT_EQ(r, "maindynamic:shape:600:300:0:0:100:0:65535");
  EXPECT_EQ(AddDynamic(p, r), 2);
  EXPECT_EQ(p.DynamicTable[2], r);
  for (int j = 1; j <= 99; ++j) p.DynamicTable[j] = "menudynamic:text";
  EXPECT_EQ(AddDynamic(p, r), std::nullopt);
  EXPECT_EQ(p.DynamicTable[99], "menudynamic:text");
}

TEST(PlacementModel, LockEntriesAreComposedAndRemovedEverywhere) {
  ProjectModel p;
  const Text record = "MainDynamic:Image:1500:750:0:0:Pic.bmp";
  Text entry = QuantumLockEntryFor("  " + record + " ", "Center, 600 and +0, +0");
  EXPECT_EQ(entry, "maindynamic:image:1500:750:0:0:pic.bmp/.\\./.\\Center, 600 and +0, +0");
  EXPECT_EQ(AddQuantumLock(p, entry), 1);
  // Behind a run of blank slots, and the short record's lock made after a drag.
  p.QuantumLockTable[10] = entry;
  p.QuantumLockTable[50] = QuantumLockEntryFor(MovedDynamicRecord(record, 1, 2), "480, 480 and +0, +0");
  p.QuantumLockTable[60] = "maindynamic:image:1:1:0:0:other.bmp/.\\./.\\480, 480 and +0, +0";
  EXPECT_EQ(RemoveQuantumLocks(p, LowerTrim(record)), 3);
  EXPECT_TRUE(p.QuantumLockTable[1].empty());
  EXPECT_TRUE(p.QuantumLockTable[10].empty());
  EXPECT_TRUE(p.QuantumLockTable[50].empty());
  EXPECT_FALSE(p.QuantumLockTable[60].empty());
  for (int j = 1; j <= 99; ++j) p.QuantumLockTable[j] = "x/.\\./.\\480, 480 and +0, +0";
  EXPECT_EQ(AddQuantumLock(p, entry), std::nullopt);
  EXPECT_EQ(p.QuantumLockTable[99], "x/.\\./.\\480, 480 and +0, +0");
}

}  // namespace
}  // namespace zel::testing
