/*
 * Tests for the clipboard helpers, which copy, cut and paste on whatever control FocusedControl
 * reports in the active window, with different behaviour for each kind of control. SetUp builds
 * one window holding a line edit, a plain text edit, an editable combo box, a list and a button.
 * It gives each control a known selection or current row and then activates the window. Each test
 * focuses a control through FocusWindow, runs one helper, and checks both the clipboard text and
 * the control's own contents.
 */
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "tests/focus_window.h"

namespace zel {
namespace {

using testing::FocusWindow;

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // setSelection(6, 3) selects characters 6 to 8 of "hello abc world", which is "abc".
    line_ = win_.Add<QLineEdit>();
    line_->setText(QStringLiteral("hello abc world"));
    line_->setSelection(6, 3);
    plain_ = win_.Add<QPlainTextEdit>();
    plain_->setPlainText(QStringLiteral("one\ntwo\nthree"));
    QTextCursor c = plain_->textCursor();
    // The anchor at 2 and the cursor at 6 in "one\ntwo\nthree" select characters 2 to 5: "e", the
    // line break, "t" and "w", giving "e\ntw".
    c.setPosition(2);
    c.setPosition(6, QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
    combo_ = win_.Add<QComboBox>();
    combo_->setEditable(true);
    combo_->addItems({QStringLiteral("alpha"), QStringLiteral("beta")});
    // The edit text is not one of the two items, so cut later clears the text while the item count
    // stays 2.
    combo_->setEditText(QStringLiteral("typed"));
    list_ = win_.Add<QListWidget>();
    list_->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Row 1 is "b", the row that copy and cut act on.
    list_->setCurrentRow(1);
    button_ = win_.Add<QPushButton>();
    // The window must be active, because FocusedControl gives nullptr when no window is active.
    win_.Activate();
  }

  // Collects the item texts in row order so a cut or paste can be checked as a whole list.
  QStringList ListItems() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
  }

  FocusWindow win_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  QComboBox* combo_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* button_ = nullptr;
};

TEST_F(ClipboardTest, CopyTakesTheFocusedControlsTextAndClearsForAnyOther) {
  // The button has no text, so copying from it leaves the clipboard empty rather than keeping
  // "before".
  const std::pair<QWidget*, QString> cases[] = {
      {line_, "abc"}, {plain_, "e\ntw"}, {combo_, "typed"}, {list_, "b"}, {button_, ""},
  };
  for (const auto& [control, expected] : cases) {
    // The clipboard is reset on every pass, so a copy that left it untouched would still show
    // "before" and fail.
    SetClipboardText(QStringLiteral("before"));
    win_.Focus(control);
    CopyFocused();
    EXPECT_EQ(ClipboardText(), expected) << control->metaObject()->className();
  }
  // Copying never changes the control it reads from.
  EXPECT_EQ(line_->text(), QStringLiteral("hello abc world"));
  EXPECT_EQ(list_->count(), 3);
}

TEST_F(ClipboardTest, CutMovesTheTextOutOfTheControl) {
  SetClipboardText(QStringLiteral("before"));
  win_.Focus(line_);
  CutFocused();
  EXPECT_EQ(ClipboardText(), QStringLiteral("abc"));
  // Cutting "abc" from "hello abc world" leaves the blanks on both sides, so two blanks remain.
  EXPECT_EQ(line_->text(), QStringLiteral("hello  world"));

  win_.Focus(plain_);
  CutFocused();
  EXPECT_EQ(ClipboardText(), QStringLiteral("e\ntw"));
  // Removing characters 2 to 5 joins "on" with "o\nthree".
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("ono\nthree"));

  win_.Focus(combo_);
  CutFocused();
  EXPECT_EQ(ClipboardText(), QStringLiteral("typed"));
  EXPECT_EQ(combo_->currentText(), QString());
  EXPECT_EQ(combo_->count(), 2);

  win_.Focus(list_);
  CutFocused();
  EXPECT_EQ(ClipboardText(), QStringLiteral("b"));
  // The cut removes the current row, "b".
  EXPECT_EQ(ListItems(), QStringList({"a", "c"}));
}

