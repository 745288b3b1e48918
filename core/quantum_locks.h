#pragma once
// Finding the quantum lock entries of a dynamic: both screens use this one
// matcher, so a lock placed on the menu screen behaves as on the play screen.
#include <string_view>
#include <vector>

#include "core/tables.h"
#include "core/text.h"

namespace zel {

// The separator between an entry's record and its position text.
inline constexpr std::string_view kQuantumLockSeparator = "/.\\./.\\";

// The position texts of the entries that belong to `record`, in table order
// (the last one decides). An entry belongs when it contains the record's
// DynamicKey or when the record part before its separator has the same key;
// the second rule lets locks on short image and shape records match.
// Entries without the separator hold no position and are passed over.
std::vector<Text> QuantumLockSpecs(const Table<Text, 99>& locks, std::string_view record);
// Whether one entry belongs to `record` by the rule above.
bool QuantumLockBelongs(std::string_view entry, std::string_view record);

// The same matching over a table read once: a screen's build pass asks for
// every one of its records.
class QuantumLockIndex {
 public:
  explicit QuantumLockIndex(const Table<Text, 99>& locks);
  std::vector<Text> Specs(std::string_view record) const;

 private:
  struct Entry {
    Text Whole, RecordKey, Spec;
  };
  std::vector<Entry> entries_;
};

}  // namespace zel
