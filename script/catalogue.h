#pragma once
// The command catalogue the editors offer authors, and the special
// variables' help.
#include <vector>

#include "core/text.h"
#include "script/view.h"

namespace zel {

// Appends the catalogue to the list (not cleared first): the value and
// file commands unless actionsOnly, then the action commands. An empty
// entry is a separator.
void FillCommandList(std::vector<Text>& list, bool actionsOnly);
// Shows the special variables' help in an information box.
void ShowSpecialVariablesHelp(ScriptView& view);

}  // namespace zel
