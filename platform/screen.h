#pragma once
// The one place where twips become pixels and model colours become QColor.
// Model positions are twips (1,440 per logical inch); model colours are
// 32-bit ints with red in the low byte, or negative system colours
// (0x80000000 | index) that follow the palette.
#include <QColor>
#include <QPalette>
#include <QRect>
#include <cstdint>

class QWidget;

namespace zel {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips per pixel of the primary screen (15 at 96 dots per logical inch).
double TwipsPerPixelX();
double TwipsPerPixelY();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);
// The screen size in twips.
double ScreenWidthTwips();
double ScreenHeightTwips();

// Placing by twips: a twip rectangle as pixels, and a widget moved (and
// sized) to one.
QRect TwipsToPixelRect(double left, double top, double width, double height);
void PlaceTwips(QWidget* widget, double left, double top);
void PlaceTwips(QWidget* widget, double left, double top, double width, double height);
// Centres a window on the free area of its screen.
void CentreOnScreen(QWidget* window);

// A model colour as a QColor; system colours come from the palette given
// (the application's when none is).
QColor ToQColor(int32_t color);
QColor ToQColor(int32_t color, const QPalette& palette);
// A model alignment code as Qt's: 1 right, 2 centred, any other left.
Qt::Alignment HorizontalAlignment(int32_t code);
// A QColor as a model colour (red in the low byte, alpha dropped).
int32_t FromQColor(const QColor& color);
// Black or white, whichever reads better on the colour given.
int32_t ContrastingColor(int32_t color);
inline constexpr int32_t kSystemButtonFace = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t kSystemWindowText = static_cast<int32_t>(0x80000008);
inline constexpr int32_t kSystemWindowBackground = static_cast<int32_t>(0x80000005);
inline constexpr int32_t kSystemButtonText = static_cast<int32_t>(0x80000012);

// A widget's model colours. The back colour goes to `role` and to the role
// the widget fills with (buttons fill with Button, text boxes with Base); the
// fore colour to `role` and the role the widget writes with. Whether the
// background is filled at all is left to the caller.
void SetBackColor(QWidget* w, int32_t color, QPalette::ColorRole role = QPalette::Window);
void SetForeColor(QWidget* w, int32_t color, QPalette::ColorRole role = QPalette::WindowText);

// Lets pending events (timers, clicks, keys) run, then returns.
void DoEvents();
// The same for all but input: paints and timers run, while clicks and keys
// wait in their order for the event loop.
void DoEventsButInput();

// Places a window 1,200 twips above the centre of the main window's inner area.
void CenterInMainWindow(QWidget* form, const QWidget* mainWindow);

}  // namespace zel
