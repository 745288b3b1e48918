// The tool designer's canvas against the game: one tool holding every
// element kind, drawn on the canvas by the real zelvorn and opened in the
// real trevix on the same screen, compared piece by piece on screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "script/playstate.h"
#include "tests/display/driver.h"

namespace zel::display {
namespace {

constexpr const char* kTool = "Canvas Check";

// The tool: a label without a stored back style, a text input, a list, a
// button, a stretched image, a qonsole, an opaque label that ends below
// the canvas's first height but inside the game's window, and a label whose
// hand-edited row repeats keys and holds values no control can use.
constexpr const char* kRows = R"(
[newel]:label:labelplain
element:11:atool:Canvas Check
element:11:label:11
element:11:left:240
element:11:top:720
element:11:width:3600
element:11:height:300
element:11:caption:No back style here
element:11:forecolor:15129820
element:11:action:

[newel]:text:textinput
element:12:atool:Canvas Check
element:12:text:12
element:12:left:240
element:12:top:1200
element:12:width:3600
element:12:height:360
element:12:text:typed text
element:12:fontname:DejaVu Sans Mono
element:12:fontsize:10
element:12:forecolor:15129820
element:12:backcolor:2631720
element:12:action:

[newel]:list:listchoice
element:13:atool:Canvas Check
element:13:list:13
element:13:left:240
element:13:top:1800
element:13:width:3600
element:13:height:1200
element:13:listitems:first//second//third//
element:13:fontname:DejaVu Sans Mono
element:13:fontsize:10
element:13:forecolor:15129820
element:13:backcolor:5906050
element:13:action:

[newel]:button:buttongo
element:14:atool:Canvas Check
element:14:button:14
element:14:left:4080
element:14:top:720
element:14:width:1440
element:14:height:360
element:14:caption:Go
element:14:fontname:DejaVu Sans Mono
element:14:fontsize:10
element:14:forecolor:15129820
element:14:backcolor:2631720
element:14:action:

[newel]:image:imagelogo
element:15:atool:Canvas Check
element:15:image:15
element:15:left:4080
element:15:top:1200
element:15:width:2400
element:15:height:1800
element:15:datafield:demo-logo.bmp
element:15:action:

[newel]:qonsole:qonsolecheck
element:16:atool:Canvas Check
element:16:qonsole:16
element:16:left:240
element:16:top:3240
element:16:width:6240
element:16:height:2400
element:16:fontname:DejaVu Sans Mono
element:16:fontsize:9
element:16:forecolor:12632256
element:16:backcolor:4210752
element:16:commandlist:HELP (Lists the commands)`
element:16:action:

[newel]:label:labelbottom
element:17:atool:Canvas Check
element:17:label:17
element:17:left:240
element:17:top:6120
element:17:width:3600
element:17:height:300
element:17:caption:The last line
element:17:forecolor:0
element:17:backstyle:1
element:17:backcolor:7920680
element:17:alignment:2
element:17:action:

[newel]:label:labelodd
element:18:atool:Canvas Check
element:18:label:18
element:18:left:240
element:18:top:6120
element:18:width:2400
element:18:height:300
element:18:caption:Never shown
element:18:forecolor:15129820
element:18:fontsize:12pt
element:18:fontname:
element:18:fontbold:maybe
element:18:backstyle:1
element:18:backcolor:2631720
element:18:caption:Read alike
element:18:forecolor:abc
element:18:left:4080
element:18:alignment:1
element:18:action:
)";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The screen sizes compared.
struct ScreenSize {
  int Width, Height;
};

class ToolCanvas : public ::testing::TestWithParam<ScreenSize> {
 protected:
  ToolCanvas()
      : screenWidth_(GetParam().Width),
        screenHeight_(GetParam().Height),
        d_("ToolCanvas" + std::to_string(screenWidth_), screenWidth_, screenHeight_) {}

  // The demo with the tool first in the side menu, opened when play starts,
  // and no moving decorations on the play screen.
  void WriteProject() {
    const std::string file = d_.Folder() + "/Data/" + kProject + "/settings.dat";
    std::string text;
    for (char c : ReadAll(file))
      if (c != '\r') text += c;  // the demo's lines end in CR LF
    Replace(text, "mytoolcaption:1:Relay Monitor", std::string("mytoolcaption:1:") + kTool);
    Replace(text, "mytoolcaption:4:Archive", "mytoolcaption:4:Archive\nmytoolcaption:5:Relay Monitor");
    Replace(text, "mymainsubload:OPEN  [Relay Monitor]`     MENU_LOCK_ON  [Archive]`",
            std::string("mymainsubload:OPEN  [") + kTool + "]`");
    Replace(text, "\n\n[dynamics]", std::string(kRows) + "\n\n[dynamics]");
    std::istringstream lines(text);
    std::string kept, line;
    while (std::getline(lines, line))
      if (line.rfind("maindynamic:", 0) != 0 && line.rfind("quantumlock:maindynamic:", 0) != 0)
        kept += line + "\r\n";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << kept;
    project_ = ReadProject(file, kProject);
    title_ = QImage(QString::fromStdString(d_.Folder() + "/Res/toolstyle/" + project_.ToolsImageBg));
  }

