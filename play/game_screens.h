#pragma once
// Attaches the play screen to a game runtime, so the menu's New Game and
// Load Game hand over to it. trevix and the editor's Run Simulation call it.
namespace zel {

class GameRuntime;

void AttachGameScreens(GameRuntime& runtime);

}  // namespace zel
