#include "script/session.h"

#include "script/world.h"

#include <utility>

namespace zel {

GameSession::GameSession() : World(&tablesWorld_) {}

GameSession::GameSession(ProjectModel project) : Project(std::move(project)), World(&tablesWorld_) {}

Text GameSession::TablesWorld::RandomFullName() { return zel::RandomFullName(t_); }
Text GameSession::TablesWorld::RandomShortName() { return zel::RandomShortName(t_); }
Text GameSession::TablesWorld::RandomExistingIp() { return zel::RandomExistingIp(t_); }
Text GameSession::TablesWorld::RandomShortWord() { return zel::RandomShortWord(t_); }
Text GameSession::TablesWorld::RandomAverageWord() { return zel::RandomAverageWord(t_); }
Text GameSession::TablesWorld::RandomLongWord() { return zel::RandomLongWord(t_); }

void GameSession::SyncIndexes() {
  Vars.Sync(Tables.RuntimeVariables);
  LoadedNames.Sync(kElementRows, [&](int r) -> const Text& { return Tables.LoadedElementNames[r]; });
}

}  // namespace zel
