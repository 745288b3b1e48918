// The image menu's stacking, preview size, spacing and hover rules, the
// credits text forms and the music dialog's track-list forms, without widgets.
#include <gtest/gtest.h>

#include "menudesign/image_menu.h"
#include "menudesign/music_tracks.h"

namespace zel {
namespace {

// Size of an item without a picture; the no-pictures case shows it adds up to 255 wide and 375
// tall in twips.
constexpr TwipSize kNone{kImagePlaceholderWidth, kImagePlaceholderHeight};

ImageMenuSizes AllPlaceholders() {
  ImageMenuSizes s;
  s.fill(kNone);
  return s;
}

TEST(ImageMenuStack, PlacesItemsByTheCountedWidthsAndMeasuresFromNewGame) {
  struct Case {
    const char* name;
    ImageMenuSizes sizes;
    const char* spacing;
    std::array<double, 8> tops;
    int16_t width, height;
  };
  ImageMenuSizes narrow = AllPlaceholders();
  narrow[0] = {480, 1000};
  ImageMenuSizes wide = AllPlaceholders();
  wide[0] = {481, 1000};
  // New Game without a picture, Load Game with one.
  ImageMenuSizes loadOnly = AllPlaceholders();
  loadOnly[1] = {3000, 900};
  // The exit picture is never tested, only placed and measured.
  ImageMenuSizes exitWide = AllPlaceholders();
  exitWide[7] = {9000, 500};
  ImageMenuSizes all;
  all.fill({600, 300});
  // Item 1 sits at 600 and each later top adds the previous item's height plus spacing only when
  // that item is wider than 480, so 1000 + 30 gives 1630. Width is the widest item, the exit item
  // included; height runs from item 1's top to item 8's bottom, e.g. 3120 + 300 - 600 = 2820.
  // Non-numeric spacing counts as 0.
  const Case cases[] = {
      {"no pictures", AllPlaceholders(), "0", {600, 600, 600, 600, 600, 600, 600, 600}, 255, 375},
      {"480 takes no room", narrow, "30", {600, 600, 600, 600, 600, 600, 600, 600}, 480, 375},
      {"481 does", wide, "30", {600, 1630, 1630, 1630, 1630, 1630, 1630, 1630}, 481, 1405},
      {"load game on the origin", loadOnly, "0", {600, 600, 1500, 1500, 1500, 1500, 1500, 1500}, 3000, 1275},
      {"exit never pushes", exitWide, "0", {600, 600, 600, 600, 600, 600, 600, 600}, 9000, 500},
      {"spacing stacks", all, "60", {600, 960, 1320, 1680, 2040, 2400, 2760, 3120}, 600, 2820},
      {"spacing not a number", all, "abc", {600, 900, 1200, 1500, 1800, 2100, 2400, 2700}, 600, 2400},
      {"negative spacing overlaps", all, "-400", {600, 500, 400, 300, 200, 100, 0, -100}, 600, -400},
  };
  for (const Case& c : cases) {
    ImageMenuLayout l = StackImageMenu(c.sizes, c.spacing);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(l.Top[i], c.tops[i]) << c.name << " item " << i + 1;
    EXPECT_EQ(l.RealMenuWidth, c.width) << c.name;
    EXPECT_EQ(l.RealMenuHeight, c.height) << c.name;
  }
}

// Tops, width and height clamp to the 16-bit range, 32767 and -32768, rather than overflow.
TEST(ImageMenuStack, HugePicturesAndSpacingSaturateInsteadOfFailing) {
  ImageMenuSizes huge;
  huge.fill({150000, 150000});  // a 10,000-pixel picture
  ImageMenuLayout l = StackImageMenu(huge, "0");
  EXPECT_EQ(l.Top[1], 32767);
  EXPECT_EQ(l.Top[7], 32767);
  EXPECT_EQ(l.RealMenuWidth, 32767);
  EXPECT_EQ(l.RealMenuHeight, 32767);
  ImageMenuSizes all;
  all.fill({600, 300});
  l = StackImageMenu(all, "-99999");
  EXPECT_EQ(l.Top[1], -32768);
  EXPECT_EQ(l.Top[2], -32768);
  EXPECT_EQ(l.RealMenuHeight, -32768);
}

TEST(ImageMenuPreview, ScalesByCanvasOverScreenRoundingHalfToEven) {
  TwipSize canvas{10215, 6735};
  EXPECT_EQ(ImageMenuPreviewSize(255, 375, canvas, {15360, 11520}).Width, 170);   // 169.58
  EXPECT_EQ(ImageMenuPreviewSize(255, 375, canvas, {15360, 11520}).Height, 219);  // 219.24
  EXPECT_EQ(ImageMenuPreviewSize(3, 1, {1, 1}, {2, 2}).Width, 2);                 // 1.5 to even
  EXPECT_EQ(ImageMenuPreviewSize(32767, 32767, canvas, {1, 1}).Width, 32767);
  EXPECT_EQ(ImageMenuPreviewSize(100, 100, canvas, {0, 0}).Width, 0);
}

// The leading integer of the text moves by delta: "40px" reads as 40, empty or non-numeric text as
// 0, and no clamp applies.
TEST(ImageMenuSpacing, MovesTheLeadingNumberWithoutBound) {
  const struct {
    const char* before;
    int delta;
    const char* after;
  } cases[] = {{"", 30, "30"},   {"", -30, "-30"},           {"abc", 30, "30"},
               {"15", 30, "45"}, {"-99999", -30, "-100029"}, {"40px", -30, "10"}};
  for (const auto& c : cases) EXPECT_EQ(SpacingAfter(c.before, c.delta), c.after) << c.before;
}

// Hover reports a change only when the item differs from the current one, which starts at 0.
TEST(ImageMenuHover, OnlyAnotherItemCounts) {
  ImageMenuHover h;
  EXPECT_EQ(h.Hovered(), 0);
  EXPECT_TRUE(h.Hover(3));
  EXPECT_FALSE(h.Hover(3));
  EXPECT_TRUE(h.Hover(5));
  EXPECT_EQ(h.Hovered(), 5);
}

// Each of CRLF, LF and CR becomes "//", and each "//" splits a line, so four slashes in a row give
// an empty line.
TEST(CreditsText, LineBreaksTravelAsDoubleSlashes) {
  EXPECT_EQ(CreditsFromBox("a\r\nb\nc\rd"), "a//b//c//d");
  EXPECT_EQ(CreditsBoxText("x//y////z"), "x\ny\n\nz");
  // A "//" typed in a line comes back as a line break.
  EXPECT_EQ(CreditsBoxText(CreditsFromBox("see http://x")), "see http:\nx");
}

// Fields split on backticks; empty and blank fields are dropped and names trimmed, with no cap at
// 40.
TEST(GameTracks, ReadsEveryNonEmptyField) {
  const struct {
    const char* stored;
    std::vector<Text> listed;
  } cases[] = {
      {"", {}},
      {"``", {}},
      {"`a.mp3", {"a.mp3"}},
      {"a.mp3`b.mp3`", {"a.mp3", "b.mp3"}},
      {" a.mp3 ` `b.mp3", {"a.mp3", "b.mp3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(GameTrackList(c.stored), c.listed) << c.stored;
  Text forty;
  for (int i = 0; i < 40; ++i) forty += "t" + std::to_string(i) + ".mp3`";
  EXPECT_EQ(GameTrackList(forty).size(), 40u);
}

// Add drops a trailing backtick before joining and keeps duplicates; Remove ends each name with a
// backtick; the count check allows adding at 21 tracks but not at 22.
TEST(GameTracks, StoredFormsAfterAdditionsAndRemovals) {
  EXPECT_EQ(TracksAfterAdd("", "a.mp3"), "a.mp3");
  EXPECT_EQ(TracksAfterAdd("a.mp3", "b.mp3"), "a.mp3`b.mp3");
  EXPECT_EQ(TracksAfterAdd("a.mp3`", "b.mp3"), "a.mp3`b.mp3");
  EXPECT_EQ(TracksAfterAdd("a.mp3", "a.mp3"), "a.mp3`a.mp3");
  EXPECT_EQ(TracksAfterRemove({}), "");
  EXPECT_EQ(TracksAfterRemove({"a.mp3", "b.mp3"}), "a.mp3`b.mp3`");
  EXPECT_TRUE(CanAddGameTrack(21));
  EXPECT_FALSE(CanAddGameTrack(22));
  EXPECT_FALSE(CanAddGameTrack(40));
}

// The extension test ignores case and looks at the whole path, so a folder named like a sound file
// matches; a backtick rules out a title since it separates stored tracks.
TEST(GameTracks, MusicPathsAndTitles) {
  EXPECT_TRUE(IsMusicPath("/home/a/Song.MP3"));
  EXPECT_TRUE(IsMusicPath("/x.wav.d/notes.txt"));  // a test over the whole path
  EXPECT_FALSE(IsMusicPath("/home/a/song.ogg"));
  EXPECT_TRUE(IsTrackTitle("song.mp3"));
  EXPECT_FALSE(IsTrackTitle("a`b.mp3"));
}

}  // namespace
}  // namespace zel
