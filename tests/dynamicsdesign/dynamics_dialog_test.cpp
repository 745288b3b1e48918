// The dynamics dialog on screen: its buttons at their limits, the timers'
// ticks, picture choosing and what it answers when it closes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>

#include "core/files.h"
#include "dynamicsdesign/dynamics_dialog.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "tests/person_input.h"
#include "tests/picture_samples.h"

namespace zel::testing {
namespace {

// One timeout of a running timer, as its own tick would give it.
void Tick(QTimer* timer) {
  // Sends the timer a QTimerEvent carrying its own id, so its timeout fires at once without
  // waiting; the assertion keeps ticks off stopped timers.
  ASSERT_TRUE(timer->isActive());
  QTimerEvent tick(timer->timerId());
  QCoreApplication::sendEvent(timer, &tick);
}

// Gives each test a temporary folder as the application folder, with Res/uimages inside it, and a
// dialog whose file and colour pickers are replaced by queues.
class DynamicsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetAppFolder(dir_.path().toStdString());
    // The resource folder must exist before pictures are chosen; the failed-copy test deletes it
    // to make copying fail.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Res/uimages")));
    dialog = std::make_unique<DynamicsDialog>(exchange, boxes, 0x123456);
    // Logs the filter caption and hands out the next queued path; a queued nullopt or an empty
    // queue answers nothing, as a cancel would.
    dialog->Files = [this](const OpenFileFilter& filter, QWidget*) -> std::optional<QString> {
      filters.push_back(filter.Caption);
      std::optional<QString> p;
      if (!picks.empty()) {
        p.swap(picks.front());
        picks.pop_front();
      }
      return p;
    };
    // Logs the colour the picker was opened with, then answers the next queued choice or nothing.
    dialog->Colors = [this](int32_t current, QWidget*) -> std::optional<int32_t> {
      presets.push_back(current);
      if (colors.empty()) return std::nullopt;
      auto c = colors.front();
      colors.pop_front();
      return c;
    };
  }
  void TearDown() override { dialog.reset(); }

