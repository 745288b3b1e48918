#include "game/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>

#include "platform/option_store.h"
#include "platform/screen.h"
#include "tests/game/dialog_fixture.h"

namespace zel {
namespace {

using testing::ClickBox;
using testing::DialogTest;
using testing::Focused;
using testing::Key;
using testing::WhenModal;

class OptionsDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  }
  // Opens the dialog over a fresh store (a new run of the game), records
  // what the boxes show, sets Music and Sound and presses Ok or Cancel.
  std::pair<bool, bool> Run(bool music, bool sound, bool ok) {
    QtOptionStore store;
    std::pair<bool, bool> shown;
    WhenModal<OptionsDialog>([&](OptionsDialog* d) {
      shown = {d->musicCheck->isChecked(), d->soundCheck->isChecked()};
      EXPECT_TRUE(d->autoSaveCheck->isChecked());
      d->musicCheck->setChecked(music);
      d->soundCheck->setChecked(sound);
      d->autoSaveCheck->setChecked(false);
      (ok ? d->okButton : d->cancelButton)->click();
    });
    RunOptionsDialog(project_, store, media_, [this] {
      ++menuTrackStarts_;
      media_.PlayChannelA(NativePath(JoinPath(ResPath(), "mp3/theme.mp3")));
    });
    return shown;
  }
  QTemporaryDir config_;
  int menuTrackStarts_ = 0;
};

TEST_F(OptionsDialogTest, SwitchesPersistAcrossRunsAndDriveTheMenuMusic) {
  StartMusic();
  // Never stored: both on. Music off stops the menu music at once.
  EXPECT_EQ(Run(false, true, true), std::make_pair(true, true));
  EXPECT_FALSE(device_.Playing(kChannelA));
  EXPECT_EQ(menuTrackStarts_, 0);

  // Cancel stores nothing and leaves the music as it is.
  EXPECT_EQ(Run(true, false, false), std::make_pair(false, true));
  EXPECT_FALSE(device_.Playing(kChannelA));

  // Music on again restarts the menu track; sound off is only stored.
  EXPECT_EQ(Run(true, false, true), std::make_pair(false, true));
  EXPECT_EQ(menuTrackStarts_, 1);
  EXPECT_TRUE(device_.Playing(kChannelA));

  QtOptionStore later;
  EXPECT_EQ(GetOption(later, "Night Run", kMusicOption, "x"), "1");
  EXPECT_EQ(GetOption(later, "Night Run", kSoundOption, "x"), "0");
  EXPECT_EQ(Run(true, true, false), std::make_pair(true, false));
}

TEST_F(OptionsDialogTest, StoredValuesOtherThanZeroShowTicked) {
  QtOptionStore store;
  SetOption(store, "Night Run", kMusicOption, "abc");
  SetOption(store, "Night Run", kSoundOption, " 0 ");
  EXPECT_EQ(Run(true, true, false), std::make_pair(true, false));
}

TEST_F(OptionsDialogTest, EnterPressesOkAndEscCancels) {
  // Enter on a check box, where Space would tick it: Ok, storing the change.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QtOptionStore store;
    SetOption(store, "Night Run", kMusicOption, "1");
    int result = -1;
    WhenModal<OptionsDialog>([key](OptionsDialog* d) {
      ASSERT_TRUE(d->musicCheck->isChecked());
      ClickBox(d->musicCheck);
      ASSERT_EQ(Focused(), d->musicCheck);
      ASSERT_FALSE(d->musicCheck->isChecked());
      Key(key);
      if (d->isVisible()) d->cancelButton->click();
    });
    result = RunOptionsDialog(project_, store, media_, {});
    bool ok = key != Qt::Key_Escape;
    EXPECT_EQ(result, ok ? QDialog::Accepted : QDialog::Rejected) << key;
    EXPECT_EQ(GetOption(store, "Night Run", kMusicOption, "x"), ok ? "0" : "1") << key;
  }
}

TEST_F(OptionsDialogTest, CheckBoxTextIsReadableOnBlackAndWhiteWindows) {
  NullOptionStore store;
  struct Case {
    int32_t back;
    QColor text;
  };
  for (Case c :
       {Case{0, Qt::white}, Case{0xFFFFFF, Qt::black}, Case{0x808080, ToQColor(kSystemWindowText)}}) {
    project_.ToolsBackColor = c.back;
    OptionsDialog d(project_, store, media_, {});
    EXPECT_EQ(d.musicCheck->palette().color(QPalette::WindowText), c.text) << c.back;
    EXPECT_EQ(d.autoSaveCheck->palette().color(QPalette::Window), ToQColor(c.back));
    EXPECT_EQ(d.titleLabel->text(), QStringLiteral("Options"));
  }
}

}  // namespace
}  // namespace zel
