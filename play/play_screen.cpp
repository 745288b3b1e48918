#include "play/play_screen.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include "core/files.h"
#include "dynamics/screen_dynamics.h"
#include "game/question_box.h"
#include "platform/clipboard.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/element_model.h"
#include "play/element_widgets.h"
#include "play/help_panel.h"
#include "play/keys.h"
#include "play/message_box.h"
#include "play/panels_model.h"
#include "play/play_timers.h"
#include "play/quick_list.h"
#include "play/top_menu.h"
#include "script/commands.h"
#include "script/engine.h"
#include "script/profiles.h"

namespace zel {

namespace {

constexpr int32_t kSelectionBarColour = 0x2E2E2E;
constexpr const char* kProfileNotSaved = "The profile could not be saved!";

// Moves and sizes a widget only when its twips differ, so a sync of an
// unchanged state costs no geometry change.
void Place(QWidget* w, double left, double top, double width, double height) {
  const TwipRect r = Twips(w);
  if (r.Left == left && r.Top == top && r.Width == width && r.Height == height) return;
  SetTwips(w, {left, top, width, height});
}

void Show(QWidget* w, bool visible) {
  if (w->isVisibleTo(w->parentWidget()) != visible) w->setVisible(visible);
}

// A picture from its file; an empty name or a missing or unreadable file
// gives none, which leaves that piece empty.
QPixmap Picture(const Text& path) {
  if (path.empty()) return {};
  QPixmap p;
  if (!p.load(ToQtPath(path))) return {};
  return p;
}

double TwipsWide(const QPixmap& p, double fallback) {
  return p.isNull() ? fallback : PixelsToTwipsX(p.width());
}

double TwipsHigh(const QPixmap& p, double fallback) {
  return p.isNull() ? fallback : PixelsToTwipsY(p.height());
}

QFont SideMenuFont(const ProjectModel& p) {
  QFont f(ToQt(Trim(p.SideMenuFontName)));
  f.setPointSizeF(p.SideMenuFontSize > 0 && p.SideMenuFontSize < 200 ? p.SideMenuFontSize : 8.25);
  f.setBold(p.SideMenuBold);
  f.setItalic(p.SideMenuItalic);
  f.setUnderline(p.SideMenuUnderline);
  return f;
}

}  // namespace

// ---------------------------------------------------------------- pieces

BorderShape::BorderShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BorderShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int line = std::max(1, TwipsToPixelsX(LineWidth));
  QPen pen(ToQColor(Colour));
  pen.setWidth(line);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  const double half = line / 2.0;
  painter.drawRect(QRectF(half, half, width() - line, height() - line));
}

FramedBox::FramedBox(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  mimright = new QLabel(this);
  mimleft = new QLabel(this);
  mimmid = new QLabel(this);
  mimmid->setScaledContents(true);
  mimcaption = new QLabel(this);
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(8.25);
  f.setBold(true);
  mimcaption->setFont(f);
  QPalette pal = mimcaption->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  mimcaption->setPalette(pal);
  mimborder = new BorderShape(this);
  mimexiter = new QLabel(this);
  for (QLabel* l : {mimleft, mimmid, mimright, mimcaption, mimexiter}) l->installEventFilter(this);
  setMouseTracking(true);
}

bool FramedBox::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  auto* e = static_cast<QMouseEvent*>(event);
  if (watched == mimexiter) {
    if (type == QEvent::MouseButtonRelease && mimexiter->rect().contains(e->position().toPoint()) &&
        CloseClicked)
      CloseClicked();
    return type != QEvent::MouseMove;
  }
  if (watched == mimmid || watched == mimright) {
    if (type == QEvent::MouseMove && !(e->buttons() & Qt::AllButtons)) return true;
  }
  if (type == QEvent::MouseButtonPress && TitlePressed) TitlePressed(e);
  if (type == QEvent::MouseMove && TitleMoved) TitleMoved(e);
  if (type == QEvent::MouseButtonRelease && TitleReleased) TitleReleased(e);
  return true;
}

void FramedBox::mousePressEvent(QMouseEvent*) {
  if (Pressed) Pressed();
}

void FramedBox::mouseMoveEvent(QMouseEvent*) {
  if (Moved) Moved();
}