  // Writes a solid red PNG of w by h pixels into the temporary folder itself, outside the resource
  // folder, whatever the name's extension.
  QString Picture(const QString& name, int w = 30, int h = 20) {
    QString path = dir_.filePath(name);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
  // Each step has two buttons; right picks which one is clicked.
  void Click(DialogStep step, bool right) { dialog->StepButton(step, right)->click(); }

  QTemporaryDir dir_;
  DialogExchange exchange;
  ScriptedMessageBoxes boxes;
  std::unique_ptr<DynamicsDialog> dialog;
  // Answers the hooks hand out, front first.
  std::deque<std::optional<QString>> picks;
  std::deque<std::optional<int32_t>> colors;
  // What the hooks were opened with, for tests to check.
  std::vector<QString> filters;
  std::vector<int32_t> presets;
};

// The flow timer stays off until a flow speed is set, while the other previews start with the
// dialog.
TEST_F(DynamicsDialogTest, OpensWithSixTabsAndRunningPreviews) {
  ASSERT_EQ(dialog->tabs->count(), 6);
  const char* tabs[] = {"Boxes", "Image", "Text", "Flashing", "Shifters", "Textflow"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dialog->tabs->tabText(i), QString::fromLatin1(tabs[i]));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Dynamics"));
  EXPECT_EQ(dialog->textEdit->text(), QStringLiteral("enter text"));
  EXPECT_EQ(dialog->flowTextEdit->maxLength(), 85);
  EXPECT_TRUE(dialog->boxesTimer->isActive());
  EXPECT_EQ(dialog->boxesTimer->interval(), 500);
  EXPECT_TRUE(dialog->shapeTimer->isActive());
  EXPECT_TRUE(dialog->shifterTimer->isActive());
  EXPECT_EQ(dialog->shifterTimer->interval(), 100);
  EXPECT_FALSE(dialog->flowTimer->isActive());
  EXPECT_FALSE(dialog->enableMovementsCheck->isChecked());
  EXPECT_TRUE(dialog->horizontalOption->isChecked());
}

// One boxes tick rotates the row left: the blue base 16711680 moves from the first box to the
// fifth, and the first now holds base + 20 = 16711700. One shifter tick leaves no cell grey.
TEST_F(DynamicsDialogTest, EachTimerTickChangesItsPreview) {
  DynamicsDialogModel& m = dialog->Model();
  Tick(dialog->boxesTimer);
  EXPECT_EQ(m.BoxColors[0], 16711700);
  EXPECT_EQ(m.BoxColors[4], 16711680);
  Tick(dialog->shapeTimer);
  EXPECT_FALSE(m.ShapeVisible);
  Tick(dialog->shifterTimer);
  EXPECT_EQ(std::count(m.Grid.Cells.begin(), m.Grid.Cells.end(), kShifterCellGrey), 0);

  // Showing the Textflow tab builds twelve preview characters. A left speed click starts the timer
  // at 1000, and a tick moves the first character's colour to the last place.
  dialog->tabs->setCurrentIndex(5);
  ASSERT_EQ(m.FlowChars.size(), 12u);
  EXPECT_FALSE(dialog->flowTimer->isActive());  // no speed yet
  Click(DialogStep::FlowSpeed, false);
  EXPECT_TRUE(dialog->flowTimer->isActive());
  EXPECT_EQ(dialog->flowTimer->interval(), 1000);
  const int32_t first = m.FlowChars[0].Color;
  Tick(dialog->flowTimer);
  EXPECT_EQ(m.FlowChars.back().Color, first);
  dialog->tabs->setCurrentIndex(0);
  EXPECT_TRUE(dialog->flowTimer->isActive());  // another tab leaves it running
}

// Sixty clicks each way pin the boxes interval at 10100 and 100, and the timer follows the model.
// Shape kind runs 0 to 5 and size stops at 1095. The shifter interval cannot go under 100; one
// left click takes it to 200. Ten left clicks bring text height to 135, which the text box takes
// too. Flow speed cannot go under 0.
TEST_F(DynamicsDialogTest, StepButtonsStopAtTheirLimits) {
  DynamicsDialogModel& m = dialog->Model();
  for (int i = 0; i < 60; ++i) Click(DialogStep::BoxesSpeed, false);
  EXPECT_EQ(m.BoxInterval, 10100);
  EXPECT_EQ(dialog->boxesTimer->interval(), 10100);
  for (int i = 0; i < 60; ++i) Click(DialogStep::BoxesSpeed, true);
  EXPECT_EQ(m.BoxInterval, 100);
  for (int i = 0; i < 8; ++i) Click(DialogStep::ShapeKind, true);
  EXPECT_EQ(m.ShapeKind, 5);
  for (int i = 0; i < 8; ++i) Click(DialogStep::ShapeKind, false);
  EXPECT_EQ(m.ShapeKind, 0);
  for (int i = 0; i < 20; ++i) Click(DialogStep::ShapeSize, true);
  EXPECT_EQ(m.Shape.Height, 1095);
  EXPECT_EQ(m.Shape.Width, 1095);
  Click(DialogStep::ShifterSpeed, true);
  EXPECT_EQ(dialog->shifterTimer->interval(), 100);
  Click(DialogStep::ShifterSpeed, false);
  EXPECT_EQ(dialog->shifterTimer->interval(), 200);
  Click(DialogStep::TextHeight, true);  // 975 is past 900 already
  EXPECT_EQ(m.TextHeight, 975);
  for (int i = 0; i < 10; ++i) Click(DialogStep::TextHeight, false);
  EXPECT_EQ(m.TextHeight, 135);
  EXPECT_EQ(Twips(dialog->textEdit).Height, 135);
  Click(DialogStep::FlowSpeed, true);
  EXPECT_EQ(m.FlowInterval, 0);
}

// Four clicks reach nine boxes without a message; the fifth shows the limit box and stops the
// boxes timer. Removing one restarts it; after five more presses of less the row is at five and
// the timer is stopped again.
TEST_F(DynamicsDialogTest, NinthBoxIsTheLast) {
  for (int i = 0; i < 4; ++i) dialog->boxesMoreButton->click();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(dialog->boxesTimer->isActive());
  dialog->boxesMoreButton->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Max 9 boxes reached."));
  EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Information);
  EXPECT_FALSE(dialog->boxesTimer->isActive());
  EXPECT_EQ(dialog->Model().Boxes.size(), 9u);
  dialog->boxesLessButton->click();
  EXPECT_TRUE(dialog->boxesTimer->isActive());
  for (int i = 0; i < 5; ++i) dialog->boxesLessButton->click();
  EXPECT_EQ(dialog->Model().Boxes.size(), 5u);
  EXPECT_FALSE(dialog->boxesTimer->isActive());
}

