/*
 * Pure text rules for the backtick-separated game track list that the music dialog reads, extends
 * and rewrites.
 */
#include "menudesign/music_tracks.h"

namespace zel {

std::vector<Text> GameTrackList(std::string_view stored) {
  std::vector<Text> out;
  for (const Text& field : SplitAll(stored, "`")) {
    Text t = Trim(field);
    if (!t.empty()) out.push_back(std::move(t));
  }
  return out;
}

bool CanAddGameTrack(size_t listed) { return listed < kMaxGameTracks; }

Text TracksAfterAdd(std::string_view stored, std::string_view title) {
  // Stored "" and title "x" give "`x", then "x"; stored "a`" and title "b" give "a``b", then
  // "a`b".
  Text t = ReplaceAll(Text(stored) + "`" + Text(title), "``", "`");
  if (!t.empty() && t.front() == '`') t.erase(0, 1);
  return t;
}

Text TracksAfterRemove(const std::vector<Text>& items) {
  if (items.empty()) return {};
  Text t;
  for (const Text& item : items) t += item + "`";
  return ReplaceAll(ReplaceAll(t, "``", "`"), "``", "`");
}

bool IsMusicPath(std::string_view path) {
  // The path is lowered and trimmed first, so "Theme.MP3" matches.
  Text p = LowerTrim(path);
  for (const char* ext : {".mid", ".wav", ".mp3", ".wma"})
    if (p.find(ext) != Text::npos) return true;
  return false;
}

bool IsTrackTitle(std::string_view title) { return title.find('`') == std::string_view::npos; }

}  // namespace zel
