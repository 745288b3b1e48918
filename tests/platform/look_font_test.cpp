// The one font rule for stored looks: odd sizes and blank faces fall back to
// the control's template, everything else is shown as stored.
#include "platform/look_font.h"

#include "core/element_row.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <array>
#include <limits>

namespace zel {
namespace {

TEST(LookFont, OddSizesAndBlankFacesTakeTheTemplates) {
  // A blank face under the plain template falls back to the application's font family.
  const QString platformFace = QGuiApplication::font().family();
  // NaN and infinity go through LookPoints like any other stored size.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Sizes from 1 to 1000 points inclusive are kept. Anything else, such as 0, a negative size,
  // 0.5, 1000.5, 32767, NaN or infinity, takes the template's points: for example 8.25 for the
  // plain template, 18 for the menu label template and 28 for the credits template. The face is
  // trimmed of blanks, and a face that is still empty takes the template's face.
  struct Case {
    const char* what;
    const char* name;
    double size;
    FontTemplate design;
    QString face;
    double points;
  } cases[] = {
      {"as stored", "DejaVu Serif", 12, kPlainTemplate, "DejaVu Serif", 12},
      {"blanks around the face", "  DejaVu Serif ", 8.25, kPlainTemplate, "DejaVu Serif", 8.25},
      {"unknown face kept for Qt to substitute", "No Such Face", 10, kPlainTemplate, "No Such Face", 10},
      {"blank face, plain template", "   ", 10, kPlainTemplate, platformFace, 10},
      {"blank face, a qonsole's template", "", 10, ElementFontTemplate(Family::Qonsole), "Courier New", 10},
      {"size 0", "Verdana", 0, kPlainTemplate, "Verdana", 8.25},
      {"negative size", "Verdana", -12, ElementFontTemplate(Family::Label), "Verdana", 8.25},
      {"below one point", "Verdana", 0.5, kMenuLabelTemplate, "Verdana", 18},
      {"one point", "Verdana", 1, kPlainTemplate, "Verdana", 1},
      {"1,000 points", "Verdana", 1000, kPlainTemplate, "Verdana", 1000},
      {"above 1,000 points", "Verdana", 1000.5, kCreditsTemplate, "Verdana", 28},
      {"a 16-bit giant", "Verdana", 32767, kTextMenuTemplate, "Verdana", 14},
      {"not a number", "Verdana", nan, kPlainTemplate, "Verdana", 8.25},
      {"infinite", "Verdana", inf, kPlainTemplate, "Verdana", 8.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FontLook look;
    look.Name = c.name;
    look.Size = LookPoints(c.size);
    const QFont f = LookFont(look, c.design);
    EXPECT_EQ(f.family(), c.face);
    EXPECT_DOUBLE_EQ(f.pointSizeF(), c.points);
    // No template and no default look adds bold, italic or underline.
    EXPECT_FALSE(f.bold() || f.italic() || f.underline());
  }
}

// A blank face is the application's on every window, whatever font the
// window around the control has (a designer's dialog, the play screen).
TEST(LookFont, AWindowsOwnFontLendsNothingToALook) {
  QWidget window;
  // The window's serif face, 20 points and italic are all different from what the look asks for.
  QFont windowFont(QStringLiteral("DejaVu Serif"));
  windowFont.setPointSize(20);
  windowFont.setItalic(true);
  window.setFont(windowFont);
  QLabel label(&window);
  FontLook look;
  // Size 0 takes the default template's 8.25 points.
  look.Size = 0;
  look.Bold = true;
  look.Underline = true;
  label.setFont(LookFont(look));
  // A label's font takes from the window any attribute its own font leaves unset. The
  // application's family, 8.25 points and italic off therefore show that LookFont sets each of
  // these itself.
  const QFont shown = label.font();
  EXPECT_EQ(shown.family(), QGuiApplication::font().family());
  EXPECT_DOUBLE_EQ(shown.pointSizeF(), 8.25);
  EXPECT_EQ((std::array{shown.bold(), shown.italic(), shown.underline()}), (std::array{true, false, true}));
}

}  // namespace
}  // namespace zel
