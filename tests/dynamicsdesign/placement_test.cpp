// The placement of dynamics on the Main Screen Settings form, offscreen:
// new dynamics, boxes, drags, the popup's two entries, deletion, Quantum
// Positions, the background picker and the Quantum Position dialog itself.
#include <gtest/gtest.h>

#include "dynamicsdesign/dynamics_dialog.h"
#include "tests/caption_fit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "core/files.h"
#include "dynamics/placement_model.h"
#include "dynamicsdesign/main_screen_settings.h"
#include "dynamicsdesign/quantum_position_dialog.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "tests/person_input.h"
#include "tests/picture_samples.h"
#include "tests/platform/question_mid_drag.h"
#include "tests/platform/second_button_mid_drag.h"

namespace zel::testing {
namespace {

// Each test starts from an empty project in a temporary app folder. Open() builds a Main Screen
// Settings form whose setup points at the members below, so the form reads and writes `project`
// directly. The deques script what each dialog and file picker answers.
class PlacementTest : public ::testing::Test {
 protected:
  // The design size is 15360 by 11520 twips, the same as `screen`, so here design twips and screen
  // twips match one for one.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetAppFolder(dir_.path().toStdString());
    // The background picker copies chosen pictures into Res/uimages under the app folder, so the
    // folder has to exist before any test clicks it.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Res/uimages")));
    project.OriginWidth = "15360";
    project.OriginHeight = "11520";
  }
  // The form is destroyed while the project and fakes that its setup points at still exist.
  void TearDown() override { form.reset(); }

  // Each call builds a fresh form from the current `project`. A test that edits the project calls
  // form.reset() and Open() again to see its changes.
  void Open() {
    MainScreenSettingsSetup s;
    s.Project = &project;
    s.Exchange = &exchange;
    s.Boxes = &boxes;
    s.Popups = &popups;
    s.Screen = &screen;
    // Every caption asked for is recorded, and the answer is taken from the front of `picks`. An
    // empty queue or a nullopt entry acts as a cancel, so picks {path, nullopt} gives path to the
    // first click and a cancel to the second.
    s.OpenFile = [this](const OpenFileFilter& filter, QWidget*) -> std::optional<QString> {
      filters.push_back(filter.Caption);
      if (picks.empty()) return std::nullopt;
      auto p = picks.front();
      picks.pop_front();
      return p;
    };
    // Both dialogs answer with the next queued Text, and an empty Text is what the tests use as a
    // cancelled dialog.
    s.DynamicsDialog = [this](QWidget*) { return Next(records); };
    s.PositionDialog = [this](QWidget*) { return Next(positions); };
    form = std::make_unique<MainScreenSettings>(s);
  }
  // Once the queue runs dry this returns empty Text, so any extra click behaves as a cancel
  // instead of failing.
  static Text Next(std::deque<Text>& q) {
    if (q.empty()) return {};
    Text t = q.front();
    q.pop_front();
    return t;
  }
  // The file is always written as a 40 by 30 PNG of one colour, whatever extension the name
  // carries. The path is returned so the call can go straight into `picks`.
  QString Picture(const QString& path, Qt::GlobalColor color = Qt::red) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
  // Returns nullptr for a number with no box, which is how the tests check that a deleted box is
  // gone.
  QFrame* Box(int16_t n) { return form->Placement().Box(n); }
  // The form shown with one boxes row at the mock-up's top-left: its box.
  QFrame* ShowABoxesRow() {
    // Fields 5 and 6 are the position and both are 0, so the row's box starts at the mock-up's
    // top-left corner. Field 9 is 255.
    project.DynamicTable[3] = "maindynamic:boxes:3000:600:0:0:5:100:255";
    Open();
    form->show();
    return Box(1);
  }

