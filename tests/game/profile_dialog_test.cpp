/*
 * Tests for the profile dialog: making a new profile from a typed name, refusing empty, hint-only,
 * unsafe, taken or too-long names, keyboard behaviour (length limit, paste, Enter and Esc,
 * clearing messages), listing and loading saved profiles, a profile deleted before Ok, an
 * unwritable Saved folder, and the option buttons' colours. Each test first gives WhenModal the
 * steps to run inside the dialog, then calls RunProfileDialog, which opens it and returns whether
 * a game was started. The fixture builds a GameSession over a project holding one variable and a
 * DNS data file. KeptScreen gives SaveProfile a quick list and lock icons to write.
 */
#include "game/profile_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "core/scrambler.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "script/profiles.h"
#include "tests/game/dialog_fixture.h"

namespace zel::testing {
namespace {

namespace fs = std::filesystem;

// A profile screen that keeps whatever quick list and locks it is given.
class KeptScreen : public ProfileScreen {
 public:
  // Entries are numbered 1 to 6 and stored at index entry - 1, so entry 1 is quick_[0].
  int QuickListCount() const override { return 6; }
  Text QuickListCaption(int entry) const override { return quick_[entry - 1]; }
  void SetQuickListCaption(int entry, const Text& caption) override {
    // Entries outside 1..6 are dropped, so a caption for entry 7 changes nothing.
    if (entry >= 1 && entry <= 6) quick_[entry - 1] = caption;
  }
  int LockIconCount() const override { return 6; }
  bool LockIconShown(int entry) const override { return locks_[entry - 1]; }
  void SetLockIconShown(int entry, bool shown) override {
    // Same range rule as the captions: out-of-range entries are ignored.
    if (entry >= 1 && entry <= 6) locks_[entry - 1] = shown;
  }

 private:
  Text quick_[6];
  // Every lock starts hidden until SetLockIconShown turns it on.
  bool locks_[6] = {};
};
using testing::WhenModal;

class ProfileDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // A new profile gets its own copy of this file, which the first test expects as
    // Saved/bob/dns.dat.
    PutRaw(app_ / "Data" / "S" / "dns.dat", "10.1.2.3:alpha.com\r\n");
    // Variable slot 1 holds the name and its start value "100", which a new game must put into the
    // session's runtime variables.
    project_.ProjectVariables[1] = {"$cash", "100"};
    // Built only after the variable is set, so the session is made from the filled project.
    session_ = std::make_unique<GameSession>(project_);
    // Sound goes through the fixture's media so tests can see the menu music stop on device_.
    session_->Sound = &media_;
  }
  // Types a name into the new-profile box and clicks Ok; `then` looks at the
  // dialog afterwards when it is still open, and cancels it.
  bool NewGame(const QString& typed, std::function<void(ProfileDialog*)> then = {}) {
    // Reset on each call, so a refused attempt after a successful one reads false.
    handedOver_ = false;
    WhenModal<ProfileDialog>([typed, then](ProfileDialog* d) {
      // New mode is what the dialog shows when RunProfileDialog is given false.
      EXPECT_TRUE(d->newProfileOption->isChecked());
      EXPECT_EQ(d->titleLabel->text(), QStringLiteral("New Profile"));
      d->nameEdit->setText(typed);
      d->okButton->click();
      // With `then`, Ok must have been refused and the dialog kept open; Cancel afterwards closes
      // it, so the call returns false.
      if (then) {
        EXPECT_TRUE(d->isVisible());
        then(d);
        d->cancelButton->click();
      }
    });
    // The callback is the hand-over to the play screen and runs only when a game starts.
    return RunProfileDialog(*session_, false, [this] {
      // The modal dialog is gone before the play screen is shown.
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
      handedOver_ = true;
    });
  }
  // Held by pointer so it can be made in SetUp after project_ is filled.
  std::unique_ptr<GameSession> session_;
  bool handedOver_ = false;
};

