// The designer's settings pages and the Default Styles dialog offscreen:
// the handle drag, the menu switches, a picture taken through the open-file
// chooser and a cancelled "Configure...".
#include "tooldesign/tool_settings_pages.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/caption_fit.h"
#include "tooldesign/qombo_dialog.h"
#include "tooldesign/qonsole_commands_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "core/files.h"
#include "editor/session.h"
#include "platform/clipboard.h"
#include "platform/element_button.h"
#include "platform/screen.h"
#include "platform/shared_dialogs.h"
#include "platform/twip_geometry.h"
#include "tests/fakes.h"
#include "tests/one_line_rule.h"
#include "tests/person_input.h"
#include "tests/picture_samples.h"
#include "tests/platform/modal_driver.h"
#include "tooldesign/default_styles_dialog.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::WhenModal;

// Each test gets its own tree under the temp directory, named by the process id, with Data,
// Res/uimages, Res/toolstyle and pick below it, set as the app folder. The project starts with the
// values the tests read back: ToolsExitReverseLeft 500, TopMenuOn true and the label style's
// ForeColor 0x00FFFF.
class ToolSettingsPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("zel_settings_pages_" + std::to_string(QCoreApplication::applicationPid()));
    // A tree left by an earlier run with the same process id is removed, so every test starts from
    // empty folders.
    fs::remove_all(root_);
    for (const char* d : {"Data", "Res/uimages", "Res/toolstyle", "pick"}) fs::create_directories(root_ / d);
    // The app folder in force before the test is kept so TearDown can put it back.
    previous_ = AppFolder();
    SetAppFolder(root_.string());
    ProjectModel& p = session.Project;
    p.ProjectName = "Test";
    p.ToolTable[1] = "Scanner";
    p.ToolsBackColor = 0x404040;
    p.ToolsExitReverseLeft = 500;
    p.TopMenuOn = true;
    p.DefStyleLabel.ForeColor = 0x00FFFF;
    p.DefStyleLabel.Size = 10;
  }
  void TearDown() override {
    // The window is destroyed first, while the app folder still points at the test tree.
    window.reset();
    SetAppFolder(previous_);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing inside TearDown.
    fs::remove_all(root_, ec);
  }

  // Builds the window with scripted choosers. The colour chooser records the colour it was opened
  // on in colorsGiven and answers colorReply, where empty means cancelled. The file chooser
  // answers picked. Tests set these before the click that opens a chooser.
  ToolDesignerWindow& Open() {
    ToolDesignerSetup s;
    s.Boxes = &boxes;
    s.Colors = [this](int32_t current, QWidget*) -> std::optional<int32_t> {
      colorsGiven.push_back(current);
      return colorReply;
    };
    s.OpenFile = [this](const OpenFileFilter&, QWidget*) -> std::optional<QString> { return picked; };
    window = std::make_unique<ToolDesignerWindow>(session, s);
    window->show();
    // Lets show and layout settle before the tests read visibility and geometry.
    QApplication::processEvents();
    return *window;
  }

  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  std::unique_ptr<ToolDesignerWindow> window;
  std::vector<int32_t> colorsGiven;
  std::optional<int32_t> colorReply;
  std::optional<QString> picked;
  fs::path root_;
  Text previous_;
};

TEST_F(ToolSettingsPagesTest, ACloseHandleDraggedPastTheRightEdgeSnapsBack) {
  ToolDesignerWindow& w = Open();
  w.pageTabs->setCurrentIndex(0);
  QTest::mouseClick(w.actualPositionCheck, Qt::LeftButton);
  ASSERT_TRUE(w.templateClose->isVisible());
  // The template picture is 2910 twips wide, and the close handle sits ToolsExitReverseLeft from
  // its right edge: 2910 - 500 = 2410.
  const double width = Twips(w.templatePicture).Width;
  ASSERT_EQ(width, 2910);
  EXPECT_EQ(Twips(w.templateClose).Left, width - 500);  // placed from the stored setting

  const QPoint grab(5, 5);
  // The target lies 2000 twips right of the grab point: 2410 + 2000 is well past the 2910 right
  // edge.
  const QPoint end = w.templateClose->mapToGlobal(grab + QPoint(TwipsToPixelsX(2000), 0));
  QTest::mousePress(w.templateClose, Qt::LeftButton, {}, grab);
  QTest::mouseMove(w.templateClose, w.templateClose->mapFromGlobal(end));
  EXPECT_GT(Twips(w.templateClose).Left, width - 375);  // it follows the mouse while dragged
  QTest::mouseRelease(w.templateClose, Qt::LeftButton, {}, w.templateClose->mapFromGlobal(end));
  // On release the handle snaps to 2910 - 375 = 2535, and the stored distance from the right edge
  // becomes 375.
  EXPECT_NEAR(Twips(w.templateClose).Left, width - 375, 1);
  EXPECT_EQ(session.Project.ToolsExitReverseLeft, 375);

  // The divider keeps top 0 wherever it is dropped; only its left is stored.
  testing::Drag(w.templateDivider, {2, 2}, {2 + TwipsToPixelsX(600), 2 + TwipsToPixelsY(600)});
  EXPECT_EQ(Twips(w.templateDivider).Top, 0);
  EXPECT_NEAR(session.Project.ToolsDividerLeft, 600, 20);
}

