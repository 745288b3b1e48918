// The qonsole interpreter: keys build the input line, Enter echoes it and
// runs its first word from the qonsole's own command list.
#include "script/qonsole.h"

#include <ctime>

#include "script/commands.h"
#include "script/engine.h"
#include "script/qonsole_keys.h"

namespace zel {

namespace {

// Each printed line carries its colour between tildes at its front (see QonsoleWriteLine); these
// name the colour for an unknown command, help headings, help text, and lists and clock lines.
constexpr const char* kUnknownColor = "255";
constexpr const char* kHeadingColor = "33023";
constexpr const char* kHelpColor = "65280";
constexpr const char* kListColor = "14722428";

// Every public entry point checks its slot here first, so the per-slot tables are only ever
// indexed from 1 to kQonsoleSlots.
bool ValidSlot(int slot) { return slot >= 1 && slot <= kQonsoleSlots; }

void Redraw(GameSession& s, int qonsoleIndex, int slot) { s.View()->RedrawQonsole(qonsoleIndex, slot); }

// The character a key types, before QonsoleTypeChar applies the shift
// state to digits and letters; 0 for a key the qonsole does not take.
char KeyCharacter(int key, bool shifted) {
  using namespace qkey;
  // Digit, letter and keypad-digit codes run in unbroken blocks, so an offset gives the character:
  // kLetterA + 2 gives 'c'. Letters always come out lower case here.
  if (key >= kDigit0 && key <= kDigit0 + 9) return static_cast<char>('0' + key - kDigit0);
  if (key >= kLetterA && key <= kLetterA + 25) return static_cast<char>('a' + key - kLetterA);
  if (key >= kNumpad0 && key <= kNumpad0 + 9) return static_cast<char>('0' + key - kNumpad0);
  switch (key) {
    case kSpace: return ' ';
    case kNumpadMultiply: return '*';
    case kNumpadAdd: return '+';
    case kNumpadSubtract: return '-';
    case kNumpadDecimal: return '.';
    case kNumpadDivide: return '/';
    case kSemicolon: return shifted ? ':' : ';';
    case kEquals: return shifted ? '+' : '=';
    case kComma: return ',';
    case kMinus: return '-';
    case kPeriod: return '.';
    case kSlash: return shifted ? '?' : '/';
    case kTilde: return '~';
    case kOpenBracket: return shifted ? '{' : '[';
    case kBackslash: return shifted ? '|' : '\\';
    case kCloseBracket: return shifted ? '}' : ']';
    case kQuote: return shifted ? '"' : '\'';
    default: return 0;
  }
}

// The command name of an entry: its first word, trimmed, in lower case.
Text EntryName(const Text& entry) {
  // With no blank, find gives npos and substr keeps the whole trimmed entry: "  Help (lists
  // commands)=x" gives "help".
  Text t = Trim(entry);
  return LowerCase(t.substr(0, t.find(' ')));
}

// strftime returns 0 when the result does not fit the 64 bytes, so the caller then gets empty text
// rather than a partial time.
Text ClockText(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  return std::strftime(buf, sizeof buf, format, &local) ? Text(buf) : Text();
}

}  // namespace

namespace {

// The slot is the qonsole's current history index; a key for an out-of-range slot is dropped.
void TakeQonsoleKey(GameSession& s, int keyCode, int shift, int qonsoleIndex) {
  const int slot = s.Screen.QonsoleHistoryIndex(qonsoleIndex);
  if (!ValidSlot(slot)) return;
  if (keyCode == qkey::kBackspace) {
    QonsoleBackspace(s, qonsoleIndex, slot);
    return;
  }
  if (keyCode == qkey::kEnter) {
    PlayState& ps = s.Screen;
    const Text input = ps.QonsoleInputLine[slot];
    const Text& prompt = ps.QonsolePrompt[slot];
    // Mid counts from 1, so starting at prompt size + 1 lands on the blank after the prompt:
    // prompt ">" and input "> help" give " help".
    const Text typed = Mid(input, static_cast<int64_t>(prompt.size()) + 1, 999);
    if (Trim(typed).empty()) return;
    // The line is echoed and the input reset to the bare prompt before the command runs, so its
    // output follows the echo and starts from a fresh prompt.
    ps.PrintToQonsole(input, qonsoleIndex);
    ps.QonsoleInputLine[slot] = prompt + " ";
    Redraw(s, qonsoleIndex, slot);
    ExecuteQonsoleCommand(s, typed, qonsoleIndex, slot);
    return;
  }
  const char c = KeyCharacter(keyCode, (shift & qkey::kShift) != 0);
  if (c == 0) return;
  // Every code from kNumpad0 to kNumpadDivide counts as keypad, and keypad keys are typed with
  // shift 0, so a shifted keypad digit stays a digit.
  const bool keypad = keyCode >= qkey::kNumpad0 && keyCode <= qkey::kNumpadDivide;
  QonsoleTypeChar(s, static_cast<unsigned char>(c), keypad ? 0 : shift, qonsoleIndex, slot);
}

}  // namespace

void QonsoleKey(GameSession& s, int keyCode, int shift, int qonsoleIndex) {
  RunContained(s, [&] { TakeQonsoleKey(s, keyCode, shift, qonsoleIndex); });
}

void QonsoleTypeChar(GameSession& s, int character, int shift, int qonsoleIndex, int slot) {
  if (!ValidSlot(slot)) return;
  const ElementControl* q = s.Screen.Member(Family::Qonsole, qonsoleIndex);
  if (!q) return;
  Text& input = s.Screen.QonsoleInputLine[slot];
  // A full line takes no more keys; Backspace and Enter still work.
  const int64_t width = s.View()->TextWidth(q->Look, ElementFontTemplate(Family::Qonsole), " " + input);
  if (width > int64_t{q->Width} - 480) return;
  char c = static_cast<char>(character);
  // A shifted digit indexes the symbol row: '2' gives index 2, '@'. Only shift 0 or exactly kShift
  // appends a character; any other shift value appends nothing but still redraws.
  if (c >= '0' && c <= '9' && shift != 0) c = ")!@#$%^&*("[c - '0'];
  if (shift == 0) input.push_back(LowerChar(c));
  else if (shift == qkey::kShift) input.push_back(UpperChar(c));
  Redraw(s, qonsoleIndex, slot);
}

void QonsoleBackspace(GameSession& s, int qonsoleIndex, int slot) {
  if (!ValidSlot(slot)) return;
  Text& input = s.Screen.QonsoleInputLine[slot];
  // The prompt and its blank stay; no key types ">".
  if (EndsWith(input, "> ")) return;
  // This keeps at least one character, so an input of fewer than two characters is never
  // shortened.
  if (input.size() < 2) return;
  input.pop_back();
  Redraw(s, qonsoleIndex, slot);
}

void ExecuteQonsoleCommand(GameSession& s, Arg lineIn, int qonsoleIndex, int slot) {
  if (!ValidSlot(slot)) return;
  PlayState& ps = s.Screen;
  const Text line = Trim(lineIn);
  // The command word and its parameters are stored in the play state, where QonsoleHelp later
  // reads the parameters: "HELP look" gives word "HELP" and parameters "look".
  const size_t blank = line.find(' ');
  if (blank != Text::npos) {
    ps.QonsoleCommandWord = Trim(line.substr(0, blank));
    ps.QonsoleCommandParams = Trim(line.substr(blank));
  } else {
    ps.QonsoleCommandWord = line;
    ps.QonsoleCommandParams.clear();
  }
  Text word = ps.QonsoleCommandWord;
  // FindQonsoleCommand lower-cases the word through its reference, so the comparisons below see
  // "help", not "HELP".
  const int column = FindQonsoleCommand(s, word, slot);
  if (column == 0) {
    QonsoleWriteLine(s, "Unknown Command", kUnknownColor, qonsoleIndex, slot);
    return;
  }
  // The built-in words run only when the slot's table also lists them, since an unlisted word has
  // already stopped at Unknown Command.
  if (word == "help") {
    QonsoleHelp(s, qonsoleIndex, slot);
  } else if (word == "now") {
    QonsoleWriteLine(s, ClockText("%Y-%m-%d %H:%M:%S"), kListColor, qonsoleIndex, slot);
  } else if (word == "date") {
    QonsoleWriteLine(s, ClockText("%Y-%m-%d"), kListColor, qonsoleIndex, slot);
  } else if (word == "time") {
    QonsoleWriteLine(s, ClockText("%H:%M:%S"), kListColor, qonsoleIndex, slot);
  } else {
    const Text& entry = ps.QonsoleCommandTable[slot][column];
    const size_t eq = entry.find('=');
    // The bound action is all after the entry's first "=", or the whole entry when it has none.
    const Text bound = Trim(eq == Text::npos ? Text(entry) : entry.substr(eq + 1));
    // Each single blank separates one argument from the next; what the
    // player typed is handed over as data, never read as script.
    ExecuteActionLineWithArgs(s, bound, SplitAll(ps.QonsoleCommandParams, " "));
  }
}

void QonsoleHelp(GameSession& s, int qonsoleIndex, int slot) {
  if (!ValidSlot(slot)) return;
  PlayState& ps = s.Screen;
  Text topic = Trim(ps.QonsoleCommandParams);
  if (topic.empty()) {
    QonsoleWriteLine(s, "HELP (Available Commands)", kHeadingColor, qonsoleIndex, slot);
    Text names;
    int count = 0;
    // Names go out five to a line, so seven entries print one line of five and one of two.
    for (int k = 1; k <= kQonsoleCommands; ++k) {
      const Text& entry = ps.QonsoleCommandTable[slot][k];
      if (Trim(entry).empty()) continue;
      names += (count ? ", " : "") + EntryName(entry);
      if (++count == 5) {
        QonsoleWriteLine(s, names, kListColor, qonsoleIndex, slot);
        names.clear();
        count = 0;
      }
    }
    if (count > 0) QonsoleWriteLine(s, names, kListColor, qonsoleIndex, slot);
    QonsoleWriteLine(s, "Type HELP [COMMAND] for more information.", kHeadingColor, qonsoleIndex, slot);
    return;
  }
  const int column = FindQonsoleCommand(s, topic, slot);
  if (column == 0) {
    QonsoleWriteLine(s, "Command Not Found: " + topic, kHeadingColor, qonsoleIndex, slot);
    return;
  }
  const Text entry = ps.QonsoleCommandTable[slot][column];
  const int64_t paren = InStr(entry, "(");
  if (paren == 0) return;  // an entry without help text shows nothing
  // InStr counts from 1 and gives 0 when missing; the heading is the text before "(", in upper
  // case, and the help text starts one character before "(", never before position 1, and is cut
  // at its first "=".
  QonsoleWriteLine(s, UpperCase(Trim(Left(entry, paren - 1))), kHeadingColor, qonsoleIndex, slot);
  Text help = StripPunctuation(Trim(Mid(entry, std::max<int64_t>(paren - 1, 1), 999)));
  help = Trim(help.substr(0, help.find('=')));
  QonsoleWriteLine(s, help, kHelpColor, qonsoleIndex, slot);
}

void QonsoleWriteLine(GameSession& s, Arg text, Arg color, int qonsoleIndex, int slot) {
  if (!ValidSlot(slot)) return;
  PlayState& ps = s.Screen;
  // Writing a line also resets the input to the bare prompt, dropping anything half typed.
  ps.PrintToQonsole("~" + color + "~    " + text, qonsoleIndex);
  ps.QonsoleInputLine[slot] = ps.QonsolePrompt[slot] + " ";
  Redraw(s, qonsoleIndex, slot);
}

int FindQonsoleCommand(GameSession& s, Text& word, int slot) {
  // The trimmed, lower-cased word is written back to the caller; the first matching column wins
  // among duplicates, and 0 means none matched.
  word = LowerTrim(word);
  if (word.empty() || !ValidSlot(slot)) return 0;
  for (int k = 1; k <= kQonsoleCommands; ++k) {
    const Text& entry = s.Screen.QonsoleCommandTable[slot][k];
    if (!entry.empty() && EntryName(entry) == word) return k;
  }
  return 0;
}

}  // namespace zel
