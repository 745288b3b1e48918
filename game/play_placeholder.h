#pragma once
// Stands in for the play screen until it exists: a plain window of the
// session's game. At its first activation it loads the chosen profile; Esc
// saves the profile and goes back to the menu.
#include <QWidget>
#include <functional>
#include <vector>

#include "script/profiles.h"
#include "script/session.h"

namespace zel {

// Keeps whatever quick list and lock states a profile brings, however many,
// so a profile passes through this window unchanged.
class KeptProfileScreen : public ProfileScreen {
 public:
  explicit KeptProfileScreen(const ProfileScreen& seed);
  // While taking a profile in, every entry a profile may name is accepted;
  // afterwards the counts are those the profile (or the seed) gave.
  void TakeAll(bool on) { takeAll_ = on; }
  int QuickListCount() const override {
    return takeAll_ ? kMaxEntries : static_cast<int>(quickList_.size());
  }
  Text QuickListCaption(int entry) const override;
  void SetQuickListCaption(int entry, const Text& caption) override;
  int LockIconCount() const override {
    return takeAll_ ? kMaxEntries : static_cast<int>(locks_.size());
  }
  bool LockIconShown(int entry) const override;
  void SetLockIconShown(int entry, bool shown) override;

 private:
  static constexpr int kMaxEntries = 10000;
  std::vector<Text> quickList_;
  std::vector<bool> locks_;
  bool takeAll_ = false;
};

class PlayPlaceholder : public QWidget {
  Q_OBJECT
 public:
  // backToMenu shows the menu again and restarts its music.
  PlayPlaceholder(GameSession& session, std::function<void()> backToMenu,
                  QWidget* parent = nullptr);
  // Saves the profile, hands back to the menu and closes the window.
  void ExitMe();
  // Removes the window from outside (the menu closing): nothing is saved
  // and the menu is not called.
  void Unload();
  // False when the chosen profile could not be read (it is then never saved over).
  bool ProfileLoaded() const { return profileLoaded_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  GameSession& session_;
  std::function<void()> backToMenu_;
  KeptProfileScreen screen_;
  bool activated_ = false;
  bool exited_ = false;
  bool profileLoaded_ = true;
};

// Shows a placeholder that deletes itself once closed; the hand-over target
// of the profile dialog until the play screen exists.
PlayPlaceholder* ShowPlayPlaceholder(GameSession& session, std::function<void()> backToMenu);

}  // namespace zel
