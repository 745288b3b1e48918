// In-game files: CREATE_FILE, RETURN_FILENEW, RETURN_FILEDATA and
// RETURN_IMAGE. The files live in the game-file table for this game only.
#include "script/commands.h"
#include "script/random_files.h"
#include "script/store.h"
#include "script/variables.h"

namespace zel {

namespace {

// These targets keep their case, so an element is reached only by its
// stored lower-case name. Only an array index has its variables replaced:
// replacing the whole target would turn $f into the value $f holds.
void StoreFileValue(GameSession& s, Arg target, std::string_view value, StoreMode mode) {
  StoreValue(s, SubstituteIndexVariables(s, Trim(target)), value, mode);
}

// A full table takes no new file: every record holds one the game made.
int NewGameFileSlot(const GameSession& s) {
  const int slot = s.Tables.FreeGameFileSlot();
  return Trim(s.Tables.GameFileTable[slot].Name).empty() ? slot : 0;
}

}  // namespace

void CmdCreateFile(GameSession& s, Arg fileName, Arg data) {
  const Text name = LowerTrim(SubstituteVariables(s, fileName, false));
  const Text contents = Trim(SubstituteVariables(s, data, false));
  if (name.empty()) return;  // a record without a name is a free one
  const int slot = NewGameFileSlot(s);
  if (!slot) return;
  s.Tables.GameFileTable[slot] = GameFile{name, contents};
}

void CmdReturnFileNew(GameSession& s, Arg target) {
  const int slot = NewGameFileSlot(s);
  if (!slot) return;
  GameFile file = NewRandomFile(s.Tables, s.Project.TopicalKeywords);
  s.Tables.GameFileTable[slot] = file;
  StoreFileValue(s, target, file.Name, StoreMode::FileNewItem);
}

void CmdReturnFileData(GameSession& s, Arg fileName, Arg target) {
  const Text name = LowerTrim(SubstituteVariables(s, fileName, false));
  Text value;
  for (int r = 1; r <= s.Tables.GameFileTable.Size; ++r) {
    if (LowerTrim(s.Tables.GameFileTable[r].Name) == name) {
      value = s.Tables.GameFileTable[r].Data;
      break;
    }
  }
  StoreFileValue(s, target, value, StoreMode::File);
}

void CmdReturnImage(GameSession& s, Arg image, Arg target) {
  StoreFileValue(s, target, Trim(SubstituteVariables(s, image, true)), StoreMode::File);
}

}  // namespace zel
