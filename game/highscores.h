#pragma once
// The "High Scores" window. The game keeps no scores, so its list is empty.
#include "game/dialog_frame.h"

class QListWidget;

namespace zel {

class HighScoresWindow : public GameDialogFrame {
  Q_OBJECT
 public:
  explicit HighScoresWindow(const ProjectModel& project, QWidget* parent = nullptr);
  QListWidget* scoreList = nullptr;
  QPushButton *okButton = nullptr, *cancelButton = nullptr;
};

// Opens the window modally; Ok, Cancel and Esc all close it.
int RunHighScores(const ProjectModel& project, QWidget* parent = nullptr);

}  // namespace zel
