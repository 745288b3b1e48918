/*
 * Holds the widget-free rules of the play screen's small panels. Help topics are packed into list
 * items whose title and text are separated by 200 blanks, and HelpItemTitle and HelpTopicText
 * split an item again at its first run of eight blanks. Other functions format the clock's text,
 * step through the game music's tracks, set up and centre the help panel's window model, and apply
 * the debug panel's score bonus.
 */
#include "play/panels_model.h"

#include <cstdio>

#include "game/music.h"
#include "script/engine.h"
#include "script/session.h"

namespace zel {

std::vector<Text> HelpListItems(const Table<Text, 99>& topics) {
  std::vector<Text> items;
  // The table is read from index 1 up to Size.
  for (int i = 1; i <= topics.Size; ++i) {
    const Text t = Trim(topics[i]);
    if (t.empty()) continue;
    // The text is whatever follows the title and one more character; e.g. if "Moves: Use arrows"
    // yields the title "Moves", its text is "Use arrows".
    const Text title = ColonField(t, 1);
    const Text text = title.size() + 1 < t.size() ? Trim(std::string_view(t).substr(title.size() + 1))
                                                  : Text();
    items.push_back(title + Text(200, ' ') + text);
  }
  return items;
}

Text HelpItemTitle(std::string_view item) {
  // With no run found, find gives npos and substr keeps the whole item.
  const size_t run = item.find("        ");
  return Trim(item.substr(0, run));
}

Text HelpTopicText(std::string_view item, std::string_view projectName) {
  const Text t = Trim(item);
  if (t.empty()) return {};
  const size_t run = t.find("        ");
  if (run == Text::npos) return {};
  // The cut starts at the run of blanks, which the trim removes once "//" has become line breaks.
  return ReplaceVars(Trim(ReplaceAll(std::string_view(t).substr(run), "//", "\r\n")), projectName);
}

Text ReplaceVars(std::string_view text, std::string_view projectName) {
  return ReplaceAll(ReplaceAll(text, "$projectname", projectName), "$myprojectname", projectName);
}

Text ClockText(int hour, int minute) {
  // Hours 0 and 12 show as 12; e.g. hour 0, minute 5 gives "12:05 AM", and hour 13 gives "1:...
  // PM".
  const int h = hour % 12 == 0 ? 12 : hour % 12;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d %s", h, minute % 60, hour < 12 ? "AM" : "PM");
  return buf;
}

void PlayGameTrack(GameSession& s, int32_t& trackIndex) {
  Text& tracks = s.Project.GameMusicTracks;
  // A track list shorter than four characters counts as no music.
  if (tracks.size() < 4 || s.Channels().MusicPaused == 1) return;
  // The leading backquote is removed from the project's own text, so later calls no longer see it.
  if (tracks[0] == '`') tracks.erase(0, 1);
  ++trackIndex;
  const Text track = Trim(SplitField(tracks, trackIndex, "`"));
  // Past the last track the field is empty, and the index returns to 0 so the next call starts
  // again at 1.
  if (track.empty()) {
    trackIndex = 0;
    return;
  }
  // The file name goes through the resource lookup, never straight to a path.
  PlayMusicTrack(s, track);
}

}  // namespace zel

namespace zel {

void LoadHelpPanel(PlayState& ps, const ProjectModel& project) {
  ToolWindow& w = ps.HelpPanel;
  w = ToolWindow{};
  w.Width = 9015;
  w.Height = 5655;
  w.Left = 120;
  // The panel's bottom edge sits 120 above the screen's bottom.
  w.Top = ps.ScreenHeight - w.Height - 120;
  w.BackColor = project.ToolsBackColor;
  ps.Impose(project, w, {FramedKind::HelpPanel, 0}, "Help");
  ps.HelpVisible = false;
}

void CenterHelpPanel(PlayState& ps) {
  ToolWindow& w = ps.HelpPanel;
  // Integer halves; e.g. a screen 15360 wide and a panel 9015 wide give 7680 - 4507 = 3173.
  w.Left = ps.ScreenWidth / 2 - w.Width / 2;
  w.Top = ps.ScreenHeight / 2 - w.Height / 2;
}

}  // namespace zel

namespace zel {

void DebugBonusClick(GameSession& s) {
  // Only the click that arrives while the count equals kDebugBonusClicks exactly runs the line.
  if (s.DebugClickCount == kDebugBonusClicks)
    ExecuteActionLine(s, "$score = RETURN_COMPLEX [$score + 12000]");
}

}  // namespace zel
