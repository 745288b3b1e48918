/*
 * Drives the question box through a modal hook: WhenModal queues a callback that runs on the box
 * once it is shown modally, the callback checks the label and buttons and clicks one, and the
 * blocking RunQuestionBox call that follows returns that button's caption. The cases cover which
 * blank captions hide a button, closing without a button, a script's RETURN_ASK answered through a
 * view that opens the box, and the question label's fixed size and colour.
 */
#include "game/question_box.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "platform/screen.h"
#include "platform/textcodec.h"
#include "script/engine.h"
#include "script/session.h"
#include "tests/game/dialog_fixture.h"

namespace zel {
namespace {

using testing::DialogTest;
using testing::Key;
using testing::WhenModal;

class QuestionBoxTest : public DialogTest {};

TEST_F(QuestionBoxTest, AnswersTheClickedCaptionAndHidesAtMostOneButton) {
  struct Case {
    const char *one, *two;
    bool b1Shown, b2Shown;
    bool clickFirst;
    const char* answer;
  };
  // A caption that is empty or only spaces hides its button; the returned answer is the clicked
  // caption exactly as given, surrounding spaces included.
  const Case cases[] = {
      {"Yes", "No", true, true, true, "Yes"},       {"Yes", "No", true, true, false, "No"},
      {" ", "Only", false, true, false, "Only"},    {"Only", "", true, false, true, "Only"},
      {"", "  ", false, true, false, "  "},  // both blank: the right one stays
      {" Sure ", "No", true, true, true, " Sure "},
  };
  for (const Case& c : cases) {
    // Queued before RunQuestionBox because that call blocks until a button is clicked; the
    // reference to c stays valid since the box runs inside this same iteration.
    WhenModal<QuestionBox>([&c](QuestionBox* box) {
      EXPECT_EQ(box->questionLabel->text(), QStringLiteral("Open the gate?"));
      EXPECT_EQ(box->firstButton->isVisible(), c.b1Shown);
      EXPECT_EQ(box->secondButton->isVisible(), c.b2Shown);
      // The first button carries its caption even in the cases where it is hidden.
      EXPECT_EQ(box->firstButton->text(), ToQt(c.one));
      (c.clickFirst ? box->firstButton : box->secondButton)->click();
    });
    EXPECT_EQ(RunQuestionBox(project_, "Open the gate?", c.one, c.two), c.answer) << c.one << "|" << c.two;
  }
}

// Escape and close() both leave the box up; only the button click ends it, so the answer is the
// second caption.
TEST_F(QuestionBoxTest, OnlyAButtonClosesIt) {
  WhenModal<QuestionBox>([](QuestionBox* box) {
    Key(Qt::Key_Escape);
    box->close();
    EXPECT_TRUE(box->isVisible());
    box->secondButton->click();
  });
  EXPECT_EQ(RunQuestionBox(project_, "Sure?", "Yes", "No"), "No");
}

// The play screen's view answers the script's question through the box.
class BoxView : public NullScriptView {
 public:
  explicit BoxView(const ProjectModel& p) : project_(p) {}
  Text AskQuestion(std::string_view q, std::string_view one, std::string_view two) override {
    return RunQuestionBox(project_, q, one, two);
  }

 private:
  const ProjectModel& project_;
};

TEST_F(QuestionBoxTest, AScriptsQuestionIsAnsweredThroughTheBox) {
  GameSession session(project_);
  BoxView view(session.Project);
  session.SetView(&view);
  // Slot 1 is preset to $a = old, so the answer is seen replacing the value held in the second
  // field of that slot.
  session.Tables.RuntimeVariables[1] = {"$a", "old"};
  WhenModal<QuestionBox>([](QuestionBox* box) {
    EXPECT_EQ(box->questionLabel->text(), QStringLiteral("Open the gate?"));
    EXPECT_EQ(box->secondButton->text(), QStringLiteral("Later"));
    box->secondButton->click();
  });
  ExecuteActionLine(session, "$a = RETURN_ASK [Open the gate?] [Yes] [Later]");
  EXPECT_EQ(session.AskAnswer, "Later");
  EXPECT_EQ(session.Tables.RuntimeVariables[1][1], "Later");
}

TEST_F(QuestionBoxTest, LongQuestionWrapsInsideTheFixedLabel) {
  Text question;
  for (int i = 0; i < 80; ++i) question += "word ";
  QuestionBox box(project_, question, "Yes", "No");
  EXPECT_TRUE(box.questionLabel->wordWrap());
  EXPECT_EQ(box.questionLabel->size(), QSize(TwipsToPixelsX(4935), TwipsToPixelsY(2295)));
  EXPECT_EQ(box.questionLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
}

}  // namespace
}  // namespace zel
