#pragma once
// Test doubles shared by the test programs: a sound device that keeps a mode
// per alias as a real one would, and an option store held in memory.
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/media.h"
#include "core/options.h"

namespace zel::fakes {

// Logs every command and keeps a mode per alias, as a device would.
class LogDevice : public MediaCommandSink {
 public:
  std::vector<Text> log;
  std::map<Text, Text> mode;
  MediaReply Send(std::string_view command) override {
    log.emplace_back(command);
    std::vector<Text> w = SplitAll(command, " ");
    if (w[0] == "open") {
      mode[w.back()] = "stopped";
      return {};
    }
    auto it = mode.find(w.size() > 1 ? w[1] : Text());
    if (it == mode.end()) return {263, {}};
    if (w[0] == "status") return {0, it->second};
    if (w[0] == "play") it->second = "playing";
    if (w[0] == "pause" && it->second == "playing") it->second = "paused";
    if (w[0] == "resume" && it->second == "paused") it->second = "playing";
    if (w[0] == "stop") it->second = "stopped";
    if (w[0] == "close") mode.erase(it);
    return {};
  }
  Text ErrorText(int32_t) override { return {}; }
  // The last open command of a channel ("foo", "foob", "fooc"), empty for none.
  Text Opened(std::string_view alias) const {
    Text found;
    for (const Text& c : log)
      if (StartsWith(c, "open ") && EndsWith(c, " alias " + Text(alias))) found = c;
    return found;
  }
  bool Sent(std::string_view command) const {
    for (const Text& c : log)
      if (c == command) return true;
    return false;
  }
  bool Playing(std::string_view alias) const {
    auto it = mode.find(Text(alias));
    return it != mode.end() && it->second == "playing";
  }
};

// Options by key alone: every project shares them.
class MapOptions : public OptionStore {
 public:
  std::map<Text, Text> values;
  std::optional<Text> Read(std::string_view, std::string_view, std::string_view key) override {
    auto it = values.find(Text(key));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void Write(std::string_view, std::string_view, std::string_view key, std::string_view v) override {
    values[Text(key)] = Text(v);
  }
};

}  // namespace zel::fakes