  QTemporaryDir dir_;
  ProjectModel project;
  DialogExchange exchange;
  ScriptedMessageBoxes boxes;
  PopupMenuHost popups{boxes};
  FixedScreen screen{{15360, 11520}};
  std::unique_ptr<MainScreenSettings> form;
  std::deque<Text> records, positions;
  std::deque<std::optional<QString>> picks;
  std::vector<QString> filters;
};

// Only maindynamic rows get boxes: rows 2, 6 and 8 do and the menudynamic row 4 does not. Boxes
// are numbered from 1 in row order, and each box's Tag holds its row number.
TEST_F(PlacementTest, OpensWithABoxPerPlayScreenDynamic) {
  project.DynamicTable[2] = "maindynamic:image:3072:2304:7680:5760:pic.bmp";
  project.DynamicTable[4] = "menudynamic:image:3072:2304:0:0:pic.bmp";
  project.DynamicTable[6] = "maindynamic";  // one field: a grip at the corner
  project.DynamicTable[8] = "maindynamic:shape:wide:high:x:y";
  Open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("The Main Screen Settings"));
  ASSERT_EQ(form->Placement().Boxes().size(), 3u);
  // Box number 0 exists but is never visible under the form.
  EXPECT_FALSE(Box(0)->isVisibleTo(form.get()));
  EXPECT_EQ(Box(1)->property("Tag").toString(), QStringLiteral("2"));
  EXPECT_EQ(Box(2)->property("Tag").toString(), QStringLiteral("6"));
  EXPECT_EQ(Box(3)->property("Tag").toString(), QStringLiteral("8"));
  // The mock-up is 6135 by 4455 twips. Row 2's left is 7680 * 6135 / 15360 = 3067.5, which rounds
  // to 3068. Its top is 5760 * 4455 / 11520 = 2227.5, giving 2228, and its width is 3072 * 6135 /
  // 15360 = 1227.
  TwipRect r = Twips(Box(1));
  EXPECT_EQ(r.Left, 3068);
  EXPECT_EQ(r.Top, 2228);
  EXPECT_EQ(r.Width, 1227);
  // A row with a single field, or with fields that are not numbers, still gets a box with some
  // width, placed at (0, 0).
  for (int16_t n = 2; n <= 3; ++n) {
    EXPECT_GT(Box(n)->width(), 0);
    EXPECT_EQ(Box(n)->pos(), QPoint(0, 0));
  }
  EXPECT_EQ(Box(1)->palette().color(QPalette::Window), QColor(0, 255, 255));
}

// Row 1 is taken, so the accepted record goes into row 2, the first empty one, and its leading
// "dynamic" becomes "maindynamic".
TEST_F(PlacementTest, NewDynamicAddsARecordAndABoxAtTheCorner) {
  project.DynamicTable[1] = "menudynamic:text";
  Open();
  records = {"", "dynamic:shape:600:300:0:0:100000:0:65535"};
  // The first queued answer is empty, so this first click adds no record and no box.
  form->newDynamicButton->click();  // cancelled
  EXPECT_TRUE(form->Placement().Boxes().empty());
  form->newDynamicButton->click();
  EXPECT_EQ(project.DynamicTable[2], "maindynamic:shape:600:300:0:0:100000:0:65535");
  ASSERT_NE(Box(1), nullptr);
  EXPECT_EQ(Box(1)->property("Tag").toString(), QStringLiteral("2"));
  EXPECT_EQ(Box(1)->pos(), QPoint(0, 0));
  EXPECT_TRUE(Box(1)->isVisibleTo(form.get()));
  // A full table refuses.
  for (int j = 1; j <= 99; ++j)
    if (Trim(project.DynamicTable[j]).empty()) project.DynamicTable[j] = "menudynamic:text";
  // With all 99 rows filled, the record is refused, row 99 keeps what it had, and
  // kDynamicTableFull is shown.
  records = {"dynamic:shape"};
  form->newDynamicButton->click();
  EXPECT_EQ(project.DynamicTable[99], "menudynamic:text");
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, QString::fromLatin1(kDynamicTableFull));
}