TEST_F(ToolSettingsPagesTest, TheTopMenuEnableBoxHidesAndShowsItsSketch) {
  ToolDesignerWindow& w = Open();
  // Page 2 holds the top menu check box and its preview.
  w.pageTabs->setCurrentIndex(2);
  QApplication::processEvents();
  ASSERT_TRUE(w.topMenuCheck->isChecked());
  EXPECT_TRUE(w.topMenuPreview->isVisible());
  // The click lands near the left edge at mid-height, on the box itself. Each click both toggles
  // the preview and writes TopMenuOn.
  QTest::mouseClick(w.topMenuCheck, Qt::LeftButton, {}, QPoint(6, w.topMenuCheck->height() / 2));
  EXPECT_FALSE(w.topMenuPreview->isVisible());
  EXPECT_FALSE(session.Project.TopMenuOn);
  QTest::mouseClick(w.topMenuCheck, Qt::LeftButton, {}, QPoint(6, w.topMenuCheck->height() / 2));
  EXPECT_TRUE(w.topMenuPreview->isVisible());
  EXPECT_TRUE(session.Project.TopMenuOn);
}

// The side menu's caption box, as the editor program sets it up: text with
// line breaks pasted into it stays on one line.
TEST_F(ToolSettingsPagesTest, APastedCaptionStaysOnOneLine) {
  testing::OneLineRuleInPlace rule;
  ToolDesignerWindow& w = Open();
  // Every tab widget, nested ones included, is switched to the page that holds the caption box, so
  // the box is visible.
  for (auto* tabs : w.findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(w.sideMenuCaption)) tabs->setCurrentIndex(i);
  w.activateWindow();
  // The paste is sent by key to the focused widget, so the window must be active first.
  ASSERT_TRUE(testing::WaitActive(&w));
  ASSERT_TRUE(w.sideMenuCaption->isVisible());
  w.sideMenuCaption->setFocus();
  w.sideMenuCaption->selectAll();
  SetClipboardText(QStringLiteral("Apps\r\nmyprojectwebsite:evil\nhelpon:True"));
  // Ctrl+V goes through the box's real paste path rather than setText.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  // Each line break, "\r\n" as well as "\n", becomes one space: "Apps\r\nX\nY" is stored as "Apps
  // X Y".
  EXPECT_EQ(session.Project.SideMenuCaption, "Apps myprojectwebsite:evil helpon:True");
  window.reset();  // its boxes go while the rule is still in place
}

TEST_F(ToolSettingsPagesTest, TheBoxesOfThePagesStoreAsTheyChange) {
  ToolDesignerWindow& w = Open();
  // The caption is stored trimmed: "  Apps  " becomes "Apps".
  w.sideMenuCaption->setText(QStringLiteral("  Apps  "));
  EXPECT_EQ(session.Project.SideMenuCaption, "Apps");
  w.hiddenTools->setPlainText(QStringLiteral(" :Mail: "));
  // Hidden tools are stored exactly as typed, spaces included.
  EXPECT_EQ(session.Project.HiddenTools, " :Mail: ");
  w.helpText->setPlainText(QStringLiteral("first\n\n  second  \n"));
  // Help lines are trimmed and blank lines dropped: "first\n\n  second  \n" fills entries 1 and 2,
  // and entry 3 stays empty.
  EXPECT_EQ(session.Project.HelpTable[1], "first");
  EXPECT_EQ(session.Project.HelpTable[2], "second");
  EXPECT_EQ(session.Project.HelpTable[3], "");
  // The menu structure is stored by its "Save" only.
  w.topMenuText->setPlainText(QStringLiteral("File\n-Exit=exit\nEdit"));
  // Typed lines are joined with "//" once saved; before the save the stored definition is not that
  // joined text.
  EXPECT_NE(session.Project.TopMenuDefinition, "File//-Exit=exit//Edit");
  w.SettingsPages().saveTopMenuButton->click();
  EXPECT_EQ(session.Project.TopMenuDefinition, "File//-Exit=exit//Edit");
}

