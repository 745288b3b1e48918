#pragma once
// One running game: its own copy of the project, the runtime tables, the
// play-screen state and the engine's globals. The editor's Run Simulation
// starts a game with a session of its own.
#include <cstdint>
#include <memory>

#include "core/media.h"
#include "core/model.h"
#include "core/options.h"
#include "script/playstate.h"
#include "script/varindex.h"
#include "script/view.h"

namespace zel {

// The generated world's draws that the special variables use. The world
// code provides them; without one the special names stay in the text.
class WorldLookups {
 public:
  virtual ~WorldLookups() = default;
  virtual Text RandomFullName() = 0;
  virtual Text RandomShortName() = 0;
  virtual Text RandomExistingIp() = 0;
  virtual Text RandomShortWord() = 0;
  virtual Text RandomAverageWord() = 0;
  virtual Text RandomLongWord() = 0;
};

// Nested runs beyond this depth are refused, so a Qlob that runs itself or
// events piling up through the yield cannot exhaust the stack.
constexpr int16_t kMaxScriptDepth = 200;

class GameSession {
 public:
  GameSession();
  explicit GameSession(ProjectModel project);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  ProjectModel Project;
  GameTables Tables;  // runtime variables, world, action queue, loaded names
  PlayState Screen;

  Text PlayerName;
  Text ClickedArrayIndex;
  int16_t ScriptDepth = 0;
  int16_t QlobCounterCount = 0;
  Text AskQuestion, AskButton1Caption, AskButton2Caption, AskAnswer;
  // Set by the menu before it opens the profile dialog: true to load a
  // saved profile, false for a new one.
  bool ProfileDialogLoadMode = false;
  // The profile the play screen loads when it first becomes active; the
  // profile dialog sets it, empty after a new game.
  Text ProfileFileToLoad;
  // Clicks on the play screen's debug button; kept from one load to the next.
  int16_t DebugClickCount = 0;

  // Collaborators; View is never null (a no-op view until one is set).
  ScriptView* View() const { return view_; }
  void SetView(ScriptView* view) { view_ = view ? view : &nullView_; }
  // Draws from this session's own names, words and world unless replaced.
  WorldLookups* World;

  // The sound channels and the player's options; silent and all-on until
  // the game sets its own. Null pointers count as those defaults too.
  Media* Sound;
  OptionStore* Options;
  Media& Channels() { return Sound ? *Sound : nullMedia_; }
  // The player's option for this project ("Music", "Sound"); "1" unless set.
  Text Option(std::string_view key);
  // Resumes the game music on channel A, or
  // stops it when the "Music" option is off.
  void ResumeGameMusic();

  // Call after changing the names of RuntimeVariables or LoadedElementNames
  // from outside the engine (profile load, new game); the engine also
  // re-checks them at the start of every script run.
  void VariablesChanged() { Vars.Invalidate(); }
  void SyncIndexes();

  VariableIndex Vars;
  NameIndex LoadedNames;

  // The substitution work left to the line being performed; LineWork
  // gives each line its own.
  SubstitutionWork Work;
  int LinesOpen = 0;

 private:
  class TablesWorld : public WorldLookups {
   public:
    explicit TablesWorld(const GameTables& t) : tables_(t) {}
    Text RandomFullName() override;
    Text RandomShortName() override;
    Text RandomExistingIp() override;
    Text RandomShortWord() override;
    Text RandomAverageWord() override;
    Text RandomLongWord() override;

   private:
    const GameTables& tables_;
  };
  TablesWorld tablesWorld_{Tables};
  NullScriptView nullView_;
  NullMediaSink nullSink_;
  Media nullMedia_{nullSink_};
  NullOptionStore nullOptions_;
  ScriptView* view_ = &nullView_;
};

// One line's bound on substitution work, for as long as the line lasts;
// a line it interrupts (a Qlob's lines inside a QLOB line, events during
// the yield) gets back what it had left.
class LineWork {
 public:
  explicit LineWork(GameSession& s) : session_(s), saved_(s.Work) {
    s.Work = SubstitutionWork{};
    ++s.LinesOpen;
  }
  ~LineWork() {
    session_.Work = saved_;
    --session_.LinesOpen;
  }
  LineWork(const LineWork&) = delete;
  LineWork& operator=(const LineWork&) = delete;

 private:
  GameSession& session_;
  SubstitutionWork saved_;
};

}  // namespace zel
