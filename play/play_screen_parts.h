#pragma once
// What the play screen's own source files share: picture measures, the side
// menu's font and the handler wrapper. Not for use outside them.
#include <QFont>
#include <QPixmap>

#include "core/model.h"
#include "platform/guarded.h"
#include "play/play_screen.h"

namespace zel {
// Inline, so the files that share these need no using-directive of their own
// (one would reach every file after it in a unity batch).
inline namespace play_screen_parts {

double TwipsWide(const QPixmap& p, double fallback);
double TwipsHigh(const QPixmap& p, double fallback);
QFont SideMenuFont(const ProjectModel& p);

}  // namespace play_screen_parts

template <typename F>
void PlayScreen::Handle(F&& work) {
  ++handling_;
  Guarded(std::forward<F>(work));
  if (!unloaded_) Guarded([&] { Sync(); });
  --handling_;
  if (unloaded_) DeleteWhenIdle();
}

}  // namespace zel
