/*
 * Trims the key when writing and when reading, so " Music" and "Music" name one entry. A read also
 * trims the value it returns.
 */
#include "core/options.h"

namespace zel {

void SetOption(OptionStore& store, std::string_view projectName, std::string_view key,
               std::string_view value) {
  store.Write(projectName, kOptionSection, Trim(key), value);
}

Text GetOption(OptionStore& store, std::string_view projectName, std::string_view key,
               std::string_view defaultValue) {
  std::optional<Text> v = store.Read(projectName, kOptionSection, Trim(key));
  return Trim(v ? *v : Text(defaultValue));
}

}  // namespace zel