TEST_F(ProfileDialogTest, NewNameMakesProfileAndWorldThenHandsOver) {
  StartMusic();
  // A game-file entry and a load path left from an earlier game; a new profile must clear both.
  session_->Tables.GameFileTable[1] = GameFile{"old.note", "x"};
  session_->ProfileFileToLoad = "stale";
  // Spaces around the name and the .vqx ending are stripped, so "  bob.vqx " becomes "bob".
  ASSERT_TRUE(NewGame(QStringLiteral("  bob.vqx ")));
  EXPECT_TRUE(handedOver_);
  EXPECT_EQ(session_->PlayerName, "bob");
  EXPECT_EQ(session_->ProfileFileToLoad, "");
  EXPECT_FALSE(session_->ProfileDialogLoadMode);
  EXPECT_TRUE(session_->Tables.GameFileTable[1].Name.empty());
  // Starting the game stops the menu music on channel A.
  EXPECT_FALSE(device_.Playing(kChannelA));
  ASSERT_TRUE(fs::is_regular_file(app_ / "Saved" / "bob.vqx"));
  EXPECT_TRUE(fs::is_regular_file(app_ / "Saved" / "bob" / "dns.dat"));
  EXPECT_EQ(session_->Tables.RuntimeVariables[1][1], "100");
  // The first line of the saved file, once unscrambled, records the player name.
  EXPECT_EQ(UnscrambleLine(SplitLines(Raw(app_ / "Saved" / "bob.vqx"))[0]), "playername:bob");

  // The same name again, in any letter case, is taken; the profile stays as it was.
  std::string before = Raw(app_ / "Saved" / "bob.vqx");
  // Both reduce to "bob" when letter case is ignored, so both must be refused as taken.
  for (QString again : {QStringLiteral("bob"), QStringLiteral("BOB.VQX")}) {
    EXPECT_FALSE(NewGame(again, [](ProfileDialog* d) {
      EXPECT_TRUE(d->messageLabel->isVisible());
      EXPECT_EQ(d->messageLabel->text(), QStringLiteral("That profile name already exists!"));
      EXPECT_TRUE(d->okButton->isVisible());
    })) << again.toStdString();
    EXPECT_FALSE(handedOver_);
  }
  // Byte-for-byte equal: a refused name never rewrites the existing profile.
  EXPECT_EQ(Raw(app_ / "Saved" / "bob.vqx"), before);
}

TEST_F(ProfileDialogTest, EmptyHintAndUnsafeNamesAreRefusedInTheDialog) {
  struct Case {
    QString typed;
    QString box;      // what the name box shows afterwards
    QString message;  // the message line, empty when hidden
  };
  const QString hint = QStringLiteral("Enter profile name!");
  const QString refused = QString::fromLatin1(kProfileNameRefused);
  // Blank input, a bare ending or the hint itself leave the hint in the box with no message; names
  // with a slash, "..", or ':' keep their text and show the refusal; 15 characters show the
  // too-long message.
  std::vector<Case> cases = {
      {QStringLiteral("   "), hint, {}},
      {QStringLiteral(".vqx"), hint, {}},
      {hint, hint, {}},
      {QStringLiteral("../x"), QStringLiteral("../x"), refused},
      {QStringLiteral("a/b"), QStringLiteral("a/b"), refused},
      {QStringLiteral("a..b"), QStringLiteral("a..b"), refused},
      {QStringLiteral("bo:b"), QStringLiteral("bo:b"), refused},
      // Put in the box without typing: still never a name over the limit.
      {QStringLiteral("fifteen chars!!"), QStringLiteral("fifteen chars!!"),
       QString::fromLatin1(kProfileNameTooLong)},
  };
  for (const Case& c : cases) {
    // Every refusal keeps the dialog open and gives focus back to the name box so the player can
    // retype.
    EXPECT_FALSE(NewGame(c.typed, [&c](ProfileDialog* d) {
      EXPECT_EQ(d->nameEdit->text(), c.box);
      EXPECT_EQ(d->messageLabel->isVisible(), !c.message.isEmpty());
      if (!c.message.isEmpty()) {
        EXPECT_EQ(d->messageLabel->text(), c.message);
      }
      EXPECT_EQ(d->focusWidget(), d->nameEdit);
    })) << c.typed.toStdString();
  }
  // Any entry in Saved fails the test: no refused name may create a file or folder.
  for (const auto& e : fs::directory_iterator(app_ / "Saved")) ADD_FAILURE() << e.path();
  // "../x" must not land one folder up, beside Saved.
  EXPECT_FALSE(fs::exists(app_ / "x.vqx"));
}

