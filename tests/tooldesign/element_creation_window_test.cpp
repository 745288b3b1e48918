// Adding elements and Qombo groups through the tool designer window and the
// Qombo dialog, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "editor/session.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "tests/fakes.h"
#include "tests/person_input.h"
#include "tests/picture_samples.h"
#include "tests/platform/modal_driver.h"
#include "tooldesign/model/designer.h"
#include "tooldesign/qombo_dialog.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Each test runs in a temporary folder named after the process id, which becomes the app folder;
// the folder in use before is restored in TearDown.
class ElementCreationWindow : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() /
                  ("zel_create_" + std::to_string(QCoreApplication::applicationPid()));
  // Captured when the fixture is built, before SetUp changes the app folder.
  Text previous = AppFolder();
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  // OpenFile takes answers from the front, one per dialog.
  std::vector<QString> picks;  // answers of the open-file dialog; empty: cancelled
  // When unset, the Qombo dialog returns without any input.
  std::function<void(QomboDialog&)> driveQombo;
  std::unique_ptr<ToolDesignerWindow> window;

  void SetUp() override {
    // Removes anything left by an earlier run with the same process id.
    fs::remove_all(root);
    // "pick/x.png" is made as a folder, so the picture test has a folder whose name ends like a
    // picture.
    for (const char* d : {"Data", "Res/uimages", "Res/toolstyle", "pick/x.png"})
      fs::create_directories(root / d);
    SetAppFolder(root.string());
    ProjectModel& p = session.Project;
    p.ProjectName = "Test";
    p.ToolTable[1] = "Scanner";
    // Stored with red in the low byte, so the Qombo test expects the frame colour as RGB (0xC0,
    // 0xC0, 0x00).
    p.ToolsBackColor = 0x00C0C0;
    auto put = [&](int row, const char* kind, const char* bounds) {
      ElementRow& r = p.ElementTable[row];
      r[kElementNameColumn] = Text(kind) + "e" + std::to_string(row);
      r[kElementOwnerColumn] = "atool:Scanner";
      r[kElementKindColumn] = Text(kind) + ":" + std::to_string(row);
      // A qonsole's bounds start at column 11, other kinds at column 13.
      int c = Text(kind) == "qonsole" ? 11 : 13;
      for (const Text& cell : SplitList(bounds)) p.ElementTable[row][c++] = cell;
    };
    put(1, "label", "left:600,top:760,width:1500,height:255");
    put(2, "qonsole", "left:600,top:1600,width:5400,height:1800");
    // Two fixture rows, the baseline every test counts against.
    p.ElementCount = 2;
  }
  void TearDown() override {
    window.reset();
    SetAppFolder(previous);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  static std::vector<Text> SplitList(std::string_view s) {
    std::vector<Text> out;
    size_t start = 0;
    // Using <= gives a final empty piece after a trailing comma ("a," gives "a", ""), and one
    // empty piece for an empty string.
    while (start <= s.size()) {
      size_t comma = s.find(',', start);
      if (comma == std::string_view::npos) comma = s.size();
      out.emplace_back(s.substr(start, comma - start));
      start = comma + 1;
    }
    return out;
  }
  // Real message boxes can be passed in so a dialog actually goes modal; otherwise the scripted
  // boxes answer.
  ToolDesignerWindow& Open(MessageBoxes* realBoxes = nullptr) {
    ToolDesignerSetup s;
    s.Boxes = realBoxes ? realBoxes : &boxes;
    s.OpenFile = [this](const OpenFileFilter& filter, QWidget*) -> std::optional<QString> {
      // Every open-file dialog in these tests must offer the image filter.
      EXPECT_EQ(filter.Caption, "Image Files (bmp, gif, jpg, png)");
      if (picks.empty()) return std::nullopt;
      QString next = picks.front();
      picks.erase(picks.begin());
      return next;
    };
    s.RunQombo = [this](QDialog& d) {
      // The cast relies on RunQombo being handed a QomboDialog.
      if (driveQombo) driveQombo(static_cast<QomboDialog&>(d));
    };
    window = std::make_unique<ToolDesignerWindow>(session, s);
    window->show();
    // Selects the first tool, Scanner, and lets the canvas draw it before the test acts.
    window->toolList->setCurrentRow(0);
    QApplication::processEvents();
    return *window;
  }
  QString Path(const char* rel) { return QString::fromStdString((root / rel).string()); }
  const Text& Name(int row) { return session.Project.ElementTable[row][kElementNameColumn]; }
};

