#pragma once
// The element picker's drawing, for a host of the action script editor: the
// picker's options turned into the design canvas's rules.
#include "actions/action_editor.h"
#include "tooldesign/surface_drawing.h"

namespace zel {

inline std::vector<DrawnElement> DrawToolForPicker(QWidget* surface, ProjectModel& project,
                                                   std::string_view tool, const ToolDrawOptions& o) {
  RenderRules rules;
  rules.Movers = o.Movers;
  rules.DrawQonsoles = o.Qonsoles;
  rules.ApplyBackStyle = o.BackStyle;
  rules.ApplyCommandList = o.CommandList;
  rules.ApplyListItems = o.ListItems;
  rules.AutoSizeLabels = o.AutoSizeLabels;
  std::vector<DrawnElement> out;
  for (const SurfaceControl& c : DrawToolOnSurface(surface, project, tool, rules))
    out.push_back({c.Control, c.Row, c.Kind});
  return out;
}

}  // namespace zel
