#pragma once
// zMusic: "Music and Sounds", the editor's dialog for the project's menu
// track, credits track and game track list. Tracks are copied into Res/mp3
// and stored by title; every change goes into the settings at once. One
// preview plays at a time, on the music channel of the editor's sound
// device, and stops with the dialog and with the start of a simulation.
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/messageboxes.h"
#include "platform/shared_dialogs.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zel {

class EditorSession;
class EditorWindows;

inline constexpr char kBadTrackTitle[] =
    "This file's name cannot be stored as a track. Please rename the file and try again.";

struct MusicDialogSetup {
  MessageBoxes* Boxes = nullptr;  // none: real message boxes
  OpenFileChooser OpenFile;       // none: the open-file dialog
  QWidget* MainWindow = nullptr;  // centred over it when shown
};

// What the music dialog's pickers offer.
OpenFileFilter MusicFileFilter();

class MusicDialog : public QWidget {
  Q_OBJECT
 public:
  explicit MusicDialog(EditorSession& session, MusicDialogSetup setup = {}, QWidget* parent = nullptr);
  ~MusicDialog() override;

  QTabWidget* tabs = nullptr;
  QLabel *menuTrackHeading = nullptr, *menuTrackLabel = nullptr, *gameTracksHeading = nullptr,
         *removeHintLabel = nullptr, *creditsTrackHeading = nullptr, *creditsTrackLabel = nullptr;
  QPushButton *menuBrowseButton = nullptr, *addGameTrackButton = nullptr, *okButton = nullptr,
              *menuRemoveButton = nullptr, *creditsRemoveButton = nullptr, *creditsBrowseButton = nullptr;
  QListWidget* gameTrackList = nullptr;

  enum class Track { None, Menu, Game, Credits };
  void PickTrack(Track which);    // "Browse..."
  void RemoveTrack(Track which);  // "Remove"
  void AddGameTrack();            // "Add..."
  void RemoveGameTrack();         // the Delete key in the list
  void Listen(Track which);       // a track label's click, a double-click in the list
  void Ok();
  // The track the preview plays, None when it stands still.
  Track Previewing() const { return playing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  void ShowTrack(QLabel* label, const Text& title);
  // The picked file taken into Res/mp3: its title, or none (with a message
  // when it was a music file that could not be taken).
  std::optional<Text> TakeTrack(bool forTheList);
  void Play(Track which, const Text& title);
  void Stop();

  EditorSession& session_;
  MusicDialogSetup setup_;
  std::unique_ptr<MessageBoxes> ownBoxes_;
  MessageBoxes* boxes_ = nullptr;
  OpenFileChooser openFile_;
  Track playing_ = Track::None;
  bool placed_ = false;
};

// Registers the dialog as the hub's "Audio" window; `setup` gives what
// tests replace.
void RegisterMusicDialog(EditorWindows& windows, MusicDialogSetup setup = {});

}  // namespace zel
