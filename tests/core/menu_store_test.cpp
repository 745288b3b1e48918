// The menu screen's free labels and images: slots, templates and the
// designer's scaling of their places.
#include "core/menu_store.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/model.h"

namespace zel {
namespace {

// NewLabel fills the first free slot from the label template and makes a designer control at the
// same place.
TEST(MenuStore, LabelsComeFromTheTemplateAndFreeTheirSlots) {
  ProjectModel m;
  MenuStore& s = m.MenuDesigner;
  auto a = s.NewLabel(m.MenuLabelTable);
  ASSERT_EQ(a, std::optional<int16_t>(1));
  const MenuLabel& r = m.MenuLabelTable[1];
  EXPECT_EQ(r.Caption, "New Label 1");
  EXPECT_EQ(r.ForeColor, 65535);
  EXPECT_EQ(r.BackColor, -2147483633);
  EXPECT_EQ(r.BackStyle, 0);
  EXPECT_TRUE(r.Bold);
  EXPECT_EQ(r.FontName, "Verdana");
  EXPECT_EQ(r.FontSize, "18");
  EXPECT_EQ(r.Left, 1080);
  EXPECT_EQ(r.Top, 360);
  EXPECT_FLOAT_EQ(s.Label(1)->HandleLeft, 1080);

  s.Label(1)->Look.Underline = true;
  m.MenuLabelTable[1].DataField = "10:20";
  // KillLabel drops the control, and a new label in the same slot takes the template again.
  // Underline is back to false, but the record's DataField stays.
  s.KillLabel(m.MenuLabelTable, 1);
  EXPECT_EQ(s.Label(1), nullptr);
  EXPECT_FALSE(s.HasLabels());
  ASSERT_EQ(s.NewLabel(m.MenuLabelTable), std::optional<int16_t>(1));
  EXPECT_FALSE(m.MenuLabelTable[1].Underline);
  EXPECT_EQ(m.MenuLabelTable[1].DataField, "10:20");  // kept until the label is dragged

  // Slots run from 1 to 99, so the hundredth request gives nullopt.
  for (int i = 2; i <= 99; ++i) ASSERT_EQ(s.NewLabel(m.MenuLabelTable), std::optional<int16_t>(i));
  EXPECT_EQ(s.NewLabel(m.MenuLabelTable), std::nullopt);
}

// Image numbers only grow. Clearing a tag frees no index, so the next image is 3, and index 0
// gives nullptr.
TEST(MenuStore, ImagesNumbersAndScaling) {
  MenuStore s;
  EXPECT_FALSE(s.HasImages());
  EXPECT_EQ(s.NewImage(), std::optional<int16_t>(1));
  EXPECT_EQ(s.NewImage(), std::optional<int16_t>(2));
  s.Image(1)->Tag.clear();  // removed: the index is not handed out again
  EXPECT_EQ(s.NewImage(), std::optional<int16_t>(3));
  EXPECT_FLOAT_EQ(s.Image(3)->Left, 240);
  EXPECT_EQ(s.Image(0), nullptr);

  struct Case {
    int32_t value, part, whole;
    std::optional<int16_t> want;
  } cases[] = {
      {100, 1, 2, 50}, {5, 1, 2, 2}, {7, 1, 2, 4}, {1, 0, 0, std::nullopt}, {40000, 2, 1, std::nullopt},
      {-3, 1, 1, -3}};
  // ScaledPart gives value*part/whole rounded half to even, so 5/2 gives 2 and 7/2 gives 4. A zero
  // whole gives nullopt, and so does a result that does not fit 16 bits, such as 40000*2.
  for (const Case& c : cases) EXPECT_EQ(MenuStore::ScaledPart(c.value, c.part, c.whole), c.want) << c.value;
  // The first case maps 10215 and 6735 onto exactly the sizes given, and the second keeps the
  // place when the sizes equal those numbers. A zero size gives an empty field.
  EXPECT_EQ(MenuStore::DesignDataField(10215, 6735, "15360", "11520"), "15360:11520");
  EXPECT_EQ(MenuStore::DesignDataField(-100, 0, "10215", "6735"), "-100:0");
  EXPECT_EQ(MenuStore::DesignDataField(10, 10, "0", "6735"), "");
}

}  // namespace
}  // namespace zel