// The box swatch opens at the system button-face colour; choosing 255 makes the second box 255 +
// 20 = 275. The first-colour swatch opens at white and, with no choice, keeps it. The added record
// carries 255 as its colour.
TEST_F(DynamicsDialogTest, SwatchesStoreTheChoiceOrThePreset) {
  colors = {255, std::nullopt};
  dialog->boxColorSwatch->click();
  EXPECT_EQ(presets.back(), kSysButtonFace);
  EXPECT_EQ(dialog->Model().BoxColors[1], 275);
  dialog->firstColorSwatch->click();  // left without a choice
  EXPECT_EQ(presets.back(), 16777215);
  EXPECT_EQ(dialog->Model().Color1, 16777215);
  dialog->addButtons[DynamicsTab::Boxes]->click();
  EXPECT_EQ(dialog->Result(), "dynamic:boxes:3675:255:0:0:5:500:255");
}

// A chosen PNG is copied into Res/uimages under its own name, upper-case extension included, and
// the record's width and height are the preview's size in twips, 30 pixels times twips per pixel.
TEST_F(DynamicsDialogTest, PictureIsCopiedIntoTheResourceFolder) {
  picks = {Picture(QStringLiteral("logo.PNG"), 30, 20)};
  dialog->tabs->setCurrentIndex(1);
  dialog->SelectImage();
  EXPECT_EQ(filters.at(0), QStringLiteral("Image Files (bmp, gif, jpg, png)"));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("Res/uimages/logo.PNG"))));
  EXPECT_EQ(dialog->Model().ChosenImageName, "logo.PNG");
  const TwipRect im = Twips(dialog->imagePreview);
  dialog->addButtons[DynamicsTab::Image]->click();
  EXPECT_EQ(dialog->Result(),
            "dynamic:image:" + NumberText(im.Width) + ":" + NumberText(im.Height) + ":0:0:logo.PNG");
  EXPECT_EQ(im.Width, 30 * TwipsPerPixelX());
}

// A picture already in the resource folder is taken without an error box.
TEST_F(DynamicsDialogTest, PictureAlreadyInTheFolderIsUsedAsItStands) {
  QString inPlace = dir_.filePath(QStringLiteral("Res/uimages/here.png"));
  QFile::rename(Picture(QStringLiteral("here.png")), inPlace);
  picks = {inPlace};
  dialog->SelectImage();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(dialog->Model().ChosenImageName, "here.png");
}

// The first pick is a text file inside a folder named x.png and draws the bad-filename box; the
// second has a picture extension but no picture data and draws the critical error box; the third
// is a cancel and shows nothing.
TEST_F(DynamicsDialogTest, BadPicturesAreRefused) {
  QDir(dir_.path()).mkpath(QStringLiteral("x.png"));
  QString text = dir_.filePath(QStringLiteral("x.png/notes.txt"));
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("plain");
  f.close();
  QString broken = dir_.filePath(QStringLiteral("broken.gif"));
  QFile g(broken);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write("not a picture");
  g.close();
  picks = {text, broken, std::nullopt};
  dialog->SelectImage();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Image not loaded or bad filename."));
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("New Image"));
  dialog->SelectImage();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Error... try another file."));
  EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Error"));
  EXPECT_EQ(boxes.shown[1].icon, MsgIcon::Critical);
  dialog->SelectImage();  // cancelled: nothing shown
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(dialog->Model().ChosenImageName, "");
}

