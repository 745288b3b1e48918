/*
 * Draws a tool's rows onto any widget through one SurfaceView, which owns its DesignCanvas and
 * stays a child of that widget for later calls. Each call clears the canvas, draws, raises the
 * labels, syncs the view and returns the drawn widgets with their rows and kinds.
 */
#include "tooldesign/surface_drawing.h"

#include "tooldesign/design_canvas_view.h"

namespace zel {

namespace {

// The canvas comes first so that it exists before the view that reads it.
struct CanvasOwner {
  DesignCanvas Canvas;
};

// Bases are destroyed in reverse order, so the canvas also outlives the view.
class SurfaceView : private CanvasOwner, public DesignCanvasView {
 public:
  explicit SurfaceView(QWidget* surface) : DesignCanvasView(CanvasOwner::Canvas, nullptr, surface) {
    setObjectName(QStringLiteral("surfaceDrawing"));
    setAutoFillBackground(false);
    move(0, 0);
    show();
  }
  DesignCanvas& Canvas() { return CanvasOwner::Canvas; }
};

}  // namespace

std::vector<SurfaceControl> DrawToolOnSurface(QWidget* surface, ProjectModel& project, std::string_view tool,
                                              const RenderRules& rules) {
  std::vector<SurfaceControl> drawn;
  if (!surface) return drawn;
  SurfaceView* view = nullptr;
  // Searches direct children only; reusing the first SurfaceView keeps calls from piling up views.
  for (QObject* child : surface->children())
    if ((view = dynamic_cast<SurfaceView*>(child))) break;
  if (!view) view = new SurfaceView(surface);
  DesignCanvas& canvas = view->Canvas();
  canvas.UnloadAll();
  DrawToolRows(project, tool, rules, canvas);
  canvas.RaiseLabels();
  view->Sync();
  // Rows run from 1 to kMembers; a row is returned only when it has both a model control and a
  // widget.
  for (int i = 1; i <= DesignCanvas::kMembers; ++i)
    if (const DesignControl* c = canvas.Control(i))
      if (QWidget* w = view->ControlWidget(i)) drawn.push_back({w, i, c->Kind});
  return drawn;
}

}  // namespace zel