  // The top-left corners of the frames showing the title picture: its
  // inside (the border may cover its outer line, the caption its right).
  std::vector<QPoint> FrameCorners(const QImage& shot) const {
    std::vector<QPoint> corners;
    if (title_.isNull()) return corners;
    const QImage inside = title_.copy(1, 1, 6, title_.height() - 2);
    for (const QPoint& p : FindPicture(shot, inside)) corners.push_back(p - QPoint(1, 1));
    return corners;
  }
  // The canvas's frame: the top leftmost right of the designer's pages.
  std::optional<QPoint> CanvasCorner(const QImage& shot) const {
    std::optional<QPoint> best;
    for (const QPoint& p : FrameCorners(shot))
      if (p.x() > screenWidth_ / 4 &&
          (!best || p.y() < best->y() || (p.y() == best->y() && p.x() < best->x())))
        best = p;
    return best;
  }
  // The game's window of the tool: the frame nearest to where the play
  // screen centres a window of the tool's size (the side menu is another).
  std::optional<QPoint> GameCorner(const QImage& shot) const {
    const QImage band(QString::fromStdString(d_.Folder() + "/Res/toolstyle/" + project_.ToolsImageStretcher));
    const ToolWindowSize size = ToolWindowSizeFor(project_, kTool, band.isNull() ? 480 : band.height() * 15,
                                                  title_.width() * 15);
    const int left = (screenWidth_ - d_.PixelsX(size.Width)) / 2;
    std::optional<QPoint> best;
    for (const QPoint& p : FrameCorners(shot))
      if (!best || std::abs(p.x() - left) < std::abs(best->x() - left) ||
          (p.x() == best->x() && p.y() < best->y()))
        best = p;
    if (best && std::abs(best->x() - left) > 4) return std::nullopt;
    return best;
  }

  // The frame's extent: along its border line when there is one, else the
  // tools' back colour ends it.
  QSize FrameSize(const QImage& shot, QPoint corner) const {
    const QRgb border = ModelColor(project_.ToolsBorderColor);
    int w = 0, h = 0;
    while (corner.x() + w < shot.width() && NearColor(shot.pixel(corner.x() + w, corner.y()), border, 24))
      ++w;
    while (corner.y() + h < shot.height() && NearColor(shot.pixel(corner.x(), corner.y() + h), border, 24))
      ++h;
    return {w, h};
  }

  // Where an element shows in its window, in pixels from the window's
  // corner: a text input's and a list's box as the play screen frames them.
  QRect Piece(const std::string& name) const {
    ElementPlace e = Element(project_, name);
    if (e.Kind == "text") e.Height = (e.Height == 360 ? 240 : e.Height) + 120;
    if (e.Kind == "list") e.Height += 60;
    return d_.RectAt(QPoint(0, 0), e.Left, e.Top, e.Width, e.Height);
  }

  const int screenWidth_, screenHeight_;  // pixels
  Display d_;
  ProjectModel project_;
  QImage title_;
};

