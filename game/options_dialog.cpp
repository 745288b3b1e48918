#include "game/options_dialog.h"

#include <QCheckBox>

#include "platform/screen.h"

namespace zel {

OptionsDialog::OptionsDialog(const ProjectModel& project, OptionStore& options, Media& media,
                             std::function<void()> playMenuTrack, QWidget* parent)
    : GameDialogFrame(project, 5565, 4485, true, parent),
      options_(options),
      media_(media),
      playMenuTrack_(std::move(playMenuTrack)) {
  setObjectName(QStringLiteral("zzOptions"));
  musicCheck = new QCheckBox(QStringLiteral("Enable Music"), this);
  PlaceTwips(musicCheck, 480, 960, 4455, 375);
  soundCheck = new QCheckBox(QStringLiteral("Enable Sounds"), this);
  PlaceTwips(soundCheck, 480, 1440, 4455, 375);
  // Shown as the original game showed it; nothing stores or reads it.
  autoSaveCheck = new QCheckBox(QStringLiteral("Automatic Saving"), this);
  PlaceTwips(autoSaveCheck, 480, 2280, 4455, 375);
  autoSaveCheck->setChecked(true);
  okButton = MakeGameButton(QStringLiteral("Ok"), this);
  PlaceTwips(okButton, 3840, 3600, 1335, 495);
  cancelButton = MakeGameButton(QStringLiteral("Cancel"), this);
  PlaceTwips(cancelButton, 2280, 3600, 1335, 495);

  // Loading.
  ApplyBackColor();
  // A stored value other than "0" counts as on, as every reader takes it.
  musicCheck->setChecked(GetOption(options_, project.ProjectName, kMusicOption, kOptionOn) != kOptionOff);
  soundCheck->setChecked(GetOption(options_, project.ProjectName, kSoundOption, kOptionOn) != kOptionOff);
  LoadTitlePictures();
  SetTitle(QStringLiteral("Options"));
  PlaceTitle();
  PlaceLeftPicture();
  int32_t back = project.ToolsBackColor;
  for (QCheckBox* box : {musicCheck, soundCheck, autoSaveCheck}) {
    box->setFont(GameFont(15.75));
    SetBackColor(box, back);
    // Readable on a black or white window; other colours keep the system text colour.
    SetForeColor(box, back == 0 ? 0xFFFFFF : back == 0xFFFFFF ? 0 : kSystemWindowText);
    box->setAutoFillBackground(true);
  }
  PlaceOutline();

  connect(okButton, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
  SetOkButton(okButton);
}

void OptionsDialog::SaveOptions() {
  SetOption(options_, project_.ProjectName, kMusicOption, musicCheck->isChecked() ? kOptionOn : kOptionOff);
  SetOption(options_, project_.ProjectName, kSoundOption, soundCheck->isChecked() ? kOptionOn : kOptionOff);
}

void OptionsDialog::Ok() {
  try {
    SaveOptions();
    if (!musicCheck->isChecked()) media_.StopChannelA();
    else if (playMenuTrack_) playMenuTrack_();
  } catch (...) {
    // The music is a nicety: the dialog still closes and the menu goes on.
  }
  accept();
}

int RunOptionsDialog(const ProjectModel& project, OptionStore& options, Media& media,
                     const std::function<void()>& playMenuTrack, QWidget* parent) {
  OptionsDialog dialog(project, options, media, playMenuTrack, parent);
  return dialog.exec();
}

}  // namespace zel
