/*
 * Converts between twips and pixels at the primary screen's logical DPI, and maps model colours to
 * and from QColor. Placement, centring and palette colouring build on these conversions. The DPI
 * is read again on every conversion, and each twip-to-pixel result is rounded to the nearest
 * pixel.
 */
#include "platform/screen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zel {

namespace {
double Dpi(bool horizontal) {
  const QScreen* s = QGuiApplication::primaryScreen();
  // With no screen, or a DPI that is not positive, 96 dots per inch is used, which gives 15 twips
  // per pixel.
  double dpi = s ? (horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY()) : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

QRect ScreenRect() {
  const QScreen* s = QGuiApplication::primaryScreen();
  // Without a primary screen the size is taken as 1024 by 768 pixels.
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

// Windows system colour indices and the palette roles that stand for them.
QColor SystemColor(int index, const QPalette& p) {
  using R = QPalette::ColorRole;
  // Any index with no case below, such as the low byte of an unknown system colour, gets the
  // Button colour.
  switch (index) {
    case 0: return p.color(R::Mid);              // scroll bar
    case 1: return p.color(R::Dark);             // desktop
    case 2: return p.color(R::Highlight);        // active caption
    case 3: return p.color(R::Mid);              // inactive caption
    case 4: return p.color(R::Window);           // menu
    case 5: return p.color(R::Base);             // window background
    case 6: return p.color(R::Shadow);           // window frame
    case 7: return p.color(R::WindowText);       // menu text
    case 8: return p.color(R::Text);             // window text
    case 9: return p.color(R::HighlightedText);  // caption text
    case 10:
    case 11: return p.color(R::Window);  // borders
    case 12: return p.color(R::Dark);    // application workspace
    case 13: return p.color(R::Highlight);
    case 14: return p.color(R::HighlightedText);
    case 15: return p.color(R::Button);  // button face
    case 16: return p.color(R::Dark);    // button shadow
    case 17: return p.color(QPalette::Disabled, R::Text);
    case 18: return p.color(R::ButtonText);
    case 19: return p.color(R::Text);      // inactive caption text
    case 20: return p.color(R::Light);     // button highlight
    case 21: return p.color(R::Shadow);    // 3D dark shadow
    case 22: return p.color(R::Midlight);  // 3D light
    case 23: return p.color(R::ToolTipText);
    case 24: return p.color(R::ToolTipBase);
    default: return p.color(R::Button);
  }
}
}  // namespace

// At 96 DPI this is 1440 / 96 = 15 twips per pixel; at 144 DPI it is 10.
double TwipsPerPixelX() { return kTwipsPerInch / Dpi(true); }
double TwipsPerPixelY() { return kTwipsPerInch / Dpi(false); }
// Example at 15 twips per pixel: 1000 twips are 66.67 pixels, which lround makes 67.
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }
double ScreenWidthTwips() { return PixelsToTwipsX(ScreenRect().width()); }
double ScreenHeightTwips() { return PixelsToTwipsY(ScreenRect().height()); }

QRect TwipsToPixelRect(double left, double top, double width, double height) {
  // Each value is rounded on its own, so the right edge can land a pixel away from where rounding
  // left plus width in twips would put it.
  return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

void PlaceTwips(QWidget* widget, double left, double top) {
  widget->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void PlaceTwips(QWidget* widget, double left, double top, double width, double height) {
  widget->setGeometry(TwipsToPixelRect(left, top, width, height));
}

void CentreOnScreen(QWidget* window) {
  // Uses the screen the window is on when there is one; with no screen at all, the window stays
  // where it is.
  const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  QRect area = s->availableGeometry();
  // The window's own size (frame not counted) is centred on the available geometry, which leaves
  // out areas the desktop reserves.
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

Qt::Alignment HorizontalAlignment(int32_t code) {
  // Example: code 1 gives right, 2 gives centred, and 0, 3 or -1 give left.
  return code == 1 ? Qt::AlignRight : code == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

QColor ToQColor(int32_t color) { return ToQColor(color, QGuiApplication::palette()); }

QColor ToQColor(int32_t color, const QPalette& palette) {
  // A negative colour is a system colour and its low byte picks the index: kSystemButtonFace
  // (0x8000000F) reads index 15, the button face.
  if (color < 0) return SystemColor(color & 0xFF, palette);
  uint32_t c = static_cast<uint32_t>(color);
  // Red sits in the low byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

int32_t FromQColor(const QColor& color) {
  QColor c = color.toRgb();
  // Blue shifted by 16 reaches at most 0xFF0000, so the result is never negative and never reads
  // back as a system colour.
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

int32_t ContrastingColor(int32_t color) {
  const QColor c = ToQColor(color);
  // The weights add up to 1. White (luma 255) gets black text (0), and black (luma 0) gets white
  // text (0xFFFFFF).
  const double luma = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
  return luma >= 128 ? 0 : 0xFFFFFF;
}

void SetBackColor(QWidget* w, int32_t color, QPalette::ColorRole role) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(role, ToQColor(color));
  // This also covers widgets that fill with a role other than `role`; when the two roles are the
  // same, the colour is simply set twice.
  p.setColor(w->backgroundRole(), ToQColor(color));
  w->setPalette(p);
}

void SetForeColor(QWidget* w, int32_t color, QPalette::ColorRole role) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(role, ToQColor(color));
  p.setColor(w->foregroundRole(), ToQColor(color));
  w->setPalette(p);
}

void DoEvents() {
  // Without an application object there is no event loop, so the call does nothing.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void DoEventsButInput() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CenterInMainWindow(QWidget* form, const QWidget* mainWindow) {
  if (!form || !mainWindow) return;
  // Twips, in floating point, as the layout rule is stated.
  double innerW = PixelsToTwipsX(mainWindow->width());
  double innerH = PixelsToTwipsY(mainWindow->height());
  double left = innerW / 2 - PixelsToTwipsX(form->frameGeometry().width()) / 2;
  // Example at 15 twips per pixel: an 800 by 600 pixel main window is 12000 by 9000 twips, and a
  // 300 by 200 pixel form frame is 4500 by 3000. So left is 6000 − 2250 = 3750 twips (250 pixels),
  // and top is 4500 − 1500 − 1200 = 1800 twips (120 pixels).
  double top = innerH / 2 - PixelsToTwipsY(form->frameGeometry().height()) / 2 - 1200;
  // A form with a parent widget moves in its parent's coordinates, so it counts from zero. A
  // top-level form moves in screen coordinates, so the main window's on-screen origin is added.
  QPoint origin = form->parentWidget() ? QPoint(0, 0) : mainWindow->mapToGlobal(QPoint(0, 0));
  form->move(origin + QPoint(TwipsToPixelsX(left), TwipsToPixelsY(top)));
}

}  // namespace zel
