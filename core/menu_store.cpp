/*
 * Keeps the menu screen's images in a vector whose slot 0 is a template, and its labels in 100
 * optional slots of which 1..99 are used, mirroring each label into its MenuLabel record. Image
 * and Label turn out-of-range or empty indices into nullptr. The scaling helpers compute in
 * double, round half to even and refuse results that do not fit, and LoadPicture uses them to turn
 * natural twips into canvas twips.
 */
#include "core/menu_store.h"

#include <cmath>

namespace zel {

void FixedScreen::AddPicture(std::string_view fileName, TwipSize size) {
  // Keys are lower-cased file names; PictureTwips drops the folders of its path, so any path
  // ending in a known name, in any case, finds it.
  pictures_[LowerCase(fileName)] = size;
}

std::optional<TwipSize> FixedScreen::PictureTwips(std::string_view path) const {
  auto it = pictures_.find(LowerCase(FileNameOfPath(path)));
  if (it == pictures_.end()) return std::nullopt;
  return it->second;
}

// Slot 0 holds the hidden template, so image n sits at images_[n] as long as NewImage grows the
// vector and lastImageIndex_ together.
MenuStore::MenuStore() { images_.resize(1); }

MenuImage* MenuStore::Image(int64_t n) {
  if (n < 1 || n >= static_cast<int64_t>(images_.size())) return nullptr;
  return &images_[static_cast<size_t>(n)];
}

MenuLabelControl* MenuStore::Label(int64_t n) {
  if (n < 1 || n > kWrittenItems || !labels_[static_cast<size_t>(n)]) return nullptr;
  return &*labels_[static_cast<size_t>(n)];
}

// The const overload reuses the other's range check; nothing is changed through it.
const MenuLabelControl* MenuStore::Label(int64_t n) const { return const_cast<MenuStore*>(this)->Label(n); }

bool MenuStore::HasLabels() const {
  for (int i = 1; i <= kWrittenItems; ++i)
    if (labels_[i]) return true;
  return false;
}

std::optional<int16_t> MenuStore::NewImage() {
  if (lastImageIndex_ >= INT16_MAX) return std::nullopt;
  ++lastImageIndex_;
  MenuImage img;
  img.Left = TemplateLeft;
  img.Top = TemplateTop;
  img.Visible = true;
  images_.push_back(img);
  return static_cast<int16_t>(lastImageIndex_);
}

std::optional<int16_t> MenuStore::NewLabel(MenuLabelRecords& records) {
  // The slot is picked from the records' captions, not from labels_, so the check below guards a
  // slot whose label already exists.
  int n = FreeSlot(records, [](const MenuLabel& l) -> const Text& { return l.Caption; });
  if (labels_[n]) return std::nullopt;
  MenuLabelControl label = labelTemplate_;
  label.Caption = "New Label " + NumberText(n);
  label.Visible = true;
  // Slot 4, for example, gets the caption "New Label 4"; its record is filled next and every
  // handle realigned.
  labels_[n] = label;
  SetLabelProperties(records, static_cast<int16_t>(n));
  AlignLabelHandles();
  return static_cast<int16_t>(n);
}

void MenuStore::SetLabelProperties(MenuLabelRecords& records, int16_t n) const {
  const MenuLabelControl* l = Label(n);
  if (!l) return;
  MenuLabel& r = records[n];
  r.BackColor = l->Look.BackColor;
  r.BackStyle = l->BackStyle;
  r.Caption = l->Caption;
  r.Bold = l->Look.Bold;
  r.Italic = l->Look.Italic;
  r.Underline = l->Look.Underline;
  r.FontName = l->Look.Name;
  // The record keeps the size as text and Left and Top as 32-bit integers.
  r.FontSize = NumberText(l->Look.Size);
  r.ForeColor = l->Look.ForeColor;
  r.Left = ToInt32(l->Left);
  r.Top = ToInt32(l->Top);
  r.Tag = l->Tag;
}

void MenuStore::KillLabel(MenuLabelRecords& records, int16_t n) {
  if (!MenuLabelRecords::Valid(n)) return;
  records[n].Caption.clear();
  records[n].Tag.clear();
  labels_[static_cast<size_t>(n)].reset();
}

void MenuStore::AlignLabelHandles() {
  for (auto& l : labels_) {
    if (!l) continue;
    l->HandleLeft = l->Left;
    l->HandleTop = l->Top;
  }
}

namespace {
std::optional<int16_t> Whole16(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  // Rounding is half to even: 2.5 gives 2 and 3.5 gives 4; anything outside -32768..32767 is
  // refused.
  int64_t w = RoundHalfEven(v);
  if (w < INT16_MIN || w > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(w);
}
}  // namespace

std::optional<int16_t> MenuStore::ScaledPart(int32_t value, int32_t part, int32_t whole) {
  if (whole == 0) return std::nullopt;
  // With value 4800, part 10215 and whole 15360: 0.6650390625 * 4800 = 3192.1875, giving 3192.
  return Whole16(static_cast<double>(part) / whole * value);
}

std::optional<int16_t> MenuStore::ScaleFrom(int16_t v, int32_t a, int32_t b) {
  // A b of 0 would divide by zero in a / b, and an a of 0 would make the divisor itself 0.
  if (a == 0 || b == 0) return std::nullopt;
  return Whole16(v / (static_cast<double>(a) / b));
}

namespace {
// One design coordinate in 32 bits: wide design screens give positions past
// the 16-bit range.
std::optional<int32_t> DesignCoordinate(float canvas, double canvasSize, std::string_view origin) {
  int32_t whole = ToInt32(NumberAtStart(origin));
  if (!std::isfinite(canvas) || whole == 0) return std::nullopt;
  // The canvas place is rounded first, then divided by the canvas-per-design ratio: a left of
  // 10215 on an origin of "15360" gives 15360.
  return FitInt32(RoundHalfEven(static_cast<double>(RoundHalfEven(canvas)) / (canvasSize / whole)));
}
}  // namespace

Text MenuStore::DesignDataField(float left, float top, std::string_view originWidth,
                                std::string_view originHeight) {
  auto x = DesignCoordinate(left, kCanvasWidth, originWidth);
  auto y = DesignCoordinate(top, kCanvasHeight, originHeight);
  if (!x || !y) return {};
  return NumberText(static_cast<int64_t>(*x)) + ":" + NumberText(static_cast<int64_t>(*y));
}

void MenuStore::LoadPicture(int16_t n, std::string_view path, const ScreenMetrics& screen) {
  MenuImage* img = Image(n);
  if (!img) return;
  auto size = screen.PictureTwips(path);
  // An invalid index or an unloadable picture leaves the image as it was.
  if (!size) return;
  img->HasPicture = true;
  img->Width = static_cast<float>(size->Width);
  img->Height = static_cast<float>(size->Height);
  TwipSize s = screen.ScreenTwips();
  // A size that does not fit keeps the picture's natural size, as the
  // designer's own sizing does.
  if (auto w = ScaledPart(ToInt32(img->Width), static_cast<int32_t>(kCanvasWidth), ToInt32(s.Width)))
    img->Width = *w;
  if (auto h = ScaledPart(ToInt32(img->Height), static_cast<int32_t>(kCanvasHeight), ToInt32(s.Height)))
    img->Height = *h;
}

}  // namespace zel