// Only ".vqx", ".VQX" and ".Vqx" are removed, repeatedly from the end, so "bob.VQX.vqx" becomes
// "bob" while ".vQx" stays in the name.
TEST(ProfileName, TypedEndingsGoInTheirThreeSpellingsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {" bob.vqx ", "bob"}, {"bob.VQX.vqx", "bob"}, {"Bob.Vqx", "Bob"}, {"a.vQx", "a.vQx"}};
  for (auto [typed, name] : cases) EXPECT_EQ(ProfileNameFromInput(typed), name) << typed;
}

TEST_F(ProfileDialogTest, NameBoxTakesAtMostFourteenCharacters) {
  WhenModal<ProfileDialog>([](ProfileDialog* d) {
    Click(d->nameEdit);
    ASSERT_EQ(Focused(), d->nameEdit);
    // Twenty keys are typed but the box keeps only fourteen.
    Type(QString(20, QChar('a')));
    EXPECT_EQ(d->nameEdit->text().size(), 14);
    // Select-all first, so the next letter replaces the whole box.
    Key(Qt::Key_A, Qt::ControlModifier);  // select all
    Type(QStringLiteral("v"));
    EXPECT_EQ(d->nameEdit->text(), QStringLiteral("v"));
    d->cancelButton->click();
  });
  RunProfileDialog(*session_, false, {});
}

// A pasted name longer than the box keeps what typing it would have left.
TEST_F(ProfileDialogTest, APastedLongNameKeepsItsFirstFourteenCharacters) {
  // Empty box: the first 14 pasted characters; "neo" plus paste: 3 + 11 characters give
  // "neomorpheus-tr"; a full box of 14 takes nothing.
  struct Case {
    const char* before;  // in the box, the cursor at the end
    const char* pasted;
    const char* after;
  } cases[] = {{"", "nebuchadnezzar-crew", "nebuchadnezzar"},
               {"neo", "morpheus-trinity", "neomorpheus-tr"},
               {"abcdefghijklmn", "x", "abcdefghijklmn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    WhenModal<ProfileDialog>([&c](ProfileDialog* d) {
      QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
      Click(d->nameEdit);
      ASSERT_EQ(Focused(), d->nameEdit);
      // Select-all so `before` replaces whatever the box held.
      Key(Qt::Key_A, Qt::ControlModifier);
      Type(QString::fromLatin1(c.before));
      Key(Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(d->nameEdit->text(), QString::fromLatin1(c.after));
      d->cancelButton->click();
    });
    RunProfileDialog(*session_, false, {});
  }
}