TEST_F(PlacementTest, DragRewritesFieldsFiveAndSixInDesignTwips) {
  QFrame* box = ShowABoxesRow();
  ASSERT_NE(box, nullptr);
  // Mapping the mock-up's position from its parent yields its own origin (0, 0). The target is
  // 1227 by 891 twips in, which is 0.2 of 6135 and of 4455. The extra 2 pixels match the grab
  // point {2, 2}.
  QPoint to = form->mockup->mapFromParent(form->mockup->pos()) +
              QPoint(TwipsToPixelsX(1227) + 2, TwipsToPixelsY(891) + 2);
  Drag(box, {2, 2}, box->mapFromParent(to));
  TwipRect at = Twips(box);
  EXPECT_NEAR(at.Left, 1227, 20);
  const Text& record = project.DynamicTable[3];
  // After a drag the record holds exactly 20 fields, the last of them empty, while fields it does
  // not place, such as field 9, keep their values.
  EXPECT_EQ(ColonField(record, 20), "");
  EXPECT_EQ(std::count(record.begin(), record.end(), ':'), 19);
  // Mock-up twips are scaled to design twips: a left of 1227 gives 1227 * 15360 / 6135 = 3072. The
  // tolerance of 2 allows for pixel rounding.
  EXPECT_NEAR(NumberAtStart(ColonField(record, 5)), at.Left * 15360 / 6135, 2);
  EXPECT_NEAR(NumberAtStart(ColonField(record, 6)), at.Top * 11520 / 4455, 2);
  EXPECT_EQ(ColonField(record, 9), "255");
  // A drag never leaves the mock-up.
  Drag(box, {1, 1}, {-5000, -5000});
  EXPECT_EQ(ColonField(project.DynamicTable[3], 5), "0");
  EXPECT_EQ(ColonField(project.DynamicTable[3], 6), "0");
}

// A question that comes up mid-drag takes the button's release: the box
// goes back where it began and its record keeps the place it had.
TEST_F(PlacementTest, ABoxWhoseReleaseAQuestionTookGoesBack) {
  QFrame* box = ShowABoxesRow();
  ASSERT_NE(box, nullptr);
  const QPoint start = box->pos();
  const Text record = project.DynamicTable[3];
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseMove(box, QPoint(2 + 40, 2 + 30));
  ASSERT_NE(box->pos(), start) << "the box does not follow the drag";
  // The box has moved, but the release is taken by the question. The box must return to `start`,
  // and the record must not be written.
  QuestionTakesTheRelease(form.get());
  EXPECT_EQ(box->pos(), start);
  EXPECT_EQ(project.DynamicTable[3], record);
  // A plain drag afterwards still writes the record, which shows that the interrupted drag left no
  // state behind.
  Drag(box, {2, 2}, {2 + 40, 2 + 30});
  EXPECT_NE(project.DynamicTable[3], record);
}

// The right button clicked while the left one drags a box opens no popup:
// the box follows the left button on and lands where it lets go, its record
// holding that place (a box made anew from it stands there).
TEST_F(PlacementTest, ARightClickMidDragTakesNothingFromTheLeftButtonsDrag) {
  QFrame* box = ShowABoxesRow();
  ASSERT_NE(box, nullptr);
  const QPoint start = box->pos();
  // The left button moves by (40, 30) and then by (20, 10) around the right click, so the box
  // should end up (60, 40) from `start`.
  ClickTheRightButtonMidDrag(box, {2, 2}, {40, 30}, {20, 10});
  EXPECT_TRUE(boxes.shown.empty());
  const QPoint shown = box->pos();
  EXPECT_EQ(shown, start + QPoint(60, 40)) << "the box did not follow the left button to its release";
  // The box is rebuilt from row 3's record alone. Landing within 1 pixel of where it was dropped
  // shows that the record stored that place.
  form->Placement().UnloadDynamics();
  form->LoadDynamic(3);
  ASSERT_NE(Box(1), nullptr);
  EXPECT_LE((Box(1)->pos() - shown).manhattanLength(), 1) << project.DynamicTable[3];
}

