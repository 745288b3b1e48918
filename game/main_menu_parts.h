#pragma once
// Helpers the main menu's source files share: the border shape, whole twips
// and the settings file a project name leads to.
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/files.h"
#include "core/text.h"
#include "platform/twip_geometry.h"

namespace zel {
// Inline, so the files that share these need no using-directive of their own
// (one would reach every file after it in a unity batch).
inline namespace main_menu_parts {

inline double Whole(double v) { return std::isfinite(v) ? static_cast<double>(RoundHalfEven(v)) : 0; }

// Moves a box back inside the window, so that every entry can be reached.
inline void KeepInside(QWidget* box, double width, double height) {
  TwipRect b = Twips(box);
  double left = std::clamp(b.Left, 0.0, std::max(0.0, width - b.Width));
  double top = std::clamp(b.Top, 0.0, std::max(0.0, height - b.Height));
  if (left != b.Left || top != b.Top) MoveTwips(box, left, top);
}

// The rectangle drawn around the text-menu box; it takes no clicks.
class BorderShape : public QWidget {
 public:
  explicit BorderShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  int PenWidth = 1;
  QColor Color = Qt::black;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    int w = std::max(1, PenWidth);
    p.setPen(Qt::NoPen);
    p.setBrush(Color);
    QRect r = rect();
    p.drawRect(QRect(0, 0, r.width(), std::min(w, r.height())));
    p.drawRect(QRect(0, r.height() - w, r.width(), w));
    p.drawRect(QRect(0, 0, std::min(w, r.width()), r.height()));
    p.drawRect(QRect(r.width() - w, 0, w, r.height()));
  }
};

// The settings file a project name leads to: an empty name means the
// project whose settings.dat lies directly in Data.
inline Text SettingsFileOf(std::string_view projectName) {
  if (projectName.empty()) return JoinPath(DataPath(), "settings.dat");
  Text folder = ProjectPath(projectName);
  return folder.empty() ? Text() : JoinPath(folder, "settings.dat");
}

}  // namespace main_menu_parts
}  // namespace zel
