/*
 * Tests the frameless tool-style dialogs built on DialogTest's project: where the high scores
 * window places its title pictures, label and outline and how they stack, that missing pictures
 * still let it open, that Esc, OK and Cancel close each modal dialog, and which parts drag the
 * window. Modal dialogs are driven by a WhenModal handler that is set up before the Run call
 * showing them. Drag moves add up across calls, so each expected position is the sum of the moves
 * before it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "game/highscores.h"
#include "game/options_dialog.h"
#include "game/profile_dialog.h"
#include "game/question_box.h"
#include "platform/screen.h"
#include "tests/game/dialog_fixture.h"
#include "tests/platform/question_mid_drag.h"
#include "tests/platform/second_button_mid_drag.h"

namespace zel {
namespace {

using testing::Click;
using testing::ClickBox;
using testing::DialogTest;
using testing::Drag;
using testing::Focused;
using testing::Hover;
using testing::Key;
using testing::WhenModal;

class FrameTest : public DialogTest {};

TEST_F(FrameTest, TitleBarSpansTheWindowUnderTheTitleAndTheOutlineFramesIt) {
  HighScoresWindow w(project_);
  ASSERT_TRUE(w.TitlePicturesLoaded());
  EXPECT_EQ(w.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
  // The 8550 by 6480 twips size is converted to pixels on each axis separately.
  EXPECT_EQ(w.size(), QSize(TwipsToPixelsX(8550), TwipsToPixelsY(6480)));

  EXPECT_EQ(w.titleLeftPicture->pos(), QPoint(0, 0));
  EXPECT_FALSE(w.titleLeftPicture->pixmap().isNull());
  // The middle picture starts 600 twips left of the left picture's right edge, so the two overlap.
  EXPECT_EQ(w.titleMiddlePicture->x(), w.titleLeftPicture->width() - TwipsToPixelsX(600));
  EXPECT_GE(w.titleMiddlePicture->geometry().right(), w.width() - 1);  // runs past the right edge
  EXPECT_EQ(w.titleLabel->text(), QStringLiteral("High Scores"));
  EXPECT_EQ(w.titleLabel->pos(), QPoint(TwipsToPixelsX(240), TwipsToPixelsY(60)));
  EXPECT_EQ(w.outline->pos(), QPoint(0, 0));
  EXPECT_EQ(w.outline->width(), TwipsToPixelsX(8550 - 3));
  EXPECT_EQ(w.outline->BorderColor(), QColor(Qt::white));

  // Stacking, bottom to top: left picture, middle picture, title, outline, buttons.
  QList<QObject*> order = w.children();
  auto at = [&](QObject* o) { return order.indexOf(o); };
  EXPECT_LT(at(w.titleLeftPicture), at(w.titleMiddlePicture));
  EXPECT_LT(at(w.titleMiddlePicture), at(w.titleLabel));
  EXPECT_LT(at(w.titleLabel), at(w.outline));
  EXPECT_LT(at(w.outline), at(w.okButton));
  EXPECT_LT(at(w.outline), at(w.scoreList));
}

TEST_F(FrameTest, MissingTitlePicturesStillOpenTheWindow) {
  project_.ToolsImageBg = "gone.bmp";
  // A name that climbs out of the tool-style folder must also leave the pictures unloaded; with
  // both pictures failing, the title text still appears.
  project_.ToolsImageStretcher = "../../../etc/passwd";
  HighScoresWindow w(project_);
  EXPECT_FALSE(w.TitlePicturesLoaded());
  EXPECT_TRUE(w.titleLeftPicture->pixmap().isNull());
  EXPECT_EQ(w.titleLabel->text(), QStringLiteral("High Scores"));
}

TEST_F(FrameTest, EscClosesEachMenuDialogWhateverHasTheFocus) {
  GameSession session(project_);
  NullOptionStore options;
  // Esc on the focused name box of the profile dialog, on a check box, on the list.
  WhenModal<ProfileDialog>([](ProfileDialog* d) {
    Click(d->nameEdit);
    ASSERT_EQ(Focused(), d->nameEdit);
    Key(Qt::Key_Escape);
  });
  // False means no game was started; the callback would fail the test if it ran.
  EXPECT_FALSE(RunProfileDialog(session, false, [] { ADD_FAILURE() << "no game starts"; }));

  WhenModal<OptionsDialog>([](OptionsDialog* d) {
    ClickBox(d->soundCheck);
    ASSERT_EQ(Focused(), d->soundCheck);
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(RunOptionsDialog(project_, options, media_, {}), QDialog::Rejected);

  WhenModal<HighScoresWindow>([](HighScoresWindow* d) {
    EXPECT_EQ(d->scoreList->count(), 0);  // no scores are ever kept
    Click(d->scoreList);
    ASSERT_EQ(Focused(), d->scoreList);
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(RunHighScores(project_), QDialog::Rejected);
}

TEST_F(FrameTest, HighScoresOkAndCancelBothClose) {
  // Both buttons are tried in turn, and after each one no modal widget may remain.
  for (bool ok : {true, false}) {
    WhenModal<HighScoresWindow>([ok](HighScoresWindow* d) {
      EXPECT_EQ(d->scoreList->count(), 0);
      (ok ? d->okButton : d->cancelButton)->click();
    });
    RunHighScores(project_);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(FrameTest, TitleDragsWithAnyButtonOtherControlsDoNot) {
  HighScoresWindow w(project_);
  w.show();
  QPoint start = w.pos();
  // The right-button drag on the middle picture moves the window by (30, 20); the label drag from
  // (2, 2) to (-8, 7) adds (-10, 5), giving (20, 25); the drag in the score list adds nothing.
  Drag(w.titleMiddlePicture, {2, 2}, {32, 22}, Qt::RightButton);
  EXPECT_EQ(w.pos(), start + QPoint(30, 20));
  Drag(w.titleLabel, {2, 2}, {-8, 7});
  EXPECT_EQ(w.pos(), start + QPoint(20, 25));
  Drag(w.scoreList, {2, 2}, {52, 52});
  EXPECT_EQ(w.pos(), start + QPoint(20, 25));
}

// A question that blocks the window mid-drag, answered with a key while the
// button is still down, ends the drag where the window stands: a drag in the
// score list after it moves nothing, and the title drags as before.
TEST_F(FrameTest, AQuestionThatBlocksTheWindowMidDragEndsItWhereItStands) {
  HighScoresWindow w(project_);
  w.show();
  const QPoint start = w.pos();
  Hover(w.titleMiddlePicture, {2, 2});
  testing::HoldADragAcrossAQuestion(w.titleMiddlePicture, {2, 2}, {30, 20}, {40, 30}, &w);
  EXPECT_EQ(w.pos(), start + QPoint(30, 20))
      << "it did not follow the drag, or followed on after the question";
  Drag(w.scoreList, {4, 4}, {54, 44});
  EXPECT_EQ(w.pos(), start + QPoint(30, 20));
  // A fresh drag of (10, 5) takes the window from (30, 20) on to (40, 25).
  Drag(w.titleMiddlePicture, {2, 2}, {12, 7});
  EXPECT_EQ(w.pos(), start + QPoint(40, 25)) << "pressed anew, it does not drag";
}

TEST_F(FrameTest, QuestionBoxDragsByItsBackgroundAndQuestion) {
  QuestionBox box(project_, "Go?", "Yes", "No");
  box.show();
  QPoint start = box.pos();
  // The background drag moves the box by (7, 9) and the question drag by (1, 1), (8, 10) in all;
  // the drag on the button moves nothing.
  Drag(&box, {2, 2}, {9, 11});
  Drag(box.questionLabel, {2, 2}, {3, 3});
  EXPECT_EQ(box.pos(), start + QPoint(8, 10));
  Drag(box.firstButton, {2, 2}, {42, 42});
  EXPECT_EQ(box.pos(), start + QPoint(8, 10));
  EXPECT_EQ(box.outline->BorderColor(), QColor(0, 0xFF, 0));  // the style's border colour
}

// The right button clicked while the left one drags a dialog by its title or
// its background takes nothing: the window follows the left button on to its
// release.
TEST_F(FrameTest, ARightClickMidDragTakesNothingFromTheLeftButtonsDrag) {
  HighScoresWindow scores(project_);
  QuestionBox question(project_, "Go?", "Yes", "No");
  struct Surface {
    const char* what;
    QWidget* window;
    QWidget* pressed;
  } surfaces[] = {
      {"a dialog by its title", &scores, scores.titleMiddlePicture},
      {"a question by its background", &question, &question},
      {"a question by its text", &question, question.questionLabel},
  };
  // The question is used for two surfaces, so each window is hidden at the end of a pass and its
  // start position is read again once it is shown.
  for (const Surface& c : surfaces) {
    SCOPED_TRACE(c.what);
    c.window->show();
    const QPoint start = c.window->pos();
    Hover(c.pressed, {2, 2});
    testing::ClickTheRightButtonMidDrag(c.pressed, {2, 2}, {30, 20}, {12, 10});
    EXPECT_TRUE(c.window->isVisible()) << "the right button closed it";
    // The expected (42, 30) is the sum of the two left-button moves, (30, 20) and then (12, 10).
    EXPECT_EQ(c.window->pos(), start + QPoint(42, 30)) << "it did not follow the left button to its release";
    c.window->hide();
  }
}

}  // namespace
}  // namespace zel
