/*
 * Exercises the shared text, list and font dialogs and the open-file chooser, each carrying values
 * in and out through a DialogExchange. Modal dialogs are answered by a step handed to WhenModal
 * before the call that blocks, using person-like keys and clicks from person_input.h. The list and
 * font dialogs are also built directly so their slots can be called one at a time.
 * ScriptedMessageBoxes supplies answers and typed inputs in order and records each box shown and
 * each prompt, which the tests check afterwards.
 */
#include "platform/shared_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>

#include "platform/list_selection.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"

namespace zel::testing {
namespace {

// Reads every row's text in order through FromQt, for comparing with a ListItems value.
ListItems ItemsOf(const QListWidget& list) {
  ListItems out;
  for (int i = 0; i < list.count(); ++i) out.push_back(FromQt(list.item(i)->text()));
  return out;
}

// ---- text dialog

TEST(TextDialog, OkEnterAndEscKeepTheEditTheCloseBoxDiscardsIt) {
  // Ok, Enter and Esc all return the edited text with its breaks turned back into "\r\n"; only the
  // close box returns the original "old\r\ntext" untouched.
  enum How { Ok, Enter, Esc, CloseBox };
  for (How how : {Ok, Enter, Esc, CloseBox}) {
    DialogExchange ex;
    WhenModal<TextEditorDialog>([how](TextEditorDialog* d) {
      d->textEdit->setPlainText(QStringLiteral("new\nlines"));
      // The text edit holds focus on opening, so Enter and Esc reach the dialog through it.
      EXPECT_EQ(Focused(), d->textEdit);
      if (how == Ok) d->okButton->click();
      if (how == Enter) Key(Qt::Key_Return);
      if (how == Esc) Key(Qt::Key_Escape);
      if (how == CloseBox) d->close();
    });
    Text got = EditTextDialog(ex, "old\r\ntext");
    EXPECT_EQ(got, how == CloseBox ? "old\r\ntext" : "new\r\nlines") << how;
  }
}

TEST(TextDialog, OpensWhollySelectedAndShiftEnterStartsALine) {
  DialogExchange ex;
  QString selected, title;
  WhenModal<TextEditorDialog>([&](TextEditorDialog* d) {
    title = d->windowTitle();
    ASSERT_EQ(Focused(), d->textEdit);
    // QTextCursor::selectedText marks line breaks with U+2029, so "a\r\nb" wholly selected reads
    // "a", U+2029, "b".
    selected = d->textEdit->textCursor().selectedText();
    // Ctrl+End moves past "b" so the new line goes at the end; Shift+Enter inserts a break instead
    // of accepting.
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    Type(QStringLiteral("c"));
    EXPECT_TRUE(d->isVisible());  // Shift+Enter did not close it
    d->okButton->click();
  });
  EXPECT_EQ(EditTextDialog(ex, "a\r\nb"), "a\r\nb\r\nc");
  EXPECT_EQ(title, QStringLiteral("Get Text Data"));
  EXPECT_EQ(selected, QStringLiteral("a") + QChar(0x2029) + QStringLiteral("b"));
}

// ---- list dialog

TEST(ListDialog, EvenACancelledEditLeavesItemsTrimmedWithoutEmptyOnes) {
  DialogExchange ex;
  ScriptedMessageBoxes boxes;
  QListWidget list;
  list.addItems({QStringLiteral(" a "), QString(), QStringLiteral("  "), QStringLiteral("b")});
  WhenModal<ListEditorDialog>([](ListEditorDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Get List Data"));
    d->itemList->addItem(QStringLiteral("dropped"));
    // Closed with the close box: "dropped" is not kept, yet " a " is trimmed and the empty and
    // space-only rows are gone, leaving a and b.
    d->close();
  });
  EditListDialog(ex, &list, boxes);
  EXPECT_EQ(ItemsOf(list), (ListItems{"a", "b"}));
}

TEST(ListDialog, AddStopsAt200WithTheMessage) {
  // From 199 items one Add prompts and appends "extra" as the 200th; from 200 Add shows the limit
  // message and prompts for nothing, so both end with 200 rows.
  for (int start : {199, 200}) {
    DialogExchange ex;
    ScriptedMessageBoxes boxes;
    boxes.inputs.push_back(QStringLiteral("extra"));
    QListWidget list;
    for (int i = 0; i < start; ++i) list.addItem(QString::number(i));
    WhenModal<ListEditorDialog>([](ListEditorDialog* d) {
      d->addButton->click();
      d->okButton->click();
    });
    EditListDialog(ex, &list, boxes);
    EXPECT_EQ(list.count(), 200) << start;
    if (start == 199) {
      EXPECT_TRUE(boxes.shown.empty());
      EXPECT_EQ(boxes.prompts, std::vector<QString>{QStringLiteral("Enter a list item")});
      EXPECT_EQ(list.item(199)->text(), QStringLiteral("extra"));
    } else {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Max 200 items reached."));
      EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Error"));
      EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Information);
      EXPECT_TRUE(boxes.prompts.empty());
    }
  }
}

TEST(ListDialog, TypedItemsAreTrimmedSplitAtBackticksAndBlanksAddNothing) {
  DialogExchange ex;
  ScriptedMessageBoxes boxes;
  // Four Adds take these in turn: "x" trimmed, "p`q" kept as a single row, a blank adding nothing,
  // and nullopt, a cancelled prompt, adding nothing; so the dialog shows two rows.
  boxes.inputs = {QStringLiteral("  x  "), QStringLiteral("p`q"), QStringLiteral("   "), std::nullopt};
  QListWidget list;
  WhenModal<ListEditorDialog>([](ListEditorDialog* d) {
    for (int i = 0; i < 4; ++i) d->AddItem();
    EXPECT_EQ(d->itemList->count(), 2);
    d->okButton->click();
  });
  EditListDialog(ex, &list, boxes);
  // Accepting writes every row followed by a backtick, and reading back splits "p`q", giving x, p
  // and q.
  EXPECT_EQ(ex.ListEditorText, "x`p`q`");
  EXPECT_EQ(ItemsOf(list), (ListItems{"x", "p", "q"}));
}

TEST(ListDialog, MoveRemoveAndClearAct) {
  DialogExchange ex;
  ScriptedMessageBoxes boxes;
  ex.ListEditorText = "a`b`c`";
  ListEditorDialog d(ex, boxes);
  auto items = [&] { return d.Items(); };
  // With no row current, and then with the first row moved up, the order does not change.
  d.MoveItemDown();  // nothing selected
  d.itemList->setCurrentRow(0);
  d.MoveItemUp();
  EXPECT_EQ(items(), (ListItems{"a", "b", "c"}));
  // Moving down swaps a with the next row and the current row follows it to 1.
  d.MoveItemDown();
  EXPECT_EQ(items(), (ListItems{"b", "a", "c"}));
  EXPECT_EQ(d.itemList->currentRow(), 1);
  d.itemList->setCurrentRow(2);
  // At the last row MoveItemDown does nothing; MoveItemUp then swaps c above a.
  d.MoveItemDown();
  d.MoveItemUp();
  EXPECT_EQ(items(), (ListItems{"b", "c", "a"}));

  // Answers are used in order, one for each box shown.
  boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
  d.RemoveItem();  // No keeps it
  d.RemoveItem();  // Yes removes the selected "c"
  EXPECT_EQ(items(), (ListItems{"b", "a"}));
  ASSERT_EQ(boxes.shown.size(), 2u);
  // The question ends with the selected item's text after a blank line.
  EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Would you like to remove this item?\n\nc"));
  EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Remove"));
  EXPECT_EQ(boxes.shown[1].icon, MsgIcon::Critical);
  EXPECT_EQ(boxes.shown[1].buttons, MsgButtons::YesNo);

  d.itemList->clearSelection();
  d.RemoveItem();  // Yes with nothing selected removes nothing
  // With nothing selected the question ends in an empty line and Yes removes no row.
  EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Would you like to remove this item?\n\n"));
  EXPECT_EQ(items().size(), 2u);

  boxes.answers = {MsgAnswer::No};
  d.ClearAll();
  EXPECT_EQ(items().size(), 2u);
  // With the single No used up, this second ClearAll empties the list; its question shows no icon.
  d.ClearAll();
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Are you sure you want to clear all list items?"));
  EXPECT_EQ(boxes.shown.back().icon, MsgIcon::None);
  // An empty list is written back as an empty string, with no trailing backtick.
  d.Accept();
  EXPECT_EQ(ex.ListEditorText, "");
}

TEST(ListDialog, MoreThan200ArrivingAreKept) {
  DialogExchange ex;
  ScriptedMessageBoxes boxes;
  // 260 items arrive; the dialog shows and writes back 250 of them, more than the 200 that Add
  // allows.
  for (int i = 1; i <= 260; ++i) ex.ListEditorText += NumberText(i) + "`";
  ListEditorDialog d(ex, boxes);
  EXPECT_EQ(d.itemList->count(), 250);
  d.Accept();
  ListItems back;
  SplitBacktick(ex.ListEditorText, back);
  EXPECT_EQ(back.size(), 250u);
}

// ---- font dialog

// A row of a list, found by its text, clicked as a person would.
void ClickEntry(QListWidget* list, const QString& text) {
  // Matches the whole row text exactly and clicks the first match; an absent text fails the test
  // here.
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  ClickRow(list, list->row(found.first()));
}

TEST(FontDialog, CancelAndCloseBoxReturn14AndLeaveTheControlAlone) {
  for (bool closeBox : {false, true}) {
    DialogExchange ex;
    QLabel control(QStringLiteral("text"));
    // The face exists on no machine and size 9 is not offered; the dialog opens with 10 selected.
    QFont f(QStringLiteral("No Such Face Anywhere"));
    f.setPointSize(9);
    control.setFont(f);
    const QFont before = control.font();
    int32_t sizeWhileOpen = 0;
    QString selectedFace = QStringLiteral("?");
    WhenModal<FontDialog>([&](FontDialog* d) {
      // Read while the dialog is open, showing the exchange already holds the size 10 before any
      // cancel.
      sizeWhileOpen = ex.Font.Size;
      auto sel = d->faceList->selectedItems();
      selectedFace = sel.isEmpty() ? QString() : sel.first()->text();
      EXPECT_EQ(d->sizeList->selectedItems().value(0)->text(), QStringLiteral("10"));
      closeBox ? (void)d->close() : d->cancelButton->click();
    });
    // Cancel and the close box both return kFontChoiceCancelled and leave the control's font
    // alone, while the exchange keeps the values filled in at opening.
    EXPECT_EQ(PickFont(ex, &control, false, nullptr), kFontChoiceCancelled);
    EXPECT_EQ(control.font(), before);
    EXPECT_EQ(sizeWhileOpen, 10);
    EXPECT_EQ(ex.Font.Size, 10);
    // A face this machine lacks opens as the current face and stays.
    EXPECT_EQ(selectedFace, QStringLiteral("No Such Face Anywhere"));
    EXPECT_EQ(ex.Font.Name, "No Such Face Anywhere");
  }
}

// Saved with no face picked, the dialog hands back the control's face as
// spelt, installed or not (Verdana is missing on most Linux desktops) or
// installed in another case, while a size or a style changed still applies.
TEST(FontDialog, SavedWithoutPickingAFaceHandsBackTheControlsFace) {
  const QStringList installed = QFontDatabase::families();
  ASSERT_FALSE(installed.isEmpty());
  ASSERT_TRUE(installed.contains(QStringLiteral("DejaVu Sans")));
  struct Stored {
    QString face, listed;
  };
  // Each pair gives the face stored on the control and the entry expected selected: an installed
  // face lists as itself, a missing one under its own name, and a lowercase spelling under the
  // installed family's case.
  std::vector<Stored> faces = {
      {installed.first(), installed.first()},
      {QStringLiteral("Zelvorn Missing Face"), QStringLiteral("Zelvorn Missing Face")},
      {QStringLiteral("dejavu sans"), QStringLiteral("DejaVu Sans")}};
  // Verdana is added only where it is not installed, so it always stands for a missing face here.
  if (!installed.contains(QStringLiteral("Verdana"))) faces.push_back({"Verdana", "Verdana"});
  enum Change { Nothing, Size, Bold };
  // Every face is saved unchanged, with size 24 clicked and with bold ticked; the stored spelling
  // always comes back, and the size stays 12 unless changed.
  for (const Stored& stored : faces)
    for (Change change : {Nothing, Size, Bold}) {
      SCOPED_TRACE(stored.face.toStdString() + ", change " + std::to_string(change));
      DialogExchange ex;
      QLabel control(QStringLiteral("text"));
      QFont font(stored.face);
      font.setPointSize(12);
      control.setFont(font);
      QString listed;
      WhenModal<FontDialog>([&](FontDialog* d) {
        listed = SelectedText(d->faceList);
        if (change == Size) ClickEntry(d->sizeList, QStringLiteral("24"));
        if (change == Bold) ClickBox(d->boldCheck);
        Click(d->saveButton);
      });
      ASSERT_EQ(PickFont(ex, &control, false, nullptr), kFontChoiceOk);
      EXPECT_EQ(listed, stored.listed);
      EXPECT_EQ(ToQt(ex.Font.Name), stored.face);
      EXPECT_EQ(ex.Font.Size, change == Size ? 24 : 12);
      EXPECT_EQ(ex.Font.Bold, change == Bold);
    }
}

// The stored face selects its installed entry whatever its case, else an
// entry of its own marked as not installed; either entry stands for the
// stored face as spelt, clicked again or picked back. Another face picked
// replaces it, as Qt reports it. A blank face opens and stays as Verdana.
TEST(FontDialog, TheStoredFaceStaysAsSpeltUntilAnotherIsPicked) {
  const QStringList installed = QFontDatabase::families();
  ASSERT_TRUE(installed.contains(QStringLiteral("DejaVu Sans")));
  ASSERT_TRUE(installed.contains(QStringLiteral("DejaVu Serif")));
  const QString other = installed.first();
  const QString missing = QStringLiteral("Zelvorn Missing Face");
  const QString dejaVu = QStringLiteral("DejaVu Sans");
  const QString serif = QStringLiteral("DejaVu Serif");
  // Each case gives the stored name, the faces clicked in order, the entry expected selected at
  // save, and the name expected back in the FontLook.
  struct Case {
    const char* stored;
    QStringList clicks;
    QString listed, back;
  } cases[] = {
      {"Zelvorn Missing Face", {}, missing, missing},
      {"Zelvorn Missing Face", {other}, other, QFontInfo(QFont(other)).family()},
      {"Zelvorn Missing Face", {other, missing}, missing, missing},
      {"", {}, QStringLiteral("Verdana"), QStringLiteral("Verdana")},
      {"dejavu sans", {}, dejaVu, QStringLiteral("dejavu sans")},
      {"DEJAVU SANS", {}, dejaVu, QStringLiteral("DEJAVU SANS")},
      {"dejavu sans", {dejaVu}, dejaVu, QStringLiteral("dejavu sans")},
      {"DEJAVU SANS", {serif, dejaVu}, dejaVu, QStringLiteral("DEJAVU SANS")},
      {"dejavu sans", {serif}, serif, serif},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored + (" then " + c.clicks.join(QLatin1Char(',')).toStdString()));
    DialogExchange ex;
    FontLook look;
    look.Name = c.stored;
    look.Size = 12;
    QString listed, tip;
    qsizetype entries = 0;
    WhenModal<FontDialog>([&](FontDialog* d) {
      // A blank stored name is looked up as Verdana, the face it opens as.
      const QString face = *c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("Verdana");
      entries = d->faceList->findItems(face, Qt::MatchFixedString).size();  // without regard to case
      for (const QString& click : c.clicks) ClickEntry(d->faceList, click);
      listed = SelectedText(d->faceList);
      tip = d->faceList->currentItem()->toolTip();
      Click(d->saveButton);
    });
    ASSERT_EQ(PickFontLook(ex, look, nullptr), kFontChoiceOk);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(listed, c.listed);
    // The selected entry carries a tooltip only when its face is not installed.
    EXPECT_EQ(tip.isEmpty(), installed.contains(c.listed)) << tip.toStdString();
    EXPECT_EQ(ToQt(look.Name), c.back);
    EXPECT_EQ(look.Size, 12);
  }
}

