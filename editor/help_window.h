#pragma once
// EditorHelpWindow (form frmHelp): the editor's help, a topic list and the text of the chosen
// topic.
#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zel {

class EditorMainWindow;

inline constexpr char kHelpChangeName[] = "Change Project Name";
inline constexpr char kHelpOptionalButtons[] = "Menu - Optional Buttons";
inline constexpr char kHelpChangeNameText[] =
    "Project names can be changed by exiting the application and navigation to the 'Data' "
    "directory of 'Zelvorn' installation.\r\n\r\nThen you need to rename the folder of your project "
    "to the desired new project name. Once you restart 'Zelvorn' application, your project will "
    "retain its new name.";

class EditorHelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit EditorHelpWindow(EditorMainWindow& main);

  QListWidget* topicList = nullptr;
  QPlainTextEdit* topicText = nullptr;
  QPushButton* closeButton = nullptr;

  void TopicClicked();
};

}  // namespace zel
