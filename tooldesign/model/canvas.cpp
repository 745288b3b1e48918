/*
 * Keeps the designer canvas as plain data. Controls and movers live in arrays indexed 1 to
 * kMembers, and each new control is copied from a per-kind template. Counts of loaded controls and
 * movers let a full unload stop early. One shared stamp counter gives every creation or raise a Z
 * value, and DrawingOrder sorts everything by layer, then stamp, then rank. Also holds the grid
 * snap and the button font rounding.
 */
#include "tooldesign/model/canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zel {

namespace {

// Takes the font face and point size from the kind's font template, uses the colours given, and
// places the control at the template position.
DesignControl MakeTemplate(Family kind, float width, float height, int32_t fore, int32_t back) {
  DesignControl c;
  c.Kind = kind;
  const FontTemplate design = ElementFontTemplate(kind);
  c.Look.Name = Text(design.Face);
  c.Look.Size = design.Points;
  c.Look.ForeColor = fore;
  c.Look.BackColor = back;
  c.Left = kTemplateLeft;
  c.Top = kTemplateTop;
  c.Width = width;
  c.Height = height;
  return c;
}

}  // namespace

// The arrays hold kMembers + 1 entries so an element index is used directly and slot 0 stays
// unused.
DesignCanvas::DesignCanvas() : controls_(kMembers + 1), movers_(kMembers + 1) {
  templates_[static_cast<int>(Family::Label)] = MakeTemplate(Family::Label, 1125, 240, kColorButtonText,
                                                             kColorButtonFace);
  templates_[static_cast<int>(Family::Label)].Caption = "New Label";
  templates_[static_cast<int>(Family::Text)] = MakeTemplate(Family::Text, 2055, 315, kColorWindowText,
                                                            kColorWindow);
  templates_[static_cast<int>(Family::List)] = MakeTemplate(Family::List, 2535, 990, kColorWindowText,
                                                            kColorWindow);
  DesignControl& button = templates_[static_cast<int>(Family::Button)] = MakeTemplate(
      Family::Button, 1455, 495, kColorButtonText, kColorButtonFace);
  button.Caption = "New Button";
  button.Look.Alignment = 2;
  button.BackColorOnMouse = kColorButtonFace;
  button.ForeColorOnFocus = button.ForeColorOnMouse = kColorButtonText;
  templates_[static_cast<int>(Family::Image)] = MakeTemplate(Family::Image, 495, 255, 0, 0);
  templates_[static_cast<int>(Family::Qonsole)] = MakeTemplate(Family::Qonsole, 1215, 615, kColorWindowText,
                                                               kColorWindow);
  moverTemplate_.Left = kTemplateLeft;
  moverTemplate_.Top = kTemplateTop;
}

// Returns a reference, so edits to a template shape every control created from it later.
DesignControl& DesignCanvas::Template(Family kind) { return templates_[static_cast<int>(kind)]; }

DesignControl* DesignCanvas::CreateControl(int index, Family kind) {
  if (index < 1 || index > kMembers || kind == Family::None) return nullptr;
  DesignControl& c = controls_[index];
  // The count grows only when the slot was empty, so creating over a loaded index keeps it right.
  if (c.Kind == Family::None) ++controlCount_;
  c = Template(kind);
  // A new control starts hidden, whatever its template says. Its fresh stamp puts it in front of
  // every earlier element.
  c.Visible = false;
  c.Z = ++stamp_;
  return &c;
}

DesignControl* DesignCanvas::Control(int64_t index) {
  if (index < 1 || index > kMembers || controls_[index].Kind == Family::None) return nullptr;
  return &controls_[index];
}

const DesignControl* DesignCanvas::Control(int64_t index) const {
  // Reuses the non-const lookup, which only reads.
  return const_cast<DesignCanvas*>(this)->Control(index);
}

DesignControl* DesignCanvas::Control(int64_t index, Family kind) {
  DesignControl* c = Control(index);
  return c && c->Kind == kind && kind != Family::None ? c : nullptr;
}

