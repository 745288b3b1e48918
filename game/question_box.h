#pragma once
// The running game's two-button question box. The answer is the caption of
// the button clicked, exactly as the script gave it.
#include <string_view>

#include "game/dialog_frame.h"

namespace zel {

class QuestionBox : public GameDialogFrame {
  Q_OBJECT
 public:
  QuestionBox(const ProjectModel& project, std::string_view question, std::string_view button1,
              std::string_view button2, QWidget* parent = nullptr);

  QLabel* questionLabel = nullptr;  // the question
  QPushButton *firstButton = nullptr, *secondButton = nullptr;
  // Empty until a button is clicked.
  const Text& Answer() const { return answer_; }

 protected:
  // Only a button closes the box: no Esc, no close box.
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

 private:
  void Choose(const Text& caption);
  Text answer_;
  bool answered_ = false;
};

// Shows the box modally and returns the clicked caption. The play screen's
// ScriptView::AskQuestion answers through it. A question asked while
// another box is open (a timer's script) opens its own box over it and gets
// its own answer.
Text RunQuestionBox(const ProjectModel& project, std::string_view question, std::string_view button1,
                    std::string_view button2, QWidget* parent = nullptr);

}  // namespace zel
