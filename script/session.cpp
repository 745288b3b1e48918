#include "script/session.h"

#include <utility>

namespace zel {

GameSession::GameSession() = default;

GameSession::GameSession(ProjectModel project) : Project(std::move(project)) {}

void GameSession::SyncIndexes() {
  Vars.Sync(Tables.RuntimeVariables);
  LoadedNames.Sync(kElementRows, [&](int r) -> const Text& { return Tables.LoadedElementNames[r]; });
}

}  // namespace zel
