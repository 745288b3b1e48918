#pragma once
// The Qt font of a stored look, for the game and every designer alike: a
// font shows the same on a canvas, in a preview and in play because all of
// them ask this one function.
#include <QFont>

#include "core/font_look.h"

namespace zel {

// The look's face, size, bold, italic and underline, every one set, so a
// widget shows them whatever its window's font. A face left blank keeps
// the template's face (the application's when that is blank too), and a size a
// font cannot take (not a number, below 1 point or above 1,000) keeps the
// template's size; an unknown face is Qt's to substitute.
QFont LookFont(const FontLook& look, const FontTemplate& design = kPlainTemplate);

}  // namespace zel
