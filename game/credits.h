#pragma once
// The credits screen (form zzCredits): the author's credits text scrolling up the whole
// screen over an optional background, with its own music, until Esc.
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "core/menu_store.h"

namespace zel {

class GameSession;

class CreditsScreen : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTickMs = 250;

  CreditsScreen(GameSession& session, const ScreenMetrics& screen, QWidget* parent = nullptr);

  // Starts the credits music on the music channel when there is one and
  // music is on.
  void PlayMenuTrack();
  // One step of the scroll: the text 240 twips up, back below the screen
  // once it has passed 600 twips above the top.
  void Tick();

  // Runs when the window closes (the main menu restarts its own track).
  std::function<void()> Closed;

  QLabel* CreditsLabel() const { return creditsLabel_; }
  QLabel* Background() const { return backgroundPicture_; }
  QTimer* Timer() const { return &scrollTimer_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void done(int result) override;

 private:
  GameSession& session_;
  QWidget* box_ = nullptr;
  QLabel* backgroundPicture_ = nullptr;
  QLabel* creditsLabel_ = nullptr;
  mutable QTimer scrollTimer_;
  bool closed_ = false;
};

}  // namespace zel
