#pragma once
// The hub's registry of designers: each window the hub and the main menu
// open is registered here by the part that builds it. A modeless window has
// one instance, shown in the main window's work area and raised; a modal one
// is built for each use and run with exec(). An entry with nothing
// registered stays disabled.
#include <QPointer>
#include <functional>
#include <map>

class QDialog;
class QMdiSubWindow;
class QWidget;

namespace zel {

class EditorMainWindow;

enum class EditorWindowId {
  GameScreen,     // MainScreenSettings (frmSet)
  MenuDesigner,   // MenuDesignerWindow (zMenuDesigner)
  TargetServers,  // ServersWindow (frmServers)
  ToolsAndMenus,  // ToolDesignerWindow (frmTools)
  Keywords,       // KeywordsDialog (zKeywords, modal)
  Audio,          // MusicDialog (zMusic)
  ImageBase,      // ImageBaseDialog (frmIBase, modal)
  RunSimulation,  // RunSimulationDialog (zRunSim, modal)
  Distribution,   // DistributionDialog (zDistro, modal)
};

class EditorWindows {
 public:
  // Builds a modeless window's content (the main window puts it into a
  // sub-window) or a modal QDialog, parented to the main window.
  using Factory = std::function<QWidget*(EditorMainWindow& main)>;

  void Register(EditorWindowId id, bool modal, Factory make);
  bool Registered(EditorWindowId id) const { return entries_.count(id) != 0; }
  bool Modal(EditorWindowId id) const;

  // Shows the window; false when nothing is registered for it. A modal
  // window has closed again when this returns.
  bool Show(EditorWindowId id, EditorMainWindow& main);
  // The standing sub-window of a modeless window, if it stands.
  QMdiSubWindow* Instance(EditorWindowId id) const;

 private:
  struct Entry {
    bool Modal = false;
    Factory Make;
  };
  std::map<EditorWindowId, Entry> entries_;
  std::map<EditorWindowId, QPointer<QMdiSubWindow>> instances_;
};

}  // namespace zel
