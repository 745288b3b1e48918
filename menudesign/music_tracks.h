#pragma once
// The music dialog's rules on the track settings, with no widget: the game
// track list as the dialog shows it and as it stores it after an addition
// or a removal.
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zel {

// "Add..." refuses once the list holds this many tracks.
inline constexpr size_t kMaxGameTracks = 22;
inline constexpr char kNoMoreTracks[] = "You can't add any more tracks.";
inline constexpr char kNoMoreTracksTitle[] = "Info for you.";
inline constexpr char kNoTrack[] = "None Selected";

// Every non-empty field of the stored list split at "`", trimmed.
std::vector<Text> GameTrackList(std::string_view stored);
bool CanAddGameTrack(size_t listed);
// The stored list after adding a title: the old text, "`" and the title,
// a doubled "`" made single and one leading "`" dropped.
Text TracksAfterAdd(std::string_view stored, std::string_view title);
// The stored list after a removal, from the items left: each followed by
// "`", empty for no items.
Text TracksAfterRemove(const std::vector<Text>& items);

// The music files the pickers take: ".mid", ".wav", ".mp3" or ".wma"
// anywhere in the path, any case.
bool IsMusicPath(std::string_view path);
// A title the track list can hold: no "`", which separates its entries.
bool IsTrackTitle(std::string_view title);

}  // namespace zel
