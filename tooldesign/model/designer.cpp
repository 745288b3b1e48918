/*
 * The tool designer's canvas work: drawing a tool, arrow-key nudges, the movers on each element's
 * top-left corner, grid snapping, the selection rectangle with its group moves and deletes, and
 * the delete button. A mover's Tag holds its element's kind word, and FamilyOfKind of it picks the
 * preview control at the same index to move or read. Each edit of a control or mover ends in
 * SaveProperties for that index, so the element row follows the canvas. While the selection
 * rectangle is up, the delete button is not placed.
 */
#include "tooldesign/model/designer.h"

namespace zel {

namespace {

// An exact, case-sensitive match of the six kind words; a mover tag outside them keeps PlaceMovers
// and SnapMover from touching any control.
bool IsKindWord(std::string_view tag) {
  return tag == "label" || tag == "text" || tag == "list" || tag == "button" || tag == "image" ||
         tag == "qonsole";
}

}  // namespace

// ---- Drawing ----

void ToolDesigner::DrawTool(std::string_view tool) {
  Text name = Trim(tool);
  // A blank name returns before anything is cleared, so the previous tool stays drawn under its
  // title.
  if (name.empty()) {
    AddElementEnabled = false;
    return;
  }
  // The tool list stays disabled across the drawing, so a second click
  // cannot start another drawing from the yields.
  ToolListEnabled = false;
  host_.DoEvents();
  AddElementEnabled = true;
  Title = name;
  SelectedTool = name;
  ClearDrawing();
  canvas_.Delete.Visible = false;
  DrawToolRows(project_, name, RenderRules::Designer(), canvas_);
  host_.DoEvents();
  ToolListEnabled = true;
  RaiseLabels();
}

void ToolDesigner::ClearDrawing() { canvas_.UnloadAll(); }

// ---- Nudges, movers, canvas height ----

namespace {

// Maps Prop's order (Left, Top, Width, Height) to 0 to 3; any other number falls to Height. It
// serves controls, movers and the delete button alike, so each needs float fields of these names.
template <typename Thing>
float& Field(Thing& t, int prop) {
  switch (prop) {
    case 0: return t.Left;
    case 1: return t.Top;
    case 2: return t.Width;
    default: return t.Height;
  }
}

}  // namespace

// Width and height change only the control; Left and Top move the control, its mover and a visible
// delete button together. A list's height moves four steps at once. A resize that would go below
// zero is dropped whole: a width of 40 nudged by -120 stays 40.
void ToolDesigner::Nudge(Prop prop, float step) {
  const int p = static_cast<int>(prop);
  const bool size = prop == Prop::Width || prop == Prop::Height;
  Mover* m = canvas_.MoverAt(CurrentElement);
  const Text kindTag = m ? m->Tag : Text();
  Family kind = FamilyOfKind(kindTag);
  // Images never resize from the keys.
  if (!(size && kind == Family::Image)) {
    if (DesignControl* c = canvas_.Control(CurrentElement, kind)) {
      float change = prop == Prop::Height && kind == Family::List ? step * 4 : step;
      float value = Field(*c, p) + change;
      // A control refuses a negative size; positions have no bound.
      if (!(size && value < 0)) Field(*c, p) = value;
    }
  }
  if (!size) {
    if (canvas_.Delete.Visible) Field(canvas_.Delete, p) += step;
    if (m) Field(*m, p) += step;
  }
  SaveProperties(CurrentElement, kindTag);
}

void ToolDesigner::MoreLeft() { Nudge(Prop::Left, kGridStep); }
void ToolDesigner::LessLeft() { Nudge(Prop::Left, -kGridStep); }
void ToolDesigner::MoreTop() { Nudge(Prop::Top, kGridStep); }
void ToolDesigner::LessTop() { Nudge(Prop::Top, -kGridStep); }
void ToolDesigner::MoreWidth() { Nudge(Prop::Width, kGridStep); }
void ToolDesigner::LessWidth() { Nudge(Prop::Width, -kGridStep); }
void ToolDesigner::MoreHeight() { Nudge(Prop::Height, kGridStep); }
void ToolDesigner::LessHeight() { Nudge(Prop::Height, -kGridStep); }

void ToolDesigner::PlaceMovers(int index) {
  if (!canvas_.AnyMoverLoaded()) return;
  for (int i = 1; i <= DesignCanvas::kMembers; ++i) {
    Mover* m = canvas_.MoverAt(i);
    if (!m) continue;
    if (IsKindWord(m->Tag)) {
      if (DesignControl* c = canvas_.Control(i, FamilyOfKind(m->Tag))) {
        m->Left = c->Left;
        m->Top = c->Top;
        canvas_.BringToFront(*c);
      }
    }
    canvas_.BringToFront(*m);
    // Only the mover is clamped to the canvas edge; a control beyond it keeps its negative corner.
    if (m->Left < 0) m->Left = 0;
    if (m->Top < 0) m->Top = 0;
  }
  if (index != 0)
    if (Mover* m = canvas_.MoverAt(index)) m->Visible = true;
}

void ToolDesigner::ShowMovers() {
  for (int i = 1; i <= DesignCanvas::kMembers; ++i)
    if (Mover* m = canvas_.MoverAt(i)) {
      m->Visible = true;
      canvas_.BringToFront(*m);
    }
}

void ToolDesigner::HideMovers() {
  for (int i = 1; i <= DesignCanvas::kMembers; ++i)
    if (Mover* m = canvas_.MoverAt(i)) m->Visible = false;
}

void ToolDesigner::GrowCanvas() { canvas_.Height += 3600; }

// ---- Grid and the mover drag ----

void ToolDesigner::SnapMover(int index) {
  // The mover is snapped first and the control is then put on the mover's snapped corner, wherever
  // it stood before.
  Mover* m = canvas_.MoverAt(index);
  if (!m) return;
  m->Left = SnapToGrid(m->Left);
  m->Top = SnapToGrid(m->Top);
  if (IsKindWord(m->Tag))
    if (DesignControl* c = canvas_.Control(index, FamilyOfKind(m->Tag))) {
      c->Left = m->Left;
      c->Top = m->Top;
    }
  SaveProperties(index, m->Tag);
}

// The drop position goes onto the mover before SnapMover snaps it, carries the control along and
// stores the row; the delete button follows only after pending events have run.
void ToolDesigner::MoverDropped(int index, float left, float top) {
  if (Mover* m = canvas_.MoverAt(index)) {
    m->Left = left;
    m->Top = top;
  }
  SnapMover(index);
  host_.DoEvents();
  // Placed even when the same element was already the delete button's.
  if (canvas_.Selection.Visible) return;
  DeleteButtonElement = static_cast<int16_t>(index);
  PlaceDeleteButton(index);
}

// ---- Selection rectangle ----

void ToolDesigner::CanvasDoubleClick() {
  SelectionRectangle& r = canvas_.Selection;
  r.Tag.clear();
  r.Visible = !r.Visible;
  if (r.Visible) canvas_.Delete.Visible = false;
}

// On a hidden rectangle a press only sets its corner at the pointer with a 1 by 1 size, and the
// double-click shows it; on a shown one the first press locks its size and the next hides and
// unlocks it.
void ToolDesigner::CanvasMouseDown(float x, float y) {
  SelectionRectangle& r = canvas_.Selection;
  if (r.Visible) {
    if (r.Tag == "lock") {
      r.Visible = false;
      r.Tag.clear();
    } else {
      r.Tag = "lock";
    }
    return;
  }
  r.Tag.clear();
  r.Left = x;
  r.Top = y;
  r.Width = 1;
  r.Height = 1;
}

// Growth is only rightward and downward: with the corner at (100, 200), a move to (50, 500) keeps
// the width and sets the height to 300.
void ToolDesigner::CanvasMouseMove(float x, float y) {
  SelectionRectangle& r = canvas_.Selection;
  if (!r.Visible || r.Tag == "lock") return;
  if (x > r.Left) r.Width = x - r.Left;
  if (y > r.Top) r.Height = y - r.Top;
}

// Needs a mover whose tag gives a family and a control of that Kind. Every edge test is strict:
// with the rectangle at Left 100, Width 500, a control at Left 100 or reaching 600 is outside.
bool ToolDesigner::Selected(int index) const {
  const Mover* m = canvas_.MoverAt(index);
  if (!m) return false;
  Family kind = FamilyOfKind(m->Tag);
  const DesignControl* c = canvas_.Control(index);
  if (kind == Family::None || !c || c->Kind != kind) return false;
  const SelectionRectangle& r = canvas_.Selection;
  // Every sum is a single, as the controls hold them.
  const float right = c->Left + c->Width, bottom = c->Top + c->Height;
  const float rRight = r.Left + r.Width, rBottom = r.Top + r.Height;
  return c->Left > r.Left && c->Top > r.Top && right < rRight && bottom < rBottom;
}

// Selected has already proved mover and control exist; both move by the step without snapping, and
// each row is stored.
void ToolDesigner::MultiMove(Prop prop, float step) {
  const int p = static_cast<int>(prop);
  for (int i = 1; i <= kElementRows; ++i) {
    if (!Selected(i)) continue;
    Mover* m = canvas_.MoverAt(i);
    DesignControl* c = canvas_.Control(i);
    Field(*c, p) += step;
    Field(*m, p) += step;
    SaveProperties(i, m->Tag);
  }
}

void ToolDesigner::MultiMoreLeft() { MultiMove(Prop::Left, kGridStep); }
void ToolDesigner::MultiLessLeft() { MultiMove(Prop::Left, -kGridStep); }
void ToolDesigner::MultiMoreTop() { MultiMove(Prop::Top, kGridStep); }
void ToolDesigner::MultiLessTop() { MultiMove(Prop::Top, -kGridStep); }

void ToolDesigner::MultiDelete() {
  for (int i = 1; i <= kElementRows; ++i)
    if (Selected(i)) DeleteElement(i);
}

bool ToolDesigner::StartsSelectionPass(int keyCode, int tab) const {
  // The notice is also the busy mark: no group move starts inside another.
  return tab == kToolCreatorTab && canvas_.Selection.Visible && keyCode != qkey::kDelete && !AdjustingVisible;
}

// With the rectangle up, Delete asks once for every selected element and an arrow moves the group;
// other keys do nothing. Without it, any shift bit makes the arrows move the current element and
// no shift resizes it, Right and Down adding, Left and Up taking away.
void ToolDesigner::ToolCreatorKeyDown(int keyCode, int shiftMask, int tab) {
  if (tab != kToolCreatorTab) return;
  if (canvas_.Selection.Visible) {
    if (keyCode == qkey::kDelete) {
      if (host_.AskYesNo("Delete", "Are you sure you want to delete all of the selected items?",
                         DesignerHost::Icon::Critical))
        MultiDelete();
      return;
    }
    // A key arriving during the yield below finds AdjustingVisible set and returns here, so group
    // moves never nest.
    if (!StartsSelectionPass(keyCode, tab)) return;
    AdjustingVisible = true;
    host_.DoEvents();
    switch (keyCode) {
      case qkey::kRight: MultiMoreLeft(); break;
      case qkey::kLeft: MultiLessLeft(); break;
      case qkey::kDown: MultiMoreTop(); break;
      case qkey::kUp: MultiLessTop(); break;
      default: break;
    }
    AdjustingVisible = false;
    return;
  }
  const bool position = shiftMask != 0;
  switch (keyCode) {
    case qkey::kRight: position ? MoreLeft() : MoreWidth(); break;
    case qkey::kLeft: position ? LessLeft() : LessWidth(); break;
    case qkey::kDown: position ? MoreTop() : MoreHeight(); break;
    case qkey::kUp: position ? LessTop() : LessHeight(); break;
    default: break;
  }
  host_.DoEvents();
}

// ---- Current element and the delete button ----

void ToolDesigner::SelectElement(int index) {
  host_.FocusCanvas();
  CurrentElement = static_cast<int16_t>(index);
  if (!project_.ElementTable.Valid(index)) return;
  const ElementRow& row = project_.ElementTable[index];
  ElementName = row[kElementNameColumn];
  const Mover* m = canvas_.MoverAt(index);
  Family kind = m ? FamilyOfKind(m->Tag) : Family::None;
  // Only buttons and images carry an action script. The cell separates lines with "`" and may
  // prefix them with ":" and "action:": "action:a`:b" becomes "action:a\r\n:b", then
  // "action:a\r\nb", then "a\r\nb".
  if (kind == Family::Button || kind == Family::Image) {
    Text shown = ReplaceAll(row[kElementScriptColumn], "`", "\r\n");
    shown = ReplaceAll(shown, "\r\n:", "\r\n");
    ElementActions = ReplaceAll(shown, "action:", "");
  } else {
    ElementActions.clear();
  }
  ShowDeleteButton(index);
}

void ToolDesigner::ShowDeleteButton(int index) {
  if (canvas_.Selection.Visible) return;
  if (canvas_.Delete.Visible && DeleteButtonElement == index) return;
  DeleteButtonElement = static_cast<int16_t>(index);
  PlaceDeleteButton(index);
}

// The button sits one mover height above the mover: a mover at Top 480 with Height 240 puts it at
// Top 240. Without a mover it keeps its last place but is still shown.
void ToolDesigner::PlaceDeleteButton(int index) {
  DeleteButton& d = canvas_.Delete;
  if (const Mover* m = canvas_.MoverAt(index)) {
    d.Left = m->Left;
    d.Top = m->Top - m->Height;
  }
  canvas_.BringToFront(d);
  d.Visible = true;
}

void ToolDesigner::AskDeleteCurrentElement() {
  if (!host_.AskYesNo("Delete", "Would you like to delete this element?", DesignerHost::Icon::Information))
    return;
  DeleteElement(CurrentElement);
  canvas_.Delete.Visible = false;
}

void ToolDesigner::DeleteElement(int64_t index) {
  project_.DeleteElement(index);
  canvas_.Unload(index);
  host_.DoEvents();
}

}  // namespace zel
