#pragma once
// ProjectWizard (form frmWizard): the project wizard, the first window the author sees. It creates
// a project from the new-project defaults or loads one from the Data folder;
// from the hub it edits the open project's fields. A frameless window of the
// main window's work area, built afresh each time it is shown after an unload.
#include <QWidget>
#include <array>

#include "editor/session.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zel {

class EditorMainWindow;

inline constexpr char kDistributeNote[] =
    "To distribute, please load the project and select distribute from the file menu.";

class ProjectWizard : public QWidget {
  Q_OBJECT
 public:
  explicit ProjectWizard(EditorMainWindow& main);

  // The choice screen, indexed as the buttons are: 0 NEW, 1 LOAD, 2 SHARE,
  // 3 EXIT, 4 VIVARER.
  std::array<QPushButton*, 5> choiceButtons{};
  std::array<QLabel*, 5> choiceLabels{};

  QFrame* settingsPanel = nullptr;
  QLabel* openProjectNote = nullptr;
  QLineEdit *txtProjectName = nullptr, *txtAuthor = nullptr, *txtWebsite = nullptr, *txtEmail = nullptr;
  QPlainTextEdit* txtDescription = nullptr;
  QPushButton *continueButton = nullptr, *closeButton = nullptr;

  QFrame* loadPanel = nullptr;
  QListWidget* projectList = nullptr;
  QLabel* loadingLabel = nullptr;
  QPushButton *exploreButton = nullptr, *backButton = nullptr, *editButton = nullptr, *loadButton = nullptr;

  // Centres itself over the work area and fills the project list.
  void Load();
  void ShowLoad();
  void ShowNew();
  void LoadOne();
  void LoadProjectsList();

  void ChoiceClicked(int index);
  void Continue();
  void CloseClicked();
  void Back();
  void Explore();
  void Edit();
  // What the project reader shows while it reads, and its undoing.
  void SetBusy(bool busy);

  ProjectFields Fields() const;

 private:
  Text SelectedEntry() const;
  EditorMainWindow& main_;
};

}  // namespace zel
