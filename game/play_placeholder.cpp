#include "game/play_placeholder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {

KeptProfileScreen::KeptProfileScreen(const ProfileScreen& seed) {
  for (int i = 1; i <= seed.QuickListCount(); ++i) quickList_.push_back(seed.QuickListCaption(i));
  for (int i = 1; i <= seed.LockIconCount(); ++i) locks_.push_back(seed.LockIconShown(i));
}

Text KeptProfileScreen::QuickListCaption(int entry) const {
  return entry >= 1 && entry <= static_cast<int>(quickList_.size()) ? quickList_[entry - 1]
                                                                    : Text();
}

void KeptProfileScreen::SetQuickListCaption(int entry, const Text& caption) {
  if (entry < 1 || entry > kMaxEntries) return;
  if (entry > static_cast<int>(quickList_.size())) quickList_.resize(entry);
  quickList_[entry - 1] = caption;
}

bool KeptProfileScreen::LockIconShown(int entry) const {
  return entry >= 1 && entry <= static_cast<int>(locks_.size()) && locks_[entry - 1];
}

void KeptProfileScreen::SetLockIconShown(int entry, bool shown) {
  if (entry < 1 || entry > kMaxEntries) return;
  if (entry > static_cast<int>(locks_.size())) locks_.resize(entry, false);
  locks_[entry - 1] = shown;
}

PlayPlaceholder::PlayPlaceholder(GameSession& session, std::function<void()> backToMenu,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      session_(session),
      backToMenu_(std::move(backToMenu)),
      screen_(session.Screen) {
  setObjectName(QStringLiteral("zzMain"));
  setWindowTitle(ToQt(Trim(session.Project.ProjectName)));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(ToQt(Trim(session.PlayerName)), this);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  // Covers the screen over the menu, as the play screen will.
  SetBackColour(this, session.Project.ToolsBackColor);
  SetForeColour(this, session.Project.DefStyleLabelForeColor);
  setAutoFillBackground(true);
  if (QScreen* s = QGuiApplication::primaryScreen())
    setGeometry(s->geometry());
  else
    resize(640, 480);
}

void PlayPlaceholder::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Guarded([&] {
    if (activated_) return;
    activated_ = true;
    // An empty path (a new game) loads nothing: its profile is in memory.
    screen_.TakeAll(true);
    profileLoaded_ = false;  // until the load has succeeded
    profileLoaded_ = LoadProfile(session_.ProfileFileToLoad, session_.Tables, &screen_);
    screen_.TakeAll(false);
    session_.VariablesChanged();
  });
}

void PlayPlaceholder::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    Guarded([&] { ExitMe(); });
  else
    QWidget::keyPressEvent(event);
}

void PlayPlaceholder::closeEvent(QCloseEvent* event) {
  // Closed by the window system: leave as Esc does, so nothing is lost.
  Guarded([&] {
    if (!exited_) ExitMe();
  });
  event->accept();
}

void PlayPlaceholder::ExitMe() {
  if (exited_) return;
  exited_ = true;
  try {
    // A profile that did not load (gone since it was listed) is not made up
    // from whatever the session held before.
    if (profileLoaded_)
      SaveProfile(ProfileFilePath(session_.PlayerName), session_.PlayerName, session_.Tables,
                  &screen_);
  } catch (...) {
    // The way back to the menu must not fail over a profile.
  }
  DoEvents();
  // The menu shows before this window closes, so the game never has no
  // window (which would end the program).
  if (backToMenu_) backToMenu_();
  close();
}

void PlayPlaceholder::Unload() {
  exited_ = true;
  close();
}

PlayPlaceholder* ShowPlayPlaceholder(GameSession& session, std::function<void()> backToMenu) {
  auto* window = new PlayPlaceholder(session, std::move(backToMenu));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace zel
