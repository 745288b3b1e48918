#pragma once
// The main-menu screen's free images and free labels, with the canvas they are
// laid out on. The editor's menu designer draws this store and the game's main
// menu shows its images; the project reader fills it and the writer writes it
// back. It holds no widget: picture and screen sizes come through
// ScreenMetrics.
//
// Three coordinate frames: canvas twips (the 10215 x 6735 canvas standing for
// the whole game screen), design twips (a screen of OriginWidth x OriginHeight,
// the one the project was designed for) and the running screen's twips.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/font_look.h"
#include "core/tables.h"

namespace zel {

struct TwipSize {
  double Width = 0, Height = 0;
};

class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  virtual TwipSize ScreenTwips() const = 0;
  // A picture file's natural size in twips; nullopt when it cannot be loaded.
  virtual std::optional<TwipSize> PictureTwips(std::string_view path) const = 0;
};

// A fixed screen with pictures known by file name (any case); for the tools,
// the tests and the benchmarks.
class FixedScreen : public ScreenMetrics {
 public:
  explicit FixedScreen(TwipSize screen = {15360, 11520}) : screen_(screen) {}
  void AddPicture(std::string_view fileName, TwipSize size);
  TwipSize ScreenTwips() const override { return screen_; }
  std::optional<TwipSize> PictureTwips(std::string_view path) const override;

 private:
  TwipSize screen_;
  std::map<Text, TwipSize> pictures_;
};

// A free image (the designer's picture box). Positions and sizes in canvas
// twips, single precision as the designer keeps them.
struct MenuImage {
  Text Tag;                 // file title in Res/uimages; empty once removed
  bool HasPicture = false;  // the file was found and measured
  float Left = 0, Top = 0, Width = 0, Height = 0;
  Text DataField;  // design position "x:y", empty until dragged
  bool Visible = false;
};

// A displayed free label; its MenuLabel record in MenuLabelTable carries the
// same values as the writer writes them.
struct MenuLabelControl {
  Text Caption, Tag, DataField;
  float Left = 1080, Top = 360;
  int16_t BackStyle = 0;  // 0 transparent, 1 opaque
  // Verdana 18 bold, yellow on the system button-face colour.
  FontLook Look{.Name = "Verdana", .Size = 18, .Bold = true, .ForeColor = 65535, .BackColor = -2147483633};
  bool Visible = false;
  float HandleLeft = 0, HandleTop = 0;  // the 135-twip drag handle
};

using MenuLabelRecords = Table<MenuLabel, 99>;

class MenuStore {
 public:
  static constexpr double kCanvasWidth = 10215, kCanvasHeight = 6735;
  static constexpr int kWrittenItems = 99;  // only items 1..99 are written or shown

  MenuStore();
  void Clear() { *this = MenuStore(); }

  double CanvasWidth() const { return kCanvasWidth; }
  double CanvasHeight() const { return kCanvasHeight; }

  // Images by index, 0 the hidden template; indices are never reused.
  const std::vector<MenuImage>& Images() const { return images_; }
  MenuImage* Image(int64_t n);
  bool HasImages() const { return images_.size() > 1; }
  int32_t LastImageIndex() const { return lastImageIndex_; }
  // Where new images appear; the designer's New Image command moves it.
  float TemplateLeft = 240, TemplateTop = 360;

  // Labels by slot 1..99 (the record's slot); nullptr when none exists.
  MenuLabelControl* Label(int64_t n);
  const MenuLabelControl* Label(int64_t n) const;
  bool HasLabels() const;

  // A new visible image at the template place; nullopt when the 16-bit
  // numbering is used up.
  std::optional<int16_t> NewImage();
  // A new label in the first free record slot, styled from the template and
  // captioned "New Label n"; nullopt when that slot already has a label
  // (all 99 in use).
  std::optional<int16_t> NewLabel(MenuLabelRecords& records);
  // Copies label n's values into record n; DataField stays as the record has it.
  void SetLabelProperties(MenuLabelRecords& records, int16_t n) const;
  // Frees record n's slot (Caption and Tag emptied) and removes label n.
  void KillLabel(MenuLabelRecords& records, int16_t n);
  // Puts each label's drag handle on the label's top-left corner.
  void AlignLabelHandles();

  // part / whole * value, rounded half to even; nullopt for a whole of 0 or
  // a result outside 16 bits.
  static std::optional<int16_t> ScaledPart(int32_t value, int32_t part, int32_t whole);
  // v / (a / b), rounded half to even; nullopt where the result cannot be formed.
  static std::optional<int16_t> ScaleFrom(int16_t v, int32_t a, int32_t b);
  // The design position "x:y" of a canvas place on a design screen of
  // originWidth x originHeight (texts holding numbers), in 32 bits; empty
  // when it cannot be formed (an origin of 0 or no number).
  static Text DesignDataField(float left, float top, std::string_view originWidth,
                              std::string_view originHeight);

  // Gives image n its picture from `path` and sizes it for the canvas: the
  // natural size shrunk in the canvas-to-screen ratio.
  void LoadPicture(int16_t n, std::string_view path, const ScreenMetrics& screen);

 private:
  std::vector<MenuImage> images_;
  int32_t lastImageIndex_ = 0;
  MenuLabelControl labelTemplate_;
  std::array<std::optional<MenuLabelControl>, 100> labels_;
};

}  // namespace zel