void BackgroundBox::paintEvent(QPaintEvent* event) {
  if (Picture.isNull()) {
    QPainter(this).fillRect(event->rect(), Qt::black);  // the screen's own colour
    return;
  }
  if (stretched_.size() != size() || stretchedFrom_ != Picture.cacheKey()) {
    stretched_ = Picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stretchedFrom_ = Picture.cacheKey();
  }
  QPainter painter(this);
  painter.drawPixmap(event->rect(), stretched_, event->rect());
}

// ---------------------------------------------------------------- window

// The play screen builds its own panels.
class PlayScreen::OwnBuilders : public PlayScreenBuilders {
 public:
  explicit OwnBuilders(PlayScreen& m) : m_(m) {}
  void LoadTopMenu(GameSession&) override { m_.LoadTopMenu(); }
  void PlayGameTrack(GameSession&) override {
    m_.GameTrackIndex = 0;
    m_.PlayMenuTrack();
  }
  void LoadHelper(GameSession&) override { m_.LoadHelper(); }
  void LoadDynamics(GameSession&, int slot) override { m_.LoadDynamics(slot); }
  void ApplyQuantumLocks(GameSession&, int slot) override { m_.ApplyQuantumLocks(slot); }

 private:
  PlayScreen& m_;
};

PlayScreen::PlayScreen(GameSession& session, std::function<void()> backToMenu,
                       PlayScreenBuilders* builders, MessageBoxes* boxes, QWidget* parent)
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
  setMouseTracking(true);
  SetBackColour(this, 0);
  setAutoFillBackground(true);
  bgim = new BackgroundBox(this);
  tooler = new QWidget(this);
  tooler->setAutoFillBackground(true);
  tooler->hide();

  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAutoFillBackground(true);
  SetBackColour(Picture2, 0x202020);
  SetForeColour(Picture2, 0xFFFFFF);
  auto label = [this](const char* text, double left, double top) {
    auto* l = new QLabel(QString::fromLatin1(text), Picture2);
    MoveTwips(l, left, top);
    FitTwipsToPixels(l, l->sizeHint());
    return l;
  };
  label("DEBUG", 120, 60);
  label("Queue", 120, 360);
  DebugQueue = label("0", 960, 360);
  label("Gun", 120, 660);
  DebugGun = label("0", 960, 660);
  Label7 = label("", 120, 1320);
  Command1 = new QPushButton(QStringLiteral("+1"), Picture2);
  SetTwips(Command1, {120, 960, 720, 300});
  connect(Command1, &QPushButton::clicked, this,
          [this] { Handle([&] { ++session_.DebugClickCount; }); });
  Picture2->hide();

  tmrAutosave = new QTimer(this);
  tmrAutosave->setInterval(60000);
  connect(tmrAutosave, &QTimer::timeout, this, [this] { Handle([&] { Autosave(); }); });
  Timers = new PlayTimers(this, session_, [this](const std::function<void()>& tick) {
    if (!unloaded_) Handle([&] { tick(); });
  });
  connect(Timers->Timer1, &QTimer::timeout, this, [this] {
    if (!unloaded_) Guarded([&] {
      if (session_.Channels().IsMusicPlaying() == 0) PlayMenuTrack();
    });
  });
  // The bonus label is small and empty, but it can be clicked.
  ResizeTwips(Label7, 240, 240);
  Label7->installEventFilter(this);
  Top = new TopMenu(this);
  Top->Run = [this](const Text& command) { Handle([&] { ActivateTopMenuCommand(command); }); };
  Top->Exit = [this] { Handle([&] { ExitMe(); }); };
  Clock = new PlayClock(this);
  mbox = new PlayMessageBox(this);
  mbox->Closed = [this] { Handle([&] { session_.Screen.mbox.Visible = false; }); };
  mbox->Moved = [this](int32_t left, int32_t top) {
    session_.Screen.mbox.Left = left;
    session_.Screen.mbox.Top = top;
  };

  ElementWidgets.assign(kElementRows + 1, nullptr);
  popups_ = std::make_unique<PopupMenuHost>(*boxes_);
  popups_->SetQuickList(this);
  auto run = [this](std::function<void()> work) { Handle(work); };
  elements_ = std::make_unique<ElementViews>(session_, this, *popups_, ElementWidgets, run);
  quicklist = new QuickListPanel(
      session_, this, [this](const QString& text) { elements_->PasteIntoLastText(text); }, run);
  toolbox.assign(1, nullptr);
  sidemenul.assign(1, nullptr);
  imlock.assign(1, nullptr);
  mico.assign(1, nullptr);

  session_.SetView(this);
  qApp->installEventFilter(this);
  Handle([&] { LoadScreen(); });
}

