/*
 * The editor's main window: a banner with a status label sits above an MDI work area, with File
 * and Help menus and two timers, and the window registers itself as the session's observer. The
 * wizard, the hub and the help each live in a sub-window tracked by a pair of QPointers. A Show
 * method builds its window only when Standing finds none, and an Unload method clears both
 * pointers before closing. Every save passes through ShowSaved, which keeps a failure in the
 * banner until a later save writes. The shutdown steps run at most once, because closeEvent and
 * FinishWithoutClosing share the unloaded_ flag and whichever runs first makes the other do
 * nothing.
 */
#include "editor/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/designer_hub.h"
#include "editor/help_window.h"
#include "editor/project_wizard.h"
#include "platform/desktop_opener.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/qt_screen_metrics.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {
constexpr int32_t kAreaColor = 0x40372B;
constexpr int32_t kBannerColor = 0x2E2421;
constexpr int32_t kStatusBackColor = 0x5C5245;
constexpr int32_t kStatusForeColor = 0xFFFFFF;
}  // namespace

EditorMainWindow::EditorMainWindow(EditorSession& session, EditorWindows& windows, EditorSetup setup)
    : session_(session), windows_(windows), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("frmMain"));
  // Each dependency the setup leaves null falls back to an owned Qt implementation, so boxes_,
  // opener_ and screen_ point at the caller's object or the owned one and the accessors never
  // dereference null.
  if (!setup_.Boxes) ownBoxes_ = std::make_unique<QtMessageBoxes>();
  boxes_ = setup_.Boxes ? setup_.Boxes : ownBoxes_.get();
  if (!setup_.Opener) ownOpener_ = std::make_unique<QtDesktopOpener>();
  opener_ = setup_.Opener ? setup_.Opener : ownOpener_.get();
  if (!setup_.Screen) ownScreen_ = std::make_unique<QtScreenMetrics>();
  screen_ = setup_.Screen ? setup_.Screen : ownScreen_.get();

  setWindowTitle(QStringLiteral("Zelvorn []"));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  banner = new QWidget(central);
  banner->setObjectName(QStringLiteral("Picture1"));
  banner->setFixedHeight(TwipsToPixelsY(375));
  SetBackColor(banner, kBannerColor);
  banner->setAutoFillBackground(true);
  // The banner starts with the welcome text, which ShowSaved puts back once a failed save is
  // followed by one that writes.
  statusLabel = new QLabel(QString::fromLatin1(kWelcome), banner);
  statusLabel->setObjectName(QStringLiteral("stat"));
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  statusLabel->setFont(font);
  SetBackColor(statusLabel, kStatusBackColor);
  SetForeColor(statusLabel, kStatusForeColor);
  statusLabel->setAutoFillBackground(true);
  SetTwips(statusLabel, {120, 90, 8055, 210});
  layout->addWidget(banner);

  Area = new QMdiArea(central);
  Area->setObjectName(QStringLiteral("Area"));
  Area->setBackground(ToQColor(kAreaColor));
  // Each window keeps its own size: maximizing one leaves the others be.
  Area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  // On a small desktop a designer beside the hub runs past the area's edge.
  Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(Area, 1);
  setCentralWidget(central);

  BuildMenus();

  // A single-shot timer with a 1 ms interval makes ShowWizard run from the event loop, after the
  // constructor has returned, rather than inside construction.
  startupTimer = new QTimer(this);
  startupTimer->setSingleShot(true);
  startupTimer->setInterval(1);
  connect(startupTimer, &QTimer::timeout, this, [this] {
    Guarded([this] {
      startupTimer->stop();
      ShowWizard();
    });
  });
  // Repeats every kSaveIntervalMs; SaveTick skips the save for a scrambled project.
  saveTimer = new QTimer(this);
  saveTimer->setInterval(kSaveIntervalMs);
  connect(saveTimer, &QTimer::timeout, this, [this] { Guarded([this] { SaveTick(); }); });

  // Load.
  session_.EditorLoaded = true;
  // Registered as the session's SettingsObserver so WizardBusy, MainCaption and YieldEvents arrive
  // here; the timers start only after this.
  session_.SetObserver(this);
  startupTimer->start();
  saveTimer->start();
}

EditorMainWindow::~EditorMainWindow() {
  // Clears the observer only while it is still this window, so an observer registered later is not
  // dropped.
  if (session_.Observer() == this) session_.SetObserver(nullptr);
}

