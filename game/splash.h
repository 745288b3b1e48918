#pragma once
// The start-up window (form zzSplash): borderless, centred, one picture; its one-shot timer
// shows the main menu 300 ms after it appears.
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zel {

class SplashScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kLoadDelayMs = 300;

  explicit SplashScreen(QWidget* parent = nullptr);

  // What the timer does (the runtime shows the main menu).
  std::function<void()> Loaded;
  QTimer* LoadTimer() { return &loadTimer_; }

 private:
  QLabel* image1_ = nullptr;
  QTimer loadTimer_;
};

}  // namespace zel