PlayScreen::~PlayScreen() {
  qApp->removeEventFilter(this);
  popups_->SetQuickList(nullptr);
  if (session_.View() == this) session_.SetView(nullptr);
}

template <typename F>
void PlayScreen::Handle(F&& work) {
  ++handling_;
  Guarded(std::forward<F>(work));
  if (!unloaded_) Guarded([&] { Sync(); });
  --handling_;
  if (unloaded_) DeleteWhenIdle();
}

void PlayScreen::DeleteWhenIdle() {
  if (handling_ > 0 || deleteScheduled_) return;
  deleteScheduled_ = true;
  deleteLater();
}

void PlayScreen::LoadPictures() {
  const ProjectModel& p = session_.Project;
  titlePicture_ = Picture(ResourceFile("toolstyle", p.ToolsImageBg));
  stretcherPicture_ = Picture(ResourceFile("toolstyle", p.ToolsImageStretcher));
  lockPicture_ = Picture(ResourceFile("uimages", LowerTrim(p.ToolsLockFile)));
  iconPicture_ = p.ToolsIconOn ? Picture(ResourceFile("uimages", LowerTrim(p.ToolsIconFile))) : QPixmap();
}

void PlayScreen::LoadScreen() {
  const ProjectModel& p = session_.Project;
  setWindowTitle(ToQt(Trim(p.ProjectName)));
  if (QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(screen->geometry());
  else
    resize(1024, 768);
  LoadPictures();
  backgroundLoaded_ = false;
  PlayScreenMeasures m;
  m.ScreenWidth = static_cast<int32_t>(PixelsToTwipsX(width()));
  m.ScreenHeight = static_cast<int32_t>(PixelsToTwipsY(height()));
  m.TitleBarHeight = static_cast<int32_t>(TwipsHigh(stretcherPicture_, 480));
  m.RightPieceWidth = static_cast<int32_t>(TwipsWide(titlePicture_, 720));
  m.SideMenu.EntryHeight =
      static_cast<int32_t>(PixelsToTwipsY(QFontMetrics(SideMenuFont(p)).height()));
  m.SideMenu.LockWidth = static_cast<int32_t>(TwipsWide(lockPicture_, 240));
  m.SideMenu.LockHeight = static_cast<int32_t>(TwipsHigh(lockPicture_, 240));
  m.SideMenu.IconWidth = static_cast<int32_t>(TwipsWide(iconPicture_, 240));
  m.SideMenu.IconHeight = static_cast<int32_t>(TwipsHigh(iconPicture_, 240));
  SetBackColour(tooler, p.ToolsBorderColor);
  mbox->Style(p);
  if (Dynamics) Dynamics->Reset();
  LoadPlayScreen(session_, m, *builders_);
  session_.Screen.DebugDepthCaption = "0";
  session_.Screen.DebugQueueCaption = "0";
  tmrAutosave->start();
  Timers->Start();
}

void PlayScreen::LoadDynamics(int slot) {
  if (!Dynamics) {
    Dynamics = new ScreenDynamics(this, session_.Project, false);
    Dynamics->PictureHovered = [this] {
      if (Top->DropDownOpen()) Top->SelMenu(999);
    };
  }
  const PlayState& ps = session_.Screen;
  double topLimit = session_.Project.TopMenuOn && Top->Loaded() ? Twips(Top->topmenu).Height : 0;
  Dynamics->SetScreen(ps.ScreenWidth, ps.ScreenHeight, topLimit);
  Guarded([&] { Dynamics->LoadDynamics(slot); });
}

void PlayScreen::ApplyQuantumLocks(int slot) {
  if (Dynamics) Guarded([&] { Dynamics->ApplyQuantumLocks(slot); });
}

void PlayScreen::LoadTopMenu() {
  PlayState& ps = session_.Screen;
  Top->Load(session_.Project, ps.ScreenWidth);
  ps.TopMenuVisible = true;
  if (session_.Project.ClockOn) LoadClock();
}

void PlayScreen::LoadClock() {
  PlayState& ps = session_.Screen;
  Clock->Load(session_.Project, ps.ScreenWidth, ps.ScreenHeight);
  ps.ClockVisible = true;
  clockShown_ = true;
}

void PlayScreen::LoadHelper() {
  const ProjectModel& p = session_.Project;
  PlayState& ps = session_.Screen;
  if (!p.HelpOn) {
    ps.HelpVisible = false;
    return;
  }
  if (Top->Loaded()) Top->AddShowHelp();
  LoadHelpPanel(ps, p);
  if (!helper) {
    helper = MakeFrame(0);
    helper->CloseClicked = [this] {
      Handle([&] { UnloadBox(session_, session_.Screen.HelpPanel.Slot); });
    };
    Helper = new HelpPanel(helper);
  }
  Helper->Load(p);
  helpShown_ = false;
}

void PlayScreen::PlayMenuTrack() { PlayGameTrack(session_, GameTrackIndex); }

void PlayScreen::ActivateTopMenuCommand(const Text& command) {
  PlayState& ps = session_.Screen;
  switch (ActionOf(command)) {
    case TopMenuAction::Help:
      CenterHelpPanel(ps);
      ps.HelpVisible = true;
      helpShown_ = false;  // brought to the front at the sync
      break;
    case TopMenuAction::Exit: ExitMe(); break;
    case TopMenuAction::QuickList: ShowQuickList(); break;
    case TopMenuAction::Cut:
    case TopMenuAction::Copy:
    case TopMenuAction::Paste: {
      QWidget* target = elements_->EditTarget();
      const TopMenuAction action = ActionOf(command);
      if (action == TopMenuAction::Copy) CopyFrom(target);  // nothing to copy empties it
      if (!target) break;
      if (action == TopMenuAction::Cut) CutFrom(target);
      if (action == TopMenuAction::Paste) PasteInto(target, ClipboardText());
      target->setFocus(Qt::OtherFocusReason);  // typing goes on where it was
      break;
    }
    case TopMenuAction::Script: ExecuteActionLine(session_, command); break;
  }
}

void PlayScreen::ShowQuickList() {
  PlayState& ps = session_.Screen;
  ps.QuickListVisible = true;
  // Brought back inside the screen's left and top edges.
  ps.QuickListLeft = std::max(ps.QuickListLeft, 0);
  ps.QuickListTop = std::max(ps.QuickListTop, 0);
  if (quicklist) quicklist->raise();
}

void PlayScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The first activation runs once the window is up, also where the window
  // system reports no activation (offscreen).
  QTimer::singleShot(0, this, [this] { Activate(); });
}

