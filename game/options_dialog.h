#pragma once
// The options dialog: music and sound effects on or off, stored per project
// as the player's "Music" and "Sound" options.
#include <functional>

#include "core/media.h"
#include "core/options.h"
#include "game/dialog_frame.h"

class QCheckBox;

namespace zel {

class OptionsDialog : public GameDialogFrame {
  Q_OBJECT
 public:
  // playMenuTrack restarts the menu music (it reads the stored option).
  OptionsDialog(const ProjectModel& project, OptionStore& options, Media& media,
                std::function<void()> playMenuTrack, QWidget* parent = nullptr);

  QCheckBox *musicCheck = nullptr, *soundCheck = nullptr, *autoSaveCheck = nullptr;
  QPushButton *okButton = nullptr, *cancelButton = nullptr;

  // Stores both switches as the boxes show them.
  void SaveOptions();

 private:
  void Ok();
  OptionStore& options_;
  Media& media_;
  std::function<void()> playMenuTrack_;
};

// Opens the options dialog modally; QDialog::Accepted after Ok.
int RunOptionsDialog(const ProjectModel& project, OptionStore& options, Media& media,
                     const std::function<void()>& playMenuTrack, QWidget* parent = nullptr);

}  // namespace zel