void EditorMainWindow::BuildMenus() {
  fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  fileMenu->setObjectName(QStringLiteral("mnufile"));
  showMenuAction = fileMenu->addAction(QStringLiteral("&Show Menu"));
  fileMenu->addSeparator();
  runSimulationAction = fileMenu->addAction(QStringLiteral("Run Simulation..."));
  runSimulationAction->setShortcut(Qt::Key_F5);
  // Keys pressed in a game's windows stay the game's.
  runSimulationAction->setShortcutContext(Qt::WindowShortcut);
  fileMenu->addSeparator();
  createDistributionAction = fileMenu->addAction(QStringLiteral("&Create Distribution Files..."));
  fileMenu->addSeparator();
  exitAction = fileMenu->addAction(QStringLiteral("&Exit Zelvorn"));
  helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
  helpMenu->setObjectName(QStringLiteral("mnuhelp"));
  contentsAction = helpMenu->addAction(QStringLiteral("&Contents"));
  contentsAction->setShortcut(Qt::Key_F1);
  contentsAction->setShortcutContext(Qt::WindowShortcut);

  // The two entries follow windows_.Registered each time the File menu opens, as well as when the
  // menus are built and when the hub is shown.
  connect(fileMenu, &QMenu::aboutToShow, this, [this] { EnableEntries(); });
  connect(showMenuAction, &QAction::triggered, this, [this] { Guarded([this] { ShowHub(); }); });
  connect(runSimulationAction, &QAction::triggered, this,
          [this] { Guarded([this] { ShowWindow(EditorWindowId::RunSimulation); }); });
  connect(createDistributionAction, &QAction::triggered, this,
          [this] { Guarded([this] { ShowWindow(EditorWindowId::Distribution); }); });
  connect(exitAction, &QAction::triggered, this, [this] { Guarded([this] { ExitCommand(); }); });
  connect(contentsAction, &QAction::triggered, this, [this] { Guarded([this] { ShowHelp(); }); });
  EnableEntries();
}

void EditorMainWindow::EnableEntries() {
  runSimulationAction->setEnabled(windows_.Registered(EditorWindowId::RunSimulation));
  createDistributionAction->setEnabled(windows_.Registered(EditorWindowId::Distribution));
}

// Frameless content (the wizard) gets no title bar. Content whose minimum and maximum sizes match
// gets a title, system menu, minimize and close but no maximize button. Anything else gets the
// area's default frame. WA_DeleteOnClose makes closing delete the frame and its content, which
// nulls the QPointers that track them.
QMdiSubWindow* EditorMainWindow::AddSubWindow(QWidget* content, bool frameless) {
  Qt::WindowFlags flags;
  if (frameless) flags = Qt::FramelessWindowHint;
  else if (content->minimumSize() == content->maximumSize())
    // A window of fixed size has nothing to show in a bigger frame.
    flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
            Qt::WindowCloseButtonHint;
  QMdiSubWindow* sub = Area->addSubWindow(content, flags);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->adjustSize();
  return sub;
}

// A null sub is not standing. The const_cast is needed only because the list's contains takes a
// non-const pointer.
bool EditorMainWindow::Standing(const QMdiSubWindow* sub) const {
  // A closed window leaves the work area at once; its deletion comes later.
  return sub && Area->subWindowList().contains(const_cast<QMdiSubWindow*>(sub));
}

// A new wizard is built when none was ever built or when its sub-window has left the area. Load
// runs after AddSubWindow so that its parentWidget is already the sub-window it centres. An
// existing wizard is only shown, raised and activated again.
ProjectWizard* EditorMainWindow::ShowWizard() {
  if (!Wizard()) {
    auto* w = new ProjectWizard(*this);
    wizardSub_ = AddSubWindow(w, true);
    wizard_ = w;
    w->Load();
  }
  wizardSub_->show();
  wizardSub_->raise();
  Area->setActiveSubWindow(wizardSub_);
  return wizard_;
}

ProjectWizard* EditorMainWindow::Wizard() const { return Standing(wizardSub_) ? wizard_.data() : nullptr; }

// Both members are nulled before the close, so during and after it Wizard() answers null and a
// second UnloadWizard finds nothing. The local QPointer is null if the frame is already gone.
void EditorMainWindow::UnloadWizard() {
  QPointer<QMdiSubWindow> sub = wizardSub_;
  wizard_ = nullptr;
  wizardSub_ = nullptr;
  if (sub) sub->close();
}

DesignerHub* EditorMainWindow::ShowHub() {
  EnableEntries();
  if (!Hub()) {
    auto* h = new DesignerHub(*this);
    hubSub_ = AddSubWindow(h);
    hub_ = h;
    MoveTwips(hubSub_, 240, 840);  // Load
  }
  hubSub_->show();
  hubSub_->raise();
  Area->setActiveSubWindow(hubSub_);
  return hub_;
}

DesignerHub* EditorMainWindow::Hub() const { return Standing(hubSub_) ? hub_.data() : nullptr; }

void EditorMainWindow::UnloadHub() {
  QPointer<QMdiSubWindow> sub = hubSub_;
  hub_ = nullptr;
  hubSub_ = nullptr;
  if (sub) sub->close();
}