void PlayScreen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void PlayScreen::Activate() {
  if (unloaded_ || session_.Screen.FirstActivationDone) return;
  Handle([&] {
    profileLoaded_ = false;  // until the read has succeeded
    profileLoaded_ = FirstActivation(session_);
  });
}

void PlayScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Guarded([&] {
    if (!backgroundLoaded_) {
      session_.Screen.BackgroundPicture = ResourceFile("uimages", session_.Project.GameBackground);
      backgroundLoaded_ = true;
    }
    SetTwips(bgim, {0, 0, PixelsToTwipsX(width()), PixelsToTwipsY(height())});
    ResetPic();
  });
}

void PlayScreen::ResetPic() {
  const QString path = ToQtPath(session_.Screen.BackgroundPicture);
  if (bgim->property("zelPicture").toString() != path || bgim->Picture.isNull()) {
    bgim->Picture = Picture(session_.Screen.BackgroundPicture);
    bgim->setProperty("zelPicture", path);
  }
  bgim->update();
}

void PlayScreen::closeEvent(QCloseEvent* event) {
  // Closed by the window system: leave as Esc does, so nothing is lost.
  Handle([&] {
    if (!unloaded_) ExitMe();
  });
  event->accept();
}

void PlayScreen::mouseMoveEvent(QMouseEvent* event) {
  session_.Screen.ConsoleFocusIndex = 0;
  if (Top->DropDownOpen()) Guarded([&] { Top->SelMenu(999); });
  QWidget::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- leaving

void PlayScreen::ExitMe() {
  if (unloaded_) return;
  bool saved = false;
  // A profile that did not load is not made up from whatever the session held.
  if (profileLoaded_) Guarded([&] {
    saved = SaveProfile(PlayerProfilePath(session_), session_.PlayerName, session_.Tables,
                        &session_.Screen);
  });
  if (!saved)
    boxes_->Inform(QString::fromLatin1(kProfileNotSaved), ToQt(Trim(session_.Project.ProjectName)),
                   MsgIcon::Exclamation, this);
  zel::DoEvents();
  Leave(true);
}

void PlayScreen::Autosave() {
  if (unloaded_ || !profileLoaded_) return;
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
  unloaded_ = true;
  tmrAutosave->stop();
  Timers->StopAll();
  Clock->Stop();
  if (Dynamics) Dynamics->Stop();
  qApp->removeEventFilter(this);
  session_.Screen.Unload();
  if (session_.View() == this) session_.SetView(nullptr);
  // The menu shows before this window goes, so the game always has a window.
  if (toMenu && backToMenu_) Guarded([&] { backToMenu_(); });
  hide();
  DeleteWhenIdle();
}

// ---------------------------------------------------------------- keys

bool PlayScreen::SideMenuEvent(QLabel* entry, QMouseEvent* event) {
  const int i = entry->property("zelEntry").toInt();
  if (event->type() == QEvent::MouseMove && !dragging_) {
    Handle([&] { SideMenuHover(session_, i); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) return true;
  if (event->type() == QEvent::MouseButtonRelease) {
    if (entry->rect().contains(event->position().toPoint()))
      Handle([&] { SideMenuClick(session_, i); });
    return true;
  }
  return false;
}

bool PlayScreen::eventFilter(QObject* watched, QEvent* event) {
  if (unloaded_) return false;
  const auto type = event->type();
  if (type == QEvent::KeyPress) return KeyFilter(watched, static_cast<QKeyEvent*>(event));
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
      type != QEvent::MouseButtonRelease)
    return false;
  auto* e = static_cast<QMouseEvent*>(event);
  if (sidemenu && watched->parent() == sidemenu && watched->property("zelEntry").isValid())
    return SideMenuEvent(static_cast<QLabel*>(watched), e);
  if (type == QEvent::MouseMove && watched == bgim && Top->DropDownOpen())
    Guarded([&] { Top->SelMenu(999); });
  if (type == QEvent::MouseButtonRelease && watched == Label7) {
    Handle([&] { DebugBonusClick(session_); });
    return true;
  }
  // The help panel is dragged by any button on its surface and its text.
  if (helper && (watched == helper || (Helper && watched == Helper->hlabel))) {
    if (type == QEvent::MouseButtonPress && helper->TitlePressed) helper->TitlePressed(e);
    if (type == QEvent::MouseMove && helper->TitleMoved) helper->TitleMoved(e);
    if (type == QEvent::MouseButtonRelease && helper->TitleReleased) helper->TitleReleased(e);
    return true;
  }
  return false;
}

bool PlayScreen::KeyFilter(QObject* watched, QKeyEvent* key) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || (w != this && !isAncestorOf(w))) return false;
  // A key goes first to the focus widget (to the window when none has the
  // focus) and then on to the parents of a control that leaves it. It is
  // handled where it enters, so once, whatever event object carries it.
  QWidget* focus = QApplication::focusWidget();
  if (w != focus && focus && w->isAncestorOf(focus)) return false;
  const int code = KeyCodeOf(key->key(), key->modifiers() & Qt::KeypadModifier);
  const int shift = ShiftStateOf(key->modifiers());
  bool consumed = false;
  Handle([&] { consumed = KeyDown(code, shift); });
  // A key whose handling moved the focus (a qonsole command's script, the
  // game left) is not typed into the control it left.
  return consumed || unloaded_ || QApplication::focusWidget() != focus;
}

