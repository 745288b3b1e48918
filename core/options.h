#pragma once
// The player's per-project options ("Music", "Sound"), kept in the
// platform's per-user settings area under (project name, "Settings", key).
#include <optional>
#include <string_view>

#include "core/text.h"

namespace zel {

// Where the options live; platform/ provides the real store, tests a map.
class OptionStore {
 public:
  virtual ~OptionStore() = default;
  virtual std::optional<Text> Read(std::string_view application, std::string_view section,
                                   std::string_view key) = 0;
  virtual void Write(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
};

// Keeps nothing: every option reads as its default.
class NullOptionStore : public OptionStore {
 public:
  std::optional<Text> Read(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
  void Write(std::string_view, std::string_view, std::string_view, std::string_view) override {}
};

inline constexpr std::string_view kOptionSection = "Settings";
inline constexpr std::string_view kMusicOption = "Music";
inline constexpr std::string_view kSoundOption = "Sound";
// Readers pass "1": an option never stored means on.
inline constexpr std::string_view kOptionOn = "1";
inline constexpr std::string_view kOptionOff = "0";

// The application name is the project name, so each project keeps its own.
void SetOption(OptionStore& store, std::string_view projectName, std::string_view key,
               std::string_view value);
// The stored value or the default, trimmed either way.
Text GetOption(OptionStore& store, std::string_view projectName, std::string_view key,
               std::string_view defaultValue);

}  // namespace zel