// The author reads what a name needs before typing one, not after a refusal.
TEST_F(ElementCreationWindow, TheNameDialogShowsTheRuleBeforeTyping) {
  QtMessageBoxes real;
  // With real boxes the name prompt is a true modal QInputDialog; WhenModal inspects it once it
  // appears, and reject() cancels, so no element is added.
  ToolDesignerWindow& w = Open(&real);
  w.kindList->setCurrentRow(3);  // "Button"
  bool seen = false;
  testing::WhenModal<QInputDialog>([&seen](QInputDialog* d) {
    seen = true;
    EXPECT_EQ(d->windowTitle(), QLatin1String(kNamePrompt));
    QLabel* rule = nullptr;
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->isVisible() && l->text().contains(QLatin1String(kNameRule))) rule = l;
    ASSERT_NE(rule, nullptr) << "the rule is on show";
    // The rule shares one label with the prompt, separated by a newline.
    EXPECT_EQ(rule->text(), QLatin1String(kNamePrompt) + '\n' + QLatin1String(kNameRule));
    // Nothing typed yet: the box holds the offered number.
    auto* box = d->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(IsNumeric(FromQt(box->text()))) << FromQt(box->text());
    d->reject();
  });
  // QTest's click sends a real mouse event, so the modal dialog opens from inside event handling.
  QTest::mouseClick(w.addElementButton, Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_EQ(session.Project.ElementCount, 2);
}

TEST_F(ElementCreationWindow, TheAddButtonMakesPreviewAndMover) {
  ToolDesignerWindow& w = Open();
  // The add button shows an icon and no text.
  EXPECT_TRUE(w.addElementButton->text().isEmpty());
  EXPECT_FALSE(w.addElementButton->icon().isNull());
  w.kindList->setCurrentRow(3);  // "Button"
  boxes.inputs = {QStringLiteral("Scan Now")};
  w.addElementButton->click();
  // The name is the kind's prefix followed by the typed text in lower case: "Scan Now" gives
  // "buttonscan now".
  EXPECT_EQ(Name(3), "buttonscan now");
  QWidget* preview = w.Canvas()->ControlWidget(3);
  QWidget* mover = w.Canvas()->MoverWidget(3);
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(mover, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_TRUE(mover->isVisible());
  // Each mover lies exactly over its preview.
  EXPECT_EQ(mover->pos(), preview->pos());
  // The movers lie over the previews once the placement pass has run.
  EXPECT_TRUE(w.Canvas()->MoverWidget(1)->isVisible());

  // A series of two: the box unticks and two more rows stand.
  w.lazyArrayCheck->setChecked(true);
  // With the series box ticked, "2" adds two rows (3 to 5); the box unticks afterwards, and the
  // two clicks ask two prompts in all.
  boxes.inputs = {QStringLiteral("2")};
  w.addElementButton->click();
  EXPECT_FALSE(w.lazyArrayCheck->isChecked());
  EXPECT_EQ(session.Project.ElementCount, 5);
  EXPECT_NE(w.Canvas()->ControlWidget(5), nullptr);
  EXPECT_EQ(boxes.prompts.size(), 2u);
}

TEST_F(ElementCreationWindow, ImageFilesAreCopiedOrRefused) {
  auto picture = [&](const char* rel) {
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    // Each picture is 20x10 red PNG data whatever its file name, so readme.txt holds PNG bytes
    // under a text name.
    ASSERT_TRUE(img.save(Path(rel), "PNG"));
  };
  picture("pick/LOGO.PNG");
  picture("pick/x.png/readme.txt");
  picture("pick/a`b.png");
  ToolDesignerWindow& w = Open();
  w.kindList->setCurrentRow(4);  // "Image"
  struct Case {
    QString picked;  // empty: cancelled
    bool made;
    size_t messages;
  } cases[] = {
      {{}, false, 0},
      {Path("pick/x.png/readme.txt"), false, 0},
      {Path("pick/missing.png"), false, 1},
      {Path("pick/a`b.png"), false, 1},
      {Path("pick/LOGO.PNG"), true, 0},
      {Path("Res/uimages/LOGO.PNG"), true, 0},  // onto itself
  };
  // The expected element count; a made element takes the row numbered by the new count.
  int count = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked.toStdString());
    boxes.shown.clear();
    // Each attempt is offered a fresh name: picture2, picture3 and so on.
    boxes.inputs = {QStringLiteral("picture%1").arg(count)};
    picks.clear();
    if (!c.picked.isEmpty()) picks.push_back(c.picked);
    w.addElementButton->click();
    count += c.made ? 1 : 0;
    EXPECT_EQ(session.Project.ElementCount, count);
    EXPECT_EQ(boxes.shown.size(), c.messages);
    if (!c.made) continue;
    // Column 17 holds the picture's file name as the element's data field.
    EXPECT_EQ(session.Project.ElementTable[count][17], "datafield:LOGO.PNG");
    EXPECT_TRUE(fs::exists(root / "Res/uimages/LOGO.PNG"));
    EXPECT_NE(w.Canvas()->ControlWidget(count), nullptr);
  }
  // A text file named like a picture is refused as the other pickers refuse it.
  std::ofstream(root / "pick/garbage.png") << "not a picture at all";
  boxes.shown.clear();
  boxes.inputs = {QStringLiteral("garbage")};
  picks = {Path("pick/garbage.png")};
  w.addElementButton->click();
  EXPECT_EQ(session.Project.ElementCount, count);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Error... try another file.");
  EXPECT_FALSE(fs::exists(root / "Res/uimages/garbage.png"));
}