bool PlayScreen::KeyDown(int code, int shift) {
  const bool boxShown = session_.Screen.mbox.Visible;
  if (PlayKeyDown(session_, code, shift) == KeyResult::Exit) {
    ExitMe();
    return true;
  }
  return boxShown;
}

// ---------------------------------------------------------------- view

void PlayScreen::DoEvents() {
  Guarded([&] { Sync(); });
  QCoreApplication::processEvents();
}

void PlayScreen::SetFocus(Family family, int index) {
  if (index < 1 || index >= static_cast<int>(ElementWidgets.size())) return;
  // The element may have been built by the same handler: drawn first.
  if (!ElementWidgets[index]) Guarded([&] { Sync(); });
  if (QWidget* w = ElementWidgets[index]) w->setFocus();
}

void PlayScreen::BringToolToFront(int windowIndex) {
  raiseOrder_.push_back(windowIndex);
  ScheduleSync();
}

void PlayScreen::Repaint() { ScheduleSync(); }

void PlayScreen::ConsolePrint(int qonsoleIndex, int slot) { elements_->ConsolePrint(qonsoleIndex); }

void PlayScreen::AddQuickListServer() {
  Handle([&] { zel::AddQuickListServer(session_, popups_->PopupText); });
}

void PlayScreen::AddQuickListText() {
  Handle([&] { zel::AddQuickListText(session_.Screen, popups_->PopupText); });
}

