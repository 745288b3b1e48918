#pragma once
// Finding elements by name in the element table, as the element and reset
// commands do it.
#include <initializer_list>
#include <string_view>

#include "script/session.h"

namespace zel {

// The name as the commands compare it: trimmed, lower case, and for an
// array member such as labelhits($n) the variable indices filled in.
Text PrepareElementName(GameSession& s, std::string_view name, bool replaceIndexVariables);

// Visits rows from 1 while `visit(row)` returns false. The scan ends before
// a run of three rows with empty names (rows past the table count as empty)
// and after `lastRow`: the element and reset commands stop at row 1497,
// where their look-ahead would pass the table's last row; the value
// commands go on to the last row.
template <typename Visit>
void ScanElementRows(const ProjectModel& p, Visit visit, int lastRow = kElementRows - 2) {
  auto empty = [&](int r) { return r > kElementRows || Trim(p.ElementTable[r][kElementNameColumn]).empty(); };
  for (int r = 1; r <= lastRow; ++r) {
    if (empty(r) && empty(r + 1) && empty(r + 2)) return;
    if (visit(r)) return;
  }
}

// The kind word of `order` found in the name: the first one, or with
// `lastWins` the last of them (each tested on its own).
Family KindInName(std::string_view name, std::initializer_list<Family> order, bool lastWins);

}  // namespace zel
