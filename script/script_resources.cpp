/*
 * Finds the sound, music, background and countdown files a script names. A cheap search of the
 * whole lower-cased script skips scripts naming none of the command words. The script is then cut
 * into at most 200 lines at each "`". Each command word is matched against every line, and the
 * file name is taken from the line as it was written. Lines that yield an empty name add nothing.
 */
#include "script/script_resources.h"

namespace zel {

namespace {

constexpr size_t kLinesLooked = 200;

// Lines of a script, at most `max`, split at "`".
std::vector<std::string_view> ScriptLinePieces(std::string_view script, size_t max) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (out.size() < max) {
    size_t tick = script.find('`', start);
    // With no tick left, this piece runs to the end of the script.
    out.push_back(script.substr(start, tick == std::string_view::npos ? Text::npos : tick - start));
    if (tick == std::string_view::npos) break;
    start = tick + 1;
  }
  return out;
}

// A command's file: the trimmed line from its first blank on, brackets gone.
Text ArgumentFile(std::string_view line) {
  Text trimmed = Trim(line);
  size_t blank = trimmed.find(' ');
  // A line with no blank has no argument, so its name is empty and ResourcesOfScript drops it.
  if (blank == Text::npos) return {};
  return LowerTrim(StripBrackets(trimmed.substr(blank)));
}

}  // namespace

std::vector<ScriptResource> ResourcesOfScript(std::string_view script) {
  std::vector<ScriptResource> out;
  const Text lower = LowerCase(script);
  // "play_" stands for PLAY_SOUND and PLAY_MUSIC alike.
  constexpr std::string_view kWords[] = {"play_", "set_background_image", "qlob_counter"};
  bool any = false;
  for (std::string_view word : kWords) any = any || lower.find(word) != Text::npos;
  if (!any) return out;
  const auto lines = ScriptLinePieces(script, kLinesLooked);
  for (std::string_view word : kWords) {
    if (lower.find(word) == Text::npos) continue;
    for (std::string_view line : lines) {
      const Text lowerLine = LowerCase(line);
      if (lowerLine.find(word) == Text::npos) continue;
      ScriptResource found{ScriptResourceKind::Countdown, {}};
      if (word == "play_") {
        // Any "play_" line that does not hold "play_music" counts as a sound.
        found = {lowerLine.find("play_music") != Text::npos ? ScriptResourceKind::Music
                                                            : ScriptResourceKind::Sound,
                 ArgumentFile(line)};
      } else if (word == "set_background_image") {
        found = {ScriptResourceKind::Background, ArgumentFile(line)};
      } else {
        // The name is the field numbered 6 of the line split at "["; it is trimmed but not
        // lower-cased.
        found.Name = Trim(StripBrackets(SplitField(line, 6, "[")));
      }
      if (!found.Name.empty()) out.push_back(std::move(found));
    }
  }
  return out;
}

}  // namespace zel
