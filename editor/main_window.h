#pragma once
// EditorMainWindow (form frmMain): the editor's main window. Its work area holds the wizard, the
// hub, the help and the designers; it saves the open project every 45 seconds and once more when it
// closes, which ends the program and a game running in it.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/settings.h"
#include "editor/editor_windows.h"
#include "editor/session.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

namespace zel {

class DesktopOpener;
class EditorHelpWindow;
class ProjectWizard;
class DesignerHub;
class MessageBoxes;

inline constexpr char kWelcome[] = "Welcome to Zelvorn";
inline constexpr char kSaveFailed[] = "Could not save settings.dat";
inline constexpr char kScrambledReadOnly[] =
    "This project is scrambled: it is read-only and changes are not saved.";
inline constexpr char kExitUnsaved[] = "The project could not be saved. Exit anyway?";
inline constexpr int kSaveIntervalMs = 45000;

struct EditorSetup {
  MessageBoxes* Boxes = nullptr;          // none: real message boxes
  DesktopOpener* Opener = nullptr;        // none: the desktop's handlers
  const ScreenMetrics* Screen = nullptr;  // none: the primary screen
  std::function<void()> EndProgram;       // none: leave the event loop
};

class EditorMainWindow : public QMainWindow, public SettingsObserver {
  Q_OBJECT
 public:
  EditorMainWindow(EditorSession& session, EditorWindows& windows, EditorSetup setup = {});
  ~EditorMainWindow() override;

  QMdiArea* Area = nullptr;
  QWidget* banner = nullptr;
  QLabel* statusLabel = nullptr;
  QMenu *fileMenu = nullptr, *helpMenu = nullptr;
  QAction *showMenuAction = nullptr, *runSimulationAction = nullptr, *createDistributionAction = nullptr,
          *exitAction = nullptr, *contentsAction = nullptr;
  QTimer *startupTimer = nullptr, *saveTimer = nullptr;

  EditorSession& Session() { return session_; }
  EditorWindows& Windows() { return windows_; }
  MessageBoxes& Boxes() { return *boxes_; }
  DesktopOpener& Opener() { return *opener_; }
  const ScreenMetrics& Screen() const { return *screen_; }

  // The project wizard: built afresh on each show after an unload.
  ProjectWizard* ShowWizard();
  ProjectWizard* Wizard() const;
  void UnloadWizard();
  DesignerHub* ShowHub();
  DesignerHub* Hub() const;
  void UnloadHub();
  EditorHelpWindow* ShowHelp();
  EditorHelpWindow* Help() const;
  // A registered designer or dialog (the hub's buttons, Run Simulation,
  // the distribution builder).
  void ShowWindow(EditorWindowId id);
  // Puts a window into the work area; it is deleted when it closes.
  QMdiSubWindow* AddSubWindow(QWidget* content, bool frameless = false);
  // True while a window stands in the work area (not closed).
  bool Standing(const QMdiSubWindow* sub) const;

  // The session's saves; a failure shows in the banner until a save writes.
  SaveResult SaveProject();
  SaveResult SaveProjectAndBackup();
  // The banner after a project was created or loaded.
  void ProjectOpened();
  void SaveTick();
  void ExitCommand();
  // The closing save for a program that left its event loop without closing
  // the window (SIGTERM, SIGINT). Nothing when the window has closed.
  void FinishWithoutClosing();
  bool Unloaded() const { return unloaded_; }

  // SettingsObserver.
  void WizardBusy() override;
  void MainCaption(const Text& caption) override;
  void YieldEvents() override;

 signals:
  // A project was loaded into the session (the designers show it anew).
  void ProjectLoaded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The banner after a save: the failure shown, or taken back once a save writes.
  SaveResult ShowSaved(SaveResult result);
  void BuildMenus();
  void EnableEntries();
  EditorSession& session_;
  EditorWindows& windows_;
  EditorSetup setup_;
  std::unique_ptr<MessageBoxes> ownBoxes_;
  std::unique_ptr<DesktopOpener> ownOpener_;
  std::unique_ptr<ScreenMetrics> ownScreen_;
  MessageBoxes* boxes_ = nullptr;
  DesktopOpener* opener_ = nullptr;
  const ScreenMetrics* screen_ = nullptr;
  QPointer<QMdiSubWindow> wizardSub_, hubSub_, helpSub_;
  QPointer<ProjectWizard> wizard_;
  QPointer<DesignerHub> hub_;
  QPointer<EditorHelpWindow> help_;
  bool unloaded_ = false;
  bool saveFailedShown_ = false;
};

}  // namespace zel
