// The picture measures and side-menu font the play screen's source files share.
#include "play/play_screen_parts.h"

#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel::play_screen_parts {

double TwipsWide(const QPixmap& p, double fallback) {
  return p.isNull() ? fallback : PixelsToTwipsX(p.width());
}

double TwipsHigh(const QPixmap& p, double fallback) {
  return p.isNull() ? fallback : PixelsToTwipsY(p.height());
}

QFont SideMenuFont(const ProjectModel& p) { return LookFont(p.SideMenuLook); }

}  // namespace zel::play_screen_parts