// Each sample is written cut to a third of its bytes and chosen through the visible select button;
// each must be refused with the error box, leave no name chosen and leave no copy in the resource
// folder.
TEST_F(DynamicsDialogTest, PicturesCutShortAreRefused) {
  dialog->show();
  auto* select = dialog->findChild<QPushButton*>(QStringLiteral("SelectImage"));
  ASSERT_NE(select, nullptr);
  dialog->tabs->setCurrentWidget(dialog->findChild<QWidget*>(QStringLiteral("Image")));
  ASSERT_TRUE(select->isVisible());
  for (const PictureSample& sample : PictureSamples()) {
    SCOPED_TRACE(sample.name);
    const QString name = QStringLiteral("cut.") + QString::fromLatin1(sample.name);
    ASSERT_TRUE(WriteBytes(dir_.filePath(name), CutShort(sample.bytes, 1.0 / 3)));
    // The box log is cleared per sample so each must show exactly one box.
    boxes.shown.clear();
    picks = {dir_.filePath(name)};
    zel::testing::Click(select);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error... try another file."));
    EXPECT_EQ(dialog->Model().ChosenImageName, "");
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("Res/uimages/") + name)));
  }
}

// Removing the resource folder after a good pick makes the next copy fail; the error box shows and
// the first name stays chosen.
TEST_F(DynamicsDialogTest, FailedCopyKeepsTheEarlierPicture) {
  picks = {Picture(QStringLiteral("first.png")), Picture(QStringLiteral("second.png"))};
  dialog->SelectImage();
  ASSERT_EQ(dialog->Model().ChosenImageName, "first.png");
  ASSERT_TRUE(QDir(dir_.filePath(QStringLiteral("Res/uimages"))).removeRecursively());
  dialog->SelectImage();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error... try another file."));
  EXPECT_EQ(dialog->Model().ChosenImageName, "first.png");
}

// The font hook logs the alignment it was opened with, overwrites the exchange's font and returns
// the current answer.
TEST_F(DynamicsDialogTest, FontIsTakenOnlyWhenTheDialogSaid) {
  std::vector<int32_t> alignments;
  int16_t answer = kFontChoiceCancelled;
  dialog->Fonts = [&](DialogExchange& ex, QWidget*) {
    alignments.push_back(ex.Font.Alignment);
    ex.Font.Name = "Courier New";
    ex.Font.Size = 20;
    ex.Font.ForeColor = 255;
    ex.Font.Alignment = 2;
    return answer;
  };
  exchange.Font.Alignment = 1;  // left over from another dialog
  // The text tab opens the font dialog at alignment 0 despite the leftover 1, and a cancelled
  // answer leaves the default Verdana.
  dialog->SetFont();
  EXPECT_EQ(alignments.back(), 0);
  EXPECT_EQ(dialog->Model().TextFont.Name, "Verdana");
  // With an OK answer the flow font and alignment are taken and the preview rebuilt; a second
  // opening passes the flow's own alignment of 2. The record then holds the fore colour 255, name
  // and size in fields 7, 10 and 11.
  answer = kFontChoiceOk;
  dialog->ChangeFlowFont();
  EXPECT_EQ(dialog->Model().FlowFont.Name, "Courier New");
  EXPECT_EQ(dialog->Model().FlowAlignment, 2);
  EXPECT_EQ(dialog->Model().FlowChars.size(), 12u);  // rebuilt
  dialog->ChangeFlowFont();
  EXPECT_EQ(alignments.back(), 2);  // the template's own alignment
  dialog->addButtons[DynamicsTab::Textflow]->click();
  EXPECT_EQ(ColonField(dialog->Result(), 7), "255");
  EXPECT_EQ(ColonField(dialog->Result(), 10), "Courier New");
  EXPECT_EQ(ColonField(dialog->Result(), 11), "20");
}

