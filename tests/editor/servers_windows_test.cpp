// The servers editor, the image base and the keywords dialog offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include "editor/image_base_dialog.h"
#include "editor/keywords_dialog.h"
#include "editor/servers_window.h"
#include "platform/clipboard.h"
#include "platform/messageboxes.h"
#include "platform/textcodec.h"
#include "script/world.h"
#include "tests/editor/editor_fixture.h"
#include "tests/one_line_rule.h"
#include "tests/person_input.h"
#include "tests/picture_samples.h"
#include "tests/platform/modal_driver.h"

namespace zel::testing {
namespace {

// Collects the item texts in row order so whole lists can be compared.
QStringList Texts(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

class ServersTest : public EditorTest {
 protected:
  // Three definitions and the count "5000" are set before any window opens, because the window
  // reads the model when it is built.
  void SetUp() override {
    ProjectModel& p = session.Project;
    p.ProjectName = "Relay";
    p.RandomServerProperties[1] = "IP (RANDOM:IP)";
    p.RandomServerProperties[2] = "HOSTNAME (RANDOM:HOSTNAME)";
    p.RandomServerProperties[3] = "ADMIN (RANDOM:PERSON)";
    p.RandomServerCount = "5000";
  }
  std::unique_ptr<ServersWindow> Open() { return std::make_unique<ServersWindow>(session, boxes); }
  ScriptedMessageBoxes boxes;
};

// By default the window opens on tab 0, with the tick on, kind Specific text and the range 1 to
// 100.
TEST_F(ServersTest, AddedFieldsStandSortedAndTickedOnesReachGeneratedServers) {
  auto w = Open();
  EXPECT_EQ(w->tabs->currentIndex(), 0);
  EXPECT_TRUE(w->onRandomServersCheck->isChecked());
  EXPECT_TRUE(w->kindOptions[static_cast<size_t>(FieldKind::SpecificText)]->isChecked());
  EXPECT_EQ(w->lowerBox->text(), "1");
  EXPECT_EQ(w->upperBox->text(), "100");
  EXPECT_EQ(w->wordList->count(), 4);

  w->fieldNameBox->setText("zed");
  w->valueBox->setPlainText("Unix\nbox");
  w->addFieldButton->click();
  // A successful add empties the name and value boxes.
  EXPECT_EQ(w->fieldNameBox->text(), "");
  EXPECT_EQ(w->valueBox->toPlainText(), "");
  w->fieldNameBox->setText("alpha");
  w->kindOptions[static_cast<size_t>(FieldKind::RandomNumber)]->click();
  EXPECT_TRUE(w->numberRange->isVisibleTo(w.get()));
  EXPECT_FALSE(w->valueBox->isVisibleTo(w.get()));
  w->lowerBox->setText("5");
  w->upperBox->setText("10");
  w->onRandomServersCheck->setChecked(false);
  w->addFieldButton->click();
  // The name is upper-cased and the two value lines join into "Unix box". "ALPHA" has no "*"
  // because its tick was cleared. Both are placed in sorted order.
  EXPECT_EQ(Texts(w->fieldList),
            QStringList({"ADMIN (RANDOM:PERSON)", "ALPHA (RANDOM:5-10)", "HOSTNAME (RANDOM:HOSTNAME)",
                         "IP (RANDOM:IP)", "ZED (Unix box)*"}));
  // The table is rewritten in list order, so ALPHA takes slot 2 and ZED slot 5.
  EXPECT_EQ(session.Project.RandomServerProperties[2], "ALPHA (RANDOM:5-10)");
  EXPECT_EQ(session.Project.RandomServerProperties[5], "ZED (Unix box)*");
  // Only the table changed: nothing was written.
  EXPECT_FALSE(fs::exists(Settings("Relay")));

  // A name of punctuation only adds nothing and tells nothing.
  w->fieldNameBox->setText("(*)");
  w->addFieldButton->click();
  // The punctuation-only name gives an empty definition, so the list keeps its five rows and no
  // message box is shown.
  EXPECT_EQ(w->fieldList->count(), 5);
  EXPECT_TRUE(boxes.shown.empty());

  GameTables tables;
  Text dns;
  Text servers = GenerateServers(session.Project, tables, 3, 10, dns);
  // Every generated line carries the ticked field as ":zed=unix box", key and value lower-cased.
  // The unticked "alpha" is absent.
  for (const Text& line : SplitLines(servers)) {
    EXPECT_NE(line.find(":zed=unix box"), Text::npos) << line;
    EXPECT_EQ(line.find("alpha"), Text::npos) << line;
  }
}

// Slots 4 to 48 add 45 definitions to the three from SetUp, making 48. One more reaches the cap of
// 49.
TEST_F(ServersTest, The49thDefinitionIsTheLastAndRemoveAsksFirst) {
  for (int i = 4; i <= 48; ++i) session.Project.RandomServerProperties[i] = "F" + std::to_string(i) + " ()";
  auto w = Open();
  w->fieldNameBox->setText("one more");
  w->addFieldButton->click();
  ASSERT_EQ(w->fieldList->count(), 49);
  EXPECT_TRUE(boxes.shown.empty());
  w->fieldNameBox->setText("too many");
  w->addFieldButton->click();
  // The 50th is refused with kServerFieldsFull under an Information icon, and the typed name stays
  // so it is not lost.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, kServerFieldsFull);
  EXPECT_EQ(boxes.shown[0].title, "Error");
  EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(w->fieldList->count(), 49);
  EXPECT_EQ(w->fieldNameBox->text(), "too many");

  w->fieldList->setCurrentRow(0);
  // The first remove is answered No and changes nothing. The second is answered Yes and removes
  // row 0.
  boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
  w->removeFieldButton->click();
  EXPECT_EQ(w->fieldList->count(), 49);
  w->removeFieldButton->click();
  EXPECT_EQ(w->fieldList->count(), 48);
  // Box 0 was the "full" message and box 1 the first question, so box 2 is the second question,
  // naming the item.
  EXPECT_EQ(boxes.shown[2].text, "Would you like to remove this item?\r\n\r\nADMIN (RANDOM:PERSON)");
  EXPECT_EQ(boxes.shown[2].icon, MsgIcon::Critical);
  // Removal repacks the table, so slot 49 is emptied.
  EXPECT_EQ(session.Project.RandomServerProperties[49], "");
}

// Entering tab 1 builds a header label "Property" at index 0, then one label and box per
// definition, with captions sorted.
TEST_F(ServersTest, CustomTabRebuildsEmptyBoxesOnEveryEntry) {
  session.Project.RandomServerProperties[4] = "OPENS (9-5)";
  auto w = Open();
  w->tabs->setCurrentIndex(1);
  ASSERT_EQ(w->propertyBoxes.size(), 5u);
  EXPECT_EQ(w->propertyLabels[0]->text(), "Property");
  QStringList captions;
  for (size_t i = 1; i < w->propertyLabels.size(); ++i) captions << w->propertyLabels[i]->text();
  EXPECT_EQ(captions, QStringList({"ADMIN ", "HOSTNAME ", "IP ", "OPENS "}));
  // The boxes stand at an equal vertical step.
  EXPECT_EQ(w->propertyBoxes[2]->y() - w->propertyBoxes[1]->y(),
            w->propertyBoxes[3]->y() - w->propertyBoxes[2]->y());

  const char* values[] = {"Ann Lee", "relay", "10.2.3.4", "12:30"};
  for (int i = 1; i <= 4; ++i) w->propertyBoxes[i]->setText(values[i - 1]);
  w->addServerButton->click();
  // The boxes follow sorted caption order, but the record still puts ip and hostname first, and
  // "12:30" becomes "12-30" both in the record and in its box.
  EXPECT_EQ(session.Project.CustomServers[1], "ip=10.2.3.4:hostname=relay:admin=Ann Lee:opens=12-30:");
  EXPECT_EQ(w->propertyBoxes[4]->text(), "12-30");
  EXPECT_EQ(Texts(w->customList), QStringList({"ip=10.2.3.4:hostname=relay:admin=Ann Lee:opens=12-30:"}));
  // The boxes keep their texts for the next similar server.
  w->propertyBoxes[3]->setText("10.2.3.5");
  w->addServerButton->click();
  EXPECT_EQ(w->customList->count(), 2);

  // Leaving and re-entering the tab rebuilds the boxes empty.
  w->tabs->setCurrentIndex(0);
  w->tabs->setCurrentIndex(1);
  ASSERT_EQ(w->propertyBoxes.size(), 5u);
  for (size_t i = 1; i < w->propertyBoxes.size(); ++i) EXPECT_EQ(w->propertyBoxes[i]->text(), "") << i;
}

TEST_F(ServersTest, NoDefinitionsMeansAddDoesNothing) {
  for (int i = 1; i <= 3; ++i) session.Project.RandomServerProperties[i].clear();
  auto w = Open();
  w->tabs->setCurrentIndex(1);
  // With no definitions only the header box exists, and Add stores nothing.
  EXPECT_EQ(w->propertyBoxes.size(), 1u);
  w->addServerButton->click();
  EXPECT_EQ(w->customList->count(), 0);
  EXPECT_EQ(session.Project.CustomServers[1], "");
}

// A custom server's boxes are made as the tab opens; a text with line
// breaks pasted into one still gives a record of one line.
TEST_F(ServersTest, APastedLineBreakStaysOutOfACustomServer) {
  OneLineRuleInPlace rule;  // as the editor program has it
  auto w = Open();
  w->show();
  w->activateWindow();
  // The window must be active so the key paste reaches the focused box.
  ASSERT_TRUE(WaitFor([&] { return w->isActiveWindow(); }));
  w->tabs->setCurrentIndex(1);
  // The header plus the three definitions from SetUp.
  ASSERT_EQ(w->propertyBoxes.size(), 4u);
  const char* values[] = {"Ann", "relay\r\ncustomserver:ip=6.6.6.6", "10.2.3.4"};
  for (int i = 1; i <= 3; ++i) {
    SetClipboardText(QString::fromLatin1(values[i - 1]));
    w->propertyBoxes[i]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  }
  w->addServerButton->click();
  // The pasted CR-LF becomes a space and the colon a hyphen, so the paste cannot start a second
  // record. Slot 2 stays empty.
  EXPECT_EQ(session.Project.CustomServers[1],
            "ip=10.2.3.4:hostname=relay customserver-ip=6.6.6.6:admin=Ann:");
  EXPECT_EQ(session.Project.CustomServers[2], "");
}

TEST_F(ServersTest, AFullTableRefusesTheServerWithAMessage) {
  // All 500 slots are filled before the window opens, so the list shows 500 rows.
  for (int i = 1; i <= 500; ++i) session.Project.CustomServers[i] = "ip=10.0.0." + std::to_string(i) + ":";
  auto w = Open();
  EXPECT_EQ(w->customList->count(), 500);
  w->tabs->setCurrentIndex(1);
  w->propertyBoxes[3]->setText("10.9.9.9");
  w->addServerButton->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "You have reached the max, sorry, try deleting one first.");
  EXPECT_EQ(boxes.shown[0].title, "Error");
  // The refused add must leave slot 500 as it was.
  EXPECT_EQ(session.Project.CustomServers[500], "ip=10.0.0.500:");
}

TEST_F(ServersTest, EditAndRemoveACustomServer) {
  // Slot 3 is left empty; the list shows the three filled slots as rows 0 to 2.
  session.Project.CustomServers[1] = "ip=1.1.1.1:";
  session.Project.CustomServers[2] = "ip=2.2.2.2:";
  session.Project.CustomServers[4] = "no address";
  auto w = Open();
  ASSERT_EQ(w->customList->count(), 3);
  w->customList->setCurrentRow(1);
  // The first prompt answers with a padded value, and the second answers nullopt, which acts as
  // Cancel.
  boxes.inputs = {QString(" ip=2.2.2.9: "), std::nullopt};
  emit w->customList->itemDoubleClicked(w->customList->item(1));
  ASSERT_EQ(boxes.prompts.size(), 1u);
  EXPECT_EQ(boxes.prompts[0], "Edit value (dont add or remove or change : characters)");
  // The value is stored untrimmed. The table is repacked, so "no address" moves from slot 4 to
  // slot 3.
  EXPECT_EQ(session.Project.CustomServers[2], " ip=2.2.2.9: ");
  EXPECT_EQ(session.Project.CustomServers[3], "no address");
  EXPECT_EQ(session.Project.CustomServers[4], "");
  // Cancelled: nothing changes.
  w->customList->setCurrentRow(1);
  emit w->customList->itemDoubleClicked(w->customList->item(1));
  EXPECT_EQ(session.Project.CustomServers[2], " ip=2.2.2.9: ");

  // No answer is queued for this question; the test expects it to be asked and the row removed,
  // which empties slot 3.
  w->customList->setCurrentRow(0);
  w->removeServerButton->click();
  EXPECT_EQ(boxes.shown.back().text, "Would you like to remove this item?\r\n\r\nip=1.1.1.1:");
  EXPECT_EQ(Texts(w->customList), QStringList({" ip=2.2.2.9: ", "no address"}));
  EXPECT_EQ(session.Project.CustomServers[3], "");
}

TEST_F(ServersTest, CountListSelectsTheStoredCountAndAClickSetsIt) {
  auto w = Open();
  // Six count choices; the stored "5000" is selected on opening.
  ASSERT_EQ(w->randomCountList->count(), 6);
  EXPECT_EQ(w->randomCountList->currentItem()->text(), "5000");
  session.Project.RandomServerCount = "750";
  auto other = Open();
  // "750" is not a choice, so nothing is selected and the stored value is kept, not replaced.
  EXPECT_TRUE(other->randomCountList->selectedItems().isEmpty());
  EXPECT_EQ(session.Project.RandomServerCount, "750");
  other->randomCountList->setCurrentRow(0);
  emit other->randomCountList->itemClicked(other->randomCountList->item(0));
  // A click stores the row's text. "1" is below 255, so it yields 0 servers per octet.
  EXPECT_EQ(session.Project.RandomServerCount, "1");
  EXPECT_EQ(ServersPerOctet(session.Project.RandomServerCount), 0);
}

// ---- Image base ----

class ImageBaseWindowTest : public EditorTest {
 protected:
  // The injected file chooser records each filter and hands out the queued choices in order.
  // nullopt or an empty queue stands for Cancel.
  std::unique_ptr<ImageBaseDialog> Open() {
    return std::make_unique<ImageBaseDialog>(session, boxes, [this](const OpenFileFilter& f, QWidget*) {
      filters.push_back(f);
      std::optional<QString> next;
      if (!chosen.empty()) {
        next = chosen.front();
        chosen.erase(chosen.begin());
      }
      return next;
    });
  }
  ScriptedMessageBoxes boxes;
  std::vector<std::optional<QString>> chosen;
  std::vector<OpenFileFilter> filters;
};

TEST_F(ImageBaseWindowTest, OpensSortedWithTheFirstPreviewAndAMissingFileTold) {
  // Only b.png exists, so the missing A.GIF, which sorts first, is reported once as the first
  // preview loads.
  app.Picture("b.png", 40, 30);
  session.Project.ImageBaseList = "``B.PNG``A.GIF`";
  auto w = Open();
  EXPECT_EQ(Texts(w->imageList), QStringList({"A.GIF", "B.PNG"}));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("Error: File Not Found! (1819)\r\n\r\n"));
  EXPECT_TRUE(boxes.shown[0].text.endsWith("Res/uimages/A.GIF")) << boxes.shown[0].text.toStdString();
  EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
  // Selecting b.png shows its 40 by 30 preview with no further message.
  w->imageList->setCurrentRow(1);
  ASSERT_TRUE(w->previewLabel->pixmap().isNull() == false);
  EXPECT_EQ(w->previewLabel->pixmap().size(), QSize(40, 30));
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ImageBaseWindowTest, AddCopiesAndListsAndCancelAddsNothing) {
  fs::path source = app.Root() / "pictures" / "clouds.png";
  fs::create_directories(source.parent_path());
  // The relative path puts the picture at Root/pictures, outside the image folder, which the
  // assert above confirms.
  app.Picture("../../pictures/clouds.png", 8, 8);
  ASSERT_TRUE(fs::exists(source));
  auto w = Open();
  chosen = {std::nullopt, QString::fromStdString(source.string())};
  // The first click is cancelled, so nothing is listed or stored, but the filter was still
  // offered.
  w->addButton->click();
  EXPECT_EQ(w->imageList->count(), 0);
  EXPECT_EQ(session.Project.ImageBaseList, "");
  ASSERT_EQ(filters.size(), 1u);
  EXPECT_EQ(filters[0].Caption, "Image Files (bmp, gif, jpg, png)");
  EXPECT_EQ(filters[0].Patterns, QStringList({"*.bmp", "*.gif", "*.jp*", "*.png"}));
  w->addButton->click();
  EXPECT_EQ(Texts(w->imageList), QStringList({"CLOUDS.PNG"}));
  EXPECT_EQ(session.Project.ImageBaseList, "`CLOUDS.PNG`");
  EXPECT_TRUE(fs::exists(app.Root() / "Res/uimages/clouds.png"));

  // The image folder is gone: the failure is told and nothing is listed.
  fs::remove_all(app.Root() / "Res/uimages");
  chosen = {QString::fromStdString(source.string())};
  w->addButton->click();
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_TRUE(boxes.shown.back().text.startsWith(kImageCopyFailed));
  EXPECT_EQ(boxes.shown.back().icon, MsgIcon::Critical);
  EXPECT_EQ(session.Project.ImageBaseList, "`CLOUDS.PNG`");
}

TEST_F(ImageBaseWindowTest, PicturesCutShortOrNoPictureAreNotListed) {
  fs::create_directories(app.Root() / "pictures");
  // Each file has a picture extension but content that is text or a sample cut to a third. Each
  // must be refused with kTryAnotherFile, and nothing copied or listed.
  std::vector<std::pair<std::string, QByteArray>> files = {{"notes.png", "not a picture"}};
  for (const PictureSample& sample : PictureSamples())
    files.emplace_back(std::string("cut.") + sample.name, CutShort(sample.bytes, 1.0 / 3));
  auto w = Open();
  w->show();
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const fs::path path = app.Root() / "pictures" / name;
    ASSERT_TRUE(WriteBytes(QString::fromStdString(path.string()), bytes));
    boxes.shown.clear();
    chosen = {QString::fromStdString(path.string())};
    Click(w->addButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(kTryAnotherFile));
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w->imageList->count(), 0);
    EXPECT_EQ(session.Project.ImageBaseList, "");
    EXPECT_FALSE(fs::exists(app.Root() / "Res/uimages" / name));
  }
}

