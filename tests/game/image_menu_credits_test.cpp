// The image menu on a fixture of small pictures, and the credits scroll.
#include "game/credits.h"
#include "platform/twip_geometry.h"
#include "tests/game/harness.h"
#include "tests/picture_samples.h"

namespace zel::testing {
namespace {

// Each test runs twice, with myforcecentermenu False and then True, so both placements of the
// image box are checked.
class ImageMenu : public ::testing::TestWithParam<bool> {};

TEST_P(ImageMenu, ShowsWidePicturesStackedWithHover) {
  const bool centred = GetParam();
  TempApp app;
  // Pictures are given in pixels. A 1024-pixel-wide screen is 15360 twips, which is 15 twips per
  // pixel, so 40 x 20 pixels comes to 600 x 300 twips.
  app.Picture("new.bmp", 40, 20);    // 600 x 300 twips
  app.Picture("new-h.bmp", 50, 30);  // hover picture of another size
  app.Picture("load.bmp", 33, 10);   // 495 wide: shown
  app.Picture("opt.bmp", 32, 10);    // 480 wide: hidden
  app.Picture("exit.bmp", 40, 20);
  app.Picture("free.bmp", 10, 10);
  app.Project("Pictures",
              {"originwidth:15360", "originheight:11520", "myimagemenu:True",
               Text("myforcecentermenu:") + (centred ? "True" : "False"), "myimnewgame:new.bmp",
               "myimnewgames:new-h.bmp", "myimloadgame:load.bmp", "myimoptions:opt.bmp",
               "myimexitgame:exit.bmp", "myimexitgames:gone.bmp", "myimspacing:15", "myimleft:1000",
               "myimtop:500", "therealmenuwidth:3000", "therealmenuheight:2000", "menuimagetag:1:free.bmp",
               "menuimagedatafield:1:150:300", "mymenustringexit:Exit Game"});
  TestGame game;  // 15360 x 11520 twips
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  // When myimagemenu is set, no text entries are built and the text menu box stays hidden.
  EXPECT_TRUE(menu.Entries().empty());
  EXPECT_FALSE(menu.MenuBox()->isVisible());
  ASSERT_EQ(menu.FreeImages().size(), 1u) << "free images come with the image menu too";
  // The design screen and the game screen are both 15360 twips wide, so the free image's 150 is
  // used unscaled.
  EXPECT_DOUBLE_EQ(Twips(menu.FreeImages()[0]).Left, 150);

  TwipRect box = Twips(menu.ImageBox());
  EXPECT_TRUE(menu.ImageBox()->isVisible());
  EXPECT_DOUBLE_EQ(box.Width, 3000) << "the stored size, not scaled";
  EXPECT_DOUBLE_EQ(box.Height, 2000);
  if (centred) {
    // Centred: (15360 - 3000) / 2 = 6180 and (11520 - 2000) / 2 = 4760.
    EXPECT_DOUBLE_EQ(box.Left, 6180);
    EXPECT_DOUBLE_EQ(box.Top, 4760);
  } else {
    EXPECT_DOUBLE_EQ(box.Left, 1504) << "1000 on the 10215-twip canvas";
    // The expected values match 1000 x 15360 / 10215 ≈ 1503.7 and 500 x 11520 / 6735 ≈ 855.3, each
    // rounded.
    EXPECT_DOUBLE_EQ(box.Top, 855);
  }

  struct Expect {
    int key;
    bool shown;
    double top;
  };
  // Tops are measured inside the image box. Key 1 is at 0. Key 2 sits below the 300-twip picture
  // plus 15 spacing, at 315. Key 8 sits under key 2's 150-twip picture, at 315 + 150 + 15 = 480,
  // so the hidden keys 3 and 4 take no room.
  for (Expect e : {Expect{1, true, 0}, {2, true, 315}, {3, false, 0}, {4, false, 0}, {8, true, 480}}) {
    EXPECT_EQ(menu.ImageItem(e.key)->isVisible(), e.shown) << e.key;
    if (e.shown) {
      EXPECT_DOUBLE_EQ(Twips(menu.ImageItem(e.key)).Top, e.top) << e.key;
    }
  }
  EXPECT_DOUBLE_EQ(Twips(menu.ImageItem(5)).Width, 255) << "no picture: the empty size";

  Hover(menu.ImageItem(1));
  EXPECT_EQ(menu.HoveredKey, 1);
  EXPECT_DOUBLE_EQ(Twips(menu.ImageItem(1)).Width, 750) << "the hover picture";
  EXPECT_DOUBLE_EQ(Twips(menu.ImageItem(2)).Top, 315) << "the others stay where they are";
  // Exit's hover names gone.bmp, which is never written, so hovering exit leaves its size alone
  // and puts item 1 back to normal.
  Hover(menu.ImageItem(8));
  EXPECT_DOUBLE_EQ(Twips(menu.ImageItem(1)).Width, 600) << "back to its normal picture";
  EXPECT_DOUBLE_EQ(Twips(menu.ImageItem(8)).Width, 600) << "no hover picture: keeps its own";
  Hover(menu.ImageItem(1));
  ASSERT_TRUE(WaitActive(&menu));
  Key(Qt::Key_Down);
  // The Down key moves the hover away, and item 1 returns to its 600-twip width.
  EXPECT_EQ(menu.HoveredKey, 9998);
  EXPECT_DOUBLE_EQ(Twips(menu.ImageItem(1)).Width, 600);

  Key(Qt::Key_Return);  // no text entries: nothing
  Click(menu.ImageItem(2));
  // Clicks are handled only once events run, so the test waits for the recorded dialog instead of
  // checking at once.
  ASSERT_TRUE(WaitFor([&] { return !game.dialogs.shown.empty(); }));
  EXPECT_EQ(game.dialogs.shown, std::vector<Text>{"load"});
  Click(menu.ImageItem(8));
  ASSERT_TRUE(WaitFor([&] { return game.host.ended == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Placed, ImageMenu, ::testing::Values(false, true));

// Pictures cut short that a project already names: the game shows what
// decodes of them, and goes on.
TEST(ImageMenuPictures, CutShortOnesDoNotStopTheMenu) {
  // Each sample format is cut to its first third, and the project names it as background, entry,
  // hover, credits background and free image.
  for (const PictureSample& sample : PictureSamples()) {
    SCOPED_TRACE(sample.name);
    TempApp app;
    const Text file = Text("cut.") + sample.name;
    const QByteArray cut = CutShort(sample.bytes, 1.0 / 3);
    app.Write(fs::path("Res/uimages") / file,
              std::string_view(cut.constData(), static_cast<size_t>(cut.size())));
    app.Project("Cut",
                {"originwidth:15360", "originheight:11520", "myimagemenu:True", "mymenubackground:" + file,
                 "myimnewgame:" + file, "myimnewgames:" + file, "myimexitgame:" + file,
                 "mycreditsbackground:" + file, "menuimagetag:1:" + file, "menuimagedatafield:1:9000:9000"});
    TestGame game;
    ASSERT_TRUE(game.runtime.ShowMenu());
    MainMenuScreen& menu = game.Menu();
    ASSERT_EQ(menu.FreeImages().size(), 1u);
    // The hover swaps in the other cut picture.
    for (int key : {1, 8}) QTest::mouseMove(menu.ImageItem(key), QPoint(1, 1));
    // The test only needs the menu to stay up after the cut pictures load and swap; no sizes are
    // checked.
    EXPECT_TRUE(menu.isVisible());
  }
}

TEST(Credits, ScrollsUpAndStartsAgainBelowTheScreen) {
  TempApp app;
  GameSession session;
  // The // in the credits text becomes a line break in the label.
  session.Project.CreditsText = "Made by//Ann";
  // Alignment 2 gives a horizontally centred label.
  session.Project.CreditsLook.Alignment = 2;
  QtScreenMetrics screen(QSize(1024, 768));  // 11520 twips high
  CreditsScreen credits(session, screen);
  QLabel* l = credits.CreditsLabel();
  EXPECT_EQ(l->text(), "Made by\nAnn");
  EXPECT_TRUE(l->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(credits.Timer()->interval(), 250);
  TwipRect r = Twips(l);
  // The label starts 2400 twips below the 11520-twip lower edge, and 600 twips in from each side.
  EXPECT_DOUBLE_EQ(r.Top, 13920);
  EXPECT_DOUBLE_EQ(r.Left, 600);
  EXPECT_DOUBLE_EQ(r.Width, 15360 - 1200);

  ResizeTwips(l, r.Width, 3000);  // a text 3000 twips high
  // Each tick lifts the label 240 twips: 13920 - 10 x 240 = 11520.
  for (int i = 0; i < 10; ++i) credits.Tick();
  EXPECT_DOUBLE_EQ(Twips(l).Top, 11520) << "at the lower edge after 10 ticks";
  // After 73 ticks the top is 13920 - 17520 = -3600. The next step would give -3840, but the 74th
  // tick puts the label at 15120 instead, which is 11520 + 3600.
  for (int i = 10; i < 73; ++i) credits.Tick();
  EXPECT_DOUBLE_EQ(Twips(l).Top, -3600) << "not yet past";
  credits.Tick();
  EXPECT_DOUBLE_EQ(Twips(l).Top, 15120) << "the 74th tick starts the next pass";
}

}  // namespace
}  // namespace zel::testing
