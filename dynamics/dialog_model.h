#pragma once
// What the dynamics dialog holds while it is open, in twips and model
// colours: the previews of its six tabs, the limits of its step buttons and
// the record "Add Dynamic" composes. The dialog's widgets show this state;
// tests drive it directly.
#include <cstdint>
#include <vector>

#include "dynamics/dynamic_scene.h"

namespace zel {

// System colours the dialog's controls start with.
inline constexpr int32_t kSysButtonFace = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t kSysWindowText = static_cast<int32_t>(0x80000008);
inline constexpr int32_t kSysWindow = static_cast<int32_t>(0x80000005);

enum class DynamicsTab { Boxes, Image, Text, Flashing, Shifters, Textflow };

// The quantities of the "<" / ">" pairs ("<" slower or smaller, ">" faster or larger).
enum class DialogStep {
  BoxesSpeed,
  BoxesWidth,
  BoxesHeight,
  TextWidth,
  TextHeight,
  ShapeKind,
  ShapeSpeed,
  ShapeSize,
  ShifterSpeed,
  ShifterDegree,
  ShifterWidth,
  ShifterHeight,
  FlowSpeed,
  FlowShift,
};

enum class BoxCountStep { Changed, AtLimit, Full };

enum class TextMoving { Unset, NotMoving, Moving };

class DynamicsDialogModel {
 public:
  explicit DynamicsDialogModel(DynamicsMeasurer& measure);

  // ---- Boxes: the row of boxes and its colour timer ----
  std::vector<DynBox> Boxes;
  std::vector<int32_t> BoxColors;
  int32_t BoxInterval = 500;
  bool BoxTimerOn = true;
  int32_t BoxColor = kSysButtonFace;

  // ---- Image: the picture inside the image area ----
  double ImageWidth = 375, ImageHeight = 495;
  Text ChosenImageName;

  // ---- Text: the text box is its own preview ----
  Text TextValue = "enter text";
  double TextWidth = 7095, TextHeight = 975;
  DynamicFont TextFont{"Verdana", 9.75};
  int32_t TextFore = kSysWindowText, TextBack = kSysWindow;
  int32_t TextAlignment = 0;
  TextMoving Moving = TextMoving::Unset;

  // ---- Flashing: the shape and its blink timer ----
  DynBox Shape{2040, 1140, 135, 135};
  int32_t ShapeKind = 3;
  int32_t ShapeColor = 14990991;
  int32_t ShapeInterval = 500;
  bool ShapeVisible = true;

  // ---- Shifters: the grid's width and height lists, its three colours, its timer ----
  Text GridWidth = "4", GridHeight = "4";
  double CellWidth = 375, CellHeight = 375;
  int32_t Color1 = 16777215, Color2 = 12648384, Color3 = 0;
  int32_t ShifterInterval = 100;
  bool ShifterRunning = false;
  Text ShifterDegree;
  ShifterGrid Grid;  // the grid's box and its cells

  // ---- Textflow: the template label, one label a character, the extent, the fade ----
  Text FlowText = "Example Text";
  int32_t FadeColor = 12582912;
  DynamicFont FlowFont{"Verdana", 14.25};
  int32_t FlowFore = 65535, FlowBack = kSysButtonFace;
  int32_t FlowAlignment = 0;
  bool Vertical = false;
  bool EnableMovements = false;
  int32_t FlowInterval = 0;
  bool FlowTimerEnabled = false;
  Text FlowShift = "180";
  Text SavedFlowInterval;
  DynBox Template{480, 2880, 0, 0};
  DynBox Extent{480, 2700, 7095, 735};
  std::vector<FlowChar> FlowChars;
  bool FlowPreviewBuilding = false;
  int32_t FlowPreviewEndColor = 0;

  // ---- Opening and the preview operations ----
  void Open();
  void SetBoxColors(int32_t color);
  void RotateBoxColors();
  void BlinkShape() { ShapeVisible = !ShapeVisible; }
  void BuildShifterGrid();
  void ShiftCells();
  void LoadDynamicDemo();
  void ClearFlowChars() { FlowChars.clear(); }
  void FlowStep();

  // ---- The buttons ----
  // right: the ">" button. False when the guard refused the step.
  bool Step(DialogStep step, bool right);
  BoxCountStep AddBox();
  BoxCountStep RemoveBox();
  void SetEnableMovements(bool on);
  void TextflowSelected();
  bool FlowTimerRuns() const { return FlowTimerEnabled && FlowInterval > 0; }

  // "dynamic:" & type & ":" & fields 3 onward of the tab; the Text tab's
  // ":" replacement also goes back into its text.
  Text Compose(DynamicsTab tab);

 private:
  void LayBoxes();
  DynamicsMeasurer& measure_;
};

}  // namespace zel
