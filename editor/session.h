#pragma once
// The editor's state, one object per editor process: the open project, the
// exchange values of its dialogs and the one sound device of the process.
// Windows reach the project only through it, so the rules below run and are
// tested without a widget.
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "core/dialogs.h"
#include "core/media.h"
#include "core/menu_store.h"
#include "core/model.h"
#include "core/settings.h"
#include "popup/popup_menus.h"

namespace zel {

class GameRun;
class GameRuntime;
struct GameRuntimeSetup;

inline constexpr char kNoProjectOpen[] = "Please create or load a project first.";

// What a save that was asked for did.
enum class SaveResult {
  Skipped,  // nothing to write: no project, scrambled or unread
  Written,
  Failed,  // a file could not be written
};

class EditorSession {
 public:
  // `sound` is the process's device; none gives the SDL device, opened on
  // first use. A game run inside the editor shares it.
  explicit EditorSession(MediaCommandSink* sound = nullptr);
  ~EditorSession();
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  ProjectModel Project;
  bool EditorLoaded = false;
  DialogExchange Exchange;
  Text PickedImageName;
  Text FontFileChoice;
  // The designers' context menus; their toggles act on Project.
  PopupMenuHost Popups;

  MediaCommandSink& SoundDevice() { return *sound_; }
  Media& Sound() { return *media_; }

  // The windows that show what a read or a save does; none for no windows.
  void SetObserver(SettingsObserver* observer) { observer_ = observer; }
  SettingsObserver* Observer() const { return observer_; }

  // Writes the open project's settings.dat; the caption is passed on only
  // when the save has written. Designer edits write nothing themselves: the
  // project reaches the file through these.
  SaveResult SaveProject();
  // The same, and a timestamped copy of the file in _autobackup.
  SaveResult SaveProjectAndBackup();

  // True while a project is open (its name not empty after trimming).
  bool ProjectOpen() const { return !LowerTrim(Project.ProjectName).empty(); }

  // The game running inside the editor (Run Simulation); none between runs.
  GameRuntime* Game() const;
  // Ends the standing run, then starts a game of the open project as read
  // from disk, on this process's sound device, with the play screen
  // attached. `ended` is called when that game ends by itself.
  GameRuntime& StartGame(GameRuntimeSetup setup, std::function<void()> ended);
  // Ends the standing run: its main menu closes (sound stopped, play screen
  // unloaded, nothing saved). The runtime goes once the handlers on the
  // stack have returned.
  void EndGame();

 private:
  void Release(GameRun* run);
  SaveResult Write(std::string_view mode);

  std::unique_ptr<MediaCommandSink> ownSound_;
  MediaCommandSink* sound_ = nullptr;
  std::unique_ptr<Media> media_;
  SettingsObserver* observer_ = nullptr;
  QPointer<GameRun> run_;
  // Runs ended but not yet deleted; the session outlives none of them.
  std::vector<QPointer<GameRun>> runs_;
};

// The five boxes of the wizard's project panel, as model texts; the
// description with its line breaks as typed.
struct ProjectFields {
  Text Name{}, Author{}, Website{}, Email{}, Description{};
};

// A description box's text as stored: each line break "/crlf/", trimmed;
// and back.
Text DescriptionFromBox(std::string_view box);
Text DescriptionToBox(std::string_view stored);

// Where the menu designer's text-menu box stands as designed.
inline constexpr int16_t kDesignedMenuBoxLeft = 3720;
inline constexpr int16_t kDesignedMenuBoxTop = 2040;

// Every setting and table row of a new project, the project fields taken
// from the boxes. Other table slots are left as they are.
void SetProjectDefaults(ProjectModel& project, const ProjectFields& fields, const ScreenMetrics& screen);

inline constexpr char kProjectNameTaken[] = "A project with that name already exists.";
inline constexpr char kNameAndAuthorNeeded[] = "Please enter a 'Project Name' and 'Project Author'.";
inline constexpr char kInvalidProjectSelected[] =
    "Please select a project - the one you selected appears invalid.\r\n\r\n"
    "(S is the servers, best to not delete it - just ignore it)";
inline constexpr char kProjectUnreadable[] = "Invalid project - settings.dat could not be read.";
inline constexpr char kSettingsNotFound[] = "Invalid project - settings.dat not found.";
inline constexpr char kErrorTitle[] = "Error";

// The box a refused Continue puts the focus into.
enum class WizardFocus { None, ProjectName, Author };

// What Continue or LoadOne decided: the message box to show (none when the
// step went through) and where the focus goes.
struct WizardVerdict {
  bool Accepted = false;
  Text Message;
  bool Critical = false;  // critical icon, else information
  WizardFocus Focus = WizardFocus::None;
};

// The checks of Continue against the open project (none open when its name
// is empty). A name that leaves no folder name counts as empty.
WizardVerdict CheckContinue(const ProjectModel& open, const ProjectFields& boxes);
// Continue once the checks passed: takes the fields over, sets a new
// project's defaults and the menu background. With a project open its name
// stays, whatever the name box says.
void ApplyContinue(ProjectModel& project, const ProjectFields& boxes, const ScreenMetrics& screen);

// LoadOne on the list's selected text: reads the project into the session
// when it exists and can be read. A project that cannot be read leaves the
// session's project as it was.
WizardVerdict LoadOne(EditorSession& session, std::string_view selected, const ScreenMetrics& screen);

// The load list: every subfolder of Data, sorted as a folder list sorts
// them; empty when Data is missing or unreadable.
std::vector<Text> ProjectFolderList();

// The settings file "EDIT" opens for a list entry; empty for an empty entry.
Text EntrySettingsFile(std::string_view entry);

}  // namespace zel
