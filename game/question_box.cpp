#include "game/question_box.h"

#include <QCloseEvent>
#include <QLabel>

#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {

QuestionBox::QuestionBox(const ProjectModel& project, std::string_view question,
                         std::string_view button1, std::string_view button2, QWidget* parent)
    : GameDialogFrame(project, 5940, 3570, false, parent) {
  setObjectName(QStringLiteral("zzAsker"));
  b = Shape1;
  b->setObjectName(QStringLiteral("b"));
  Label1 = new QLabel(this);
  Label1->setFont(GameFont(14.25));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  // A fixed size: what does not fit below is cut off.
  PlaceTwips(Label1, 480, 360, 4935, 2295);
  b1 = MakeGameButton(QString(), this);
  PlaceTwips(b1, 480, 2640, 2415, 495);
  b2 = MakeGameButton(QString(), this);
  PlaceTwips(b2, 3000, 2640, 2415, 495);

  // Loading.
  Text caption1(button1), caption2(button2);
  b1->setText(ToQt(caption1));
  b2->setText(ToQt(caption2));
  Label1->setText(ToQt(question));
  ApplyBackColor();
  PlaceOutline();
  SetForeColour(Label1, project.DefStyleLabelForeColor);
  // At most one button goes: with both captions blank the right one stays.
  if (Trim(caption1).empty())
    b1->hide();
  else if (Trim(caption2).empty())
    b2->hide();

  MakeDragSurface(this);
  MakeDragSurface(Label1);
  connect(b1, &QPushButton::clicked, this, [this, caption1] { Choose(caption1); });
  connect(b2, &QPushButton::clicked, this, [this, caption2] { Choose(caption2); });
}

void QuestionBox::Choose(const Text& caption) {
  answer_ = caption;
  answered_ = true;
  done(QDialog::Accepted);
}

void QuestionBox::closeEvent(QCloseEvent* event) {
  if (answered_)
    event->accept();
  else
    event->ignore();
}

Text RunQuestionBox(const ProjectModel& project, std::string_view question,
                    std::string_view button1, std::string_view button2, QWidget* parent) {
  QuestionBox box(project, question, button1, button2, parent);
  box.exec();
  return box.Answer();
}

}  // namespace zel