// Colons separate the record's fields; adding the text tab turns the colon in "a:b" into a dash,
// in the record and the edit box alike.
TEST_F(DynamicsDialogTest, TextTabWritesItsReplacementBack) {
  dialog->textEdit->setText(QStringLiteral("a:b"));
  dialog->addButtons[DynamicsTab::Text]->click();
  EXPECT_EQ(dialog->textEdit->text(), QStringLiteral("a-b"));
  EXPECT_EQ(ColonField(dialog->Result(), 7), "a-b");
}

TEST_F(DynamicsDialogTest, CancelAndCloseAnswerNothing) {
  // The zero-delay shot runs once the modal loop is going, so the Flashing tab's add button
  // accepts the dialog with the default shape, 135 by 135.
  QTimer::singleShot(0, [&] { dialog->addButtons[DynamicsTab::Flashing]->click(); });
  EXPECT_EQ(RunModal(*dialog), QDialog::Accepted);
  EXPECT_EQ(dialog->Result(), "dynamic:shape:135:135:0:0:500:3:14990991");

  // Closing the window and pressing Cancel both end with an empty result and the boxes and shifter
  // timers stopped.
  for (bool close : {false, true}) {
    DynamicsDialog fresh(exchange, boxes, 0);
    QTimer::singleShot(0, [&] {
      if (close) fresh.close();
      else fresh.cancelButton->click();
    });
    RunModal(fresh);
    EXPECT_EQ(fresh.Result(), "") << close;
    EXPECT_FALSE(fresh.boxesTimer->isActive());
    EXPECT_FALSE(fresh.shifterTimer->isActive());
  }
}

// Each tab is chosen by a mouse click on its tab, then added; the listed fields must be digits
// with an optional minus. The shifters tab adds fields 12 and 13, the cell width and height.
TEST_F(DynamicsDialogTest, EveryTabWritesWholeTwips) {
  // The text flow's extent is measured in the font as drawn; each tab's
  // sizes are written as whole twips all the same.
  const std::vector<int> sizeFields[] = {{3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4, 12, 13}, {3, 4}};
  for (int tab = 0; tab < 6; ++tab) {
    SCOPED_TRACE(tab);
    DynamicsDialog fresh(exchange, boxes, 0);
    QTimer::singleShot(0, [&] {
      QTabBar* bar = fresh.tabs->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
      QTest::mouseClick(fresh.addButtons[static_cast<DynamicsTab>(tab)], Qt::LeftButton);
    });
    ASSERT_EQ(RunModal(fresh), QDialog::Accepted);
    const Text record = fresh.Result();
    for (int f : sizeFields[tab]) {
      const Text field = ColonField(record, f);
      EXPECT_TRUE(!field.empty() && field.find_first_not_of("-0123456789") == Text::npos)
          << "field " << f << " of " << record;
    }
  }
}

// Saves a grab of each tab into a screenshots folder under the build folder.
TEST_F(DynamicsDialogTest, GrabOfEveryTabShowsItsPreview) {
  dialog->show();
  const auto dir = std::filesystem::path(ZEL_BUILD_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  const char* names[] = {"boxes", "image", "text", "flashing", "shifters", "textflow"};
  for (int i = 0; i < 6; ++i) {
    dialog->tabs->setCurrentIndex(i);
    QImage shot = dialog->grab().toImage();
    const auto file = dir / ("dynamics_dialog_" + std::string(names[i]) + ".png");
    EXPECT_TRUE(shot.save(QString::fromStdString(file.string())));
    if (i == 0) {
      // The first box of the row in its opening blue.
      QPoint inBox = dialog->tabs->widget(0)->mapTo(dialog.get(),
                                                    DynamicPixelArea({360, 780, 735, 255}).center());
      // The centre of the first box's twip area, mapped from the boxes tab into the grab's
      // coordinates, must be pure blue, the 16711680 base of the colour row.
      EXPECT_EQ(shot.pixelColor(inBox), QColor(0, 0, 255));
    }
  }
}

}  // namespace
}  // namespace zel::testing