TEST_F(ElementCreationWindow, ImageElementsRefusePicturesCutShort) {
  ToolDesignerWindow& w = Open();
  w.kindList->setCurrentRow(4);  // "Image"
  // For each sample format the first third of its bytes is written; each must give one error, no
  // element and no copy.
  for (const testing::PictureSample& sample : testing::PictureSamples()) {
    SCOPED_TRACE(sample.name);
    const Text file = Text("cut.") + sample.name;
    ASSERT_TRUE(
        testing::WriteBytes(Path(("pick/" + file).c_str()), testing::CutShort(sample.bytes, 1.0 / 3)));
    boxes.shown.clear();
    boxes.inputs = {QStringLiteral("cut")};
    picks = {Path(("pick/" + file).c_str())};
    testing::Click(w.addElementButton);
    EXPECT_EQ(session.Project.ElementCount, 2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Error... try another file.");
    EXPECT_FALSE(fs::exists(root / "Res/uimages" / file));
  }
}

TEST_F(ElementCreationWindow, TheQomboDialogDrawsTheToolWithoutItsQonsole) {
  Open();
  // Built straight from the designer without the RunQombo hook; the drawing has the label (row 1)
  // but not the qonsole (row 2).
  QomboDialog d(window->Designer());
  EXPECT_EQ(d.windowTitle(), "Qombo!");
  EXPECT_NE(d.drawing->ControlWidget(1), nullptr);
  EXPECT_EQ(d.drawing->ControlWidget(2), nullptr);
  // The tools' back colour 0x00C0C0 read with red in the low byte.
  EXPECT_EQ(d.drawingFrame->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0x00));
  EXPECT_EQ(d.leftBox->text(), "240");
  EXPECT_EQ(d.topBox->text(), "120");
  EXPECT_TRUE(d.typeOptions[0]->isChecked());
  const QomboWidths widths = d.SampleWidths();
  EXPECT_EQ(widths.TypeOneWidth, 2895);
  EXPECT_EQ(widths.TypeTwoWidth, 4455);
  EXPECT_EQ(widths.TypeSixWidth, 3615);
  // Each pair is a drop's x and the left text it gives; the values jump between x 40 and x 39, and
  // y 300 always gives top 280.
  const std::pair<float, const char*> drops[] = {{500, "400"}, {40, "40"}, {39, "-80"}, {-500, "-440"}};
  for (auto [at, shown] : drops) {
    d.BoxDropped(at, 300);
    EXPECT_EQ(d.leftBox->text(), shown) << at;
    EXPECT_EQ(d.topBox->text(), "280");
  }
}