TEST_F(ProfileDialogTest, TheHintIsNeverEditedIntoAName) {
  const QString hint = QStringLiteral("Enter profile name!");
  // From the hint: End, then keys; what the box holds afterwards.
  struct Case {
    std::vector<Qt::Key> keys;
    bool shiftLeftFirst;
    QString box;
  };
  // Shift+Left selects only the hint's last letter, yet typing "s" must give "s", not "Enter
  // profile names"; Backspace empties the box instead of deleting one letter.
  const Case cases[] = {
      {{Qt::Key_S}, true, QStringLiteral("s")},
      {{Qt::Key_S}, false, QStringLiteral("s")},
      {{Qt::Key_Backspace}, false, QString()},
      {{Qt::Key_Left, Qt::Key_Home}, true, hint},  // moving edits nothing
  };
  for (const Case& c : cases) {
    WhenModal<ProfileDialog>([&](ProfileDialog* d) {
      // Clearing and pressing Ok puts the hint in the box with focus on it, the starting state for
      // every case.
      d->nameEdit->clear();
      d->okButton->click();
      ASSERT_EQ(d->nameEdit->text(), hint);
      ASSERT_EQ(Focused(), d->nameEdit);
      Key(Qt::Key_End);
      if (c.shiftLeftFirst) Key(Qt::Key_Left, Qt::ShiftModifier);
      for (Qt::Key key : c.keys) Key(key);
      EXPECT_EQ(d->nameEdit->text(), c.box);
      d->okButton->click();
      // Cancel only when Ok was refused, so RunProfileDialog returns.
      if (d->isVisible()) d->cancelButton->click();
    });
    bool started = RunProfileDialog(*session_, false, [] {});
    // Only the "s" cases start a game; removing s.vqx stops the next "s" case from being refused
    // as taken.
    if (c.box == QStringLiteral("s")) {
      EXPECT_TRUE(started) << "the typed letter is the name";
      EXPECT_EQ(session_->PlayerName, "s");
      fs::remove(app_ / "Saved" / "s.vqx");
    } else {
      EXPECT_FALSE(started);
    }
  }
  // No saved name may exceed 14 characters, nor be the hint with one letter added.
  for (const auto& e : fs::directory_iterator(app_ / "Saved"))
    EXPECT_LE(e.path().stem().string().size(), 14u) << e.path();
  EXPECT_FALSE(fs::exists(app_ / "Saved" / "Enter profile names.vqx"));
}

TEST_F(ProfileDialogTest, EnterConfirmsEscCancelsAndMessagesClear) {
  // An existing bob.vqx makes "bob" a taken name.
  PutRaw(app_ / "Saved" / "bob.vqx", "x");
  // Enter in the name box confirms; the message then goes at the next key.
  WhenModal<ProfileDialog>([](ProfileDialog* d) {
    Click(d->nameEdit);
    ASSERT_EQ(Focused(), d->nameEdit);
    Type(QStringLiteral("bob"));
    // Return in the name box acts as Ok.
    Key(Qt::Key_Return);
    EXPECT_TRUE(d->messageLabel->isVisible());
    EXPECT_EQ(d->messageLabel->text(), QString::fromLatin1(kProfileNameTaken));
    Type(QStringLiteral("z"));
    EXPECT_FALSE(d->messageLabel->isVisible()) << "typing clears the message";
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("a/b"));
    Key(Qt::Key_Enter);
    EXPECT_TRUE(d->messageLabel->isVisible());
    ClickBox(d->loadProfileOption);
    // Changing mode hides any message left from the last refusal.
    EXPECT_FALSE(d->messageLabel->isVisible()) << "switching to load clears it";
    ClickBox(d->newProfileOption);
    Click(d->nameEdit);
    Type(QStringLiteral("bob"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(d->messageLabel->isVisible());
    ClickBox(d->loadProfileOption);
    ClickBox(d->newProfileOption);
    EXPECT_FALSE(d->messageLabel->isVisible()) << "and back to new";
    Click(d->nameEdit);
    Type(QStringLiteral("neo"));
    d->newProfileOption->setFocus(Qt::TabFocusReason);  // whatever control has the focus
    ASSERT_EQ(Focused(), d->newProfileOption);
    // Return confirms even with focus on the option button, not only in the name box.
    Key(Qt::Key_Return);
  });
  EXPECT_TRUE(RunProfileDialog(*session_, false, [] {}));
  EXPECT_EQ(session_->PlayerName, "neo");

  // Load mode: Enter in the list loads the selected profile.
  WhenModal<ProfileDialog>([](ProfileDialog* d) {
    // Saved now holds bob and neo; row 0 is bob in sorted order.
    ClickRow(d->profileList, 0);
    ASSERT_EQ(Focused(), d->profileList);
    Key(Qt::Key_Return);
  });
  EXPECT_TRUE(RunProfileDialog(*session_, true, [] {}));
  EXPECT_EQ(session_->PlayerName, "bob");

  // Esc still cancels; Enter on Cancel presses Cancel.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    WhenModal<ProfileDialog>([key](ProfileDialog* d) {
      Click(d->nameEdit);
      Type(QStringLiteral("trin"));
      // For Return, focus moves to Cancel so Enter presses that button instead of confirming.
      if (key == Qt::Key_Return) d->cancelButton->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(Focused(), key == Qt::Key_Escape ? static_cast<QWidget*>(d->nameEdit) : d->cancelButton);
      Key(key);
      EXPECT_FALSE(d->isVisible());
      // Closes the dialog if the key failed to, so RunProfileDialog still returns.
      if (d->isVisible()) d->cancelButton->click();
    });
    EXPECT_FALSE(RunProfileDialog(*session_, false, [] {}));
  }
  EXPECT_FALSE(fs::exists(app_ / "Saved" / "trin.vqx"));
}