TEST_F(PlacementTest, BoxStandsWhereTheScreenShowsItOffTheDesignSize) {
  // Designed for 2048 x 1536, edited on 1024 x 768. The screens place a
  // shape from the design size, at half the width and height here, and draw
  // it 3000 screen twips wide; a boxes row stands at its screen twips
  // unscaled, its six boxes 500 wide overlapping by 20 (2900 twips).
  struct Case {
    const char* record;
    double left, top, width;  // shares of the mock-up
  } cases[] = {
      {"maindynamic:shape:3000:600:15360:11520:100:0:255", 0.5, 0.5, 3000.0 / 15360},
      {"maindynamic:boxes:2500:600:3840:5760:5:100:255", 0.25, 0.5, 2900.0 / 15360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // The project is reset for each case so that the previous case's row and design size do not
    // carry over. The design here is twice the screen in each direction.
    project = ProjectModel{};
    project.OriginWidth = "30720";
    project.OriginHeight = "23040";
    project.DynamicTable[3] = c.record;
    Open();
    form->show();
    QFrame* box = Box(1);
    ASSERT_NE(box, nullptr);
    TwipRect at = Twips(box);
    EXPECT_NEAR(at.Left / 6135, c.left, 0.005);
    EXPECT_NEAR(at.Top / 4455, c.top, 0.005);
    EXPECT_NEAR(at.Width / 6135, c.width, 0.005);
    // Dropped a little up and left, it stays there when the form is built again.
    Drag(box, {2, 2}, {-40, -30});
    const TwipRect dropped = Twips(box);
    EXPECT_LT(dropped.Left, at.Left);
    form.reset();
    Open();
    form->show();
    ASSERT_NE(Box(1), nullptr);
    // A tolerance of 16 twips covers the rounding in converting the dropped place to design twips
    // and back.
    EXPECT_NEAR(Twips(Box(1)).Left, dropped.Left, 16);
    EXPECT_NEAR(Twips(Box(1)).Top, dropped.Top, 16);
    form.reset();
  }
}

TEST_F(PlacementTest, PopupEntriesActOnTheRightClickedBoxsSlot) {
  project.DynamicTable[3] = "maindynamic:image:1500:750:0:0:a.bmp";
  project.DynamicTable[7] = "maindynamic:image:1500:750:0:0:b.bmp";
  project.QuantumLockTable[5] = QuantumLockEntryFor(project.DynamicTable[7], "480, 480 and +0, +0");
  Open();
  form->show();
  // The right-clicked box is box 2, which is row 7, so the popup's slot becomes 2 and both entries
  // below act on row 7.
  RightClick(Box(2), {1, 1});
  EXPECT_EQ(popups.PopupMainDynamicSlot, 2);
  // The menu is hidden so the entries can be dispatched directly, without a menu left open.
  if (QMenu* m = popups.Menu(PopupMenuId::PlayScreenDynamic)) m->hide();

  positions = {"-480, -480 and -120, +60"};
  // The lock entry for row 7 in slot 5 is removed, and the new one goes into slot 1, the first
  // empty slot. It is stored as the record, then "/.\\./.\\", then the position.
  popups.Dispatch(PopupEntry::QuantumLockMain);
  EXPECT_TRUE(project.QuantumLockTable[5].empty());
  EXPECT_EQ(project.QuantumLockTable[1],
            "maindynamic:image:1500:750:0:0:b.bmp/.\\./.\\-480, -480 and -120, +60");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Quantum Position"));
  EXPECT_TRUE(boxes.shown[0].text.startsWith(
      QStringLiteral("Well done! (because Quantum Positions are Qool)\r\n\r\n")));
  EXPECT_EQ(Twips(Box(2)).Left, 0);  // the box never moves for a lock

  // The first answer is No, which keeps the row. The next dispatch has no queued answer and goes
  // ahead as Yes, clearing row 7 and its lock entry while row 3 stays.
  boxes.answers = {MsgAnswer::No};
  popups.Dispatch(PopupEntry::DeleteMainDynamic);
  EXPECT_EQ(boxes.shown.back().text, QString::fromLatin1(kRemoveDynamic));
  EXPECT_EQ(boxes.shown.back().title, QStringLiteral("Delete?"));
  EXPECT_EQ(boxes.shown.back().buttons, MsgButtons::YesNo);
  EXPECT_FALSE(project.DynamicTable[7].empty());
  popups.Dispatch(PopupEntry::DeleteMainDynamic);  // Yes
  EXPECT_TRUE(project.DynamicTable[7].empty());
  EXPECT_TRUE(project.QuantumLockTable[1].empty());
  EXPECT_FALSE(project.DynamicTable[3].empty());
  EXPECT_EQ(Box(2), nullptr);
}

TEST_F(PlacementTest, CancelledPositionStillRemovesTheOldOne) {
  project.DynamicTable[1] =
      "maindynamic:textflow:0:0:10:10:255:65280:HELLO:Verdana:12:True:False:False:False:100:60";
  project.QuantumLockTable[7] = QuantumLockEntryFor(project.DynamicTable[1], "Center, 600 and +0, +0");
  project.QuantumLockTable[40] = project.QuantumLockTable[7];
  Open();
  // The cancelled position still clears every lock entry for row 1, both slot 7 and its duplicate
  // in slot 40, and then says so.
  positions = {""};
  form->QuantumLockMain(1);
  EXPECT_TRUE(project.QuantumLockTable[7].empty());
  EXPECT_TRUE(project.QuantumLockTable[40].empty());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(kPositionCancelled));
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Notes para usted."));
  // A table full of other positions refuses the new one.
  for (int j = 1; j <= 99; ++j) project.QuantumLockTable[j] = "x/.\\./.\\480, 480 and +0, +0";
  positions = {"Center, 600 and +0, +0"};
  form->QuantumLockMain(1);
  EXPECT_EQ(boxes.shown.back().text, QString::fromLatin1(kQuantumLockTableFull));
  EXPECT_EQ(project.QuantumLockTable[99], "x/.\\./.\\480, 480 and +0, +0");
}

