#pragma once
// A tool drawn on a surface of another window, such as the element picker's:
// a design canvas and its view are kept on the surface and redrawn on every
// call, the previous drawing removed first.
#include <QWidget>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "tooldesign/model/renderer.h"

namespace zel {

struct SurfaceControl {
  QWidget* Control = nullptr;
  int Row = 0;
  Family Kind = Family::None;
};

// The surface's own background shows through; the drawn controls take no
// mouse, the view under them does.
std::vector<SurfaceControl> DrawToolOnSurface(QWidget* surface, ProjectModel& project, std::string_view tool,
                                              const RenderRules& rules);

}  // namespace zel
