#pragma once
// The menu designer's image menu as rules on the settings, with no widget:
// the eight items and their pictures, the stacking of the panel's images,
// the canvas preview's size, the spacing buttons and the hover rule.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/menu_store.h"
#include "core/settings_keys.h"
#include "core/text.h"

namespace zel {

inline constexpr int kImageMenuItems = 8;

// One item of the image menu, in menu order (item number = index + 1).
struct ImageMenuItem {
  const char* Control;      // the panel's image control
  const char* Button;       // its normal picker
  const char* Caption;      // the normal picker's caption
  const char* HoverButton;  // its "(sel)" picker
  Text ProjectSettings::*Normal;
  Text ProjectSettings::*Hover;
};
const std::array<ImageMenuItem, kImageMenuItems>& ImageMenuItems();

// An image control without a picture.
inline constexpr double kImagePlaceholderWidth = 255;
inline constexpr double kImagePlaceholderHeight = 375;
// Where the New Game image stands in the panel: the stack's origin.
inline constexpr double kImageMenuFirstTop = 600;
// Items this wide or narrower take no room in the stack.
inline constexpr double kImageMenuCountedWidth = 480;

// Each image control's size (twips) as its picture, or the last one it
// showed, leaves it; item 1 first.
using ImageMenuSizes = std::array<TwipSize, kImageMenuItems>;

struct ImageMenuLayout {
  std::array<double, kImageMenuItems> Top{};  // every item stands at left 0
  int16_t RealMenuWidth = 1;
  int16_t RealMenuHeight = 0;
};

// The stack: item 1 keeps `firstTop`; items 1 to 7 wider than 480 twips
// push the next one down by their height and the spacing's leading number.
// Sums beyond 16 bits saturate.
ImageMenuLayout StackImageMenu(const ImageMenuSizes& sizes, std::string_view spacing,
                               double firstTop = kImageMenuFirstTop);

// The menu's size on the designer canvas: the real size scaled by canvas
// over screen, each quotient taken first.
TwipSize ImageMenuPreviewSize(int16_t realWidth, int16_t realHeight, TwipSize canvas, TwipSize screen);

// The spacing after ">" (+30) or "<" (-30): the leading number moved, as text.
Text SpacingAfter(std::string_view spacing, int delta);

// The item last hovered on the panel: 0 at first, never reset.
class ImageMenuHover {
 public:
  // False when n is the item hovered last (nothing changes).
  bool Hover(int16_t n) {
    if (n == last_) return false;
    last_ = n;
    return true;
  }
  int16_t Hovered() const { return last_; }

 private:
  int16_t last_ = 0;
};

// Writes the stack's real size into the settings.
void StoreImageMenuSize(ProjectSettings& s, const ImageMenuLayout& layout);

// The credits text as the designer's box shows it ("//" as line breaks) and
// as stored from the box (every CR LF, CR or LF as "//").
Text CreditsBoxText(std::string_view stored);
Text CreditsFromBox(std::string_view box);

}  // namespace zel
