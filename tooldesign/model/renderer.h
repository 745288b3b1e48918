#pragma once
// Drawing a tool from its element rows onto a canvas. The tool designer, the
// element picker and the Qombo dialog share this one renderer; their rules
// value says where their drawings differ.
#include <string_view>

#include "core/model.h"
#include "tooldesign/model/canvas.h"

namespace zel {

struct RenderRules {
  bool Movers = true;            // a hidden mover per element
  bool DrawQonsoles = true;      // a qonsole row otherwise draws nothing
  bool ApplyBackStyle = true;    // "backstyle" ...
  bool ApplyCommandList = true;  // ... "commandlist" ...
  bool ApplyListItems = true;    // ... and "listitems" cells
  bool AutoSizeLabels = false;   // labels fit their caption

  static RenderRules Designer() { return {}; }
  static RenderRules Picker() { return {false, true, false, false, false, true}; }
  static RenderRules Qombo() { return {false, false, false, false, false, true}; }
};

// Draws every row owned by `tool` (rows in order, each at its own index) onto
// a canvas already cleared by the caller. A row's cells are read as the game
// reads them (ElementRecord), so the canvas shows what a tool window will.
// A stray "action" cell is copied into the script column of its row, the
// only change made to the project. Returns the number of rows that belong
// to the tool.
int DrawToolRows(ProjectModel& project, std::string_view tool, const RenderRules& rules,
                 DesignCanvas& canvas);

}  // namespace zel
