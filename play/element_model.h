#pragma once
// The rules of the elements of tool windows that need no widgets: which
// lines a qonsole shows, what a right click offers the popup menu, which
// button Enter presses, what a pasted line break becomes and when a tall
// text shows its scroll bar. The widgets (element_widgets) ask these.
#include <cstdint>
#include <string_view>
#include <vector>

#include "script/session.h"

namespace zel {

// ---- Qonsoles ----

// The first buffer line a qonsole of that height shows, given the height of
// one printed line (both twips): 103 less the lines that fit, 100 at most.
// A qonsole with room for more than 102 lines starts at line 1.
int QonsoleFirstLine(double heightTwips, double lineHeightTwips);

struct QonsoleLine {
  bool Colored = false;  // drawn in Colour, else in the qonsole's fore colour
  int32_t Color = 0;
  Text Shown;  // with its one-blank margin
};

// One buffer line as the qonsole shows it: a "~colour<separator>text" line
// in that colour, any other line unchanged.
QonsoleLine QonsoleShownLine(std::string_view line);

// What the qonsole of that slot shows: buffer lines `first` to 100, then
// the input line and "_". An empty list for a slot without a buffer.
std::vector<QonsoleLine> QonsoleScreenLines(const PlayState& ps, int slot, int first);

// ---- Right click ----

// The popup text of a label: its caption, trimmed; for an array label
// (name "base(n)") the values of base(1) to base(16) joined.
Text LabelPopupText(GameSession& s, int index);
// The popup text of a text element: its selection, or its whole text when
// the selection is blank. Neither is trimmed.
Text TextPopupText(std::string_view selected, std::string_view whole);

// ---- Text elements ----

// Below this height a text element is a single-line field; above it, tall.
constexpr int32_t kSingleLineBelow = 800;
inline bool IsSingleLineText(const ElementControl& c) { return c.Height < kSingleLineBelow; }
inline bool IsTallText(const ElementControl& c) { return c.Height > kSingleLineBelow; }

// The button Enter presses in the text element at that index: the one
// button of its tool window, or of several the first (by element index)
// beside or below the text; 0 for none.
int EnterRuleButton(const PlayState& ps, int textIndex);

// The line-break rule of single-line fields: every CR LF goes and the caret
// (characters before it) moves back by two, to 1 at least. False, nothing
// changed, when the text holds no line break.
bool RemoveLineBreaks(Text& text, int64_t& caret);

// Whether a tall text shows its vertical scroll bar: its text (measured
// height, twips) is taller than its height less 60.
inline bool ScrollBarWanted(int32_t height, double textHeightTwips) {
  return int64_t{height} - 60 < textHeightTwips;
}

// ---- Quick list ----

constexpr int kQuickListRows = 6;

// Builds the quick list when the project has one: six rows, the first
// "[quicklist]", the panel shown at its place in the screen's bottom-left.
void LoadQuickList(GameSession& s);
// True when a row holds the text, both compared after LowerTrim.
bool QuickListExists(const PlayState& ps, std::string_view entry);
// Adds a text on top, trimmed; an empty text or one already listed adds
// nothing. The sixth row's text is lost.
void AddToList(PlayState& ps, Text& entry);
void AddQuickListText(PlayState& ps, std::string_view popupText);
// Adds "host - ip" for every word of the popup text (the first 20) that
// names a server of the player's world; the last found ends on top.
void AddQuickListServer(GameSession& s, std::string_view popupText);
// Empties row `row` (1 to 6); the rows below move up.
void DeleteQuickListRow(PlayState& ps, int row);
// What a click on a row pastes: a server entry's host name, any other
// entry's whole text.
Text QuickListPasteText(const GameSession& s, std::string_view caption);

}  // namespace zel
