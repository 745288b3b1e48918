/*
 * Builds the two-button question box and runs it modally until a button is clicked. The
 * constructor lays out the label and two game buttons at fixed twip positions and copies each
 * caption into its button's click handler. Choose stores that caption, marks the box answered and
 * ends the modal loop, and RunQuestionBox then reads Answer. Since reject does nothing and
 * closeEvent refuses a close before an answer, neither Esc nor the close box ends the box.
 */
#include "game/question_box.h"

#include <QCloseEvent>
#include <QLabel>

#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {

QuestionBox::QuestionBox(const ProjectModel& project, std::string_view question, std::string_view button1,
                         std::string_view button2, QWidget* parent)
    : GameDialogFrame(project, 5940, 3570, false, parent) {
  setObjectName(QStringLiteral("zzAsker"));
  outline->setObjectName(QStringLiteral("b"));
  questionLabel = new QLabel(this);
  questionLabel->setFont(GameFont(14.25));
  questionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  questionLabel->setWordWrap(true);
  questionLabel->setAttribute(Qt::WA_TranslucentBackground);
  // A fixed size: what does not fit below is cut off.
  PlaceTwips(questionLabel, 480, 360, 4935, 2295);
  firstButton = MakeGameButton(QString(), this);
  PlaceTwips(firstButton, 480, 2640, 2415, 495);
  secondButton = MakeGameButton(QString(), this);
  PlaceTwips(secondButton, 3000, 2640, 2415, 495);

  // Loading.
  Text caption1(button1), caption2(button2);
  firstButton->setText(ToQt(caption1));
  secondButton->setText(ToQt(caption2));
  questionLabel->setText(ToQt(question));
  ApplyBackColor();
  PlaceOutline();
  SetForeColor(questionLabel, project.DefStyleLabel.ForeColor);
  // At most one button goes: with both captions blank the right one stays.
  if (Trim(caption1).empty()) firstButton->hide();
  else if (Trim(caption2).empty()) secondButton->hide();

  MakeDragSurface(this);
  MakeDragSurface(questionLabel);
  // Each lambda holds its own copy of the caption, so the answer is the untrimmed text the script
  // passed in, whatever the button later shows.
  connect(firstButton, &QPushButton::clicked, this, [this, caption1] { Choose(caption1); });
  connect(secondButton, &QPushButton::clicked, this, [this, caption2] { Choose(caption2); });
}

void QuestionBox::Choose(const Text& caption) {
  answer_ = caption;
  answered_ = true;
  // answer_ is set before done ends the exec loop, so Answer already holds the caption when
  // RunQuestionBox reads it.
  done(QDialog::Accepted);
}

// Closes from the window manager, such as the title bar's close box, are ignored until a button
// has answered.
void QuestionBox::closeEvent(QCloseEvent* event) {
  if (answered_) event->accept();
  else event->ignore();
}

Text RunQuestionBox(const ProjectModel& project, std::string_view question, std::string_view button1,
                    std::string_view button2, QWidget* parent) {
  QuestionBox box(project, question, button1, button2, parent);
  box.exec();
  // Returns a copy, since the box is destroyed when the function returns.
  return box.Answer();
}

}  // namespace zel
