#pragma once
// Name indexes kept in step with a table of names, so that a lookup by name
// and the user-variable replacement do not scan the whole table per line.
// Values are never copied: lookups give rows and values are read live.
#include <algorithm>
#include <bitset>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/tables.h"

namespace zel {

// Substitution stops before a text grows past this: values that name other
// variables or elements would otherwise multiply the text without bound.
constexpr size_t kMaxSubstitutedText = size_t{1} << 20;

// The substitution work one line may do, in characters gone over. Every
// pass over a text (one name looked for and replaced throughout it) costs
// at least the text's length, and values that name further variables or
// elements add a pass per link of their chain: without a bound, 1 MB of
// text naming a long chain keeps one line busy for seconds. Scripts with
// texts of normal length never come near it.
constexpr size_t kMaxSubstitutionWork = size_t{4} << 20;
// Characters one line's element-link search may go over looking for names
// (a search, not a replacement: a few milliseconds at most).
constexpr size_t kMaxElementLinkSearch = size_t{64} << 20;

class SubstitutionWork {
 public:
  // Starts a pass over `size` characters; false, and nothing spent, when
  // the line cannot afford it.
  bool StartPass(size_t size) {
    if (size > left_) return false;
    left_ -= size;
    return true;
  }
  // Work a pass did beyond going over the text once.
  void Spend(size_t units) { left_ -= std::min(units, left_); }

 private:
  size_t left_ = kMaxSubstitutionWork;
};

// First row (from 1) of each LowerTrim name; the empty name maps to the
// first row whose name is blank, as a scan of the table would find it.
class NameIndex {
 public:
  // Rebuilds when a name differs from the snapshot; returns true then.
  template <typename GetName>
  bool Sync(int rows, GetName name) {
    bool same = !dirty_ && static_cast<int>(names_.size()) == rows + 1;
    for (int r = 1; same && r <= rows; ++r) same = names_[r] == name(r);
    if (same) return false;
    names_.assign(rows + 1, Text());
    first_.clear();
    for (int r = 1; r <= rows; ++r) {
      names_[r] = name(r);
      first_.try_emplace(LowerTrim(names_[r]), r);
    }
    dirty_ = false;
    return true;
  }
  void Invalidate() { dirty_ = true; }
  bool Dirty() const { return dirty_; }
  // The row of a name already in LowerTrim form; 0 when none.
  int Find(const Text& lowerTrimKey) const {
    auto it = first_.find(lowerTrimKey);
    return it == first_.end() ? 0 : it->second;
  }
  int Rows() const { return static_cast<int>(names_.size()) - 1; }

 private:
  std::vector<Text> names_;
  std::unordered_map<Text, int> first_;
  bool dirty_ = true;
};

// The runtime variables: lookup by name plus the ordered replacement of
// user variables in a text (longest stored names first, table order within
// one length, only rows before the first run of three empty names).
class VariableIndex {
 public:
  using Vars = Table<Row2, 2000>;
  // Call whenever the names may have changed; cheap when none did.
  void Sync(const Vars& t);
  void Invalidate() { names_.Invalidate(); }
  // Rebuilds only when told the names changed.
  void Refresh(const Vars& t) {
    if (names_.Dirty()) Sync(t);
  }
  int Find(const Text& lowerTrimKey) const { return names_.Find(lowerTrimKey); }
  // Every user variable of the table replaced in the text, until a
  // replacement would make it longer than kMaxSubstitutedText or the
  // line's work runs out.
  Text Replace(Text text, const Vars& t, SubstitutionWork& work) const;

 private:
  struct Node {
    std::vector<std::pair<char, int>> kids;
    std::vector<int> orders;  // replacement order numbers ending here, ascending
  };
  struct Entry {
    Text key;
    int row;
  };
  int Child(int node, char c) const;
  void Build(const Vars& t);

  NameIndex names_;
  std::vector<Entry> entries_;  // in replacement order
  std::vector<Node> trie_;
  std::bitset<256> firstChars_;
};

}  // namespace zel