TEST(FontDialog, ChangesShowAtOnceSaveReturns1AndAlignmentCarriesOver) {
  DialogExchange ex;
  QLabel control;
  // ForeColor and BackColor are read from the control's dynamic properties into the exchange when
  // the dialog opens.
  control.setProperty("ForeColor", 0x0000FF);
  control.setProperty("BackColor", kSystemButtonFace);
  QString face;
  WhenModal<FontDialog>([&](FontDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Select Font"));
    EXPECT_EQ(ex.Font.ForeColor, 0x0000FF);
    EXPECT_EQ(ex.Font.BackColor, kSystemButtonFace);
    EXPECT_EQ(d->sizeList->count(), 18);
    d->boldCheck->click();
    EXPECT_TRUE(ex.Font.Bold);
    // Each change reaches the exchange at once, before saving: bold, then size 24, then the last
    // face, whose name matches the family the preview font resolves to.
    d->sizeList->setCurrentItem(d->sizeList->findItems(QStringLiteral("24"), Qt::MatchExactly).value(0));
    EXPECT_EQ(ex.Font.Size, 24);
    d->faceList->setCurrentRow(d->faceList->count() - 1);
    face = QFontInfo(d->previewLabel->font()).family();
    EXPECT_EQ(ToQt(ex.Font.Name), face);
    d->alignRightOption->click();
    // Right alignment is stored as 1 and applied to the preview.
    EXPECT_EQ(ex.Font.Alignment, 1);
    EXPECT_TRUE(d->previewLabel->alignment() & Qt::AlignRight);
    d->saveButton->click();
  });
  EXPECT_EQ(PickFont(ex, &control, false, nullptr), kFontChoiceOk);
  EXPECT_TRUE(ex.Font.Bold);

  // The second use opens right-aligned whatever the control.
  QLabel other;
  bool rightAligned = false;
  WhenModal<FontDialog>([&](FontDialog* d) {
    rightAligned = d->alignRightOption->isChecked();
    d->cancelButton->click();
  });
  // With the third argument true the dialog opens right-aligned from the exchange, though the new
  // label has no alignment set; cancelling leaves Alignment at 1.
  EXPECT_EQ(PickFont(ex, &other, true, nullptr), kFontChoiceCancelled);
  EXPECT_TRUE(rightAligned);
  EXPECT_EQ(ex.Font.Alignment, 1);
}

