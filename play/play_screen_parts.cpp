// The picture measures and side-menu font the play screen's source files share.
#include "play/play_screen_parts.h"

#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel::play_screen_parts {

double TwipsWide(const QPixmap& p, double fallback) {
  return p.isNull() ? fallback : PixelsToTwipsX(p.width());
}

double TwipsHigh(const QPixmap& p, double fallback) {
  return p.isNull() ? fallback : PixelsToTwipsY(p.height());
}

QFont SideMenuFont(const ProjectModel& p) {
  QFont f(ToQt(Trim(p.SideMenuFontName)));
  f.setPointSizeF(p.SideMenuFontSize > 0 && p.SideMenuFontSize < 200 ? p.SideMenuFontSize : 8.25);
  f.setBold(p.SideMenuBold);
  f.setItalic(p.SideMenuItalic);
  f.setUnderline(p.SideMenuUnderline);
  return f;
}

}  // namespace zel::play_screen_parts
