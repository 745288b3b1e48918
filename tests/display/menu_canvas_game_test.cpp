// The menu designer's canvas against the game's menu screen, as an author
// compares them: the real zelvorn loads a copy of the demo whose menu holds
// a text menu with its border, free labels, a free image and two dynamics; the
// author adds a label on the canvas, then plays the project (F5) on the same
// screen. Each piece must stand at the same share of the canvas as of the
// game's screen, show the same pixels and lie in the same order: a second
// dynamic and the "version" label, moved there, cross the box's wide border.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "tests/display/driver.h"

namespace zel::display {
namespace {

// Shares of the canvas and of the screen may differ by this much: 1.5% of
// the width or height (about 10 canvas pixels, 15 to 20 screen pixels).
constexpr double kTolerance = 0.015;

// A plain backdrop, so that every piece can be told by its colour.
constexpr QRgb kBackdrop = qRgb(70, 90, 110);
constexpr const char* kBackdropFile = "canvas-test-backdrop.png";
// The free image: four quarters of their own colours, so a cut or a
// differently scaled picture shows.
constexpr const char* kQuartersFile = "canvas-test-quarters.png";
const QRgb kQuarters[4] = {qRgb(0, 255, 0), qRgb(255, 0, 0), qRgb(255, 0, 255), qRgb(255, 128, 0)};
// The dynamic: a blue rectangle over the title, 6000 x 1500 screen twips at
// design 5000:600; on the canvas, a box of kMenuCanvasBoxColor.
constexpr int32_t kShapeColor = 16711680;
constexpr const char* kShape = "menudynamic:shape:6000:1500:5000:600:100000:0:16711680";
// A boxes row in the lower half: the game stands it at 1500:9000 screen
// twips, unscaled; six boxes of 600 overlapping by 20, coloured 0x00C000
// plus 20 a box in the red byte.
constexpr int32_t kRowColor = 0x00C000;
constexpr int kRowBoxes = 6;
constexpr const char* kBoxes = "menudynamic:boxes:3000:450:1500:9000:5:100000:49152";
// The title "GREY RELAY" (the demo's, green) lies over the dynamic; a new
// label is yellow.
constexpr int32_t kTitleColor = 7920680;
constexpr int32_t kNewLabelColor = 65535;
constexpr int32_t kMenuBoxColor = 1969172;
// Across the box's left border, in its lower half: a purple shape, and the
// demo's "version" label in cyan over both.
constexpr int32_t kCrossingColor = 0x800080;
constexpr const char* kCrossing = "menudynamic:shape:2000:922:5683:7142:100003:0:8388736";
constexpr int32_t kCrossingLabelColor = 0xFFFF00;
// The box's border: teal, 9 pixels wide; its line reaches 5 x 9 twips into
// the box, which lies in front of it, so only about 6 of its 9 pixels show.
constexpr int32_t kBorderColor = 0x808000;
constexpr int kBorderWidth = 9;

// The demo's settings with the backdrop, the quarters picture in place of
// its free image (at canvas 240:360, the design position a drag stores),
// and the shape as its only menu dynamic.
void PrepareProject(const std::string& folder) {
  QImage backdrop(64, 64, QImage::Format_RGB32);
  backdrop.fill(kBackdrop);
  ASSERT_TRUE(backdrop.save(QString::fromStdString(folder + "/Res/uimages/" + kBackdropFile), "PNG"));
  QImage quarters(160, 120, QImage::Format_RGB32);
  QPainter p(&quarters);
  p.fillRect(0, 0, 80, 60, QColor(kQuarters[0]));
  p.fillRect(80, 0, 80, 60, QColor(kQuarters[1]));
  p.fillRect(0, 60, 80, 60, QColor(kQuarters[2]));
  p.fillRect(80, 60, 80, 60, QColor(kQuarters[3]));
  p.end();
  ASSERT_TRUE(quarters.save(QString::fromStdString(folder + "/Res/uimages/" + kQuartersFile), "PNG"));

  const std::string settings = folder + "/Data/" + kProject + "/settings.dat";
  std::vector<std::string> lines;
  {
    std::ifstream in(settings, std::ios::binary);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  std::ofstream out(settings, std::ios::binary | std::ios::trunc);
  auto starts = [](const std::string& l, const char* key) { return l.rfind(key, 0) == 0; };
  for (const std::string& l : lines) {
    if (starts(l, "menudynamic:") || starts(l, "quantumlock:menudynamic:")) continue;
    if (starts(l, "mymenubackground:")) {
      out << "mymenubackground:" << kBackdropFile << "\r\n";
    } else if (starts(l, "menulabelleft:3:")) {
      out << "menulabelleft:3:3658\r\n";
    } else if (starts(l, "menulabeltop:3:")) {
      out << "menulabeltop:3:4175\r\n";
    } else if (starts(l, "menulabeldatafield:3:")) {
      out << "menulabeldatafield:3:5500:7142\r\n";
    } else if (starts(l, "menulabelforecolor:3:")) {
      out << "menulabelforecolor:3:" << kCrossingLabelColor << "\r\n";
    } else if (starts(l, "menulabelfontsize:3:")) {
      out << "menulabelfontsize:3:14\r\n";
    } else if (starts(l, "mymenubordercolor:")) {
      out << "mymenubordercolor:" << kBorderColor << "\r\n";
    } else if (starts(l, "mymenuborderwidth:")) {
      out << "mymenuborderwidth:" << kBorderWidth << "\r\n";
    } else if (starts(l, "menuimagetag:1:")) {
      out << "menuimagetag:1:" << kQuartersFile << "\r\n";
    } else if (starts(l, "menuimageleft:1:")) {
      out << "menuimageleft:1:240\r\n";
    } else if (starts(l, "menuimagetop:1:")) {
      out << "menuimagetop:1:360\r\n";
    } else if (starts(l, "menuimagedatafield:1:")) {
      // 240 x 15360 / 10215 and 360 x 11520 / 6735, rounded.
      out << "menuimagedatafield:1:361:616\r\n";
    } else {
      out << l << "\n";
    }
    if (starts(l, "[dynamics]")) out << kShape << "\r\n" << kBoxes << "\r\n" << kCrossing << "\r\n";
  }
}

// A rectangle as shares of the area it stands in.
struct Share {
  double Left, Top, Width, Height;
};
Share ShareOf(const QRect& r, const QRect& area) {
  return {double(r.left() - area.left()) / area.width(), double(r.top() - area.top()) / area.height(),
          double(r.width()) / area.width(), double(r.height()) / area.height()};
}
// What to compare of a piece: a text's width, or its height, follows its
// font, which the game scales with one side of the screen only (labels with
// the height, the menu's entries with the width); the canvas cannot squeeze
// a text to its own proportions.
enum Sides { kAllSides, kNoWidth, kNoHeight };
void ExpectSameShare(const QRect& canvasPiece, const QRect& canvas, const QRect& gamePiece,
                     const QRect& screen, const char* what, Sides sides = kAllSides) {
  const Share c = ShareOf(canvasPiece, canvas), g = ShareOf(gamePiece, screen);
  EXPECT_NEAR(c.Left, g.Left, kTolerance) << what << ": left";
  EXPECT_NEAR(c.Top, g.Top, kTolerance) << what << ": top";
  if (sides != kNoWidth) {
    EXPECT_NEAR(c.Width, g.Width, kTolerance) << what << ": width";
  }
  if (sides != kNoHeight) {
    EXPECT_NEAR(c.Height, g.Height, kTolerance) << what << ": height";
  }
}

// Which of the picture's colours fills most of each quarter of the image's
// box (-1 for none); a label over it leaves the fill the most.
std::vector<int> QuarterColors(const QImage& shot, const QRect& image) {
  std::vector<int> found;
  const int w = image.width() / 2, h = image.height() / 2;
  for (int k = 0; k < 4; ++k) {
    const QRect quarter(image.left() + (k % 2) * w, image.top() + (k / 2) * h, w, h);
    int best = -1, most = 0;
    for (int c = 0; c < 4; ++c) {
      const int n = CountColor(shot, kQuarters[c], quarter.adjusted(2, 2, -2, -2), 16);
      if (n > most) best = c, most = n;
    }
    found.push_back(best);
  }
  return found;
}

// The image's box: the bounding box of its four quarters' colours.
std::optional<QRect> ImageBox(const QImage& shot, const QRect& area) {
  std::optional<QRect> box;
  for (QRgb q : kQuarters)
    if (auto b = ColorBox(shot, q, area, 16)) box = box ? (*box | *b) : *b;
  return box;
}

// The game's boxes row: the bounding box of its boxes' colours.
std::optional<QRect> RowBox(const QImage& shot, const QRect& area) {
  std::optional<QRect> box;
  for (int j = 0; j < kRowBoxes; ++j)
    if (auto b = ColorBox(shot, ModelColor(kRowColor + 20 * j), area, 6)) box = box ? (*box | *b) : *b;
  return box;
}

// The border, the crossing dynamic and the label where they overlap: the
// border behind the box it frames, the dynamic in front of the border, the
// label in front of both.
void ExpectBorderDynamicAndLabelInOrder(const QImage& shot, const QRect& area, const QRect& dynamic,
                                        const char* where) {
  SCOPED_TRACE(where);
  const QRgb border = ModelColor(kBorderColor);
  auto box = ColorBox(shot, ModelColor(kMenuBoxColor), area, 6);
  auto outline = ColorBox(shot, border, area, 6);
  ASSERT_TRUE(box && outline) << "no menu box or no border";
  // The left line, on the box's middle row (below the dynamic).
  const QRect leftLine(outline->left(), box->center().y(), box->left() + kBorderWidth - outline->left(), 1);
  const int shown = CountColor(shot, border, leftLine, 6);
  EXPECT_GE(shown, kBorderWidth / 2) << "the border is not drawn";
  EXPECT_LT(shown, kBorderWidth - 1) << "the border covers the box's edge";
  EXPECT_EQ(CountColor(shot, border, dynamic.adjusted(1, 1, -1, -1), 6), 0)
      << "the border covers the dynamic";
  const QRect crossing = QRect(outline->left(), outline->top(), kBorderWidth, outline->height()) & dynamic;
  ASSERT_FALSE(crossing.isEmpty()) << "the dynamic does not cross the border";
  EXPECT_GT(CountColor(shot, ModelColor(kCrossingLabelColor), crossing, 40), 3)
      << "the border or the dynamic covers the label";
}

// Screens of other proportions than the canvas's, as authors have them.
class MenuCanvasAndGame : public ::testing::TestWithParam<QSize> {};

TEST_P(MenuCanvasAndGame, EveryPieceStandsAndShowsAsInTheGame) {
  const QSize size = GetParam();
  Display d("MenuCanvasAndGame-" + std::to_string(size.width()) + "x" + std::to_string(size.height()),
            size.width(), size.height());
  PrepareProject(d.Folder());
  d.Start("zelvorn");
  const QRgb backdrop = kBackdrop;
  std::optional<QRect> hub;
  {
    ZEL_STEP(d, "load the project in the wizard");
    hub = LoadDemoInEditor(d);
    ASSERT_TRUE(hub);
  }
  QRect canvas;
  {
    ZEL_STEP(d, "the hub opens the menu designer on its canvas page");
    const std::optional<QRect> area = OpenMenuCanvas(d, *hub, backdrop);
    ASSERT_TRUE(area);
    canvas = *area;
  }
  QImage canvasShot;
  {
    ZEL_STEP(d, "New Label on the canvas");
    d.Click(d.At(canvas.topLeft(), 8520 + 727, 120 + 187));
    // The designer places and paints the label in one go.
    auto shot = d.WaitFor("new label", [&](const QImage& s) {
      return ColorBox(s, ModelColor(kNewLabelColor), canvas, 40).has_value();
    });
    ASSERT_TRUE(shot) << "New Label showed no label";
    canvasShot = d.SaveShot("canvas");
  }
  QImage gameShot;
  {
    ZEL_STEP(d, "F5 plays the project on the same screen");
    ASSERT_TRUE(WaitEditorFocus(d)) << "the editor does not have the keyboard";
    d.Key("F5");
    ASSERT_TRUE(d.WaitWindow(std::string(kProject) + " - Menu", 30)) << "Run Simulation showed no game menu";
    // Until the second reading of the settings has placed its labels: the
    // title in front of the shape laid over it.
    auto shot = d.WaitFor("game menu", [&](const QImage& s) {
      const auto shape = ColorBox(s, ModelColor(kShapeColor), s.rect(), 16);
      return shape && ColorBox(s, ModelColor(kNewLabelColor), s.rect(), 40) && ImageBox(s, s.rect()) &&
             CountColor(s, ModelColor(kTitleColor), *shape, 40) > 40;
    });
    ASSERT_TRUE(shot) << "the game menu shows not all of the pieces, or its title behind the shape";
    gameShot = d.SaveShot("game");
  }
  const QRect screen = gameShot.rect();

  // The text menu's box.
  auto canvasBox = ColorBox(canvasShot, ModelColor(kMenuBoxColor), canvas, 6);
  auto gameBox = ColorBox(gameShot, ModelColor(kMenuBoxColor), screen, 6);
  ASSERT_TRUE(canvasBox && gameBox) << "no menu box";
  // Its margins, 120 twips a side, are no share of the screen: only what the
  // captions fill is.
  const int margin = d.PixelsX(120);
  ExpectSameShare(canvasBox->adjusted(margin, 0, -margin, 0), canvas,
                  gameBox->adjusted(margin, 0, -margin, 0), screen, "menu box", kNoHeight);

  // The free image: same place and size, and the whole picture.
  auto canvasImage = ImageBox(canvasShot, canvas), gameImage = ImageBox(gameShot, screen);
  ASSERT_TRUE(canvasImage && gameImage) << "no free image";
  ExpectSameShare(*canvasImage, canvas, *gameImage, screen, "free image");
  const std::vector<int> canvasQuarters = QuarterColors(canvasShot, *canvasImage);
  const std::vector<int> gameQuarters = QuarterColors(gameShot, *gameImage);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(canvasQuarters[size_t(k)], k) << "quarter " << k << " of the picture on the canvas";
    EXPECT_EQ(gameQuarters[size_t(k)], k) << "quarter " << k << " of the picture in the game";
  }

  // The new label: where the canvas shows it, over the image on both.
  auto canvasLabel = ColorBox(canvasShot, ModelColor(kNewLabelColor), canvas, 40);
  auto gameLabel = ColorBox(gameShot, ModelColor(kNewLabelColor), screen, 40);
  ASSERT_TRUE(canvasLabel && gameLabel) << "no new label";
  ExpectSameShare(*canvasLabel, canvas, *gameLabel, screen, "new label", kNoWidth);
  EXPECT_GT(CountColor(canvasShot, ModelColor(kNewLabelColor), *canvasImage & *canvasLabel, 40), 10)
      << "the image covers the new label on the canvas";
  EXPECT_GT(CountColor(gameShot, ModelColor(kNewLabelColor), *gameImage & *gameLabel, 40), 10)
      << "the image covers the new label in the game";

  // The dynamic: its box on the canvas where the game draws it, and the
  // title in front of it on both. The canvas's upper half holds its box.
  const QRect canvasUpper = canvas.adjusted(0, 0, 0, -canvas.height() / 2);
  auto canvasDynamic = ColorBox(canvasShot, ModelColor(kMenuCanvasBoxColor), canvasUpper, 6);
  auto gameDynamic = ColorBox(gameShot, ModelColor(kShapeColor), screen, 16);
  ASSERT_TRUE(canvasDynamic && gameDynamic) << "no dynamic";
  ExpectSameShare(*canvasDynamic, canvas, *gameDynamic, screen, "dynamic");
  const int canvasTitle = CountColor(canvasShot, ModelColor(kTitleColor), *canvasDynamic, 40);
  const int gameTitle = CountColor(gameShot, ModelColor(kTitleColor), *gameDynamic, 40);
  EXPECT_GT(canvasTitle, 20) << "the dynamic covers the title on the canvas";
  EXPECT_GT(gameTitle, 40) << "the dynamic covers the title in the game";

  // The boxes row: the game keeps its screen twips whatever the design
  // size, and the canvas box covers the row where the game draws it.
  // The crossing dynamic and the boxes row, both in the lower half: the row
  // within the left third, the crossing dynamic right of it.
  const int third = canvas.width() / 3;
  const QRect canvasMiddle(canvas.left() + third, canvas.top() + canvas.height() / 2, third,
                           canvas.height() / 2);
  auto canvasCrossing = ColorBox(canvasShot, ModelColor(kMenuCanvasBoxColor), canvasMiddle, 6);
  auto gameCrossing = ColorBox(gameShot, ModelColor(kCrossingColor), screen, 6);
  ASSERT_TRUE(canvasCrossing && gameCrossing) << "no crossing dynamic";
  ExpectSameShare(*canvasCrossing, canvas, *gameCrossing, screen, "crossing dynamic");
  ExpectBorderDynamicAndLabelInOrder(canvasShot, canvas, *canvasCrossing, "canvas");
  ExpectBorderDynamicAndLabelInOrder(gameShot, screen, *gameCrossing, "game");

  const QRect canvasLower(canvas.left(), canvas.top() + canvas.height() / 2, third, canvas.height() / 2);
  auto canvasRow = ColorBox(canvasShot, ModelColor(kMenuCanvasBoxColor), canvasLower, 6);
  auto gameRow = RowBox(gameShot, screen);
  ASSERT_TRUE(canvasRow && gameRow) << "no boxes row";
  ExpectSameShare(*canvasRow, canvas, *gameRow, screen, "boxes row");
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuCanvasAndGame, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace zel::display
