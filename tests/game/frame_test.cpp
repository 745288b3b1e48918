#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "dialog_fixture.h"
#include "game/highscores.h"
#include "game/options_dialog.h"
#include "game/profile_dialog.h"
#include "game/question_box.h"
#include "platform/screen.h"

namespace zel {
namespace {

using testing::DialogTest;
using testing::Drag;
using testing::Click;
using testing::ClickBox;
using testing::Focused;
using testing::Key;
using testing::WhenModal;

class FrameTest : public DialogTest {};

TEST_F(FrameTest, TitleBarSpansTheWindowUnderTheTitleAndTheOutlineFramesIt) {
  HighScoresWindow w(project_);
  ASSERT_TRUE(w.TitlePicturesLoaded());
  EXPECT_EQ(w.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
  EXPECT_EQ(w.size(), QSize(TwipsToPixelsX(8550), TwipsToPixelsY(6480)));

  EXPECT_EQ(w.imleft->pos(), QPoint(0, 0));
  EXPECT_FALSE(w.imleft->pixmap().isNull());
  EXPECT_EQ(w.immid->x(), w.imleft->width() - TwipsToPixelsX(600));
  EXPECT_GE(w.immid->geometry().right(), w.width() - 1);  // runs past the right edge
  EXPECT_EQ(w.l->text(), QStringLiteral("High Scores"));
  EXPECT_EQ(w.l->pos(), QPoint(TwipsToPixelsX(240), TwipsToPixelsY(60)));
  EXPECT_EQ(w.Shape1->pos(), QPoint(0, 0));
  EXPECT_EQ(w.Shape1->width(), TwipsToPixelsX(8550 - 3));
  EXPECT_EQ(w.Shape1->BorderColour(), QColor(Qt::white));

  // Stacking, bottom to top: left picture, middle picture, title, outline, buttons.
  QList<QObject*> order = w.children();
  auto at = [&](QObject* o) { return order.indexOf(o); };
  EXPECT_LT(at(w.imleft), at(w.immid));
  EXPECT_LT(at(w.immid), at(w.l));
  EXPECT_LT(at(w.l), at(w.Shape1));
  EXPECT_LT(at(w.Shape1), at(w.ARButton1));
  EXPECT_LT(at(w.Shape1), at(w.List1));
}

TEST_F(FrameTest, MissingTitlePicturesStillOpenTheWindow) {
  project_.ToolsImageBg = "gone.bmp";
  project_.ToolsImageStretcher = "../../../etc/passwd";
  HighScoresWindow w(project_);
  EXPECT_FALSE(w.TitlePicturesLoaded());
  EXPECT_TRUE(w.imleft->pixmap().isNull());
  EXPECT_EQ(w.l->text(), QStringLiteral("High Scores"));
}

TEST_F(FrameTest, EscClosesEachMenuDialogWhateverHasTheFocus) {
  GameSession session(project_);
  NullOptionStore options;
  // Esc on the focused name box of the profile dialog, on a check box, on the list.
  WhenModal<ProfileDialog>([](ProfileDialog* d) {
    Click(d->Text1);
    ASSERT_EQ(Focused(), d->Text1);
    Key(Qt::Key_Escape);
  });
  EXPECT_FALSE(RunProfileDialog(session, false, [] { ADD_FAILURE() << "no game starts"; }));

  WhenModal<OptionsDialog>([](OptionsDialog* d) {
    ClickBox(d->Check2);
    ASSERT_EQ(Focused(), d->Check2);
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(RunOptionsDialog(project_, options, media_, {}), QDialog::Rejected);

  WhenModal<HighScoresWindow>([](HighScoresWindow* d) {
    EXPECT_EQ(d->List1->count(), 0);  // no scores are ever kept
    Click(d->List1);
    ASSERT_EQ(Focused(), d->List1);
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(RunHighScores(project_), QDialog::Rejected);
}

TEST_F(FrameTest, HighScoresOkAndCancelBothClose) {
  for (bool ok : {true, false}) {
    WhenModal<HighScoresWindow>([ok](HighScoresWindow* d) {
      EXPECT_EQ(d->List1->count(), 0);
      (ok ? d->ARButton1 : d->ARButton2)->click();
    });
    RunHighScores(project_);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(FrameTest, TitleDragsWithAnyButtonOtherControlsDoNot) {
  HighScoresWindow w(project_);
  w.show();
  QPoint start = w.pos();
  Drag(w.immid, {2, 2}, {32, 22}, Qt::RightButton);
  EXPECT_EQ(w.pos(), start + QPoint(30, 20));
  Drag(w.l, {2, 2}, {-8, 7});
  EXPECT_EQ(w.pos(), start + QPoint(20, 25));
  Drag(w.List1, {2, 2}, {52, 52});
  EXPECT_EQ(w.pos(), start + QPoint(20, 25));
}

TEST_F(FrameTest, QuestionBoxDragsByItsBackgroundAndQuestion) {
  QuestionBox box(project_, "Go?", "Yes", "No");
  box.show();
  QPoint start = box.pos();
  Drag(&box, {2, 2}, {9, 11});
  Drag(box.Label1, {2, 2}, {3, 3});
  EXPECT_EQ(box.pos(), start + QPoint(8, 10));
  Drag(box.b1, {2, 2}, {42, 42});
  EXPECT_EQ(box.pos(), start + QPoint(8, 10));
  EXPECT_EQ(box.b->BorderColour(), QColor(0, 0xFF, 0));  // the style's border colour
}

}  // namespace
}  // namespace zel
