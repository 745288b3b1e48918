// The menu screen's stacking as a player sees it: the demo's title and
// corner logo lie in front of "shape" dynamics laid over them, while a
// shape over the text menu covers the menu box.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/display/driver.h"

namespace zel::display {
namespace {

// Blue shapes (screen twips; the demo is designed for 1024 x 768): over the
// title "GREY RELAY" (design 5650:900), over the logo in the lower left
// corner and over the text menu's box.
const char* const kShapes[] = {
    "menudynamic:shape:6000:1500:5000:600:100000:0:16711680",
    "menudynamic:shape:2400:1320:0:10200:100001:0:16711680",
    "menudynamic:shape:1000:600:6500:5200:100002:0:16711680",
};

void AddShapes(const std::string& settings) {
  std::vector<std::string> lines;
  {
    std::ifstream in(settings, std::ios::binary);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  std::ofstream out(settings, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lines) {
    out << l << "\n";
    if (l.rfind("[dynamics]", 0) == 0)
      for (const char* s : kShapes) out << s << "\r\n";
  }
}

TEST(MenuStacking, TitleAndLogoLieInFrontOfTheDynamicsTheMenuBoxBehind) {
  Display d("MenuStacking", 1024, 768);
  AddShapes(d.Folder() + "/Data/" + kProject + "/settings.dat");
  d.Start("trevix");
  ASSERT_TRUE(d.WaitWindow(std::string(kProject) + " - Menu", 20)) << "no main menu";

  const QRgb blue = ModelColor(16711680);
  const QRgb green = ModelColor(7920680);  // the title's colour and the logo's ring
  const QRect title = d.RectAt({0, 0}, 5000, 600, 6000, 1500);
  const QRect logo = d.RectAt({0, 0}, 0, 10200, 2400, 1320);
  const QRect overMenu = d.RectAt({0, 0}, 6500, 5200, 1000, 600);
  ZEL_STEP(d, "the shapes over the title, the logo and the menu");
  // The second reading of the settings (after the window shows) puts its
  // labels in front of the dynamics built before it.
  auto shot = d.WaitFor(
      [&](const QImage& s) {
        return CountColor(s, blue, title, 40) > 100 && CountColor(s, green, title, 40) > 80;
      },
      10, "title over its shape");
  ASSERT_TRUE(shot) << "the title stays covered by the shape laid over it";
  EXPECT_GT(CountColor(*shot, blue, logo, 40), 100) << "the shape over the logo is not shown";
  EXPECT_GT(CountColor(*shot, green, logo, 40), 40) << "the logo is covered by the shape";
  EXPECT_GT(CountColor(*shot, blue, overMenu, 40), overMenu.width() * overMenu.height() * 3 / 4)
      << "the dynamics lie in front of the menu box";
}

}  // namespace
}  // namespace zel::display
