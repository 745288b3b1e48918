/*
 * Builds and uses the index of runtime variable names. Sync rebuilds it only when a name changed.
 * Build orders the names longest first and puts them in a character trie. Each trie node lists the
 * order numbers of the names ending there, and firstChars_ marks the characters a name can start
 * with. Replace looks the text up in the trie to find the next name due in order and replaces it
 * throughout.
 */
#include "script/varindex.h"

#include <algorithm>
#include <climits>

namespace zel {

void VariableIndex::Sync(const Vars& t) {
  // Column 0 of the 2000 rows is compared with the snapshot; the trie is rebuilt only when a name
  // differs.
  if (names_.Sync(2000, [&](int r) -> const Text& { return t[r][0]; })) Build(t);
}

int VariableIndex::Child(int node, char c) const {
  for (const auto& [ch, next] : trie_[node].kids)
    if (ch == c) return next;
  return -1;
}

void VariableIndex::Build(const Vars& t) {
  entries_.clear();
  trie_.assign(1, Node{});
  firstChars_.reset();
  auto empty = [&](int r) { return r > t.Size || Trim(t[r][0]).empty(); };
  int end = 1;
  while (end <= t.Size && !(empty(end) && empty(end + 1) && empty(end + 2))) ++end;
  // Lengths are those of the stored, untrimmed names, so a name over 21 characters is never
  // replaced, though Find still finds it. Longer names come first, so "$abc" is replaced before
  // "$ab" can cut it up.
  for (size_t len = 21; len >= 1; --len)
    for (int r = 1; r < end; ++r) {
      const Text& stored = t[r][0];
      if (stored.size() != len) continue;
      Text key = LowerTrim(stored);
      if (!key.empty()) entries_.push_back({key, r});
    }
  for (size_t order = 0; order < entries_.size(); ++order) {
    const Text& key = entries_[order].key;
    int node = 0;
    for (char c : key) {
      int next = Child(node, c);
      if (next < 0) {
        next = static_cast<int>(trie_.size());
        trie_[node].kids.emplace_back(c, next);
        trie_.push_back(Node{});
      }
      node = next;
    }
    // Orders are added in ascending order, so each node's list stays sorted for the upper_bound in
    // Replace. Duplicate keys share a node.
    trie_[node].orders.push_back(static_cast<int>(order));
    firstChars_.set(static_cast<unsigned char>(key[0]));
  }
}

Text VariableIndex::Replace(Text text, const Vars& t, SubstitutionWork& work) const {
  // Replacing in table order one name at a time is what the scripts expect;
  // only names that occur in the text at their turn change anything, so
  // find the next such name instead of trying every one.
  int last = -1;
  for (;;) {
    // Each pass pays the text's length up front; when the line cannot afford it, the text stays as
    // far as it got.
    if (!work.StartPass(text.size())) return text;
    int best = INT_MAX;
    size_t steps = 0;
    for (size_t p = 0; p < text.size(); ++p) {
      // Matching is exact against the lower-case keys, character by character.
      if (!firstChars_.test(static_cast<unsigned char>(text[p]))) continue;
      int node = 0;
      for (size_t q = p; q < text.size(); ++q) {
        ++steps;
        node = Child(node, text[q]);
        if (node < 0) break;
        const auto& orders = trie_[node].orders;
        // Only names later than the last one replaced count. A value that brings in an earlier
        // name leaves it alone, just as a single walk through the table would.
        auto it = std::upper_bound(orders.begin(), orders.end(), last);
        // Suppose "$name" is order 0 and "$n" order 1, and the text is "$name $n". The first pass
        // replaces "$name", and the next finds "$n".
        if (it != orders.end() && *it < best) best = *it;
      }
    }
    work.Spend(steps);
    if (best == INT_MAX) return text;
    const Entry& e = entries_[best];
    if (!ReplaceAllWithin(text, e.key, t[e.row][1], kMaxSubstitutedText)) return text;
    last = best;
  }
}

}  // namespace zel
