#include "core/quantum_locks.h"

namespace zel {

std::vector<Text> QuantumLockSpecs(const Table<Text, 99>& locks, std::string_view record) {
  std::vector<Text> specs;
  const Text key = LowerTrim(DynamicKey(record));
  for (int j = 1; j <= 99; ++j) {
    const Text& entry = locks[j];
    if (Trim(entry).empty()) continue;
    size_t at = entry.find(kQuantumLockSeparator);
    if (at == Text::npos) continue;
    bool matches = entry.find(key) != Text::npos ||
                   LowerTrim(DynamicKey(Trim(entry.substr(0, at)))) == key;
    if (!matches) continue;
    Text spec = ReplaceAll(ReplaceAll(entry.substr(at), "/", ""), "\\", "");
    specs.push_back(ReplaceAll(spec, "...", ""));
  }
  return specs;
}

}  // namespace zel
