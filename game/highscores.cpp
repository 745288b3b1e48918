#include "game/highscores.h"

#include <QListWidget>

namespace zel {

HighScoresWindow::HighScoresWindow(const ProjectModel& project, QWidget* parent)
    : GameDialogFrame(project, 8550, 6480, true, parent) {
  setObjectName(QStringLiteral("zzScore"));
  List1 = new QListWidget(this);
  List1->setFont(GameFont(9.75, true));
  PlaceTwips(List1, 240, 840, 7935, 4590);
  ARButton1 = MakeGameButton(QStringLiteral("Ok"), this);
  PlaceTwips(ARButton1, 6840, 5640, 1335, 495);
  ARButton2 = MakeGameButton(QStringLiteral("Cancel"), this);
  PlaceTwips(ARButton2, 5280, 5640, 1335, 495);
  ApplyBackColor();
  LayoutFrame(QStringLiteral("High Scores"));
  connect(ARButton1, &QPushButton::clicked, this, [this] { accept(); });
  connect(ARButton2, &QPushButton::clicked, this, [this] { reject(); });
}

int RunHighScores(const ProjectModel& project, QWidget* parent) {
  HighScoresWindow window(project, parent);
  return window.exec();
}

}  // namespace zel
