/*
 * Shows a borderless, centred splash window holding one picture painted in code. A single-shot
 * timer, started in the constructor, fires kLoadDelayMs later and calls Loaded once.
 */
#include "game/splash.h"

#include <QPainter>

#include "platform/guarded.h"
#include "platform/screen.h"

namespace zel {

namespace {
// Paints the 480 by 270 picture: dark fill, a 2-pixel border inset by one pixel, a bold title and
// a smaller line below.
QPixmap SplashPicture() {
  QPixmap pm(480, 270);
  pm.fill(QColor(12, 18, 28));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 220, 120), 2));
  p.drawRect(QRect(1, 1, 477, 267));
  QFont title;
  title.setBold(true);
  title.setPixelSize(54);
  p.setFont(title);
  p.drawText(QRect(0, 60, 480, 90), Qt::AlignCenter, "ZELVORN");
  QFont small;
  small.setPixelSize(16);
  p.setFont(small);
  p.setPen(QColor(160, 200, 180));
  p.drawText(QRect(0, 170, 480, 40), Qt::AlignCenter, "Loading...");
  return pm;
}
}  // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::SplashScreen) {
  image1_ = new QLabel(this);
  image1_->setPixmap(SplashPicture());
  image1_->setGeometry(0, 0, 480, 270);
  resize(480, 270);
  CentreOnScreen(this);

  loadTimer_.setSingleShot(true);
  loadTimer_.setInterval(kLoadDelayMs);
  connect(&loadTimer_, &QTimer::timeout, this, [this] {
    loadTimer_.stop();  // never fires again
    // If Loaded is empty when the timer fires, nothing happens, so it must be set before then.
    Guarded([&] {
      if (Loaded) Loaded();
    });
  });
  loadTimer_.start();
}

}  // namespace zel