TEST_F(ClipboardTest, CutLeavesEverythingAloneOnAnotherControlOrADropDownList) {
  SetClipboardText(QStringLiteral("kept"));
  win_.Focus(button_);
  CutFocused();
  EXPECT_EQ(ClipboardText(), QStringLiteral("kept"));

  // On a drop-down list that cannot be edited, cut leaves both the clipboard and the current item
  // alone.
  combo_->setEditable(false);
  combo_->setCurrentIndex(1);
  win_.Focus(combo_);
  CutFocused();
  EXPECT_EQ(ClipboardText(), QStringLiteral("kept"));
  EXPECT_EQ(combo_->currentText(), QStringLiteral("beta"));
}

TEST_F(ClipboardTest, CutOnAListWithoutSelectionEmptiesTheClipboardAndRemovesNothing) {
  list_->clearSelection();
  SetClipboardText(QStringLiteral("kept"));
  win_.Focus(list_);
  CutFocused();
  // With no selected row, cut still empties the clipboard.
  EXPECT_EQ(ClipboardText(), QString());
  EXPECT_EQ(list_->count(), 3);
}

TEST_F(ClipboardTest, CutWithoutSelectionInATextBoxRemovesNoCharacter) {
  // Putting the cursor at 0 in both text boxes leaves them with no selection.
  line_->setCursorPosition(0);
  QTextCursor c = plain_->textCursor();
  c.setPosition(0);
  plain_->setTextCursor(c);
  for (QWidget* control : {static_cast<QWidget*>(line_), static_cast<QWidget*>(plain_)}) {
    SetClipboardText(QStringLiteral("kept"));
    win_.Focus(control);
    CutFocused();
    EXPECT_EQ(ClipboardText(), QString()) << control->metaObject()->className();
  }
  EXPECT_EQ(line_->text(), QStringLiteral("hello abc world"));
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("one\ntwo\nthree"));
}

TEST_F(ClipboardTest, PasteGoesIntoEachKindOfControl) {
  SetClipboardText(QStringLiteral("xyz"));
  win_.Focus(line_);
  PasteFocused();
  EXPECT_EQ(line_->text(), QStringLiteral("hello xyz world"));

  win_.Focus(plain_);
  PasteFocused();
  // The paste replaces the selection "e\ntw" that SetUp made: "on" + "xyz" + "o\nthree".
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("onxyzo\nthree"));

  // The rich text editor is added here, and the paste goes in at its cursor at the end.
  auto* rich = win_.Add<QTextEdit>();
  rich->setPlainText(QStringLiteral("ab"));
  rich->moveCursor(QTextCursor::End);
  win_.Focus(rich);
  PasteFocused();
  EXPECT_EQ(rich->toPlainText(), QStringLiteral("abxyz"));

  win_.Focus(combo_);
  PasteFocused();
  EXPECT_EQ(combo_->currentText(), QStringLiteral("xyz"));

  win_.Focus(list_);
  PasteFocused();
  // Pasting into a list appends the text as a new last item.
  EXPECT_EQ(ListItems(), QStringList({"a", "b", "c", "xyz"}));

  win_.Focus(button_);
  PasteFocused();
  EXPECT_EQ(button_->text(), QString());
}

TEST_F(ClipboardTest, AnEmptyClipboardPastesNothing) {
  QGuiApplication::clipboard()->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{plain_, combo_, list_, line_}) {
    win_.Focus(w);
    // The selection is set again before every paste, so the final check shows that an empty paste
    // left it in place.
    line_->setSelection(6, 3);
    PasteFocused();
  }
  EXPECT_EQ(line_->text(), QStringLiteral("hello abc world"));
  EXPECT_EQ(line_->selectedText(), QStringLiteral("abc"));
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("one\ntwo\nthree"));
  EXPECT_EQ(combo_->currentText(), QStringLiteral("typed"));
  EXPECT_EQ(list_->count(), 3);
}

TEST_F(ClipboardTest, NoActiveWindowMeansNoFocusedControl) {
  win_.Focus(line_);
  EXPECT_EQ(FocusedControl(), line_);
  // Hiding the window and clearing the active window leaves nothing focused, so the paste below
  // changes nothing.
  win_.hide();
  QApplication::setActiveWindow(nullptr);
  EXPECT_EQ(FocusedControl(), nullptr);
  SetClipboardText(QStringLiteral("xyz"));
  PasteFocused();
  EXPECT_EQ(line_->text(), QStringLiteral("hello abc world"));
}

}  // namespace
}  // namespace zel
