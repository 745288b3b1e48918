#pragma once
// RunSimulationDialog (form zRunSim): the Run Simulation dialog, without a caption. It starts
// itself 5 ms after it opens, shows the generation's progress, saves the project and closes before
// the game's first window appears.
#include <QDialog>

#include "editor/run_simulation.h"
#include "game/game_app.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace zel {

class EditorWindows;
class EditorMainWindow;

class RunSimulationDialog : public QDialog, public RunSimulationView {
  Q_OBJECT
 public:
  // `game` is how each run's runtime is set up; the session's sound device
  // replaces its sound.
  RunSimulationDialog(EditorMainWindow& main, GameRuntimeSetup game);

  QLabel *waitLabel = nullptr, *restartNote = nullptr;
  QListWidget* progressList = nullptr;
  QPushButton* startButton = nullptr;
  QTimer* autoStartTimer = nullptr;

  void StartSimulation();

  // RunSimulationView.
  void DisableStart() override;
  void ShowProgress(const Text& text) override;
  void YieldEvents() override;

 private:
  EditorMainWindow& main_;
  GameRuntimeSetup game_;
};

// Registers the dialog as the main window's Run Simulation.
void RegisterRunSimulation(EditorWindows& windows, GameRuntimeSetup game = {});

}  // namespace zel