TEST_F(ImageBaseWindowTest, DeleteKeyAsksTheRemoveQuestionAndOkReturnsTheChoice) {
  session.Project.ImageBaseList = "`ONLY.PNG`";
  app.Picture("only.png", 4, 4);
  auto w = Open();
  // The Delete key's question is answered No, and the Remove button's question Yes.
  boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
  ShowActive(w.get());
  ClickRow(w->imageList, 0);
  ASSERT_EQ(Focused(), w->imageList);
  Key(Qt::Key_Delete);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "Would you like to remove this image?\r\n\r\n(Make sure the image is not being used by the "
            "current project)\r\n\r\nONLY.PNG");
  EXPECT_EQ(boxes.shown[0].title, "Remove");
  EXPECT_EQ(w->imageList->count(), 1);
  w->removeButton->click();
  EXPECT_EQ(w->imageList->count(), 0);
  // An emptied list is stored as a single backtick, and the file stays on disk.
  EXPECT_EQ(session.Project.ImageBaseList, "`");
  EXPECT_TRUE(fs::exists(app.Root() / "Res/uimages/only.png"));

  session.Project.ImageBaseList = "`ONLY.PNG`B.PNG`";
  session.PickedImageName = "old";
  auto pick = Open();
  // OK with no selection clears the picked name and still accepts the dialog.
  pick->imageList->clearSelection();
  pick->okButton->click();
  EXPECT_EQ(session.PickedImageName, "");
  EXPECT_EQ(pick->result(), QDialog::Accepted);

  // PickImage runs the dialog modally. Row 1 of the sorted list is ONLY.PNG, and OK writes the
  // list back in sorted order.
  WhenModal<ImageBaseDialog>([](ImageBaseDialog* d) {
    d->imageList->setCurrentRow(1);
    d->okButton->click();
  });
  EXPECT_EQ(PickImage(session, nullptr, boxes), "ONLY.PNG");
  EXPECT_EQ(session.Project.ImageBaseList, "`B.PNG`ONLY.PNG`");
}

// ---- Keywords ----

TEST_F(EditorTest, KeywordsDialogStoresWhatItShowsOnAnyClose) {
  {
    // An empty model shows the design text, whose nine line breaks give the count "9". Escape
    // still stores the shown text.
    KeywordsDialog d(session);
    EXPECT_EQ(d.lineCountLabel->text(), "9");
    WhenModal<KeywordsDialog>([](KeywordsDialog*) { Key(Qt::Key_Escape); });
    d.exec();
  }
  EXPECT_EQ(session.Project.TopicalKeywords, kKeywordDesignText);

  session.Project.TopicalKeywords = "bank\r\nmail";
  {
    // The model's CR-LF shows as LF with one break counted. Sample loads a text with ten breaks,
    // which is stored with CR-LF when the dialog is destroyed.
    KeywordsDialog d(session);
    EXPECT_EQ(d.keywordBox->toPlainText(), "bank\nmail");
    EXPECT_EQ(d.lineCountLabel->text(), "1");
    d.SampleClicked();
    EXPECT_EQ(d.lineCountLabel->text(), "10");
  }
  EXPECT_EQ(session.Project.TopicalKeywords, ReplaceAll(SampleKeywords(), "\n", "\r\n"));
}

}  // namespace
}  // namespace zel::testing
