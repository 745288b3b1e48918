#pragma once
// The player-profile dialog: a new profile under a typed name, or one of
// the saved profiles; either way the game then hands over to the play screen.
#include <functional>
#include <vector>

#include "game/dialog_frame.h"
#include "script/session.h"

class QFrame;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zel {

inline constexpr char kEnterProfileName[] = "Enter profile name!";
inline constexpr char kProfileNameTaken[] = "That profile name already exists!";
inline constexpr char kProfileNameRefused[] = "Use letters, digits, blanks, - _ . ' only!";
inline constexpr char kProfileNotWritten[] = "The profile could not be saved!";
inline constexpr char kProfileNameTooLong[] = "Use at most 14 characters!";
inline constexpr int kProfileNameLimit = 14;
inline constexpr char kProfileLoading[] = "Loading...";

// The name a player typed as it names the profile: trimmed, with every
// ".vqx", ".Vqx" and ".VQX" taken out.
Text ProfileNameFromInput(std::string_view typed);
// The saved profiles' names, each file of the saved folder ending in .vqx
// (any letter case) without that ending, sorted as the file list sorts them.
std::vector<Text> SavedProfileNames();

class ProfileDialog : public GameDialogFrame {
  Q_OBJECT
 public:
  ProfileDialog(GameSession& session, bool loadMode, QWidget* parent = nullptr);

  QRadioButton *newProfileOption = nullptr, *loadProfileOption = nullptr;
  QFrame *newProfilePanel = nullptr, *loadProfilePanel = nullptr;
  QLabel* namePrompt = nullptr;
  FrameShape* nameBackground = nullptr;
  QLineEdit* nameEdit = nullptr;
  QListWidget* profileList = nullptr;
  FrameShape* profileListOutline = nullptr;
  QLabel* messageLabel = nullptr;  // message line
  QPushButton *okButton = nullptr, *cancelButton = nullptr;

  // Checks the choice and starts the new or the saved game.
  void StartChosenGame();
  void StartNewProfile();
  void LoadSavedProfile();
  void LoadGamesList();
  // Shows the panel of the selected option and titles the window for it.
  void ShowChosenPanel();
  // True once a game has started; the dialog has then closed itself.
  bool Started() const { return started_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void ShowMessage(const QString& text);
  void ClearMessage();
  void SetStarting(bool starting);
  GameSession& session_;
  bool started_ = false;
  bool starting_ = false;
  bool activated_ = false;
};

// Opens the profile dialog modally in new or load mode. When the player
// starts a game the dialog has closed, the menu music is stopped,
// session.PlayerName and session.ProfileFileToLoad are set, and
// showPlayScreen is called to show the play screen without a modal loop;
// the result is then true. Cancel and Esc change nothing and give false.
bool RunProfileDialog(GameSession& session, bool loadMode, const std::function<void()>& showPlayScreen,
                      QWidget* parent = nullptr);

}  // namespace zel