TEST_F(ToolSettingsPagesTest, ColorButtonsOpenOnTheirSettingAndCancelRepaintsNothingElse) {
  ToolDesignerWindow& w = Open();
  // The setting changes after Open, yet the chooser still opens on 0x00FF00. The button therefore
  // reads the setting at click time.
  session.Project.TopMenuForeColor = 0x00FF00;
  colorReply = 0x0000FF;
  w.SettingsPages().topForeButton->click();
  EXPECT_EQ(session.Project.TopMenuForeColor, 0x0000FF);
  // An empty reply is a cancelled chooser.
  colorReply.reset();
  w.SettingsPages().topBackButton->click();
  // The back colour keeps its own value, 0, and does not take the previous reply.
  EXPECT_EQ(session.Project.TopMenuBackColor, 0);  // not the red chosen before
  ASSERT_EQ(colorsGiven.size(), 2u);
  EXPECT_EQ(colorsGiven[0], 0x00FF00);
  EXPECT_EQ(colorsGiven[1], 0);
}

TEST_F(ToolSettingsPagesTest, UpdateTakesTheTemplateAndFitsTheBorder) {
  // A 150 by 40 picture is saved in the pick folder for the file chooser to return.
  QImage frame(150, 40, QImage::Format_RGB32);
  frame.fill(Qt::blue);
  const QString path = QString::fromStdString((root_ / "pick" / "bar.png").string());
  ASSERT_TRUE(frame.save(path));
  ToolDesignerWindow& w = Open();
  picked = path;
  w.SettingsPages().updateTemplateButton->click();
  // Only the file name is stored. The picture itself is copied into Res/toolstyle.
  EXPECT_EQ(session.Project.ToolsImageBg, "bar.png");
  EXPECT_TRUE(fs::exists(root_ / "Res" / "toolstyle" / "bar.png"));
  EXPECT_EQ(w.templatePicture->size(), QSize(150, 40));
  // The border is one twip narrower than the picture's width in twips.
  EXPECT_NEAR(Twips(w.templateBorder).Width, PixelsToTwipsX(150) - 1, 0.5);
  // A cancelled chooser changes nothing.
  picked.reset();
  w.SettingsPages().updateStretchButton->click();
  EXPECT_EQ(session.Project.ToolsImageStretcher, "");
  // A text file named like a picture is refused with the pickers' message.
  std::ofstream(root_ / "pick" / "garbage.png") << "not a picture";
  picked = QString::fromStdString((root_ / "pick" / "garbage.png").string());
  w.SettingsPages().updateStretchButton->click();
  EXPECT_EQ(session.Project.ToolsImageStretcher, "");
  EXPECT_FALSE(fs::exists(root_ / "Res" / "toolstyle" / "garbage.png"));
  // Exactly one message box is shown, and only for the refused file. The cancelled chooser above
  // shows none.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Error... try another file.");
  // The two pictures say what they are.
  EXPECT_EQ(w.templatePicture->toolTip(), "This is the template graphic for all tools.");
  EXPECT_EQ(w.stretchPicture->toolTip(), "The small stretch title bar image.");
}

TEST_F(ToolSettingsPagesTest, ToolStylePicturesCutShortAreRefused) {
  ToolDesignerWindow& w = Open();
  ToolSettingsPages& pages = w.SettingsPages();
  ProjectModel& p = session.Project;
  // Each picker ties a button to the setting it writes and to the Res folder its picture is copied
  // into.
  struct Picker {
    const char* name;
    QPushButton* button;
    const Text* stored;
    const char* folder;
  } pickers[] = {
      {"template", pages.updateTemplateButton, &p.ToolsImageBg, "toolstyle"},
      {"stretcher", pages.updateStretchButton, &p.ToolsImageStretcher, "toolstyle"},
      {"icon", pages.setIconButton, &p.ToolsIconFile, "uimages"},
      {"lock", pages.lockedImageButton, &p.ToolsLockFile, "uimages"},
  };
  for (const Picker& picker : pickers) {
    // Switches to the page that holds the button, so the click reaches a visible widget.
    for (int i = 0; i < w.pageTabs->count(); ++i)
      if (w.pageTabs->widget(i)->isAncestorOf(picker.button)) w.pageTabs->setCurrentIndex(i);
    for (const testing::PictureSample& sample : testing::PictureSamples()) {
      SCOPED_TRACE(std::string(picker.name) + ", " + sample.name);
      // Each sample is cut to a third of its bytes and written as "cut." plus the sample's name.
      const Text file = Text("cut.") + sample.name;
      const fs::path path = root_ / "pick" / file;
      ASSERT_TRUE(testing::WriteBytes(QString::fromStdString(path.string()),
                                      testing::CutShort(sample.bytes, 1.0 / 3)));
      const Text before = *picker.stored;
      // The boxes are cleared for every sample, so the count below belongs to this one attempt.
      boxes.shown.clear();
      picked = QString::fromStdString(path.string());
      testing::Click(picker.button);
      // A refused picture leaves the stored setting as it was, copies no file and shows exactly
      // one error box.
      EXPECT_EQ(*picker.stored, before);
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text, "Error... try another file.");
      EXPECT_FALSE(fs::exists(root_ / "Res" / picker.folder / file));
    }
  }
}