Mover* DesignCanvas::CreateMover(int index) {
  if (index < 1 || index > kMembers) return nullptr;
  Mover& m = movers_[index];
  // Counted only when the slot was not loaded, as with controls.
  if (!m.Loaded) ++moverCount_;
  m = moverTemplate_;
  m.Loaded = true;
  m.Z = ++stamp_;
  return &m;
}

Mover* DesignCanvas::MoverAt(int64_t index) {
  if (index < 1 || index > kMembers || !movers_[index].Loaded) return nullptr;
  return &movers_[index];
}

const Mover* DesignCanvas::MoverAt(int64_t index) const {
  return const_cast<DesignCanvas*>(this)->MoverAt(index);
}

void DesignCanvas::Unload(int64_t index) {
  // A bad index is ignored. Each part is reset and uncounted only if it was loaded.
  if (index < 1 || index > kMembers) return;
  if (controls_[index].Kind != Family::None) {
    controls_[index] = DesignControl{};
    --controlCount_;
  }
  if (movers_[index].Loaded) {
    movers_[index] = Mover{};
    --moverCount_;
  }
}

void DesignCanvas::UnloadAll() {
  // Stops once both counts reach zero. For example, with only index 3 loaded, the loop runs for
  // indexes 1 to 3.
  for (int i = 1; i <= kMembers && (controlCount_ > 0 || moverCount_ > 0); ++i) Unload(i);
}

std::vector<CanvasItem> DesignCanvas::DrawingOrder() const {
  // Sort key: (layer, stamp, rank). The elements lie at the bottom, the
  // movers above every element and "Del" on top, whatever was raised last:
  // a handle under a label could not be seen or grabbed. Labels raised
  // together keep their index order.
  using Key = std::tuple<int, uint64_t, int, CanvasItem::Type, int>;
  std::vector<Key> keys;
  for (int i = 1; i <= kMembers; ++i) {
    const DesignControl& c = controls_[i];
    if (c.Kind != Family::None) {
      // A label raised after its own stamp sorts at the raise stamp, ranked by index. For example,
      // label 5 (Z 3), label 2 (Z 4) and text 7 (Z 6) with labelsFront_ 8 give the order text 7,
      // label 2, label 5. A control created after the raise lies above them.
      if (c.Kind == Family::Label && labelsFront_ > c.Z)
        keys.emplace_back(0, labelsFront_, i, CanvasItem::Type::Control, i);
      else keys.emplace_back(0, c.Z, 0, CanvasItem::Type::Control, i);
    }
    if (movers_[i].Loaded) keys.emplace_back(1, movers_[i].Z, 0, CanvasItem::Type::Mover, i);
  }
  // The delete button is always listed, visible or not, in the top layer.
  keys.emplace_back(2, Delete.Z, 0, CanvasItem::Type::DeleteButton, 0);
  std::sort(keys.begin(), keys.end());
  std::vector<CanvasItem> out;
  out.reserve(keys.size());
  // Only the type and index leave the sort key.
  for (const Key& k : keys) out.push_back({std::get<3>(k), std::get<4>(k)});
  return out;
}

float SnapToGrid(float c, bool raiseToZero) {
  // A non-finite value becomes 0 when raising to zero, and otherwise passes through unchanged.
  if (!std::isfinite(c)) return raiseToZero ? 0.0f : c;
  double v = static_cast<double>(c);
  // For example, c 500 gives w 580 and 580 % 120 = 100, so the result is 400. For c -100, w is -20
  // and the remainder keeps its sign at -20, giving -80, which is then raised to 0.
  int64_t w = RoundHalfEven(v + 80);
  int64_t snapped = RoundHalfEven(v - static_cast<double>(w % 120));
  if (raiseToZero && snapped < 0) snapped = 0;
  return static_cast<float>(snapped);
}

float ButtonFontSize(double size) {
  // For example, 9.123456 gives 91234.56, which rounds to 91235 and then to 9.1235.
  return static_cast<float>(static_cast<double>(RoundHalfEven(size * 10000)) / 10000);
}

}  // namespace zel
