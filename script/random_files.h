#pragma once
// Files a script makes up as if the player had found them on a server: a
// name built from the project's topical keywords and contents to match.
#include <string_view>

#include "core/model.h"
#include "core/text.h"

namespace zel {

// A keyword of the topical keywords (one per line): drawn again while the
// drawn one is blank, up to 100 times; the last draw (empty) after that.
Text RandomKeyword(std::string_view topicalKeywords);
// "data" for a name holding "-", else one of note list enc servers ip text misc.
Text RandomFileExtension(std::string_view nameSoFar);
Text RandomFileContents(const GameTables& tables, std::string_view fileName);
GameFile NewRandomFile(const GameTables& tables, std::string_view topicalKeywords);

}  // namespace zel
