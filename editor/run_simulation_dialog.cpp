/*
 * Shows Run Simulation as a modal, frameless dialog that serves as the RunSimulationView for
 * PrepareSimulation. A single-shot timer clicks Start shortly after construction, so generation
 * begins from the event loop rather than inside the constructor. Progress lines are appended and
 * kept in view. On success the dialog accepts, then asks the session to start the game with a
 * callback that raises the main window if it still exists.
 */
#include "editor/run_simulation_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {
// The timer fires from the event loop, so the click comes after the constructor has returned.
constexpr int kStartDelayMs = 5;
}

RunSimulationDialog::RunSimulationDialog(EditorMainWindow& main, GameRuntimeSetup game)
    : QDialog(&main, Qt::Dialog | Qt::FramelessWindowHint), main_(main), game_(std::move(game)) {
  setObjectName(QStringLiteral("zRunSim"));
  setModal(true);
  SetTwips(this, {0, 0, 6480, 4800});
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(8.25);
  font.setBold(true);

  waitLabel = new QLabel(QStringLiteral("Please wait for data to be generated..."), this);
  waitLabel->setObjectName(QStringLiteral("Label1"));
  waitLabel->setFont(font);
  SetTwips(waitLabel, {120, 120, 6240, 255});
  progressList = new QListWidget(this);
  progressList->setObjectName(QStringLiteral("List1"));
  // One line each: measuring every line again on each new one makes the
  // list the slowest part of the generation.
  progressList->setUniformItemSizes(true);
  SetTwips(progressList, {120, 480, 6240, 3120});
  restartNote = new QLabel(QStringLiteral("RESTART COMPLETE APPLICATION IF PROBLEMS EXIST IN SIMULATION"),
                           this);
  restartNote->setObjectName(QStringLiteral("Label2"));
  restartNote->setWordWrap(true);
  SetTwips(restartNote, {120, 3720, 6240, 450});
  startButton = new QPushButton(QStringLiteral("Start Simulation"), this);
  startButton->setObjectName(QStringLiteral("Command1"));
  SetTwips(startButton, {4320, 4200, 2040, 435});
  connect(startButton, &QPushButton::clicked, this, [this] { Guarded([this] { StartSimulation(); }); });

  autoStartTimer = new QTimer(this);
  autoStartTimer->setSingleShot(true);
  autoStartTimer->setInterval(kStartDelayMs);
  connect(autoStartTimer, &QTimer::timeout, this, [this] {
    Guarded([this] {
      autoStartTimer->stop();
      // Clicking the button rather than calling StartSimulation directly runs the same guarded
      // handler a user click would.
      startButton->click();
    });
  });
  autoStartTimer->start();
  CenterInMainWindow(this, &main_);
}

void RunSimulationDialog::StartSimulation() {
  // While it runs, PrepareSimulation calls back DisableStart, ShowProgress and YieldEvents on this
  // dialog.
  SimulationVerdict v = PrepareSimulation(main_.Session(), *this);
  if (!v.Start) {
    // An empty message means the refusal needs no box; the dialog just closes.
    if (!v.Message.empty())
      main_.Boxes().Inform(ToQt(v.Message), QString::fromLatin1(kErrorTitle),
                           v.Critical ? MsgIcon::Critical : MsgIcon::Information, this);
    reject();
    return;
  }
  // The dialog goes before the game's first window.
  accept();
  // Guarded pointer: if the main window is gone when the callback runs, the callback does nothing.
  QPointer<EditorMainWindow> main = &main_;
  main_.Session().StartGame(game_, [main] {
    if (!main) return;
    main->raise();
    main->activateWindow();
  });
}

void RunSimulationDialog::DisableStart() { startButton->setEnabled(false); }

void RunSimulationDialog::ShowProgress(const Text& text) {
  Guarded([&] {
    progressList->addItem(ToQt(text));
    // Selecting the last row and scrolling to it keeps the newest line in view; after 40 lines,
    // row 39 is current.
    progressList->setCurrentRow(progressList->count() - 1);
    progressList->scrollToItem(progressList->currentItem());
  });
}

void RunSimulationDialog::YieldEvents() { DoEvents(); }

void RegisterRunSimulation(EditorWindows& windows, GameRuntimeSetup game) {
  windows.Register(EditorWindowId::RunSimulation, true, [game](EditorMainWindow& main) -> QWidget* {
    return new RunSimulationDialog(main, game);
  });
}

}  // namespace zel
