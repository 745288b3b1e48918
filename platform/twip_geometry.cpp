/*
 * Keeps each widget's exact twip rectangle in its "zelTwips" property and derives the pixel
 * geometry from it, so reading back returns the stored doubles, not rounded pixels. Every change
 * goes through SetTwips. The partial setters read the current rectangle first, so the fields they
 * leave alone keep their values.
 */
#include "platform/twip_geometry.h"

#include <QRectF>
#include <QVariant>
#include <cmath>

#include "platform/screen.h"

namespace zel {

namespace {
constexpr const char* kTwips = "zelTwips";

// NaN or infinite twips become 0 pixels instead of being passed to the conversion.
int PixelsX(double twips) { return std::isfinite(twips) ? TwipsToPixelsX(twips) : 0; }
int PixelsY(double twips) { return std::isfinite(twips) ? TwipsToPixelsY(twips) : 0; }
}  // namespace

TwipRect Twips(const QWidget* w) {
  if (!w) return {};
  QVariant v = w->property(kTwips);
  if (v.isValid()) {
    QRectF r = v.toRectF();
    return {r.x(), r.y(), r.width(), r.height()};
  }
  // A widget never placed in twips is measured from its pixel geometry.
  QRect g = w->geometry();
  return {PixelsToTwipsX(g.x()), PixelsToTwipsY(g.y()), PixelsToTwipsX(g.width()),
          PixelsToTwipsY(g.height())};
}

void SetTwips(QWidget* w, const TwipRect& r) {
  if (!w) return;
  w->setProperty(kTwips, QRectF(r.Left, r.Top, r.Width, r.Height));
  // The stored rectangle keeps the values as given, negative ones included; only the pixel size is
  // clamped to at least 0.
  w->setGeometry(PixelsX(r.Left), PixelsY(r.Top), std::max(0, PixelsX(r.Width)),
                 std::max(0, PixelsY(r.Height)));
}

void MoveTwips(QWidget* w, double left, double top) {
  TwipRect r = Twips(w);
  r.Left = left;
  r.Top = top;
  SetTwips(w, r);
}

void ResizeTwips(QWidget* w, double width, double height) {
  TwipRect r = Twips(w);
  r.Width = width;
  r.Height = height;
  SetTwips(w, r);
}

void SetTwipLeft(QWidget* w, double left) { MoveTwips(w, left, Twips(w).Top); }
void SetTwipTop(QWidget* w, double top) { MoveTwips(w, Twips(w).Left, top); }

void FitTwipsToPixels(QWidget* w, QSize pixels) {
  ResizeTwips(w, PixelsToTwipsX(pixels.width()), PixelsToTwipsY(pixels.height()));
}

WidgetPlace PlaceOf(const QWidget* w) {
  if (!w) return {};
  return {w->pos(), w->property(kTwips).isValid(), Twips(w)};
}

void PutBack(QWidget* w, const WidgetPlace& place) {
  if (!w) return;
  // A widget placed in pixels gets only its position back; its size stays as it is.
  if (place.InTwips) SetTwips(w, place.Twips);
  else w->move(place.Pixels);
}

}  // namespace zel
