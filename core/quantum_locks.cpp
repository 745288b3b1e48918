/*
 * Builds each lock entry once: its whole text, the DynamicKey of its part before the separator,
 * and its cleaned position text. Records are then matched against these entries. The free
 * functions apply the same rule to a single entry or to a whole table.
 */
#include "core/quantum_locks.h"

#include "core/dynamic_record.h"

namespace zel {

QuantumLockIndex::QuantumLockIndex(const Table<Text, 99>& locks) {
  for (int j = 1; j <= locks.Size; ++j) {
    const Text& entry = locks[j];
    if (Trim(entry).empty()) continue;
    size_t at = entry.find(kQuantumLockSeparator);
    if (at == Text::npos) continue;
    // Removing slashes and backslashes turns the separator into "...", and the next step deletes
    // that, so only the position text is left.
    Text spec = ReplaceAll(ReplaceAll(entry.substr(at), "/", ""), "\\", "");
    entries_.push_back(
        {entry, LowerTrim(DynamicKey(Trim(entry.substr(0, at)))), ReplaceAll(spec, "...", "")});
  }
}

std::vector<Text> QuantumLockIndex::Specs(std::string_view record) const {
  std::vector<Text> specs;
  const Text key = LowerTrim(DynamicKey(record));
  for (const Entry& e : entries_)
    if (e.Whole.find(key) != Text::npos || e.RecordKey == key) specs.push_back(e.Spec);
  return specs;
}

bool QuantumLockBelongs(std::string_view entry, std::string_view record) {
  size_t at = entry.find(kQuantumLockSeparator);
  if (Trim(entry).empty() || at == std::string_view::npos) return false;
  const Text key = LowerTrim(DynamicKey(record));
  return entry.find(key) != std::string_view::npos || LowerTrim(DynamicKey(Trim(entry.substr(0, at)))) == key;
}

// Builds a new index on every call.
std::vector<Text> QuantumLockSpecs(const Table<Text, 99>& locks, std::string_view record) {
  return QuantumLockIndex(locks).Specs(record);
}

}  // namespace zel
