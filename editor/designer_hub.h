#pragma once
// DesignerHub (form frmWizard2): the hub of designers, "Zelvorn Menu". One button per designer,
// project settings through the wizard, and Exit, which saves and ends.
#include <QWidget>

class QPushButton;

namespace zel {

class EditorMainWindow;

class DesignerHub : public QWidget {
  Q_OBJECT
 public:
  explicit DesignerHub(EditorMainWindow& main);

  QPushButton *projectSettingsButton = nullptr, *gameScreenButton = nullptr, *menuDesignerButton = nullptr,
              *serversButton = nullptr, *toolsButton = nullptr, *keywordsButton = nullptr,
              *audioButton = nullptr, *imageBaseButton = nullptr, *exitButton = nullptr;

  void ProjectSettings();
  void Exit();
  // Enables the buttons whose windows are registered.
  void EnableButtons();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  EditorMainWindow& main_;
};

}  // namespace zel
