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

  Label1 = new QLabel(QStringLiteral("Please wait for data to be generated..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(font);
  SetTwips(Label1, {120, 120, 6240, 255});
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  // One line each: measuring every line again on each new one makes the
  // list the slowest part of the generation.
  List1->setUniformItemSizes(true);
  SetTwips(List1, {120, 480, 6240, 3120});
  Label2 = new QLabel(QStringLiteral("RESTART COMPLETE APPLICATION IF PROBLEMS EXIST IN SIMULATION"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  SetTwips(Label2, {120, 3720, 6240, 450});
  Command1 = new QPushButton(QStringLiteral("Start Simulation"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  SetTwips(Command1, {4320, 4200, 2040, 435});
  connect(Command1, &QPushButton::clicked, this, [this] { Guarded([this] { StartSimulation(); }); });

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(kStartDelayMs);
  connect(Timer1, &QTimer::timeout, this, [this] {
    Guarded([this] {
      Timer1->stop();
      Command1->click();
    });
  });
  Timer1->start();
  CenterInMainWindow(this, &main_);
}

void RunSimulationDialog::StartSimulation() {
  SimulationVerdict v = PrepareSimulation(main_.Session(), *this);
  if (!v.Start) {
    if (!v.Message.empty())
      main_.Boxes().Inform(ToQt(v.Message), QString::fromLatin1(kErrorTitle),
                           v.Critical ? MsgIcon::Critical : MsgIcon::Information, this);
    reject();
    return;
  }
  // The dialog goes before the game's first window.
  accept();
  QPointer<EditorMainWindow> main = &main_;
  main_.Session().StartGame(game_, [main] {
    if (!main) return;
    main->raise();
    main->activateWindow();
  });
}

void RunSimulationDialog::DisableStart() { Command1->setEnabled(false); }

void RunSimulationDialog::lSay(const Text& text) {
  Guarded([&] {
    List1->addItem(ToQt(text));
    List1->setCurrentRow(List1->count() - 1);
    List1->scrollToItem(List1->currentItem());
  });
}

void RunSimulationDialog::YieldEvents() { DoEvents(); }

void RegisterRunSimulation(EditorWindows& windows, GameRuntimeSetup game) {
  windows.Register(EditorWindowId::RunSimulation, true,
                   [game](EditorMainWindow& main) -> QWidget* { return new RunSimulationDialog(main, game); });
}

}  // namespace zel
