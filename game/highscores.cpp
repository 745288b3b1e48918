/*
 * Builds the modal High Scores window on the game's dialog frame: an empty score list and Ok and
 * Cancel buttons placed in twips, then the frame's colour and caption. RunHighScores makes it on
 * the stack and returns exec's result once Ok accepts or Cancel rejects it.
 */
#include "game/highscores.h"

#include <QListWidget>

namespace zel {

HighScoresWindow::HighScoresWindow(const ProjectModel& project, QWidget* parent)
    : GameDialogFrame(project, 8550, 6480, true, parent) {
  setObjectName(QStringLiteral("zzScore"));
  scoreList = new QListWidget(this);
  scoreList->setFont(GameFont(9.75, true));
  PlaceTwips(scoreList, 240, 840, 7935, 4590);
  okButton = MakeGameButton(QStringLiteral("Ok"), this);
  PlaceTwips(okButton, 6840, 5640, 1335, 495);
  cancelButton = MakeGameButton(QStringLiteral("Cancel"), this);
  PlaceTwips(cancelButton, 5280, 5640, 1335, 495);
  ApplyBackColor();
  LayoutFrame(QStringLiteral("High Scores"));
  connect(okButton, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

int RunHighScores(const ProjectModel& project, QWidget* parent) {
  HighScoresWindow window(project, parent);
  return window.exec();
}

}  // namespace zel
