#pragma once
// The play screen's help panel (helpFrame) and clock (clock): the topics of the
// in-game help beside the text of the chosen one, and the time of day in the
// bottom-right corner.
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

#include "core/model.h"

namespace zel {

class HelpPanel : public QObject {
 public:
  // `box` is the framed window the play screen made for the panel.
  explicit HelpPanel(QWidget* box);

  // LoadHelpPanel's controls: colours, the inset list and its topics, the
  // first one selected.
  void Load(const ProjectModel& project);
  // The text of the selected topic.
  void ShowTopic();

  QWidget* helpFrame;
  QListWidget* topicList;
  QWidget* topicListOutline;
  QLabel* topicText;

 private:
  Text projectName_;
};

class PlayClock : public QObject {
 public:
  explicit PlayClock(QWidget* form);
  // LoadClock: bottom-right corner, top-menu colours, ticking every 5 s.
  void Load(const ProjectModel& project, double formWidthTwips, double formHeightTwips);
  // SetTime: the time of day now.
  void SetTime();
  bool Loaded() const { return tmrTime->isActive(); }
  void Stop() { tmrTime->stop(); }

  QWidget* clock;
  QLabel* timeLabel;
  QTimer* tmrTime;
};

}  // namespace zel