TEST(FontDialog, SwatchesTakeTheChosenColorAndKeepItOnCancel) {
  DialogExchange ex;
  ex.Font.ForeColor = 0x00FF00;
  ex.Font.BackColor = 0x000000;
  std::optional<int32_t> next = 0x123456;
  // The dialog asks this callback for a color: a value returned goes into the exchange and the
  // preview, nullopt leaves the color as it was.
  FontDialog d(ex, [&](int32_t, QWidget*) { return next; });
  d.foreColorSwatch->click();
  EXPECT_EQ(ex.Font.ForeColor, 0x123456);
  EXPECT_EQ(d.previewLabel->palette().color(QPalette::WindowText), ToQColor(0x123456));
  next = std::nullopt;
  d.backColorSwatch->click();
  EXPECT_EQ(ex.Font.BackColor, 0x000000);
  // Only swatches were clicked and nothing saved, so the result reads kFontChoiceCancelled.
  EXPECT_EQ(ex.FontChoiceResult, kFontChoiceCancelled);
}

// ---- open-file chooser

TEST(OpenFileChooser, OffersTheFilterInAnyCaseAndGivesThePathOrNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = dir.filePath(QStringLiteral("Sky.PnG"));
  // An empty file with a mixed-case extension, created so it can be selected and must match a
  // lowercase pattern.
  QFile(picture).open(QIODevice::WriteOnly);
  OpenFileChooser choose = QtOpenFileChooser();
  const OpenFileFilter filter{QStringLiteral("Image Files (bmp, gif, jpg, png)"),
                              {QStringLiteral("*.jp*"), QStringLiteral("*.png")}};
  QString offered;
  WhenModal<QFileDialog>([&](QFileDialog* d) {
    offered = d->nameFilters().value(0);
    d->setDirectory(dir.path());
    d->selectFile(picture);
    // QFileDialog declares accept protected, so it is called through the meta-object.
    QMetaObject::invokeMethod(d, "accept");
  });
  EXPECT_EQ(choose(filter, nullptr), picture);
  // Each letter of the patterns becomes a bracket pair of both cases: "*.png" is offered as
  // "*.[pP][nN][gG]", while the "*" wildcards stay as they are.
  EXPECT_EQ(offered, "Image Files (bmp, gif, jpg, png) (*.[jJ][pP]* *.[pP][nN][gG])");

  // Rejecting gives nullopt, not an empty path.
  WhenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(choose(filter, nullptr), std::nullopt);
}

}  // namespace
}  // namespace zel::testing