TEST_F(ProfileDialogTest, LoadListsProfilesSortedAndStartsTheChosenOne) {
  // A profile with a variable and a quick list, saved under a mixed-case ending.
  GameTables saved;
  saved.RuntimeVariables[1] = {"$cash", "725"};
  KeptScreen screen;
  screen.SetQuickListCaption(1, "first");
  screen.SetQuickListCaption(2, "second");
  screen.SetLockIconShown(3, true);
  // The profile is saved under a mixed-case ending; its bytes must stay unchanged until the play
  // screen reads it.
  ASSERT_TRUE(SaveProfile((app_ / "Saved" / "Cara.vQx").string(), "Cara", saved, &screen));
  std::string caraBefore = Raw(app_ / "Saved" / "Cara.vQx");
  for (const char* f : {"zed.vqx", "amy.VQX", "Bob.vqx"}) PutRaw(app_ / "Saved" / f, "x");
  // A file with another ending is not listed.
  PutRaw(app_ / "Saved" / "notes.txt", "x");
  // A folder with the .vqx ending is not listed either.
  fs::create_directories(app_ / "Saved" / "folder.vqx");
  StartMusic();

  QStringList listed;
  WhenModal<ProfileDialog>([&listed](ProfileDialog* d) {
    EXPECT_TRUE(d->loadProfileOption->isChecked());
    EXPECT_EQ(d->titleLabel->text(), QStringLiteral("Load Profile"));
    EXPECT_TRUE(d->loadProfilePanel->isVisible());
    EXPECT_FALSE(d->newProfilePanel->isVisible());
    for (int i = 0; i < d->profileList->count(); ++i) listed << d->profileList->item(i)->text();
    EXPECT_EQ(d->profileList->currentRow(), 0);
    // Row 2 is Cara in the sorted list below.
    d->profileList->setCurrentRow(2);
    d->okButton->click();
  });
  bool handedOver = false;
  ASSERT_TRUE(RunProfileDialog(*session_, true, [&] { handedOver = true; }));
  // Sorted without regard to letter case, endings dropped.
  EXPECT_EQ(listed, QStringList({"amy", "Bob", "Cara", "zed"}));
  EXPECT_TRUE(session_->ProfileDialogLoadMode);
  EXPECT_EQ(session_->PlayerName, "Cara");
  // The file is found whatever the letter case of its ending.
  EXPECT_EQ(fs::path(session_->ProfileFileToLoad), app_ / "Saved" / "Cara.vQx");
  EXPECT_FALSE(device_.Playing(kChannelA));
  EXPECT_TRUE(handedOver);
  // The play screen reads the profile at its first activation: nothing yet.
  EXPECT_EQ(Raw(app_ / "Saved" / "Cara.vQx"), caraBefore);
  // Nothing is written under a lower-cased copy of the name.
  EXPECT_FALSE(fs::exists(app_ / "Saved" / "cara.vqx"));
}

