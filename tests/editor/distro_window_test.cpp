// The distribution dialog offscreen: its two widths, no closing while a
// build runs, one build per opening, the PAD boxes writing into the project,
// and the font-file picker's choice and refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "editor/distro_dialog.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "tests/editor/distro_fixture.h"
#include "tests/person_input.h"

namespace zel::testing {
namespace {

// The dialog without the machine's libraries.
class TestDistro : public DistributionDialog {
 public:
  using DistributionDialog::DistributionDialog;
  std::vector<SharedLibrary> GameLibraries(const Text&) override { return {}; }
  Text QtPlugins() override { return {}; }
};

class DistroWindowTest : public DistroTest {
 protected:
  ScriptedMessageBoxes boxes;
  RecordingOpener opener;
};

TEST_F(DistroWindowTest, PadPanelWidensTheDialogCentred) {
  TestDistro d(session, boxes, opener);
  EXPECT_EQ(Twips(&d).Width, kDistroNarrowTwips);
  EXPECT_FALSE(d.padCheck->isChecked());
  EXPECT_EQ(d.txtCost->text(), QStringLiteral("14.95"));

  d.padCheck->setChecked(true);
  EXPECT_EQ(Twips(&d).Width, kDistroWideTwips);
  EXPECT_NEAR(Twips(&d).Left, std::max(0.0, ScreenWidthTwips() / 2 - kDistroWideTwips / 2.0), 15);
  d.padCheck->setChecked(false);
  EXPECT_EQ(Twips(&d).Width, kDistroNarrowTwips);
  EXPECT_NEAR(Twips(&d).Left, ScreenWidthTwips() / 2 - kDistroNarrowTwips / 2.0, 15);
}

// The dialog stands centred on the editor; ticking and unticking the PAD box
// with the mouse widen and narrow it in that place, never over the menu bar.
TEST_F(DistroWindowTest, PadBoxKeepsTheDialogsVerticalPlace) {
  QWidget editor;
  editor.resize(1000, 800);
  editor.show();
  TestDistro d(session, boxes, opener, &editor);
  d.show();
  const int top = d.geometry().y();
  ASSERT_GT(top, 0);
  const QPoint box(6, d.padCheck->height() / 2);

  QTest::mouseClick(d.padCheck, Qt::LeftButton, {}, box);
  ASSERT_TRUE(d.padCheck->isChecked());
  EXPECT_EQ(d.geometry().y(), top);
  EXPECT_EQ(Twips(&d).Width, kDistroWideTwips);
  // Wider than a small screen, it still leaves the box on it to untick.
  EXPECT_GE(d.padCheck->mapToGlobal(box).x(), 0);

  QTest::mouseClick(d.padCheck, Qt::LeftButton, {}, box);
  ASSERT_FALSE(d.padCheck->isChecked());
  EXPECT_EQ(d.geometry().y(), top);
  EXPECT_EQ(Twips(&d).Width, kDistroNarrowTwips);
}

TEST_F(DistroWindowTest, BoxesWriteIntoTheProjectAndLongTextsStayWhole) {
  ProjectModel& p = session.Project;
  p.ProjectDescription = "Desc";
  p.ProjectDescriptionShort = Text(60, 's');  // longer than its box takes
  p.ProjectKeywords = "";
  TestDistro d(session, boxes, opener);
  EXPECT_EQ(d.txtShortDescription->text().size(), 60);
  EXPECT_EQ(p.ProjectDescriptionShort, Text(60, 's'));
  EXPECT_EQ(d.txtMediumDescription->toPlainText(), QStringLiteral("Desc"));
  EXPECT_EQ(d.txtKeywords->text(), QStringLiteral("hacking, hackers"));

  d.txtKeywords->setText(QStringLiteral("cyber, spies"));
  d.txtLongDescription->setPlainText(QStringLiteral("Long\ntext"));
  EXPECT_EQ(p.ProjectKeywords, "cyber, spies");
  EXPECT_EQ(p.ProjectDescriptionLong, "Long\ntext");
  EXPECT_EQ(p.ProjectDescriptionMedium, "Desc");
}

TEST_F(DistroWindowTest, NoClosingWhileBuildingAndOneBuildPerOpening) {
  session.Project.TextMenuLook.Name = "Tahoma";
  TestDistro d(session, boxes, opener);
  d.show();
  bool visibleDuringBuild = false, closeEnabledDuringBuild = true;
  d.FontPicker = [&] {
    d.close();
    d.reject();
    visibleDuringBuild = d.isVisible();
    closeEnabledDuringBuild = d.closeButton->isEnabled();
  };

  d.createButton->click();

  EXPECT_TRUE(visibleDuringBuild);
  EXPECT_FALSE(closeEnabledDuringBuild);
  EXPECT_TRUE(
      d.progressList->currentItem()->text().startsWith(QStringLiteral("The game is in Data/My Game/Distro")));
  EXPECT_FALSE(d.createButton->isEnabled());
  EXPECT_TRUE(d.closeButton->isEnabled());
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Fonts"));
  // The closing message names the folder and the command.
  EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Distribute"));
  EXPECT_EQ(boxes.shown[1].text, d.progressList->currentItem()->text());
  EXPECT_EQ(opener.folders, std::vector<Text>{Distro().string()});

  const int lines = d.progressList->count();
  d.Create();
  EXPECT_EQ(d.progressList->count(), lines);
  d.closeButton->click();
  EXPECT_FALSE(d.isVisible());
}

// A build that set two test plays aside: every progress line reads whole
// in the list, the last one too, with no horizontal scroll bar, and the
// closing box says how many plays went where. The dialog's size is set in
// twips, so it is the same on a screen of 800x600 as on a larger one, where
// it fits.
TEST_F(DistroWindowTest, EveryLineReadsWholeAndTheBoxTellsThePlaysSetAside) {
  app.Write("Data/My Game/Distro/Saved/Ann.vqx", "ann's profile");
  app.Write("Data/My Game/Distro/Saved/Ann/dns.dat", "ann's world");
  app.Write("Data/My Game/Distro/Saved/Bo/_1_.dat", "an orphan world");
  TestDistro d(session, boxes, opener);
  d.show();
  ASSERT_LE(d.frameGeometry().width(), 800);
  ASSERT_LE(d.frameGeometry().height(), 600);

  QTest::mouseClick(d.createButton, Qt::LeftButton);

  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Distribute"));
  EXPECT_EQ(
      boxes.shown[0].text.toStdString(),
      "The game is in Data/My Game/Distro (in the editor's folder): start it there with ./\"My Game\"\r\n\r\n"
      "2 test plays found in the game's Saved were moved to Data/My Game/Test plays, beside Distro.");
  QListWidget* list = d.progressList;
  EXPECT_TRUE(list->currentItem()->text().startsWith(QStringLiteral("The game is in Data/My Game/Distro")));
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  const QFontMetrics metrics(list->font());
  const int width = list->viewport()->width();
  for (int row = 0; row < list->count(); ++row) {
    const QListWidgetItem* item = list->item(row);
    const QRect shown = list->visualItemRect(item);
    const int lines = (metrics.horizontalAdvance(item->text()) + width - 1) / width;
    EXPECT_LE(shown.right(), width) << item->text().toStdString();
    EXPECT_GE(shown.height(), lines * metrics.height()) << item->text().toStdString();
  }
}

TEST_F(DistroWindowTest, FailedBuildLeavesTheDialogClosable) {
  session.Project.GameBackground = "gone.bmp";
  TestDistro d(session, boxes, opener);
  d.show();
  d.createButton->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Error"));
  EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("gone.bmp")));
  EXPECT_FALSE(d.createButton->isEnabled());
  EXPECT_TRUE(d.closeButton->isEnabled());
  d.close();
  EXPECT_FALSE(d.isVisible());
}

