#include "script/session.h"

#include "script/world.h"

#include <utility>

namespace zel {

// World, Sound and Options start at the session's own members, so reading them never needs a null
// check before a game sets its own.
GameSession::GameSession() : World(&tablesWorld_), Sound(&nullMedia_), Options(&nullOptions_) {}

GameSession::GameSession(ProjectModel project)
    : Project(std::move(project)), World(&tablesWorld_), Sound(&nullMedia_), Options(&nullOptions_) {}

Text GameSession::Option(std::string_view key) {
  // kOptionOn is the answer when the player never set this key.
  return GetOption(Options ? *Options : nullOptions_, Project.ProjectName, key, kOptionOn);
}

void GameSession::ResumeGameMusic() {
  // The countdown's own sound ends first, then the music comes back.
  Channels().StopChannelB();
  if (Option(kMusicOption) == kOptionOff) Channels().StopChannelA();
  else Channels().ResumeMusic();
}

// Each draw forwards to the free function with this session's own tables, which TablesWorld holds
// by reference.
Text GameSession::TablesWorld::RandomFullName() { return zel::RandomFullName(tables_); }
Text GameSession::TablesWorld::RandomShortName() { return zel::RandomShortName(tables_); }
Text GameSession::TablesWorld::RandomExistingIp() { return zel::RandomExistingIp(tables_); }
Text GameSession::TablesWorld::RandomShortWord() { return zel::RandomShortWord(tables_); }
Text GameSession::TablesWorld::RandomAverageWord() { return zel::RandomAverageWord(tables_); }
Text GameSession::TablesWorld::RandomLongWord() { return zel::RandomLongWord(tables_); }

void GameSession::SyncIndexes() {
  Vars.Sync(Tables.RuntimeVariables);
  // Element names are read live from the table for each of the kElementRows rows; a rebuild
  // happens only when one differs from the snapshot.
  LoadedNames.Sync(kElementRows, [&](int r) -> const Text& { return Tables.LoadedElementNames[r]; });
}

}  // namespace zel
