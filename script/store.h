#pragma once
// Where a value command's result goes: the runtime variable named by the
// target, else the loaded element of that name (kind read from the name).
#include <string_view>

#include "script/session.h"

namespace zel {

// Brackets removed, trimmed, lower case.
Text PrepareTarget(std::string_view target);
// The same, and a target naming an array member with a variable index, such
// as score($i), gets that index replaced: by every kind of variable (Full)
// or by user variables only (User).
Text PrepareTargetFull(GameSession& s, std::string_view target);
Text PrepareTargetUser(GameSession& s, std::string_view target);

enum class StoreMode {
  Plain,    // the element's Caption or Text receives the value as it is
  Complex,  // RETURN_COMPLEX: "//" breaks lines in labels and texts, lists get a new item
  // The in-game file commands: an image element shows the value as a
  // picture of Res/uimages (cleared when there is no such file) ...
  File,
  FileNewItem,  // ... and a list element gets the value as a new item
};

// True when a variable or an element took the value; otherwise it is dropped.
bool StoreValue(GameSession& s, std::string_view target, std::string_view value,
                StoreMode mode = StoreMode::Plain);

// The current value of the element named exactly by `source` (a lower-case
// name holding a kind word); false when none was found.
bool ReadElementValue(const GameSession& s, std::string_view source, Text& value);

}  // namespace zel