TEST_F(PlacementTest, DeletedBoxNumberIsTakenByTheNextDynamic) {
  for (int j = 1; j <= 3; ++j)
    project.DynamicTable[j] = "maindynamic:shape:600:300:" + std::to_string(j * 100) + ":0";
  Open();
  // Deleting row 2 empties it. The next new dynamic fills row 2 again and gets box 2, while row
  // 3's box keeps number 3.
  form->DeleteMainDynamic(2);
  EXPECT_TRUE(project.DynamicTable[2].empty());
  records = {"dynamic:text:1:1:0:0"};
  form->newDynamicButton->click();
  EXPECT_EQ(Box(2)->property("Tag").toString(), QStringLiteral("2"));
  EXPECT_EQ(Box(3)->property("Tag").toString(), QStringLiteral("3"));
  EXPECT_EQ(project.DynamicTable[2], "maindynamic:text:1:1:0:0");
}

TEST_F(PlacementTest, BackgroundPreviewAndPicker) {
  const QString folder = dir_.filePath(QStringLiteral("Res/uimages"));
  Picture(folder + QStringLiteral("/vqx-def.bmp"), Qt::blue);
  Open();
  EXPECT_FALSE(form->backgroundPicture->pixmap().isNull());

  // Not a picture by its own name, though ".png" is on the way: nothing.
  QDir(dir_.path()).mkpath(QStringLiteral("x.png"));
  QFile text(dir_.filePath(QStringLiteral("x.png/notes.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.close();
  picks = {dir_.filePath(QStringLiteral("x.png/notes.txt")), std::nullopt};
  form->selectBackgroundButton->click();
  form->selectBackgroundButton->click();  // cancelled
  EXPECT_TRUE(project.GameBackground.empty());
  EXPECT_EQ(filters.front(), QStringLiteral("Image Files (bmp, gif, jpg, png)"));

  // An upper-case extension, copied under its own name.
  picks = {Picture(dir_.filePath(QStringLiteral("Sky.JPG.png")), Qt::green)};
  form->selectBackgroundButton->click();
  EXPECT_EQ(project.GameBackground, "Sky.JPG.png");
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Sky.JPG.png")));
  EXPECT_EQ(form->backgroundPicture->pixmap().toImage().pixelColor(1, 1), QColor(Qt::green));
  // One already in the folder is used as it stands.
  picks = {folder + QStringLiteral("/vqx-def.bmp")};
  form->selectBackgroundButton->click();
  EXPECT_EQ(project.GameBackground, "vqx-def.bmp");

  // A copy that cannot be made is told and changes nothing.
  QDir(folder).removeRecursively();
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  picks = {Picture(dir_.filePath(QStringLiteral("new.png")))};
  form->selectBackgroundButton->click();
  EXPECT_EQ(project.GameBackground, "vqx-def.bmp");
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, QString::fromLatin1(kBackgroundCopyFailed));
}

TEST_F(PlacementTest, BackgroundsCutShortOrNoPictureAreRefused) {
  Open();
  form->show();
  // Each file has a picture extension but bad contents: plain text, or each sample picture cut to
  // a third of its bytes.
  std::vector<std::pair<QString, QByteArray>> files = {{QStringLiteral("notes.png"), "not a picture"}};
  for (const PictureSample& sample : PictureSamples())
    files.emplace_back(QStringLiteral("cut.") + QString::fromLatin1(sample.name),
                       CutShort(sample.bytes, 1.0 / 3));
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(WriteBytes(dir_.filePath(name), bytes));
    // The message list is cleared for each file, so the size check counts only this pick's
    // message.
    boxes.shown.clear();
    picks = {dir_.filePath(name)};
    Click(form->selectBackgroundButton);
    EXPECT_TRUE(project.GameBackground.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(kTryAnotherFile));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Error"));
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("Res/uimages/") + name)));
  }
}