TEST_F(ProfileDialogTest, ProfileGoneBeforeOkIsNeverWrittenFromThePlayerBefore) {
  // The player before left state in the session.
  session_->PlayerName = "neo";
  session_->Tables.RuntimeVariables[1] = {"$cash", "999"};
  PutRaw(app_ / "Saved" / "ghost.vqx", "x");
  WhenModal<ProfileDialog>([this](ProfileDialog* d) {
    ASSERT_EQ(d->profileList->count(), 1);
    // Removed after the list is filled, so Ok selects a profile whose file no longer exists.
    fs::remove(app_ / "Saved" / "ghost.vqx");  // deleted between listing and Ok
    d->okButton->click();
  });
  bool handedOver = false;
  // The game still starts and hands over, but with the earlier player's variables cleared and no
  // file written for the gone profile.
  ASSERT_TRUE(RunProfileDialog(*session_, true, [&] { handedOver = true; }));
  EXPECT_TRUE(handedOver);
  EXPECT_EQ(session_->Tables.RuntimeVariables[1][0], "") << "the variables before are cleared";
  EXPECT_FALSE(fs::exists(app_ / "Saved" / "ghost.vqx"));
}

TEST_F(ProfileDialogTest, LoadWithNoProfilesDoesNothingAndCancelLeavesTheMusic) {
  StartMusic();
  WhenModal<ProfileDialog>([](ProfileDialog* d) {
    EXPECT_EQ(d->profileList->count(), 0);
    // With an empty list Ok leaves the dialog open.
    d->okButton->click();  // nothing to load
    EXPECT_TRUE(d->isVisible());
    // Switching to a new profile and back re-reads the folder.
    d->newProfileOption->click();
    EXPECT_TRUE(d->newProfilePanel->isVisible());
    EXPECT_EQ(d->titleLabel->text(), QStringLiteral("New Profile"));
    d->loadProfileOption->click();
    EXPECT_EQ(d->profileList->count(), 0);
    d->cancelButton->click();
  });
  // Cancel returns false, and the hand-over callback must never run.
  EXPECT_FALSE(RunProfileDialog(*session_, true, [] { ADD_FAILURE() << "no game starts"; }));
  // Cancelling keeps the menu music playing.
  EXPECT_TRUE(device_.Playing(kChannelA));
  EXPECT_TRUE(session_->PlayerName.empty());
}

TEST_F(ProfileDialogTest, UnwritableSavedFolderIsToldAndNoGameStarts) {
  fs::remove_all(app_ / "Saved");
  // Saved becomes a plain file, so a new profile can't be written into it.
  PutRaw(app_ / "Saved", "not a folder");
  EXPECT_FALSE(NewGame(QStringLiteral("bob"), [](ProfileDialog* d) {
    EXPECT_EQ(d->messageLabel->text(), QString::fromLatin1(kProfileNotWritten));
    EXPECT_TRUE(d->okButton->isVisible());
  }));
  EXPECT_FALSE(handedOver_);
  EXPECT_TRUE(session_->PlayerName.empty());
}

// The option buttons lie on the tool-window colour, not the platform's
// light button face, so their light text stays readable.
TEST_F(ProfileDialogTest, OptionButtonsAreDrawnOnTheToolColor) {
  WhenModal<ProfileDialog>([this](ProfileDialog* d) {
    for (QRadioButton* o : {d->newProfileOption, d->loadProfileOption}) {
      QImage img = o->grab().toImage();
      // Two pixels in from the right edge at mid-height is background past the label text, so it
      // must be the tool colour.
      EXPECT_EQ(img.pixelColor(img.width() - 2, img.height() / 2), ToQColor(project_.ToolsBackColor));
    }
    d->cancelButton->click();
  });
  RunProfileDialog(*session_, false, [] {});
}

}  // namespace
}  // namespace zel::testing