TEST_F(ToolSettingsPagesTest, NoCaptionIsCutInTheToolDesignerAndItsDialogs) {
  ToolDesignerWindow& w = Open();
  // Caption fit is checked on the designer window and on three dialogs built from its parts. The
  // qonsole commands dialog gets its own scripted message boxes.
  testing::ExpectCaptionsFit(&w, "tool designer");
  DefaultStylesDialog styles(session.Project, w.SettingsPages(), &w);
  testing::ExpectCaptionsFit(&styles, "default styles");
  QomboDialog qombo(w.Designer());
  testing::ExpectCaptionsFit(&qombo, "qombo");
  ScriptedMessageBoxes messages;
  QonsoleCommandsDialog commands("", messages);
  testing::ExpectCaptionsFit(&commands, "qonsole commands");
}

TEST_F(ToolSettingsPagesTest, ConfigureThenCancelLeavesTheSampleAsItWas) {
  ToolDesignerWindow& w = Open();
  DefaultStylesDialog dialog(session.Project, w.SettingsPages(), &w);
  dialog.show();
  dialog.styleTabs->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_EQ(dialog.windowTitle(), "Default Styles");
  EXPECT_EQ(dialog.styleTabs->tabText(4), "Qonsole");
  // The label sample is grabbed as pixels before the font dialog opens.
  const QImage before = dialog.samplePanels[2]->grab().toImage();
  // The handler is registered before the click because the click blocks in the modal font dialog.
  // The handler runs inside that modal loop.
  WhenModal<FontDialog>([](FontDialog* d) {
    d->boldCheck->click();  // bold, shown in the dialog's preview
    d->alignRightOption->click();
    d->cancelButton->click();
  });
  dialog.configureLabelButton->click();
  QApplication::processEvents();
  // After the cancel the pixels must be identical, and the label style keeps Bold false and
  // ForeColor 0x00FFFF.
  EXPECT_EQ(dialog.samplePanels[2]->grab().toImage(), before);
  EXPECT_FALSE(session.Project.DefStyleLabel.Bold);
  EXPECT_EQ(session.Project.DefStyleLabel.ForeColor, 0x00FFFF);

  // Save takes it: the button page right-aligned, the text page untouched.
  WhenModal<FontDialog>([](FontDialog* d) {
    d->alignRightOption->click();  // Align Right
    d->saveButton->click();
  });
  dialog.configureButtonButton->click();
  // Alignment 1 is stored on the button style and shown by the sample button. The text style stays
  // at 0.
  EXPECT_EQ(session.Project.DefStyleButton.Alignment, 1);
  EXPECT_EQ(dialog.sampleButton->Alignment(), 1);
  EXPECT_EQ(session.Project.DefStyleText.Alignment, 0);
}

// The side menu's and a default style's faces, missing on this machine,
// stay through the font dialog saved with only a style changed.
TEST_F(ToolSettingsPagesTest, MissingFacesStayThroughTheFontDialog) {
  ProjectModel& p = session.Project;
  // Face names that no installed font matches must survive a save in which only italic changed.
  p.SideMenuLook.Name = "Zelvorn Missing Face";
  p.DefStyleLabel.Name = "Zelvorn Other Missing Face";
  ToolDesignerWindow& w = Open();
  QPushButton* sideMenuFont = w.SettingsPages().sideMenuFontButton;
  for (int page = 0; page < w.pageTabs->count(); ++page)
    if (w.pageTabs->widget(page)->isAncestorOf(sideMenuFont)) w.pageTabs->setCurrentIndex(page);
  QApplication::processEvents();
  // The same handler ticks italic and saves, and it is used by both dialogs.
  auto saveItalic = [](FontDialog* d) {
    testing::ClickBox(d->italicCheck);
    testing::Click(d->saveButton);
  };
  // A handler is registered before each click that opens a font dialog.
  WhenModal<FontDialog>(saveItalic);
  testing::Click(sideMenuFont);
  EXPECT_EQ(p.SideMenuLook.Name, "Zelvorn Missing Face");
  EXPECT_TRUE(p.SideMenuLook.Italic);

  DefaultStylesDialog dialog(p, w.SettingsPages(), &w);
  dialog.show();
  dialog.styleTabs->setCurrentIndex(2);
  QApplication::processEvents();
  WhenModal<FontDialog>(saveItalic);
  testing::Click(dialog.configureLabelButton);
  EXPECT_EQ(p.DefStyleLabel.Name, "Zelvorn Other Missing Face");
  EXPECT_TRUE(p.DefStyleLabel.Italic);
}

}  // namespace
}  // namespace zel
