#pragma once
// The tool designer's canvas as data: one preview control and one mover per
// element index, the delete button and the selection rectangle. The designer
// window mirrors this in widgets; the element picker and the Qombo dialog
// draw into canvases of their own. Positions and sizes are twips relative to
// the canvas, in single precision as the designer keeps them.
#include <cstdint>
#include <vector>

#include "core/font_look.h"
#include "core/tables.h"
#include "core/text.h"
#include "script/playstate.h"

namespace zel {

// The window system's named colours (negative, like the platform's).
inline constexpr int32_t kColorButtonFace = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t kColorButtonText = static_cast<int32_t>(0x80000012);
inline constexpr int32_t kColorWindow = static_cast<int32_t>(0x80000005);
inline constexpr int32_t kColorWindowText = static_cast<int32_t>(0x80000008);
inline constexpr int32_t kColorYellow = 0x00FFFF;

inline constexpr float kCanvasWidth = 7935;
inline constexpr float kCanvasDesignHeight = 6375;
inline constexpr float kMoverSize = 255;
// Where the templates lie, so a new element and its mover appear there: one
// grid place below the title band.
inline constexpr float kTemplateLeft = 160, kTemplateTop = 520;
// The step of the nudge keys and the pitch of the movers' grid.
inline constexpr float kGridStep = 120;

// A fresh preview control's look: 8 points, nothing else set.
inline FontLook FreshLook() {
  FontLook look;
  look.Size = 8;
  return look;
}

// A preview control of one element kind. Fields a kind lacks stay unused.
struct DesignControl {
  Family Kind = Family::None;                                                // None: no member at this index
  FontLook Look = FreshLook();                                               // font, colours and alignment
  int32_t BackColorOnMouse = 0, ForeColorOnFocus = 0, ForeColorOnMouse = 0;  // buttons
  int16_t BackStyle = 0;  // labels: 0 transparent (as in a tool window), 1 opaque
  Text Caption;           // labels and buttons; line breaks as CR LF
  Text Text_;             // text inputs
  ListItems Items;        // lists
  int ListIndex = -1;     // lists: the selected entry, -1 for none
  float Left = 0, Top = 0, Width = 0, Height = 0;
  Text DataField;         // image: picture file name; qonsole: command list
  Text Picture;           // the picture file's full path; empty: no picture
  Text Tag;               // the drawing number the renderer gave it
  bool AutoSize = false;  // labels of the picker and the Qombo dialog
  bool Visible = false;
  uint64_t Z = 0;  // stacking stamp: higher lies in front
  bool operator==(const DesignControl&) const = default;
};

// The drag handle on an element's top-left corner; its tag is the kind word.
struct Mover {
  bool Loaded = false;
  float Left = 0, Top = 0, Width = kMoverSize, Height = kMoverSize;
  int32_t BackColor = kColorYellow;
  Text Tag;
  bool Visible = false;
  uint64_t Z = 0;
  bool operator==(const Mover&) const = default;
};

// "Del", shown above the mover of the element last under the pointer.
struct DeleteButton {
  Text Caption = "Del";
  float Left = 0, Top = 0, Width = 615, Height = 255;
  bool Visible = false;
  uint64_t Z = 0;
};

// The rubber band; tag "lock" while its size is frozen.
struct SelectionRectangle {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  Text Tag;
};

// One thing on the canvas, for drawing back to front.
struct CanvasItem {
  enum class Type { Control, Mover, DeleteButton } What;
  int Index;  // element index; 0 for the delete button
};

class DesignCanvas {
 public:
  static constexpr int kMembers = kElementRows;  // members 1..1,499

  DesignCanvas();

  // The hidden design template of a kind (member 0 of its array).
  DesignControl& Template(Family kind);

  // Creates member `index` of `kind` as a copy of its template, replacing
  // whatever the index held; nullptr for a bad index or kind.
  DesignControl* CreateControl(int index, Family kind);
  // The loaded member at the index, of any kind or of the kind asked.
  DesignControl* Control(int64_t index);
  const DesignControl* Control(int64_t index) const;
  DesignControl* Control(int64_t index, Family kind);
  Mover* CreateMover(int index);
  Mover* MoverAt(int64_t index);
  const Mover* MoverAt(int64_t index) const;
  // Removes the member and the mover of an index; unloaded ones are passed over.
  void Unload(int64_t index);
  void UnloadAll();
  bool AnyMoverLoaded() const { return moverCount_ > 0; }
  int ControlCount() const { return controlCount_; }

  void BringToFront(DesignControl& c) { c.Z = ++stamp_; }
  void BringToFront(Mover& m) { m.Z = ++stamp_; }
  void BringToFront(DeleteButton& d) { d.Z = ++stamp_; }
  // Raises every loaded label above the other elements, in index order; the
  // movers and "Del" stay above them. Only the moment is marked, so calling
  // it after every row written costs nothing.
  void RaiseLabels() { labelsFront_ = ++stamp_; }
  // Everything visible or not, back to front: elements, then movers, then
  // the delete button.
  std::vector<CanvasItem> DrawingOrder() const;

  DeleteButton Delete;
  SelectionRectangle Selection;
  float Height = kCanvasDesignHeight;

 private:
  std::vector<DesignControl> controls_;  // [0] unused; templates apart
  std::vector<Mover> movers_;
  DesignControl templates_[7];
  Mover moverTemplate_;
  int controlCount_ = 0, moverCount_ = 0;
  uint64_t stamp_ = 0, labelsFront_ = 0;
};

// A mover position snapped to the grid 40 + 120 n: c less the remainder by
// 120 (sign of the dividend) of the whole number nearest c + 80, made whole,
// halves to even; below 0 raised to 0 unless the caller keeps negatives.
float SnapToGrid(float c, bool raiseToZero = true);

// A button holds its font size to four decimals (halves to even).
float ButtonFontSize(double size);

}  // namespace zel