TEST_F(PlacementTest, MissingOrFolderBackgroundLeavesThePreviewEmpty) {
  Open();
  EXPECT_TRUE(form->backgroundPicture->pixmap().isNull());
  // A folder carrying a picture's name leaves the preview empty just as a missing file does. A
  // one-field boxes row still gets its box.
  QDir(dir_.path()).mkpath(QStringLiteral("Res/uimages/folder.bmp"));
  project.GameBackground = "folder.bmp";
  form.reset();
  project.DynamicTable[1] = "maindynamic:boxes";
  Open();
  EXPECT_TRUE(form->backgroundPicture->pixmap().isNull());
  EXPECT_EQ(form->Placement().Boxes().size(), 1u);
}

TEST(QuantumPositionDialog, ResultsForEachWayOut) {
  {
    QuantumPositionDialog d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Quantum Lock - Position Override"));
    // Position 1 with offsets +0 is the default, and saving it unchanged gives "Center, 600 and
    // +0, +0".
    EXPECT_EQ(d.SelectedPosition, 1);
    d.saveButton->click();
    EXPECT_EQ(d.Result(), "Center, 600 and +0, +0");
  }
  {
    QuantumPositionDialog d;
    // Only the last button clicked, button 8, stays green, and the others show #e1eaf2. Offsets
    // are trimmed, so "  -120 " is saved as "-120".
    d.positionButtons[0]->click();
    d.positionButtons[8]->click();
    d.leftOffsetEdit->setText(QStringLiteral("  -120 "));
    d.topOffsetEdit->setText(QStringLiteral("+60"));
    int green = 0;
    for (QPushButton* b : d.positionButtons) green += b->styleSheet().contains(QStringLiteral("#00c000"));
    EXPECT_EQ(green, 1);
    EXPECT_TRUE(d.positionButtons[8]->styleSheet().contains(QStringLiteral("#00c000")));
    EXPECT_TRUE(d.positionButtons[1]->styleSheet().contains(QStringLiteral("#e1eaf2")));
    d.saveButton->click();
    EXPECT_EQ(d.Result(), "-480, -480 and -120, +60");
  }
  {
    QuantumPositionDialog d;
    // Empty offset fields are saved empty, which leaves ", " after "and".
    d.leftOffsetEdit->clear();
    d.topOffsetEdit->clear();
    d.saveButton->click();
    EXPECT_EQ(d.Result(), "Center, 600 and , ");
  }
  // Cancelling by the button or by reject() returns an empty result and Rejected, even after a
  // position and an offset were chosen.
  for (bool closeBox : {false, true}) {
    QuantumPositionDialog d;
    d.positionButtons[4]->click();
    d.leftOffsetEdit->setText(QStringLiteral("+5"));
    if (closeBox) d.reject();
    else d.cancelButton->click();
    EXPECT_EQ(d.Result(), "");
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
}

// Checks that no caption in the placement windows is cut short, covering the form, the Quantum
// Position dialog and a dynamics dialog built with its own fakes.
TEST_F(PlacementTest, NoCaptionIsCutInThePlacementWindows) {
  Open();
  ExpectCaptionsFit(form.get(), "main screen settings");
  QuantumPositionDialog position;
  ExpectCaptionsFit(&position, "quantum position");
  DialogExchange exchange;
  ScriptedMessageBoxes messages;
  DynamicsDialog dynamics(exchange, messages, 0);
  ExpectCaptionsFit(&dynamics, "dynamics");
}

}  // namespace
}  // namespace zel::testing
