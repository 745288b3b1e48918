// The play screen's building and load, the window's life (shown, activated,
// resized, closed), leaving the game, and the host that keeps the screen.
#include "play/play_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QScreen>

#include "core/files.h"
#include "dynamics/screen_dynamics.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/element_widgets.h"
#include "play/help_panel.h"
#include "play/message_box.h"
#include "play/play_screen_parts.h"
#include "play/play_timers.h"
#include "play/quick_list.h"
#include "play/top_menu.h"
#include "script/profiles.h"

namespace zel {

namespace {

// The text of the box that ExitGame shows whenever no profile was written. That includes the case
// where the profile was never read and so no save was tried.
constexpr const char* kProfileNotSaved = "The profile could not be saved!";

// A picture from its file; an empty name or a missing or unreadable file
// gives none, which leaves that piece empty.
QPixmap Picture(const Text& path) {
  // An empty name returns a null pixmap without touching the disk. LoadScreen's measures then fall
  // back, for example to 720 twips for the right title piece.
  if (path.empty()) return {};
  QPixmap p;
  // A failed load gives back a fresh null pixmap rather than whatever the failed load left in p.
  if (!p.load(ToQtPath(path))) return {};
  return p;
}

// An entry of a control family: nullptr outside it and where none was made.
template <typename W>
W* MemberOf(const std::vector<W*>& family, int i) {
  // Both ends are checked, so a family of 4 members (0 to 3) gives nullptr for i = 4 and for i =
  // -1. ElementWidget accepts index 0; the other lookups reject it before calling this.
  return i >= 0 && i < static_cast<int>(family.size()) ? family[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- window

// The play screen builds its own panels.
class PlayScreen::OwnBuilders : public PlayScreenBuilders {
 public:
  // Holds a reference to its screen and is owned by that screen's ownBuilders_, so it never
  // outlives it. It is used only when the constructor gets no builders.
  explicit OwnBuilders(PlayScreen& m) : m_(m) {}
  void LoadTopMenu(GameSession&) override { m_.LoadTopMenu(); }
  void PlayGameTrack(GameSession&) override {
    // Each load restarts the game tracks at index 0 before playing; the music restart timer later
    // goes on from gameTrackIndex_.
    m_.gameTrackIndex_ = 0;
    m_.PlayNextGameTrack();
  }
  void LoadHelpPanel(GameSession&) override { m_.LoadHelpPanel(); }
  void LoadDynamics(GameSession&, int slot) override { m_.LoadDynamics(slot); }
  void ApplyQuantumLocks(GameSession&, int slot) override { m_.ApplyQuantumLocks(slot); }

 private:
  PlayScreen& m_;
};

// builders_ may read ownBuilders_.get() here because ownBuilders_ is declared, and so initialised,
// before builders_. Null builders or boxes select this screen's own builders and the default
// message boxes.
PlayScreen::PlayScreen(GameSession& session, std::function<void()> backToMenu, PlayScreenBuilders* builders,
                       MessageBoxes* boxes, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      session_(session),
      backToMenu_(std::move(backToMenu)),
      ownBuilders_(std::make_unique<OwnBuilders>(*this)),
      builders_(builders ? builders : ownBuilders_.get()),
      boxes_(boxes ? boxes : &DefaultMessageBoxes()) {
  setObjectName(QStringLiteral("zzMain"));
  // A click on the background, a label or a menu leaves the focus where
  // it was; with no control focused the window itself gets the keys.
  setFocusPolicy(Qt::NoFocus);
  // Lets mouseMoveEvent run without a button held, so moving over the bare window clears
  // QonsoleFocusIndex and leaves an open drop-down.
  setMouseTracking(true);
  SetBackColor(this, 0);
  setAutoFillBackground(true);
  // Created first, so later children stack above it; resizeEvent stretches it over the whole
  // window.
  background_ = new BackgroundBox(this);
  background_->setObjectName(QStringLiteral("bgim"));
  // Hidden until Sync finds SelectionFrameVisible set in the state.
  selectionFrame_ = new QWidget(this);
  selectionFrame_->setObjectName(QStringLiteral("tooler"));
  selectionFrame_->setAutoFillBackground(true);
  selectionFrame_->hide();

  // Hidden until Sync sees DebugPanelVisible; Sync also places it at the right edge and raises it.
  debugPanel_ = new QWidget(this);
  debugPanel_->setObjectName(QStringLiteral("Picture2"));
  debugPanel_->setAutoFillBackground(true);
  SetBackColor(debugPanel_, 0x202020);
  SetForeColor(debugPanel_, 0xFFFFFF);
  // Each label sits at a twip position and is sized to its own text's size hint.
  auto label = [this](const char* text, double left, double top) {
    auto* l = new QLabel(QString::fromLatin1(text), debugPanel_);
    MoveTwips(l, left, top);
    FitTwipsToPixels(l, l->sizeHint());
    return l;
  };
  label("DEBUG", 120, 60);
  label("Queue", 120, 360);
  debugQueueLabel_ = label("0", 960, 360);
  debugQueueLabel_->setObjectName(QStringLiteral("DebugQueue"));
  label("Gun", 120, 660);
  debugGunLabel_ = label("0", 960, 660);
  debugGunLabel_->setObjectName(QStringLiteral("DebugGun"));
  debugBonusLabel_ = label("", 120, 1320);
  debugBonusLabel_->setObjectName(QStringLiteral("debugBonusLabel"));
  debugBonusButton_ = new QPushButton(QStringLiteral("+1"), debugPanel_);
  debugBonusButton_->setObjectName(QStringLiteral("debugBonusButton"));
  SetTwips(debugBonusButton_, {120, 960, 720, 300});
  // Runs through Handle so the widgets are synced after the count changes.
  connect(debugBonusButton_, &QPushButton::clicked, this,
          [this] { Handle([&] { ++session_.DebugClickCount; }); });
  debugPanel_->hide();

  autosaveTimer_ = new QTimer(this);
  autosaveTimer_->setObjectName(QStringLiteral("tmrAutosave"));
  // Fires every 60000 ms, one minute. LoadScreen starts it and Leave stops it; Autosave also skips
  // once unloaded or while no profile is loaded.
  autosaveTimer_->setInterval(60000);
  connect(autosaveTimer_, &QTimer::timeout, this, [this] { Handle([&] { Autosave(); }); });
  // Ticks arriving after unloading are dropped; the others go through Handle, so each tick is
  // followed by a sync.
  timers_ = new PlayTimers(this, session_, [this](const std::function<void()>& tick) {
    if (!unloaded_) Handle([&] { tick(); });
  });
  connect(timers_->musicRestartTimer, &QTimer::timeout, this, [this] {
    // Only Guarded, not Handle: a track restart is followed by no widget sync.
    if (!unloaded_)
      Guarded([&] {
        if (session_.Channels().IsMusicPlaying() == 0) PlayNextGameTrack();
      });
  });
  // The bonus label is small and empty, but it can be clicked.
  ResizeTwips(debugBonusLabel_, 240, 240);
  // eventFilter turns a mouse release on this label into DebugBonusClick.
  debugBonusLabel_->installEventFilter(this);
  topMenu_ = new TopMenu(this);
  topMenu_->Run = [this](const Text& command) { Handle([&] { ActivateTopMenuCommand(command); }); };
  topMenu_->Exit = [this] { Handle([&] { ExitGame(); }); };
  clock_ = new PlayClock(this);
  messageBox_ = new PlayMessageBox(this);
  messageBox_->Closed = [this] { Handle([&] { session_.Screen.Message.Visible = false; }); };
  // Writes the position straight into the state without Handle, so dragging the box runs no sync
  // for each move.
  messageBox_->Moved = [this](int32_t left, int32_t top) {
    session_.Screen.Message.Left = left;
    session_.Screen.Message.Top = top;
  };

  // kElementRows + 1 members, so indexes 0 to kElementRows are valid; the element drawing fills
  // them.
  elementWidgets_.assign(kElementRows + 1, nullptr);
  popups_ = std::make_unique<PopupMenuHost>(*boxes_);
  // Makes this screen the target of the quick-list popup entries; the destructor clears it again.
  popups_->SetQuickList(this);
  // Element and quick-list handlers run through Handle, so they are guarded and followed by a
  // sync.
  auto run = [this](std::function<void()> work) { Handle(work); };
  elements_ = std::make_unique<ElementViews>(session_, this, *popups_, elementWidgets_, run);
  quickListPanel_ = new QuickListPanel(
      session_, this, [this](const QString& text) { elements_->PasteIntoLastText(text); }, run);
  // Each family starts with one null member because index 0 is unused. Sync and SyncSideMenu grow
  // them from their current size: toolFrames_ of size 1 with 4 tool windows gets frames 1 to 3.
  toolFrames_.assign(1, nullptr);
  sideMenuEntries_.assign(1, nullptr);
  lockIcons_.assign(1, nullptr);
  toolIcons_.assign(1, nullptr);

  // Set before the load, so any view call made during LoadScreen reaches this screen.
  session_.SetView(this);
  // Application-wide, so keys reach KeyFilter whichever widget has them; KeyFilter keeps only this
  // window's widgets. Both Leave and the destructor remove it.
  qApp->installEventFilter(this);
  // One guarded load followed by a single sync.
  Handle([&] { LoadScreen(); });
}

PlayScreen::~PlayScreen() {
  qApp->removeEventFilter(this);
  popups_->SetQuickList(nullptr);
  // Cleared only if still this screen, so a newer screen that took the session's view keeps it.
  if (session_.View() == this) session_.SetView(nullptr);
}

QWidget* PlayScreen::ElementWidget(int index) const { return MemberOf(elementWidgets_, index); }
// k = 0 gives nullptr, since member 0 is unused.
FramedBox* PlayScreen::ToolFrame(int k) const { return k < 1 ? nullptr : MemberOf(toolFrames_, k); }
QLabel* PlayScreen::SideMenuEntryLabel(int i) const {
  return i < 1 ? nullptr : MemberOf(sideMenuEntries_, i);
}
QLabel* PlayScreen::SideMenuLockIcon(int i) const { return i < 1 ? nullptr : MemberOf(lockIcons_, i); }

void PlayScreen::DeleteWhenIdle() {
  // While any handler is on the stack, deletion waits. Handle calls this again once the last
  // handler returns on an unloaded screen, and the flag keeps deleteLater to one call.
  if (handling_ > 0 || deleteScheduled_) return;
  deleteScheduled_ = true;
  deleteLater();
}

void PlayScreen::LoadPictures() {
  const ProjectModel& p = session_.Project;
  titlePicture_ = Picture(ResourceFile("toolstyle", p.ToolsImageBg));
  stretcherPicture_ = Picture(ResourceFile("toolstyle", p.ToolsImageStretcher));
  lockPicture_ = Picture(ResourceFile("uimages", LowerTrim(p.ToolsLockFile)));
  // With ToolsIconOn unset the icon stays null, so the icon measures fall back to 240 by 240
  // twips.
  iconPicture_ = p.ToolsIconOn ? Picture(ResourceFile("uimages", LowerTrim(p.ToolsIconFile))) : QPixmap();
}

void PlayScreen::LoadScreen() {
  const ProjectModel& p = session_.Project;
  setWindowTitle(ToQt(Trim(p.ProjectName)));
  // Covers the primary screen, or is 1024 by 768 pixels when there is none.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  else resize(1024, 768);
  LoadPictures();
  // Makes the next resizeEvent read the project's background picture name again.
  backgroundLoaded_ = false;
  PlayScreenMeasures m;
  m.ScreenWidth = static_cast<int32_t>(PixelsToTwipsX(width()));
  m.ScreenHeight = static_cast<int32_t>(PixelsToTwipsY(height()));
  // A missing picture gives a fallback: 480 twips for the title bar, 720 for the right piece, 240
  // each way for the lock and icon.
  m.TitleBarHeight = static_cast<int32_t>(TwipsHigh(stretcherPicture_, 480));
  m.RightPieceWidth = static_cast<int32_t>(TwipsWide(titlePicture_, 720));
  m.SideMenu.EntryHeight = static_cast<int32_t>(PixelsToTwipsY(QFontMetrics(SideMenuFont(p)).height()));
  m.SideMenu.LockWidth = static_cast<int32_t>(TwipsWide(lockPicture_, 240));
  m.SideMenu.LockHeight = static_cast<int32_t>(TwipsHigh(lockPicture_, 240));
  m.SideMenu.IconWidth = static_cast<int32_t>(TwipsWide(iconPicture_, 240));
  m.SideMenu.IconHeight = static_cast<int32_t>(TwipsHigh(iconPicture_, 240));
  SetBackColor(selectionFrame_, p.ToolsBorderColor);
  messageBox_->Style(p);
  // Only a reload finds dynamics to reset; the first load has none until LoadDynamics makes them.
  if (dynamics_) dynamics_->Reset();
  // The load calls back into builders_ for the top menu, music, help panel, dynamics and quantum
  // locks.
  LoadPlayScreen(session_, m, *builders_);
  session_.Screen.DebugDepthCaption = "0";
  session_.Screen.DebugQueueCaption = "0";
  // The timers start only after the load has built the state they act on.
  autosaveTimer_->start();
  timers_->Start();
}

void PlayScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The first activation runs once the window is up, also where the window
  // system reports no activation (offscreen).
  QTimer::singleShot(0, this, [this] { Activate(); });
}

void PlayScreen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Later activations call Activate too; it returns at once after the first activation is done.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void PlayScreen::Activate() {
  // Does nothing once unloaded or after the session's FirstActivationDone is set.
  if (unloaded_ || session_.Screen.FirstActivationDone) return;
  Handle([&] {
    // If FirstActivation throws, Guarded catches it and profileLoaded_ stays false, so neither
    // autosave nor ExitGame overwrites the saved profile.
    profileLoaded_ = false;  // until the read has succeeded
    profileLoaded_ = FirstActivation(session_);
  });
}

void PlayScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Guarded([&] {
    if (!backgroundLoaded_) {
      // The picture name is read from the project only at the first resize after a load; later
      // resizes only stretch it again.
      session_.Screen.BackgroundPicture = ResourceFile("uimages", session_.Project.GameBackground);
      backgroundLoaded_ = true;
    }
    SetTwips(background_, {0, 0, PixelsToTwipsX(width()), PixelsToTwipsY(height())});
    ResetPic();
  });
}

void PlayScreen::ResetPic() {
  const QString path = ToQtPath(session_.Screen.BackgroundPicture);
  // The path is kept in the zelPicture property. The file is read again only when the path changes
  // or the last read gave no picture, so a missing file is tried at each call.
  if (background_->property("zelPicture").toString() != path || background_->Picture.isNull()) {
    background_->Picture = Picture(session_.Screen.BackgroundPicture);
    background_->setProperty("zelPicture", path);
  }
  // Repaints even when the picture is unchanged, so it is stretched to the new size.
  background_->update();
}

void PlayScreen::closeEvent(QCloseEvent* event) {
  // Closed by the window system: leave as Esc does, so nothing is lost.
  Handle([&] {
    if (!unloaded_) ExitGame();
  });
  // Always accepted; Leave hides the window and deletes it later.
  event->accept();
}

// ---------------------------------------------------------------- leaving

void PlayScreen::ExitGame() {
  // A second call does nothing: Leave has already set unloaded_.
  if (unloaded_) return;
  bool saved = false;
  // A profile that did not load is not made up from whatever the session held.
  if (profileLoaded_)
    Guarded([&] {
      // A throw inside SaveProfile is caught by Guarded and leaves saved false, so the box is
      // shown.
      saved = SaveProfile(PlayerProfilePath(session_), session_.PlayerName, session_.Tables,
                          &session_.Screen);
    });
  if (!saved)
    boxes_->Inform(QString::fromLatin1(kProfileNotSaved), ToQt(Trim(session_.Project.ProjectName)),
                   MsgIcon::Exclamation, this);
  // Pending events are processed before the state is unloaded.
  zel::DoEvents();
  Leave(true);
}

void PlayScreen::Autosave() {
  if (unloaded_ || !profileLoaded_) return;
  // The result is ignored: a failed autosave shows no box.
  SaveProfile(PlayerProfilePath(session_), session_.PlayerName, session_.Tables, &session_.Screen);
}

void PlayScreen::Unload() { Leave(false); }

void PlayScreen::UnloadPlayScreen() {
  // EXIT_GAME: the game goes without saving and the menu comes back, so the
  // program never stays without a window.
  QTimer::singleShot(0, this, [this] { Leave(true); });
}

void PlayScreen::Leave(bool toMenu) {
  if (unloaded_) return;
  // Set first, so the timers, filters and handlers that check unloaded_ stop acting on the state
  // from here on.
  unloaded_ = true;
  autosaveTimer_->stop();
  timers_->StopAll();
  clock_->Stop();
  if (dynamics_) dynamics_->Stop();
  // Removed here as well as in the destructor, because deletion may wait while handlers are on the
  // stack.
  qApp->removeEventFilter(this);
  session_.Screen.Unload();
  if (session_.View() == this) session_.SetView(nullptr);
  // The menu shows before this window goes, so the game always has a window.
  if (toMenu && backToMenu_) Guarded([&] { backToMenu_(); });
  hide();
  // Deletion waits until no handler of this window is running.
  DeleteWhenIdle();
}

// ---------------------------------------------------------------- host

PlayScreens::~PlayScreens() {
  if (current_) {
    // Unload only schedules deletion, so the screen is deleted here at once. The QPointer is null
    // if it has already gone.
    current_->Unload();
    delete current_.data();
  }
}

bool PlayScreens::ShowPlayScreen(GameSession& session, std::function<void()> backToMenu) {
  // An earlier screen is removed without saving and without calling the menu.
  UnloadPlayScreen();
  // A top-level window with no parent. Only a QPointer keeps it, so when Leave deletes it,
  // current_ becomes null.
  auto* screen = new PlayScreen(session, std::move(backToMenu), nullptr, boxes_);
  current_ = screen;
  screen->show();
  screen->activateWindow();
  screen->setFocus();
  // Always true.
  return true;
}

void PlayScreens::UnloadPlayScreen() {
  // The screen hides and deletes itself later; current_ empties once it is gone.
  if (current_) current_->Unload();
}

}  // namespace zel
