// The menu designer's free labels and images on the demo project: new ones,
// their drags and design positions, removal, and the label editor.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <functional>

#include "menudesign/label_editor.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "tests/menudesign/menu_designer_fixture.h"
#include "tests/person_input.h"
#include "tests/picture_samples.h"
#include "tests/platform/modal_driver.h"
#include "tests/platform/question_mid_drag.h"

namespace zel::testing {
namespace {

// A picture cut short decodes in part, mostly black; every picker of the
// designer refuses it as it refuses a file that is no picture.
TEST_F(MenuDesignerTest, EveryPicturePickerRefusesPicturesCutShort) {
  // Switched on before the window opens, so the window is built with the image menu in use; the
  // first picker below is that menu's entry button on page 0.
  session.Project.ImageMenuOn = true;
  MenuDesignerWindow& d = Open();
  ProjectModel& p = session.Project;
  const fs::path folder = app.Root() / "Res" / "uimages";
  const fs::path elsewhere = app.Root() / "elsewhere";
  fs::create_directories(elsewhere);
  // Each picker is known by the page to show, the button that opens the file dialog, and a reader
  // of the value a taken pick would change, read before and after the click.
  struct Picker {
    const char* name;
    int tab;
    QWidget* button;
    std::function<Text()> stored;
  } pickers[] = {
      {"image menu entry", 0, d.picker[6], [&p] { return p.ImageMenuHelp; }},
      {"background", 0, d.addBackgroundButton, [&p] { return p.MenuBackground; }},
      {"credits background", 2, d.creditsBackgroundButton, [&p] { return p.CreditsBackground; }},
      {"free image", 1, d.newImageButton,
       [&p] { return Text(std::to_string(p.MenuDesigner.LastImageIndex())); }},
  };
  // Every picker gets every sample format. The broken copies are written outside Res/uimages, so a
  // refused pick must leave that folder without the file.
  for (const Picker& picker : pickers) {
    d.tabs->setCurrentIndex(picker.tab);
    for (const PictureSample& sample : PictureSamples()) {
      SCOPED_TRACE(std::string(picker.name) + ", " + sample.name);
      // A distinct name per format ("cut." plus the sample's name) lets the folder check at the
      // end of the loop find exactly this sample's copy.
      const Text file = Text("cut.") + sample.name;
      const QString path = QString::fromStdString((elsewhere / file).string());
      // CutShort is given the sample's bytes and the share 1/3, so the file opens as a picture of
      // the sample's format but ends early.
      ASSERT_TRUE(WriteBytes(path, CutShort(sample.bytes, 1.0 / 3)));
      // Read before the click so the comparison after it shows the refused pick stored nothing.
      const Text before = picker.stored();
      // Cleared so Messages() holds only the boxes this click raises.
      boxes.shown.clear();
      // One scripted answer for the file dialog; the fixture's OpenFile pops it from the front.
      picks = {path};
      Click(picker.button);
      // Messages() joins every shown text with "|", so equality here also proves exactly one box
      // was shown.
      EXPECT_EQ(Messages(), kTryAnotherFile);
      ASSERT_FALSE(boxes.shown.empty());
      EXPECT_EQ(boxes.shown[0].title, "Error");
      EXPECT_EQ(picker.stored(), before);
      EXPECT_FALSE(fs::exists(folder / file));
    }
  }
  // The same pictures whole are taken, whatever their format.
  d.tabs->setCurrentIndex(0);
  // Whole files go through the image menu entry's picker only, so page 0 is the one shown.
  for (const PictureSample& sample : PictureSamples()) {
    const Text file = Text("whole.") + sample.name;
    const QString path = QString::fromStdString((elsewhere / file).string());
    ASSERT_TRUE(WriteBytes(path, sample.bytes));
    boxes.shown.clear();
    picks = {path};
    Click(d.picker[6]);
    // An empty join means no box at all was shown for a whole picture.
    EXPECT_EQ(Messages(), "") << sample.name;
    // The record holds the bare file name, while the picture itself is copied into Res/uimages.
    EXPECT_EQ(p.ImageMenuHelp, file);
    EXPECT_TRUE(fs::exists(folder / file)) << sample.name;
  }
}

TEST_F(MenuDesignerTest, HandleDragMovesTheLabelAndStoresItsDesignPosition) {
  MenuDesignerWindow& d = OpenEditorPage();
  QFrame* handle = d.labelHandles[1];
  QPoint start = handle->pos();
  // The fixture's Drag presses at (3,3), moves by the offset and releases, so the handle should
  // move by exactly (30,20).
  Drag(handle, QPoint(30, 20));
  ASSERT_EQ(handle->pos(), start + QPoint(30, 20));
  const MenuLabel& r = session.Project.MenuLabelTable[1];
  // The expected record is the handle's new pixel place converted to twips, then passed through
  // ToInt32 as the designer stores it.
  double left = PixelsToTwipsX(handle->x()), top = PixelsToTwipsY(handle->y());
  EXPECT_EQ(r.Left, ToInt32(left));
  EXPECT_EQ(r.Top, ToInt32(top));
  // The design field is built from the stored Left and Top and the two screen-size strings passed
  // here.
  EXPECT_EQ(r.DataField, MenuStore::DesignDataField(static_cast<float>(r.Left), static_cast<float>(r.Top),
                                                    "15360", "11520"));
  // The label is kept on top of its handle, at the same place.
  EXPECT_EQ(d.labels[1]->pos(), handle->pos());
  // The designer's own copy of label 1 must carry the same design field as the table record.
  EXPECT_EQ(session.Project.MenuDesigner.Label(1)->DataField, r.DataField);

  // Dragged far off the canvas to the left: a negative design x.
  Drag(handle, QPoint(-2000, 0));
  // A drag 2000 pixels to the left takes the handle past the canvas's left edge, and the stored
  // design x begins with a minus sign.
  EXPECT_EQ(session.Project.MenuLabelTable[1].DataField.front(), '-');

  // With no usable design screen the old position stays.
  session.Project.OriginWidth = "wide";
  Text kept = session.Project.MenuLabelTable[1].DataField;
  Drag(handle, QPoint(5, 5));
  EXPECT_EQ(session.Project.MenuLabelTable[1].DataField, kept);
}

// A question that comes up mid-drag takes the button's release: what was
// dragged goes back where it began, its place unstored, and the next drag
// starts from there.
TEST_F(MenuDesignerTest, ADragWhoseReleaseAQuestionTookGoesBack) {
  MenuDesignerWindow& d = OpenEditorPage();
  ProjectModel& p = session.Project;
  // The pressed widget and the moved one can differ: the menu box moves when one of its items is
  // pressed.
  struct Dragged {
    const char* name;
    QWidget *pressed, *moved;
    std::function<Text()> stored;
  } cases[] = {
      {"label handle", d.labelHandles[1], d.labelHandles[1],
       [&p] { return std::to_string(p.MenuLabelTable[1].Left) + " " + p.MenuLabelTable[1].DataField; }},
      {"free image", d.freeImages[1], d.freeImages[1], [&p] { return p.MenuDesigner.Image(1)->DataField; }},
      {"menu box", d.menuItems[2], d.menuBox,
       [&p] { return std::to_string(p.MenuBoxLeft) + " " + std::to_string(p.MenuBoxTop); }},
  };
  for (const Dragged& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint start = c.moved->pos();
    const Text stored = c.stored();
    // Press and move without a release, so the drag is still open when the question comes up.
    QTest::mousePress(c.pressed, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseMove(c.pressed, QPoint(3 + 30, 3 + 20));
    ASSERT_NE(c.moved->pos(), start) << "it does not follow the drag";
    QuestionTakesTheRelease(d.window());
    EXPECT_EQ(c.moved->pos(), start);
    EXPECT_EQ(c.stored(), stored);
    // A normal drag afterwards must land at start plus (30,20); a place left over from the broken
    // drag would shift it.
    Drag(c.pressed, QPoint(30, 20));
    EXPECT_EQ(c.moved->pos(), start + QPoint(30, 20));
    EXPECT_NE(c.stored(), stored);
  }
}

// A new label takes the first free slot; the demo leaves slot 4 as the first one free.
TEST_F(MenuDesignerTest, NewLabelsTakeFreeSlotsUntilAllAreUsed) {
  MenuDesignerWindow& d = OpenEditorPage();
  d.newLabelButton->click();
  ASSERT_TRUE(d.labels.count(4));
  // The caption is padded with one space each side on the canvas, while the record keeps the bare
  // text.
  EXPECT_EQ(d.labels[4]->text(), " New Label 4 ");  // as the game shows it
  EXPECT_EQ(Twips(d.labels[4]).Left, 1080);
  EXPECT_EQ(session.Project.MenuLabelTable[4].Caption, "New Label 4");
  while (d.labels.size() < 99) d.NewLabel();
  EXPECT_TRUE(boxes.shown.empty());
  // The hundredth label is refused with kNoMoreLabels and the count stays at 99.
  d.NewLabel();
  EXPECT_EQ(Messages(), kNoMoreLabels);
  EXPECT_EQ(d.labels.size(), 99u);
}

TEST_F(MenuDesignerTest, NewImageCopiesThePictureAndCascades) {
  MenuDesignerWindow& d = OpenEditorPage();
  MenuStore& store = session.Project.MenuDesigner;
  // The index the first new image must take, one past the last one stored.
  int32_t first = store.LastImageIndex() + 1;
  // Two scripted picks, used in order by the two clicks below.
  picks = {PictureElsewhere("a.png"), PictureElsewhere("b.PNG")};
  d.newImageButton->click();
  d.newImageButton->click();
  ASSERT_EQ(store.LastImageIndex(), first + 1);
  EXPECT_TRUE(fs::exists(app.Root() / "Res" / "uimages" / "a.png"));
  const MenuImage* a = store.Image(first);
  const MenuImage* b = store.Image(first + 1);
  EXPECT_EQ(a->Tag, "a.png");
  EXPECT_EQ(b->Tag, "b.PNG");
  // Each new image is placed 120 twips right of and below the one before: 240,360 then 360,480.
  EXPECT_EQ(a->Left, 240);
  EXPECT_EQ(a->Top, 360);
  EXPECT_EQ(b->Left, 360);
  EXPECT_EQ(b->Top, 480);
  // Placed from the start: the game shows it where the canvas does.
  EXPECT_EQ(a->DataField, "361:616");
  // 30 x 20 pixels shrunk in the canvas-to-screen ratio.
  EXPECT_EQ(a->Width, MenuStore::ScaledPart(450, 10215, 15360).value());
  ASSERT_TRUE(d.freeImages.count(first));
  EXPECT_FALSE(d.freeImages[first]->pixmap().isNull());
  EXPECT_TRUE(boxes.shown.empty());
  // Both can be chosen as the background at once.
  EXPECT_EQ(d.backgroundList->findItems("a.png", Qt::MatchExactly).size(), 1);
  EXPECT_EQ(d.backgroundList->findItems("b.PNG", Qt::MatchExactly).size(), 1);
}

TEST_F(MenuDesignerTest, NewImageRefusesWhatItCannotTake) {
  MenuDesignerWindow& d = OpenEditorPage();
  MenuStore& store = session.Project.MenuDesigner;
  int32_t last = store.LastImageIndex();
  fs::path notes = app.Root() / "x.bmp" / "notes.txt";
  fs::create_directories(notes.parent_path());
  std::ofstream(notes) << "text";
  // A file with a picture's extension but text inside is refused with kTryAnotherFile rather than
  // kBadImageFile.
  fs::path fake = app.Root() / "fake.png";
  std::ofstream(fake) << "not a picture";
  struct Case {
    std::optional<QString> pick;
    QString message;
  } cases[] = {
      {std::nullopt, ""},  // cancelled
      {QString::fromStdString(notes.string()), kBadImageFile},
      {PictureElsewhere("caf\u00e9\u4e2d.png"), kBadImageFile},  // no Windows-1252 title
      {QString::fromStdString(fake.string()), kTryAnotherFile},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    // A nullopt pick makes the scripted dialog return nothing, as a cancel does, and no box should
    // follow.
    picks = {c.pick};
    d.NewImage();
    EXPECT_EQ(Messages(), c.message) << (c.pick ? c.pick->toStdString() : "cancel");
    // No refused case may add an image index.
    EXPECT_EQ(store.LastImageIndex(), last);
  }
  EXPECT_FALSE(fs::exists(app.Root() / "Res" / "uimages" / "fake.png"));

  // A copy that fails adds nothing.
  fs::path folder = app.Root() / "Res" / "uimages";
  // With the image folder renamed away the copy cannot succeed; it is renamed back after the
  // checks so later steps find it.
  fs::rename(folder, app.Root() / "Res" / "away");
  boxes.shown.clear();
  picks = {PictureElsewhere("good.png")};
  d.NewImage();
  EXPECT_EQ(Messages(), kTryAnotherFile);
  EXPECT_EQ(boxes.shown.back().title, "Error");
  EXPECT_EQ(store.LastImageIndex(), last);
  fs::rename(app.Root() / "Res" / "away", folder);

  // A picture already in the image folder is taken as it is.
  boxes.shown.clear();
  // A pick already inside Res/uimages needs no copy: no box is shown, an image is added, and the
  // file keeps its contents.
  picks = {QString::fromStdString((app.Root() / "Res" / "uimages" / "demo-logo.bmp").string())};
  d.NewImage();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(store.LastImageIndex(), last + 1);
  EXPECT_GT(fs::file_size(app.Root() / "Res" / "uimages" / "demo-logo.bmp"), 0u);

  // Only images 1 to 99 are saved: no more are added.
  while (store.LastImageIndex() < 99) store.NewImage();
  picks = {PictureElsewhere("late.png")};
  d.NewImage();
  EXPECT_EQ(Messages(), kNoMoreImages);
  EXPECT_EQ(store.LastImageIndex(), 99);
}

TEST_F(MenuDesignerTest, ImagesAreDraggedAndRemovedWithTheMouse) {
  MenuDesignerWindow& d = OpenEditorPage();
  MenuImage* img = session.Project.MenuDesigner.Image(1);
  QLabel* box = d.freeImages[1];
  Drag(box, QPoint(15, 6));
  // The image's Left is its new pixel x converted to twips.
  EXPECT_EQ(img->Left, PixelsToTwipsX(box->x()));
  EXPECT_EQ(img->DataField, MenuStore::DesignDataField(img->Left, img->Top, "15360", "11520"));

  // Answers are used in order: the first right click is answered No and keeps the image, the
  // second Yes and removes it.
  boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
  QTest::mouseClick(box, Qt::RightButton);
  EXPECT_EQ(img->Tag, "demo-logo.bmp");
  QTest::mouseClick(box, Qt::RightButton);
  EXPECT_EQ(boxes.shown.back().text, kRemoveImage);
  EXPECT_EQ(boxes.shown.back().title, "Remove?");
  // An empty Tag marks a removed image; its widget is hidden, not destroyed.
  EXPECT_TRUE(img->Tag.empty());
  EXPECT_FALSE(box->isVisible());
  // The removed image is not written; its index is not reused.
  int32_t last = session.Project.MenuDesigner.LastImageIndex();
  picks = {PictureElsewhere("next.png")};
  // The new image takes last plus one even though the removed index is unused.
  d.NewImage();
  EXPECT_EQ(session.Project.MenuDesigner.LastImageIndex(), last + 1);
}

TEST_F(MenuDesignerTest, LabelEditorSavesEveryValueToLabelAndRecord) {
  MenuDesignerWindow& d = OpenEditorPage();
  // Built directly on label 2 without exec(), so fields can be set before Save() is called.
  LabelEditorDialog e(d, 2);
  EXPECT_EQ(e.windowTitle(), "Label Editor");
  EXPECT_EQ(e.captionEdit->text(), "a demo game for Zelvorn");
  EXPECT_TRUE(e.italicCheck->isChecked());
  EXPECT_TRUE(e.transparentCheck->isChecked());
  e.captionEdit->setText("  Hello there");
  e.tagEdit->setText("greeting");
  e.sizeList->setCurrentItem(e.sizeList->findItems("24", Qt::MatchExactly).first());
  e.transparentCheck->setChecked(false);
  // The back swatch takes the first scripted colour and the fore swatch the second.
  colors = {0x0000FF, 0x00FF00};
  e.backColorSwatch->click();
  e.foreColorSwatch->click();
  // The sample follows the size list before anything is saved.
  EXPECT_EQ(e.sampleLabel->font().pointSize(), 24);
  e.Save();
  EXPECT_EQ(e.result(), QDialog::Accepted);
  const MenuLabel& r = session.Project.MenuLabelTable[2];
  EXPECT_EQ(r.Caption, "  Hello there");
  EXPECT_EQ(r.Tag, "greeting");
  EXPECT_EQ(r.FontSize, "24");
  EXPECT_EQ(r.FontName, "DejaVu Sans Mono");
  // Unchecking transparent stores back style 1, and the canvas label then fills its background.
  EXPECT_EQ(r.BackStyle, 1);
  EXPECT_EQ(r.BackColor, 0x0000FF);
  EXPECT_EQ(r.ForeColor, 0x00FF00);
  EXPECT_EQ(r.DataField, "5550:2000");
  // The record keeps the leading spaces as typed; the canvas shows the caption trimmed and padded
  // with one space each side.
  EXPECT_EQ(d.labels[2]->text(), " Hello there ");
  EXPECT_TRUE(d.labels[2]->autoFillBackground());
}

TEST_F(MenuDesignerTest, LabelEditorRefusesBlankTextAndDeletesOnYes) {
  MenuDesignerWindow& d = OpenEditorPage();
  {
    LabelEditorDialog e(d, 1);
    // A caption of spaces only counts as blank and is refused with a critical box; the old caption
    // stays.
    e.captionEdit->setText("   ");
    e.Save();
    EXPECT_EQ(Messages(), kLabelTextNeeded);
    EXPECT_EQ(boxes.shown.back().icon, MsgIcon::Critical);
    EXPECT_EQ(session.Project.MenuLabelTable[1].Caption, "GREY RELAY");
    // Answering No to the delete question keeps the label.
    boxes.answers = {MsgAnswer::No};
    e.Delete();
    EXPECT_TRUE(d.labels.count(1));
  }
  // Opened by a click on the label itself, as the author does.
  WhenModal<LabelEditorDialog>([this](LabelEditorDialog* e) {
    boxes.answers = {MsgAnswer::Yes};
    e->deleteButton->click();
  });
  QTest::mouseClick(d.labels[1], Qt::LeftButton);
  EXPECT_EQ(boxes.shown.back().text, kDeleteLabel);
  EXPECT_FALSE(d.labels.count(1));
  EXPECT_EQ(session.Project.MenuDesigner.Label(1), nullptr);
  // The deleted label's slot is again the first free one.
  EXPECT_EQ(session.Project.FreeMenuLabelSlot(), 1);
}

// A label's face stays as spelt until the author picks another: one this
// machine lacks (its own entry, marked) or installs in another case (the
// installed entry, its own clicked again included). A size the list lacks is
// put in its place.
TEST_F(MenuDesignerTest, LabelEditorKeepsTheStoredFaceAndASizeItsListLacks) {
  const QStringList installed = QFontDatabase::families();
  ASSERT_TRUE(installed.contains(QStringLiteral("DejaVu Sans")));

  MenuDesignerWindow& d = OpenEditorPage();
  for (const StoredFaceCase& c : kStoredFaceCases) {
    SCOPED_TRACE(c.stored + (" then " + c.clicks.join(QLatin1Char(',')).toStdString()));
    MenuLabelControl* label = session.Project.MenuDesigner.Label(3);
    ASSERT_NE(label, nullptr);
    // A size of 10.5 is not in the editor's size list, so the editor must add it.
    label->Look.Name = c.stored;
    label->Look.Size = 10.5f;
    LabelEditorDialog e(d, 3);
    e.show();
    // MatchFixedString ignores case, so exactly one entry matches the stored spelling, installed
    // or not.
    EXPECT_EQ(e.fontList->findItems(c.stored, Qt::MatchFixedString).size(), 1);  // without regard to case
    for (const QString& click : c.clicks) {
      const QList<QListWidgetItem*> face = e.fontList->findItems(click, Qt::MatchExactly);
      ASSERT_FALSE(face.isEmpty());
      ClickRow(e.fontList, e.fontList->row(face.first()));
    }
    ASSERT_TRUE(e.fontList->currentItem());
    EXPECT_EQ(e.fontList->currentItem()->text(), c.listed);
    // Only an entry for a face the machine lacks carries a tooltip.
    EXPECT_EQ(e.fontList->currentItem()->toolTip().isEmpty(), installed.contains(c.listed));
    EXPECT_EQ(e.sizeList->currentItem()->text(), "10.5");
    // The added size is placed straight after 10, keeping the list in order.
    EXPECT_EQ(e.sizeList->item(e.sizeList->currentRow() - 1)->text(), "10");
    Click(e.saveButton);
    EXPECT_EQ(e.result(), QDialog::Accepted);
    // The stored spelling is saved unless a different face was clicked; clicking the installed
    // entry of the same face keeps it.
    EXPECT_EQ(session.Project.MenuLabelTable[3].FontName, c.saved);
    EXPECT_EQ(session.Project.MenuLabelTable[3].FontSize, "10.5");
  }
}

}  // namespace
}  // namespace zel::testing
