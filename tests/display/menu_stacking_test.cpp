// The menu screen's stacking as a player sees it: the demo's title and
// corner logo lie in front of "shape" dynamics laid over them, while a
// shape over the text menu covers the menu box; a transparent menu's entry
// over the logo rises in front of it when the mouse highlights it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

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
  ASSERT_TRUE(d.WaitWindow(std::string(kProject) + " - Menu")) << "no main menu";

  const QRgb blue = ModelColor(16711680);
  const QRgb green = ModelColor(7920680);  // the title's colour and the logo's ring
  const QRect title = d.RectAt({0, 0}, 5000, 600, 6000, 1500);
  const QRect logo = d.RectAt({0, 0}, 0, 10200, 2400, 1320);
  const QRect overMenu = d.RectAt({0, 0}, 6500, 5200, 1000, 600);
  ZEL_STEP(d, "the shapes over the title, the logo and the menu");
  // The second reading of the settings (after the window shows) puts its
  // labels in front of the dynamics built before it.
  auto shot = d.WaitFor("title over its shape", [&](const QImage& s) {
    return CountColor(s, blue, title, 40) > 100 && CountColor(s, green, title, 40) > 80;
  });
  ASSERT_TRUE(shot) << "the title stays covered by the shape laid over it";
  EXPECT_GT(CountColor(*shot, blue, logo, 40), 100) << "the shape over the logo is not shown";
  EXPECT_GT(CountColor(*shot, green, logo, 40), 40) << "the logo is covered by the shape";
  EXPECT_GT(CountColor(*shot, blue, overMenu, 40), overMenu.width() * overMenu.height() * 3 / 4)
      << "the dynamics lie in front of the menu box";
}

// The demo's settings with some menu keys given other values.
void ReplaceMenuKeys(const std::string& settings, const std::map<std::string, std::string>& values) {
  std::vector<std::string> lines;
  {
    std::ifstream in(settings, std::ios::binary);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  std::ofstream out(settings, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lines) {
    const auto value = values.find(l.substr(0, l.find(':')));
    if (value == values.end()) out << l << "\n";
    else out << value->first << ":" << value->second << "\r\n";
  }
}

TEST(MenuStacking, HoveredTransparentEntryRisesOverTheLogo) {
  Display d("MenuStackingHover", 1024, 768);
  // A transparent menu in big letters, pushed into the lower left corner,
  // so that its last entry, "Exit Game", runs across the logo.
  const int32_t highlight = 255;  // red
  ReplaceMenuKeys(d.Folder() + "/Data/" + kProject + "/settings.dat",
                  {{"mymenutransparent", "True"},
                   {"mymenuboxleft", "0"},
                   {"mymenuboxtop", "6000"},
                   {"mymenucenter", "False"},
                   {"mymenuborder", "False"},
                   {"mymenufontsize", "40"},
                   {"mymenuforecolor", "16777215"},
                   {"mymenuselforecolor", std::to_string(highlight)}});
  d.Start("trevix");
  ASSERT_TRUE(d.WaitWindow(std::string(kProject) + " - Menu")) << "no main menu";

  // The logo: 48 pixels square, 360 twips from the left and the bottom; its
  // dark disc is half transparent, so a caption behind it shows darkened.
  const int logoLeft = d.PixelsX(360), logoTop = d.Height() - d.PixelsY(360) - 48;
  const QRect disc(logoLeft + 10, logoTop + 10, 28, 28);
  const QRgb red = ModelColor(highlight), white = ModelColor(16777215);
  ZEL_STEP(d, "hover Exit Game beside the logo");
  // The entries: lines of white down the left third (the menu is pushed up
  // until it fits), the last one Exit Game.
  const QRect menu(0, 0, d.Width() / 3, d.Height());
  auto entries = [&](const QImage& s) {
    return InkLines(s, menu, [&](QRgb c) { return NearColor(c, white, 40); });
  };
  auto loaded = d.WaitFor("menu over the logo", [&](const QImage& s) {
    return CountColor(s, white, disc.adjusted(-10, -10, 10, 10), 40) > 20 && entries(s).size() >= 2;
  });
  ASSERT_TRUE(loaded) << "the menu's last entry does not reach the logo";
  EXPECT_EQ(CountColor(*loaded, red, disc, 40), 0)
      << "an entry is highlighted over the logo before any hover";
  const auto lines = entries(*loaded);
  const QPoint above = lines[lines.size() - 2].center();
  // The menu reads its settings once more after it shows, and puts the
  // logo back over the highlighted entry then: a hover before that is
  // made again, from the entry above, which the menu takes as a new one.
  auto shot = d.RepeatFor(
      "entry over logo",
      [&] {
        d.Move(above);
        d.Move({logoLeft + 48 + 150, logoTop + 24});
      },
      [&](const QImage& s) { return CountColor(s, red, disc, 40) > 10; }, kPatience, 2);
  EXPECT_TRUE(shot) << "the highlighted entry stays behind the logo";
}

}  // namespace
}  // namespace zel::display