void PlayScreen::ScheduleSync() {
  if (syncPending_ || unloaded_) return;
  syncPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (syncPending_) Handle([] {});
  });
}

Text PlayScreen::AskQuestion(std::string_view question, std::string_view button1,
                             std::string_view button2) {
  return RunQuestionBox(session_.Project, question, button1, button2, this);
}

void PlayScreen::ShowInfo(std::string_view title, std::string_view text) {
  boxes_->Inform(ToQt(text), ToQt(title), MsgIcon::Information, this);
}

int32_t PlayScreen::TextWidth(std::string_view fontName, std::string_view fontSize, bool bold,
                              bool italic, std::string_view caption) {
  QFont f(ToQt(Trim(fontName)));
  const double size = NumberAtStart(fontSize);
  f.setPointSizeF(size > 0 && size < 200 ? size : 8.25);
  f.setBold(bold);
  f.setItalic(italic);
  return static_cast<int32_t>(PixelsToTwipsX(QFontMetrics(f).horizontalAdvance(ToQt(caption))));
}

void PlayScreen::Sleep(int64_t milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

void PlayScreen::ShowDebugPanel(bool visible) { ScheduleSync(); }

FramedBox* PlayScreen::MakeFrame(int k) {
  auto* box = new FramedBox(this);
  box->mimleft->setPixmap(titlePicture_);
  box->mimright->setPixmap(titlePicture_);
  box->mimmid->setPixmap(stretcherPicture_);
  for (QLabel* piece : {box->mimleft, box->mimright})
    FitTwipsToPixels(piece, titlePicture_.isNull() ? QSize(0, 0) : titlePicture_.size());
  // Drawing order: the end pieces show only their outer parts beside the
  // middle piece; caption, border and close mark lie on top.
  for (QWidget* piece : std::initializer_list<QWidget*>{box->mimright, box->mimleft, box->mimmid,
                                                         box->mimcaption, box->mimborder,
                                                         box->mimexiter})
    piece->raise();
  box->TitlePressed = [this, box](QMouseEvent* e) {
    Handle([&] {
      if (ToolWindow* w = ModelOf(box)) StartDrag(box, *w, e);
    });
  };
  box->TitleMoved = [this, box](QMouseEvent* e) {
    if (dragging_) Guarded([&] { DragTo(box, e); });
  };
  box->TitleReleased = [this, box](QMouseEvent*) { Handle([&] { EndDrag(box); }); };
  if (k > 0) {
    box->CloseClicked = [this, k] {
      Handle([&] {
        if (ToolWindow* w = session_.Screen.Window(k)) UnloadBox(session_, w->Slot);
      });
    };
    box->Pressed = [this, k] { Handle([&] { SetToolerSel(session_, k, false); }); };
    box->Moved = [this] { session_.Screen.ConsoleFocusIndex = 0; };
  }
  return box;
}

ToolWindow* PlayScreen::ModelOf(FramedBox* box) {
  if (box == sidemenu) return &session_.Screen.SideMenuPanel;
  if (box == helper) return &session_.Screen.HelpPanel;
  for (size_t k = 1; k < toolbox.size(); ++k)
    if (toolbox[k] == box) return session_.Screen.Window(static_cast<int64_t>(k));
  return nullptr;
}

void PlayScreen::StartDrag(FramedBox* box, const ToolWindow& w, QMouseEvent* e) {
  PlayState& ps = session_.Screen;
  ps.ToolerVisible = false;
  // Panels carry no tool name and are never held in place.
  const Text name = Trim(w.Tag);
  if (!name.empty() && ps.LockedPositionTools.find(LowerTrim(":" + name + ":")) != Text::npos)
    return;
  dragging_ = true;
  dragOffset_ = e->globalPosition().toPoint() - box->pos();
}

void PlayScreen::DragTo(FramedBox* box, QMouseEvent* e) {
  const QPoint to = e->globalPosition().toPoint() - dragOffset_;
  if (ToolWindow* w = ModelOf(box)) {
    w->Left = static_cast<int32_t>(PixelsToTwipsX(to.x()));
    w->Top = static_cast<int32_t>(PixelsToTwipsY(to.y()));
    SyncFrame(box, *w);
  }
}

void PlayScreen::EndDrag(FramedBox* box) {
  if (!dragging_) return;
  dragging_ = false;
  zel::DoEvents();
  for (size_t k = 1; k < toolbox.size(); ++k)
    if (toolbox[k] == box) return SetToolerSel(session_, static_cast<int>(k), true);
  session_.Screen.ToolerVisible = false;  // the side menu and help panel are no tools
}

void PlayScreen::SyncFrame(FramedBox* box, const ToolWindow& w) {
  Place(box, w.Left, w.Top, w.Width, w.Height);
  if (box->property("zelBack").toInt() != w.BackColor || !box->property("zelBack").isValid()) {
    SetBackColour(box, w.BackColor);
    box->setProperty("zelBack", w.BackColor);
  }
  const bool framed = w.Slot > 0;
  Show(box->mimleft, framed);
  if (framed) MoveTwips(box->mimleft, 0, 0);
  Show(box->mimright, framed && w.RightVisible);
  if (framed) {
    const TwipRect r = Twips(box->mimright);
    if (r.Left != w.RightLeft || r.Top != 0) MoveTwips(box->mimright, w.RightLeft, 0);
  }
  Show(box->mimmid, framed);
  if (framed)
    Place(box->mimmid, 720, 0, w.MidWidth, TwipsHigh(stretcherPicture_, 0));
  const QString caption = ToQt(w.Caption);
  if (box->mimcaption->text() != caption) {
    box->mimcaption->setText(caption);
    box->mimcaption->adjustSize();
    FitTwipsToPixels(box->mimcaption, box->mimcaption->size());
  }
  Show(box->mimcaption, framed);
  if (framed) {
    const TwipRect r = Twips(box->mimcaption);
    if (r.Left != w.CaptionLeft || r.Top != w.CaptionTop)
      MoveTwips(box->mimcaption, w.CaptionLeft, w.CaptionTop);
  }
  Show(box->mimexiter, framed && w.ExiterVisible);
  if (framed) Place(box->mimexiter, w.ExiterLeft, w.ExiterTop, 375, 375);
  Show(box->mimborder, framed && w.BorderVisible);
  if (framed && w.BorderVisible) {
    box->mimborder->Colour = session_.Project.ToolsBorderColor;
    box->mimborder->LineWidth = w.BorderLine;
    Place(box->mimborder, 0, 0, w.BorderWidth, w.BorderHeight);
  }
  Show(box, w.Visible);
}

void PlayScreen::SyncSideMenu() {
  PlayState& ps = session_.Screen;
  const ToolWindow& panel = ps.SideMenuPanel;
  if (panel.Slot == 0) {
    if (sidemenu) Show(sidemenu, false);
    return;
  }
  const ProjectModel& p = session_.Project;
  if (!sidemenu) {
    sidemenu = MakeFrame(0);
    sidemenu->setObjectName(QStringLiteral("sidemenu"));
    sidemenusel = new QLabel(sidemenu);
    sidemenusel->setAutoFillBackground(true);
    SetBackColour(sidemenusel, kSelectionBarColour);
    sidemenusel->hide();
  }
  const int n = static_cast<int>(ps.SideMenu.size());
  const QFont font = SideMenuFont(p);
  while (static_cast<int>(sidemenul.size()) <= n) {
    const int i = static_cast<int>(sidemenul.size());
    auto* entry = new QLabel(sidemenu);
    entry->setFont(font);
    SetForeColour(entry, p.SideMenuForeColor);
    entry->setMouseTracking(true);
    entry->setProperty("zelEntry", i);
    sidemenul.push_back(entry);
    auto* lock = new QLabel(sidemenu);
    lock->setPixmap(lockPicture_);
    lock->hide();
    imlock.push_back(lock);
    auto* icon = new QLabel(sidemenu);
    icon->setPixmap(iconPicture_);
    icon->hide();
    mico.push_back(icon);
  }
  const SideMenuMeasures& m = ps.SideMenuSizes;
  for (int i = 1; i < static_cast<int>(sidemenul.size()); ++i) {
    QLabel* entry = sidemenul[i];
    if (i > n) {
      Show(entry, false);
      Show(imlock[i], false);
      Show(mico[i], false);
      continue;
    }
    const SideMenuEntry& e = ps.SideMenu[i - 1];
    const QString caption = ToQt(e.Caption);
    if (entry->text() != caption) entry->setText(caption);
    Place(entry, e.Left, e.Top, e.Width, e.Height);
    Show(entry, !e.Hidden);
    Place(imlock[i], e.LockLeft, e.LockTop, m.LockWidth, m.LockHeight);
    Show(imlock[i], e.Locked);
    Place(mico[i], e.IconLeft, e.IconTop, m.IconWidth, m.IconHeight);
    Show(mico[i], ps.SideMenuIcons && e.IconVisible);
  }
  Place(sidemenusel, ps.SideMenuSelLeft, ps.SideMenuSelTop, ps.SideMenuSelWidth,
        ps.SideMenuSelHeight);
  if (ps.SideMenuSelVisible && !sidemenusel->isVisibleTo(sidemenu)) sidemenusel->show();
  const int sel = ps.LastSideMenuSel;
  if (sel >= 1 && sel <= n && !ps.SideMenu[sel - 1].Locked &&
      sidemenu->property("zelSel").toInt() != sel) {
    // The bar under the entry, its caption readable on it.
    sidemenusel->raise();
    sidemenul[sel]->raise();
    for (int i = 1; i <= n; ++i) imlock[i]->raise();
    sidemenu->setProperty("zelSel", sel);
  }
  SyncFrame(sidemenu, panel);
}

void PlayScreen::Sync() {
  syncPending_ = false;
  if (unloaded_) return;
  PlayState& ps = session_.Screen;
  for (int k = static_cast<int>(toolbox.size()); k < static_cast<int>(ps.toolbox.size()); ++k) {
    FramedBox* box = MakeFrame(k);
    box->setObjectName(QStringLiteral("toolbox"));
    toolbox.push_back(box);
  }
  for (size_t k = 1; k < toolbox.size(); ++k) {
    if (k < ps.toolbox.size()) SyncFrame(toolbox[k], ps.toolbox[k]);
    else Show(toolbox[k], false);
  }
  elements_->Sync(std::vector<QWidget*>(toolbox.begin(), toolbox.end()));
  quicklist->Sync();
  SyncSideMenu();
  for (int k : raiseOrder_)
    if (k >= 1 && k < static_cast<int>(toolbox.size())) toolbox[k]->raise();
  raiseOrder_.clear();
  Show(tooler, ps.ToolerVisible);
  if (ps.ToolerVisible) {
    Place(tooler, ps.ToolerLeft, ps.ToolerTop, ps.ToolerWidth, ps.ToolerHeight);
    if (ps.LastToolerSel >= 1 && ps.LastToolerSel < static_cast<int>(toolbox.size()))
      tooler->stackUnder(toolbox[ps.LastToolerSel]);
  }
  SyncPanels();
  Show(Picture2, ps.DebugPanelVisible);
  if (ps.DebugPanelVisible) {
    DebugQueue->setText(ToQt(ps.DebugDepthCaption.empty() ? Text("0") : ps.DebugDepthCaption));
    DebugGun->setText(ToQt(ps.DebugQueueCaption.empty() ? Text("0") : ps.DebugQueueCaption));
    DebugQueue->adjustSize();
    DebugGun->adjustSize();
    SetTwips(Picture2, {PixelsToTwipsX(width()) - 2400, 120, 2280, 1680});
    Picture2->raise();
  }
}

void PlayScreen::SyncPanels() {
  PlayState& ps = session_.Screen;
  if (Top->Loaded()) {
    Top->SetVisible(ps.TopMenuVisible);
    if (!ps.TopMenuVisible && Top->DropDownOpen()) Top->SelMenu(999);
  }
  if (Clock->Loaded()) {
    Show(Clock->clock, ps.ClockVisible);
    if (ps.ClockVisible && !clockShown_) Clock->clock->raise();
    clockShown_ = ps.ClockVisible;
  }
  if (helper) {
    ps.HelpPanel.Visible = ps.HelpVisible;
    SyncFrame(helper, ps.HelpPanel);
    if (ps.HelpVisible && !helpShown_) helper->raise();
    helpShown_ = ps.HelpVisible;
  }
  mbox->SyncFrom(ps.mbox);
  Timers->Sync();
}

// ---------------------------------------------------------------- host

PlayScreens::~PlayScreens() {
  if (current_) {
    current_->Unload();
    delete current_.data();
  }
}

bool PlayScreens::ShowPlayScreen(GameSession& session, std::function<void()> backToMenu) {
  UnloadPlayScreen();
  auto* screen = new PlayScreen(session, std::move(backToMenu), nullptr, boxes_);
  current_ = screen;
  screen->show();
  screen->activateWindow();
  screen->setFocus();
  return true;
}

void PlayScreens::UnloadPlayScreen() {
  if (current_) current_->Unload();
}

}  // namespace zel
