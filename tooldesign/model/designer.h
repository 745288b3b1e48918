#pragma once
// The tool designer's element side without widgets (frmTools): the tool on
// the canvas, the element rows it writes, nudges, movers and the grid, the
// selection rectangle with its group moves and deletes, the current element
// and the delete button. It works on the editor's open project in memory and
// writes no file; the editor's saves carry the rows into settings.dat.
#include <cstdint>
#include <string_view>

#include "core/model.h"
#include "tooldesign/model/canvas.h"
#include "tooldesign/model/renderer.h"

namespace zel {

// What the designer needs of its window that is view work only. The window
// implements it; tests use a double.
class DesignerHost {
 public:
  enum class Icon { Information, Critical };
  virtual ~DesignerHost() = default;
  // Lets pending events run.
  virtual void DoEvents() {}
  // A Yes/No message box; true for Yes.
  virtual bool AskYesNo(std::string_view title, std::string_view text, Icon icon) { return false; }
  // The canvas takes the keyboard focus, so the nudge keys reach the window.
  virtual void FocusCanvas() {}
};

// Key codes and modifier bits of the key handler.
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyDelete = 46;
inline constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;
// The tab of the canvas.
inline constexpr int kToolCreatorTab = 1;
inline constexpr std::string_view kLabel17Caption = " Adjusting mass positions, please wait... ";

class ToolDesigner {
 public:
  ToolDesigner(ProjectModel& project, DesignerHost& host) : project_(project), host_(host) {}

  // ---- Drawing ----
  // Draws the tool's elements with their hidden movers; a blank name only
  // disables the add-element button.
  void LoadControl(std::string_view tool);
  void unloadTheElements();
  void SetLabelsFront() { canvas_.SetLabelsFront(); }
  // Appends items to the drawn list at the index.
  void AddListItems(int index, std::string_view items);

  // ---- The element row ----
  // Rewrites row `index` from its preview control of that kind. A kind other
  // than the six words (after trimming, any case) writes nothing.
  void SaveProperties(int64_t index, std::string_view kind);

  // ---- Nudges, movers, canvas height ----
  void MoreLeft();
  void LessLeft();
  void MoreTop();
  void LessTop();
  void MoreWidth();
  void LessWidth();
  void MoreHeight();
  void LessHeight();
  // Puts every mover on its element's corner, then shows the mover of index
  // (0: none).
  void SetMPos(int index);
  void ShowMovers();
  void HideMovers();
  void Command35();  // the canvas grows by 3,600 twips, for this session only

  // ---- Grid and the mover drag ----
  void AlignSomething(int index);
  // The author dropped mover `index` at (left, top): snap, store, and the
  // delete button moves to the mover's new place.
  void MoverDropped(int index, float left, float top);

  // ---- Selection rectangle (canvas events, twips) ----
  void CanvasDoubleClick();
  void CanvasMouseDown(float x, float y);
  void CanvasMouseMove(float x, float y);
  // True when the element at index lies strictly inside the rectangle.
  bool Selected(int index) const;
  void MultiMoreLeft();
  void MultiLessLeft();
  void MultiMoreTop();
  void MultiLessTop();
  void MultiDelete();

  // The window's key handler (key preview): acts on the Tool Creator tab
  // only, and never consumes the key.
  void KeyDown(int keyCode, int shiftMask, int tab);

  // ---- Current element and the delete button ----
  void SetStat(int index);
  void SetDelSel(int index);
  void DeleClick();
  // Empties the row and removes the element's preview and mover.
  void DeleteElement(int64_t index);

  DesignCanvas& Canvas() { return canvas_; }
  const DesignCanvas& Canvas() const { return canvas_; }
  ProjectModel& Project() { return project_; }

  // ---- Window state the widgets show ----
  Text SelectedTool;
  int16_t CurrentElement = 0;
  int16_t DeleteButtonElement = 0;
  int16_t QomboLeft = 0, QomboTop = 0;
  Text Title;    // ltitle: the drawn tool's name
  Text ename;    // the current element's name
  Text lactions; // a button's or image's action, one line per script line
  bool Label17Visible = false;  // " Adjusting mass positions, please wait... "
  bool Command7Enabled = true;  // the add-element button
  bool List1Enabled = true;     // the tool list

 private:
  enum class Prop { Left, Top, Width, Height };
  void Nudge(Prop prop, float step);
  void MultiMove(Prop prop, float step);
  void PlaceDeleteButton(int index);

  ProjectModel& project_;
  DesignerHost& host_;
  DesignCanvas canvas_;
};

}  // namespace zel
