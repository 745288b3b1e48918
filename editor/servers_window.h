#pragma once
// ServersWindow (form frmServers): "Servers", the servers editor. Three tabs: the fields servers
// carry, the author's own servers, and how many random servers the world
// gets. Every change goes into the session's project at once.
#include <QWidget>
#include <array>
#include <vector>

#include "editor/project_lists.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

namespace zel {

class EditorSession;
class EditorMainWindow;
class MessageBoxes;

class ServersWindow : public QWidget {
  Q_OBJECT
 public:
  // main, when given, places the window beside its hub on first showing.
  ServersWindow(EditorSession& session, MessageBoxes& boxes, EditorMainWindow* main = nullptr,
                QWidget* parent = nullptr);

  QTabWidget* SSTab1 = nullptr;
  QPushButton* Command3 = nullptr;  // Ok, close

  // "Server Fields"
  QListWidget* List1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLineEdit* txtName = nullptr;
  QPlainTextEdit* txtVal = nullptr;
  QCheckBox* Check1 = nullptr;
  std::array<QRadioButton*, 7> Option{};  // Option1 .. Option6 at [1] .. [6]
  QListWidget* List2 = nullptr;
  QWidget* rn = nullptr;
  QLineEdit *txtLower = nullptr, *txtUpper = nullptr;
  QPushButton *Command1 = nullptr, *Command2 = nullptr;  // Add, Remove

  // "Create Custom Servers"
  QListWidget* clist = nullptr;
  QPushButton *Command4 = nullptr, *Command5 = nullptr;  // Add, Remove
  QScrollArea* InputArea = nullptr;
  std::vector<QLabel*> tl;     // [0] the template
  std::vector<QLineEdit*> t;   // [0] the template

  // "Random Fill Servers"
  QListWidget* Combo1 = nullptr;

  void SaveServerFields();
  void ClearServerFields();
  void DelOne();
  void CheckVis();
  void AddField();

  void SaveCustomServersFromList();
  void DelCOne();
  void ReloadCustomServers();
  void ReLoadProps();
  void AddCustomServer();
  void EditCustomServer();
  void CountClicked();
  void OkClose();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFieldsTab(QWidget* page);
  void BuildCustomTab(QWidget* page);
  void BuildRandomTab(QWidget* page);
  FieldKind SelectedKind() const;
  ListItems Items(const QListWidget* list) const;
  void Fill(QListWidget* list, const ListItems& items);
  EditorSession& session_;
  MessageBoxes& boxes_;
  EditorMainWindow* main_ = nullptr;
  bool placed_ = false;
};

}  // namespace zel
