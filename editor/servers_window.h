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

  QTabWidget* tabs = nullptr;
  QPushButton* okCloseButton = nullptr;

  // "Server Fields"
  QListWidget* fieldList = nullptr;
  QGroupBox* newFieldFrame = nullptr;
  QLineEdit* fieldNameBox = nullptr;
  QPlainTextEdit* valueBox = nullptr;
  QCheckBox* onRandomServersCheck = nullptr;
  std::array<QRadioButton*, kFieldKindCaptions.size()> kindOptions{};  // in FieldKind order
  QListWidget* wordList = nullptr;
  QWidget* numberRange = nullptr;
  QLineEdit *lowerBox = nullptr, *upperBox = nullptr;
  QPushButton *addFieldButton = nullptr, *removeFieldButton = nullptr;

  // "Create Custom Servers"
  QListWidget* customList = nullptr;
  QPushButton *addServerButton = nullptr, *removeServerButton = nullptr;
  QScrollArea* InputArea = nullptr;
  // One label and box per server field; [0] is the template the others copy.
  std::vector<QLabel*> propertyLabels;
  std::vector<QLineEdit*> propertyBoxes;

  // "Random Fill Servers"
  QListWidget* randomCountList = nullptr;

  void SaveServerFields();
  void ClearServerFields();
  void RemoveField();
  void ShowKindInput();
  void AddField();

  void SaveCustomServersFromList();
  void RemoveCustomServer();
  void ReloadCustomServers();
  void ReloadPropertyBoxes();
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