EditorHelpWindow* EditorMainWindow::ShowHelp() {
  if (!Help()) {
    auto* h = new EditorHelpWindow(*this);
    helpSub_ = AddSubWindow(h);
    help_ = h;
    // Centred in the area's viewport, not in the whole window.
    CenterInMainWindow(helpSub_, Area->viewport());  // Load
  }
  helpSub_->show();
  helpSub_->raise();
  Area->setActiveSubWindow(helpSub_);
  return help_;
}

EditorHelpWindow* EditorMainWindow::Help() const { return Standing(helpSub_) ? help_.data() : nullptr; }

void EditorMainWindow::ShowWindow(EditorWindowId id) { windows_.Show(id, *this); }

SaveResult EditorMainWindow::SaveProject() { return ShowSaved(session_.SaveProject()); }

SaveResult EditorMainWindow::SaveProjectAndBackup() { return ShowSaved(session_.SaveProjectAndBackup()); }

// A Failed save puts the failure and the time in the banner, for example "Could not save
// settings.dat (14:05:09)", and remembers that it did. A Written save clears the banner only after
// such a failure. Any other result leaves the banner alone, so the scrambled note set by
// ProjectOpened stays.
SaveResult EditorMainWindow::ShowSaved(SaveResult r) {
  if (r == SaveResult::Failed) {
    statusLabel->setText(QString::fromLatin1(kSaveFailed) + QStringLiteral(" (") +
                         QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(")"));
    saveFailedShown_ = true;
  } else if (r == SaveResult::Written && saveFailedShown_) {
    statusLabel->setText(QString::fromLatin1(kWelcome));
    saveFailedShown_ = false;
  }
  return r;
}

void EditorMainWindow::ProjectOpened() {
  // Each listed designer is closed in its own Guarded call, so one that throws does not keep the
  // others open, and ProjectLoaded is emitted after all of them.
  if (session_.Project.SettingsScrambled) statusLabel->setText(QString::fromLatin1(kScrambledReadOnly));
  // These windows read the project once when built: left standing, their
  // lists would be written over the project opened now.
  for (EditorWindowId id : {EditorWindowId::GameScreen, EditorWindowId::TargetServers, EditorWindowId::Audio})
    Guarded([&] {
      if (QMdiSubWindow* sub = windows_.Instance(id)) sub->close();
    });
  emit ProjectLoaded();
}

void EditorMainWindow::SaveTick() {
  if (!session_.Project.SettingsScrambled) SaveProject();
}

void EditorMainWindow::ExitCommand() {
  // The backup save comes first; close then reaches closeEvent, which saves once more with
  // SaveProject.
  SaveProjectAndBackup();
  close();
}

// Once unloaded_ is set, any later close is accepted at once. Otherwise the running game is ended
// first, EditorLoaded is cleared and the project is saved. Only a failed save asks the question,
// and a No answer keeps the window open with EditorLoaded set back. stay starts false, so if the
// question throws, the window exits.
void EditorMainWindow::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  SaveResult saved = SaveResult::Skipped;
  // A game running in this process goes first, as if it had been left.
  Guarded([&] { session_.EndGame(); });
  Guarded([&] {
    session_.EditorLoaded = false;
    session_.Sound().StopChannelA();
    saved = SaveProject();
  });
  bool stay = false;
  if (saved == SaveResult::Failed)
    Guarded([&] {
      stay = !boxes_->AskYesNo(QString::fromLatin1(kExitUnsaved), QString::fromLatin1(kErrorTitle),
                               MsgIcon::Critical, this);
    });
  if (stay) {
    session_.EditorLoaded = true;
    event->ignore();
    return;
  }
  // unloaded_ is set and the timers stopped before the program ends, so a close arriving while it
  // ends is accepted without a second save.
  unloaded_ = true;
  saveTimer->stop();
  startupTimer->stop();
  event->accept();
  Guarded([this] {
    if (setup_.EndProgram) setup_.EndProgram();
    else QCoreApplication::exit(0);
  });
}

// The same shutdown as closeEvent, without the question and without ending the program; it is
// skipped when closeEvent has already run.
void EditorMainWindow::FinishWithoutClosing() {
  if (unloaded_) return;
  unloaded_ = true;
  Guarded([this] {
    session_.EndGame();
    session_.EditorLoaded = false;
    session_.Sound().StopChannelA();
    SaveProject();
  });
}

void EditorMainWindow::WizardBusy() {
  // Only a standing wizard is marked busy; with none, nothing happens.
  if (ProjectWizard* w = Wizard()) w->SetBusy(true);
}

void EditorMainWindow::MainCaption(const Text& caption) { setWindowTitle(ToQt(caption)); }

// Lets queued events run while the session works through a long task.
void EditorMainWindow::YieldEvents() { DoEvents(); }

}  // namespace zel
