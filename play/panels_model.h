#pragma once
// The rules of the play screen's small panels that need no widgets: the
// help panel's topics, the clock's text and the game music's next track.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/tables.h"
#include "core/text.h"

namespace zel {

class GameSession;

// The help panel's list: per non-empty topic its title, 200 blanks and its
// trimmed text, so the text travels with the title.
std::vector<Text> HelpListItems(const Table<Text, 99>& topics);
// The title a list item shows.
Text HelpItemTitle(std::string_view item);
// What the text label shows for a list item: the text after the first run
// of eight blanks, "//" as line breaks, trimmed, with ReplaceVars applied.
Text HelpTopicText(std::string_view item, std::string_view projectName);
// "$projectname" and then "$myprojectname" become the project's name
// (case-sensitive).
Text ReplaceVars(std::string_view text, std::string_view projectName);

// "h:mm AM/PM" on a 12-hour clock, whatever the locale.
Text ClockText(int hour, int minute);

// The game music (PlayNextGameTrack): the next track of GameMusicTracks after
// `trackIndex`, played on the music channel when the "Music" option is on;
// the index still advances with music off. After the last track one call
// plays nothing and starts the list again. Nothing while a countdown has
// paused the music.
void PlayGameTrack(GameSession& s, int32_t& trackIndex);

}  // namespace zel

namespace zel {

class PlayState;
struct ProjectModel;

// The help panel's window: 9015 x 5655 in the tool windows' back colour,
// 120 from the screen's left and bottom edges, framed with the caption
// "Help" as the next window slot, hidden.
void LoadHelpPanel(PlayState& ps, const ProjectModel& project);
// CenterBox: the help panel centred on the screen.
void CenterHelpPanel(PlayState& ps);

}  // namespace zel

namespace zel {

// The debug panel's hidden score bonus: a click on debugBonusLabel after this many
// clicks on its button adds 12000 to $score.
constexpr int16_t kDebugBonusClicks = 7;
void DebugBonusClick(GameSession& s);

}  // namespace zel