TEST_F(ElementCreationWindow, TheBoxFollowsTheMouseAndRestsOnTheGrid) {
  Open();
  QomboDialog d(window->Designer());
  d.show();
  QApplication::processEvents();
  const QPoint grab(3, 3);
  // Moves 270 twips right and 600 down from the grab point; the boxes then show 400 and 640 rather
  // than the raw position.
  const int right = TwipsToPixelsX(270);  // the corner lands near 510 twips
  testing::Drag(d.dragBox, grab, grab + QPoint(right, TwipsToPixelsY(600)));
  EXPECT_EQ(d.leftBox->text(), "400");
  EXPECT_EQ(d.topBox->text(), "640");
  EXPECT_EQ(d.BoxLeft(), 400);
}

TEST_F(ElementCreationWindow, AddQomboPlacesTheGroupFromTheTypedPosition) {
  ToolDesignerWindow& w = Open();
  // Runs inside RunQombo: types 1010 and 600, picks type 7 (index 6), and checks that the dialog
  // shows it is busy and accepts.
  driveQombo = [](QomboDialog& d) {
    d.leftBox->setText(QStringLiteral("1010"));
    d.topBox->setText(QStringLiteral("600"));
    d.typeOptions[6]->setChecked(true);
    d.addButton->click();
    EXPECT_EQ(d.addButton->text(), "Creating...");
    EXPECT_FALSE(d.cancelButton->isEnabled());
    EXPECT_EQ(d.result(), QDialog::Accepted);
  };
  w.qomboButton->click();
  // QomboLeft keeps the typed 1010, while the first new control rests at 1000, 520; type 7 adds
  // three rows, 3 to 5.
  EXPECT_EQ(w.Designer().QomboLeft, 1010);
  EXPECT_EQ(session.Project.ElementCount, 5);
  const DesignControl* first = w.Designer().Canvas().Control(3);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Left, 1000);
  EXPECT_EQ(first->Top, 520);
  for (int i = 3; i <= 5; ++i) EXPECT_NE(w.Canvas()->ControlWidget(i), nullptr) << i;
}

TEST_F(ElementCreationWindow, TypedPositionsReadTheirLeadingNumber) {
  Open();
  const std::pair<const char*, int16_t> cases[] = {
      {"abc", 0}, {"-500", -500}, {"99999", 32767}, {"-99999", -32768}, {"12.5px", 12}};
  for (auto [typed, expected] : cases) {
    QomboDialog d(window->Designer());
    d.leftBox->setText(QString::fromLatin1(typed));
    // Type 5 adds no rows, so only QomboLeft changes and the count stays 2.
    d.typeOptions[4]->setChecked(true);  // type 5 adds nothing
    d.AddClick();
    EXPECT_EQ(window->Designer().QomboLeft, expected) << typed;
  }
  EXPECT_EQ(session.Project.ElementCount, 2);
}

TEST_F(ElementCreationWindow, CancelChangesNothing) {
  ToolDesignerWindow& w = Open();
  w.Designer().QomboLeft = 7;
  w.Designer().QomboTop = 9;
  const ElementRow row1 = session.Project.ElementTable[1];
  // Text typed before Cancel must not reach QomboLeft, QomboTop, the rows or the canvas.
  driveQombo = [](QomboDialog& d) {
    d.leftBox->setText(QStringLiteral("1000"));
    d.cancelButton->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
  };
  w.qomboButton->click();
  EXPECT_EQ(w.Designer().QomboLeft, 7);
  EXPECT_EQ(w.Designer().QomboTop, 9);
  EXPECT_EQ(session.Project.ElementCount, 2);
  EXPECT_EQ(session.Project.ElementTable[1], row1);
  EXPECT_EQ(w.Canvas()->ControlWidget(3), nullptr);
}

}  // namespace
}  // namespace zel