// A folder where the game's project name goes: the author is told which
// file and why, and never that the build is done.
TEST_F(DistroWindowTest, BuildThatCouldNotWriteAFileNeverSaysDone) {
  app.Write("Data/My Game/Distro/Data/pname.dat/notes.txt", "the author's");
  TestDistro d(session, boxes, opener);
  d.show();
  QTest::mouseClick(d.createButton, Qt::LeftButton);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Error"));
  EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(
      boxes.shown[0].text.contains(QStringLiteral("Data/pname.dat: a folder of that name is in the way")))
      << boxes.shown[0].text.toStdString();
  EXPECT_TRUE(d.progressList->findItems(QStringLiteral("Done!"), Qt::MatchExactly).isEmpty());
  EXPECT_TRUE(d.progressList->currentItem()->text().startsWith(QStringLiteral("STOPPED")));
  EXPECT_TRUE(opener.folders.empty());
  EXPECT_FALSE(d.createButton->isEnabled());
  EXPECT_TRUE(d.closeButton->isEnabled());
  EXPECT_EQ(Raw(Distro() / "Data/pname.dat/notes.txt"), "the author's");
}

// Enter in the cost box builds; keys typed after it, on a busy machine,
// come too late for the cost the PAD file gives.
TEST_F(DistroWindowTest, TheCostIsTakenBeforeKeysTypedAfterEnter) {
  app.Write("Data/pad-template.xml", "cost $pad-cost");
  TestDistro d(session, boxes, opener);
  ShowActive(&d);
  ClickBox(d.padCheck);
  ASSERT_TRUE(d.padCheck->isChecked());
  Click(d.txtCost);
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QStringLiteral("9.95"));
  QTimer typist;
  typist.setInterval(0);
  bool typed = false;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    if (typed || d.createButton->isEnabled()) return;
    typed = true;
    Type(QStringLiteral("5"));
  });
  typist.start();
  Key(Qt::Key_Return);
  typist.stop();
  ASSERT_TRUE(typed) << "Enter built nothing";
  EXPECT_EQ(Raw(app.Root() / "Data/My Game/my_game.xml"), "cost 9.95\r\n");
}

TEST_F(DistroWindowTest, FontPickerPreselectsAndAnswersOk) {
  session.FontFileChoice = "Tahoma";
  FontFilePicker f(session, boxes, opener, {"arial.ttf", "tahoma.ttf"});
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Select Font"));
  EXPECT_EQ(f.fontNameLabel->text(), QStringLiteral("Tahoma"));
  EXPECT_EQ(f.fileList->currentRow(), 1);
  f.checkFontsButton->click();
  EXPECT_EQ(opener.folders, std::vector<Text>{FontsPath()});
  f.fileList->setCurrentRow(0);
  f.show();
  f.okButton->click();
  EXPECT_EQ(session.FontFileChoice, "arial.ttf");
  EXPECT_FALSE(f.isVisible());
}

TEST_F(DistroWindowTest, FontPickerWithoutFilesAsksAndItsCloseBoxKeepsTheName) {
  session.FontFileChoice = "Tahoma";
  FontFilePicker f(session, boxes, opener, {});
  f.show();
  f.okButton->click();
  f.okButton->click();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Please select a file"));
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("!!!"));
  EXPECT_TRUE(f.isVisible());
  f.close();
  EXPECT_EQ(session.FontFileChoice, "Tahoma");
}

}  // namespace
}  // namespace zel::testing
