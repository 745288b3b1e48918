/*
 * Holds the image menu's fixed item table and its widget-free arithmetic: stacking item tops,
 * scaling the real size onto the canvas, moving the spacing number, and converting credits text
 * between the stored "//" form and line breaks.
 */
#include "menudesign/image_menu.h"

#include <algorithm>

namespace zel {

// Built once, on first call. Each entry pairs the panel control and its two pickers with the
// settings fields for the normal and hover pictures.
const std::array<ImageMenuItem, kImageMenuItems>& ImageMenuItems() {
  using S = ProjectSettings;
  static const std::array<ImageMenuItem, kImageMenuItems> items{{
      {"inewgame", "Command1", "New Game", "Command15", &S::ImageMenuNewGame, &S::ImageMenuNewGameSel},
      {"iloadgame", "Command25", "Load Game", "Command24", &S::ImageMenuLoadGame, &S::ImageMenuLoadGameSel},
      {"ioptions", "Command9", "Options", "Command22", &S::ImageMenuOptions, &S::ImageMenuOptionsSel},
      {"ihighscores", "Command12", "High Scores", "Command21", &S::ImageMenuHighScores,
       &S::ImageMenuHighScoresSel},
      {"iopenwebsite", "Command14", "Open Website", "Command20", &S::ImageMenuOpenWebsite,
       &S::ImageMenuOpenWebsiteSel},
      {"icredits", "Command11", "Credits", "Command19", &S::ImageMenuCredits, &S::ImageMenuCreditsSel},
      {"ihelp", "Command13", "Help", "Command18", &S::ImageMenuHelp, &S::ImageMenuHelpSel},
      {"iexitgame", "Command10", "Exit Game", "Command17", &S::ImageMenuExitGame, &S::ImageMenuExitGameSel},
  }};
  return items;
}

// Example: with firstTop 600 and spacing "30", an item 1 of 2000 by 500 twips puts item 2 at
// 600+500+30 = 1130. An item 480 wide or narrower leaves y as it is, so the next item shares its
// top. The height runs from item 1's top to the exit item's bottom. The width is the widest item,
// at least 1.
ImageMenuLayout StackImageMenu(const ImageMenuSizes& sizes, std::string_view spacing, double firstTop) {
  ImageMenuLayout out;
  const double gap = NumberAtStart(spacing);
  double y = firstTop;
  double widest = 1;
  for (int i = 0; i < kImageMenuItems; ++i) {
    out.Top[i] = i == 0 ? firstTop : y;
    const TwipSize& size = sizes[i];
    // The exit item is placed and measured but never pushes a next one.
    if (i < kImageMenuItems - 1 && size.Width > kImageMenuCountedWidth)
      y = ToInt16(out.Top[i] + size.Height + gap);
    if (size.Width > widest) widest = ToInt16(size.Width);
  }
  out.RealMenuWidth = ToInt16(widest);
  const TwipSize& exit = sizes[kImageMenuItems - 1];
  out.RealMenuHeight = ToInt16(out.Top[kImageMenuItems - 1] + exit.Height - out.Top[0]);
  return out;
}

// Both sizes in each ratio are rounded half-even first. A screen size that rounds to 0 gives ratio
// 0 instead of a division by zero.
TwipSize ImageMenuPreviewSize(int16_t realWidth, int16_t realHeight, TwipSize canvas, TwipSize screen) {
  auto ratio = [](double part, double whole) {
    double w = static_cast<double>(RoundHalfEven(whole));
    return w == 0 ? 0.0 : static_cast<double>(RoundHalfEven(part)) / w;
  };
  return {static_cast<double>(ToInt16(realWidth * ratio(canvas.Width, screen.Width))),
          static_cast<double>(ToInt16(realHeight * ratio(canvas.Height, screen.Height)))};
}

Text SpacingAfter(std::string_view spacing, int delta) { return NumberText(NumberAtStart(spacing) + delta); }

void StoreImageMenuSize(ProjectSettings& s, const ImageMenuLayout& layout) {
  s.RealMenuWidth = layout.RealMenuWidth;
  s.RealMenuHeight = layout.RealMenuHeight;
}

Text CreditsBoxText(std::string_view stored) { return ReplaceAll(stored, "//", "\n"); }

Text CreditsFromBox(std::string_view box) {
  Text t = ReplaceAll(box, "\r\n", "//");
  t = ReplaceAll(t, "\r", "//");
  return ReplaceAll(t, "\n", "//");
}

}  // namespace zel