TEST_P(ToolCanvas, TheCanvasShowsTheToolAsTheGameDoes) {
  WriteProject();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(title_.isNull()) << "no tool title picture";
  QImage game, canvas;
  QPoint gameCorner, canvasCorner;
  {
    ZEL_STEP(d_, "the game opens the tool");
    d_.Start("trevix");
    ASSERT_TRUE(d_.WaitFocus(std::string(kProject) + " - Menu")) << "no game menu with the keyboard";
    // New Game, the selected entry.
    ASSERT_TRUE(d_.Repeat([&] { d_.Key("Return"); }, [&] { return d_.FocusName() == "Start"; }))
        << "New Game opened no profile dialog";
    d_.Type("Cass");
    d_.Key("Return");
    ASSERT_TRUE(d_.WaitWindow(kProject)) << "no play screen";
    d_.Move(QPoint(screenWidth_ - 2, screenHeight_ - 2));
    auto shot = d_.WaitFor("tool window", [&](const QImage& s) { return GameCorner(s).has_value(); });
    ASSERT_TRUE(shot) << "the game showed no window of the tool";
    game = d_.SaveShot("game");
    ASSERT_TRUE(GameCorner(game));
    gameCorner = *GameCorner(game);
    d_.EndProgram();
  }
  {
    ZEL_STEP(d_, "the tool designer draws the tool");
    d_.Start("zelvorn");
    const std::optional<QRect> hub = LoadDemoInEditor(d_);
    ASSERT_TRUE(hub);
    auto shot = d_.RepeatFor(
        "designer",
        [&] {
          d_.Click(d_.At(hub->topLeft(), 120 + 1387, 2520 + 487));  // Tools and Menus
          d_.Move(QPoint(screenWidth_ - 2, screenHeight_ - 2));
        },
        [&](const QImage& s) { return CanvasCorner(s).has_value(); }, 40, 10);
    ASSERT_TRUE(shot) << "the tool designer drew no tool frame";
    canvas = d_.SaveShot("canvas");
    ASSERT_TRUE(CanvasCorner(canvas));
    canvasCorner = *CanvasCorner(canvas);
  }
  {
    ZEL_STEP(d_, "the frame: the same size, title bar and caption");
    const QSize inGame = FrameSize(game, gameCorner), onCanvas = FrameSize(canvas, canvasCorner);
    // Three pixels: the game's selection frame, in the border's colour,
    // stands two pixels around its window; one more for rounding.
    EXPECT_NEAR(onCanvas.width(), inGame.width(), 3) << "window width";
    EXPECT_NEAR(onCanvas.height(), inGame.height(), 3) << "window height";
    const QRect bar(0, 0, inGame.width(), title_.height());
    EXPECT_LE(DifferentPixels(game.copy(bar.translated(gameCorner)),
                              canvas.copy(bar.translated(canvasCorner)), QRect(QPoint(0, 0), bar.size()), 24),
              bar.width() * bar.height() / 50)
        << "title bar and caption; the game's frame at " << gameCorner.x() << "," << gameCorner.y()
        << ", the canvas's at " << canvasCorner.x() << "," << canvasCorner.y() << ", sizes " << inGame.width()
        << "x" << inGame.height() << " and " << onCanvas.width() << "x" << onCanvas.height();
  }
  // Each piece: the same pixels but for 3 in 100 (a caret, an edge), and
  // the qonsole, whose text the game prints, by its back colour alone.
  const char* pieces[] = {"labelplain", "textinput",   "listchoice", "buttongo",
                          "imagelogo",  "labelbottom", "labelodd"};
  for (const char* name : pieces) {
    SCOPED_TRACE(name);
    const QRect r = Piece(name);
    const QImage a = game.copy(r.translated(gameCorner)), b = canvas.copy(r.translated(canvasCorner));
    ASSERT_EQ(a.size(), r.size()) << "the piece lies outside the game's screenshot";
    EXPECT_LE(DifferentPixels(a, b, QRect(QPoint(0, 0), r.size()), 24), r.width() * r.height() * 3 / 100)
        << "pixels differ";
  }
  {
    SCOPED_TRACE("qonsolecheck");
    const QRect r = Piece("qonsolecheck").adjusted(4, 4, -4, -4);
    const QRgb back = ModelColor(4210752);
    const int area = r.width() * r.height();
    EXPECT_GT(CountColor(game, back, r.translated(gameCorner), 8), area * 8 / 10);
    EXPECT_GT(CountColor(canvas, back, r.translated(canvasCorner), 8), area * 8 / 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ToolCanvas,
                         ::testing::Values(ScreenSize{1280, 1024}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

}  // namespace
}  // namespace zel::display
