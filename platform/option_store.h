#pragma once
// The per-user option store: one INI file per application name under the
// XDG configuration folder ($XDG_CONFIG_HOME/zelvorn/<name>.conf).
#include <QString>

#include "core/options.h"

namespace zel {

class QtOptionStore : public OptionStore {
 public:
  std::optional<Text> Read(std::string_view application, std::string_view section,
                           std::string_view key) override;
  // Written through at once, so another process sees it straight away.
  void Write(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override;

  // The file that holds an application's values; empty when the name is
  // unusable (empty). Names differing only in case share one file, as the
  // registry's keys did.
  static QString FileFor(std::string_view application);
};

}  // namespace zel
