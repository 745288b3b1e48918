#pragma once
// What the tool designer's source files share: the edit that redraws the
// canvas after a model operation, and the fill of a widget's background.
#include <QPalette>
#include <cstdint>

#include "platform/guarded.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {
// Inline, so the files that share these need no using-directive of their own
// (one would reach every file after it in a unity batch).
inline namespace tool_designer_window_parts {

void Fill(QWidget* w, int32_t color, QPalette::ColorRole role = QPalette::Window);

}  // namespace tool_designer_window_parts

template <typename F>
void ToolDesignerWindow::Edit(F&& operation) {
  Guarded(operation);
  SyncCanvas();
}

}  // namespace zel
