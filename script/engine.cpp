/*
 * Runs scripts of backtick-separated lines and sends each line to a command handler chosen by its
 * first word. RunActionScript walks a script line by line and handles labels, "{condition}"
 * suffixes, _goto jumps and a single for/next loop itself. It passes every other line to
 * ExecuteActionLine, which parses the target, word and arguments and calls a handler from a table
 * built once. Scripts can also go into the action queue, which PumpActionQueue drains one line per
 * tick, and tool triggers either run at once or are queued. Each entry point runs inside
 * RunContained, and ScriptDepth rises and falls around each run so that nesting stays bounded.
 */
#include "script/engine.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>

#include "script/commands.h"
#include "script/operands.h"
#include "script/variables.h"

namespace zel {

// ---------------------------------------------------------------- executor

namespace {

// Jump and loop state of one script run. It holds a pending _goto search with its lowercased tag
// and one for/next loop. The loop has a 16-bit counter, a stop text whose variables are already
// replaced, and a head that is the index of the "for" line, so a jump back resumes on the line
// after it.
struct RunState {
  bool searching = false;
  Text searchTag;
  bool loopActive = false;
  int16_t counter = 0;
  Text stopText;
  int loopHead = 0;
};

// Field i is counted from 1 and trimmed. An index outside the list gives an empty text, which the
// script loop reads as the end of the script.
Text FieldOf(const std::vector<Text>& fields, int i) {
  return i >= 1 && i <= static_cast<int>(fields.size()) ? Trim(fields[i - 1]) : Text();
}

}  // namespace

// The depth stops at the int16_t limits instead of wrapping, and each change is shown in the debug
// caption.
void EnterScript(GameSession& s) {
  if (s.ScriptDepth < std::numeric_limits<int16_t>::max()) ++s.ScriptDepth;
  s.Screen.DebugDepthCaption = NumberText(static_cast<int64_t>(s.ScriptDepth));
}

void LeaveScript(GameSession& s) {
  if (s.ScriptDepth > std::numeric_limits<int16_t>::min()) --s.ScriptDepth;
  s.Screen.DebugDepthCaption = NumberText(static_cast<int64_t>(s.ScriptDepth));
}

void ShowDebugPanel(GameSession& s) {
  s.Screen.DebugPanelVisible = true;
  s.View()->ShowDebugPanel(true);
}

void HideDebugPanel(GameSession& s) {
  s.Screen.DebugPanelVisible = false;
  s.View()->ShowDebugPanel(false);
}

// The trimmed line is compared to each slot exactly, so a slot holding the same command in another
// case or with other inner spacing does not count as queued.
bool IsLineQueued(const GameSession& s, std::string_view line) {
  Text t = Trim(line);
  if (t.empty()) return true;
  for (int i = 1; i <= s.Tables.ActionQueue.Size; ++i)
    if (s.Tables.ActionQueue[i] == t) return true;
  return false;
}

// Only the first ActionQueue.Size fields of the script are looked at. Empty fields and lines still
// waiting are skipped, so queuing the same script again adds nothing while its lines wait.
void QueueScriptLines(GameSession& s, std::string_view script) {
  std::vector<Text> fields = SplitAll(script, "`");
  for (int n = 1; n <= s.Tables.ActionQueue.Size; ++n) {
    Text line = FieldOf(fields, n);
    if (line.empty() || IsLineQueued(s, line)) continue;
    // When the slot named here is still in use the queue is full, and the return below ends the
    // whole call, so the script's later lines are dropped as well.
    int slot = s.Tables.FreeActionQueueSlot();
    // A full queue drops the new line rather than overwrite one still waiting.
    if (!Trim(s.Tables.ActionQueue[slot]).empty()) return;
    s.Tables.ActionQueue[slot] = line;
  }
}

namespace {

// Mode 1 only queues the script. Otherwise the depth check comes before EnterScript, so a refused
// run leaves the depth unchanged.
void RunScriptLines(GameSession& s, std::string_view scriptIn, int16_t elementIndex, int16_t mode) {
  if (mode == 1) {
    QueueScriptLines(s, scriptIn);
    return;
  }
  // Refuse to nest deeper: events pumped between lines can start runs
  // inside runs, and a Qlob may run itself.
  if (s.ScriptDepth >= kMaxScriptDepth || s.ScriptDepth < 0) return;
  // A positive element index records the array index of the clicked element's name for this run;
  // index 0 leaves ClickedArrayIndex as it was.
  if (elementIndex > 0) {
    const Text& name = s.Project.ElementTable[elementIndex][kElementNameColumn];
    s.ClickedArrayIndex = IsArrayName(name) ? ArrayIndexText(name) : Text();
  }
  // Only lowercase "action:" is removed here; PerformLine removes the other two casings. The two
  // passes turn runs of up to four backticks into one, so "a````b" becomes "a`b", while a run of
  // five leaves two and makes an empty field.
  Text script = ReplaceAll(scriptIn, "action:", "");
  script = ReplaceAll(script, "``", "`");
  script = ReplaceAll(script, "``", "`");
  const std::vector<Text> fields = SplitAll(script, "`");

  EnterScript(s);
  s.SyncIndexes();
  RunState st;
  const uint64_t unloads = s.Screen.UnloadCount;
  // i is a position in the fields, not a count of lines run. _goto and next set it back, so a loop
  // can perform far more than kMaxScriptLines lines, yet lines placed after the 500th are never
  // reached.
  for (int i = 1; i <= kMaxScriptLines; ++i) {
    // Once the play screen this script started on is unloaded, the script
    // ends before its next line: one that starts itself twice would
    // otherwise go on long after the player has left.
    if (s.Screen.UnloadCount != unloads) break;
    LineWork work(s);
    Text line = FieldOf(fields, i);
    // Two empty fields in a row end the script. Past the last field both are empty, so this is
    // also the normal end.
    if (line.empty() && FieldOf(fields, i + 1).empty()) break;
    if (line.empty() || line == ":") continue;
    // During a _goto search each line is passed over until a label whose text, with every "~"
    // removed and lowercased, equals the tag. If no label matches, the search runs to the end and
    // the script stops.
    if (st.searching) {
      if (line[0] == '~' && LowerTrim(ReplaceAll(line, "~", "")) == st.searchTag) st.searching = false;
      continue;
    }
    // A label line does nothing when it is reached in order.
    if (line[0] == '~') continue;
    // A trailing "{condition}" guards the line: the text from the first "{" on, with its braces
    // removed, is evaluated, and the part before it runs only when the condition holds. Because
    // this test comes first, _goto, for and next lines can be guarded too, as in "_goto top {x =
    // 1}".
    if (!line.empty() && line.back() == '}') {
      size_t brace = line.find('{');
      if (brace != Text::npos) {
        Text condition = Trim(line.substr(brace + 1));
        condition.erase(
            std::remove_if(condition.begin(), condition.end(), [](char c) { return c == '{' || c == '}'; }),
            condition.end());
        line = Trim(line.substr(0, brace));
        if (!EvalCondition(s, condition)) continue;
      }
    }
    const Text lower = LowerTrim(line);
    // Only the first six lowercased characters are tested, so "_goto top" matches but "_gototop"
    // does not, and a bare "_goto" finds no blank and is skipped. Setting i to 0 restarts the
    // search from the first line, so the tag is found whether it stands before or after the jump.
    if (Trim(Left(lower, 6)) == "_goto") {
      size_t blank = line.find(' ');
      if (blank == Text::npos) continue;  // no tag: the line is skipped
      st.searchTag = LowerTrim(StripBrackets(line.substr(blank)));
      st.searching = true;
      i = 0;
      // A jump back can loop without ever reaching a command, so each one
      // lets events run too.
      s.View()->DoEvents();
      continue;
    }
    // Only one loop can be active. A "for" line met inside a loop is not taken as a head and goes
    // to the dispatcher like any other line. The start is the first word between "=" and "to" and
    // the stop is everything after "to": in "for i = 1 to 5" they are 1 and 5. The loop variable's
    // name is not used; the body reads the counter as $v.
    if (!st.loopActive && Left(lower, 4) == "for ") {
      int64_t e = InStr(line, "=");
      int64_t t = InStr(lower, "to");
      if (t < 2) continue;  // no stop value: the line is skipped
      Text start = Trim(Mid(line, e + 1, t - 2));
      size_t blank = start.find(' ');
      if (blank != Text::npos) start = Trim(start.substr(0, blank));
      Text stop = Trim(Mid(line, t + 2));
      // Variables in both bounds are replaced once, here. The stop text becomes a number only at
      // each "next", so a later change to those variables does not move the bound.
      start = ReplaceUserVariables(s, start);
      st.stopText = ReplaceUserVariables(s, stop);
      int64_t first = RoundHalfEven(NumberAtStart(start));
      // A start outside the counter's range cannot be counted: skip the line.
      if (first < std::numeric_limits<int16_t>::min() || first > std::numeric_limits<int16_t>::max())
        continue;
      st.counter = static_cast<int16_t>(first);
      // After a jump, the loop's own increment of i lands on the first line of the body.
      st.loopHead = i;
      st.loopActive = true;
      continue;
    }
    // Only "next" followed by a blank closes the loop. The test sits after the body, so the body
    // is entered at least once: "for i = 5 to 3" runs it once with $v as 5. With "for i = 1 to 3"
    // the checks see 1, 2 and 3, and at 3 they find 3 < 4 and end the loop, so the body runs three
    // times.
    if (Left(lower, 5) == "next ") {
      if (!st.loopActive) continue;
      // A counter that would pass its range ends the loop.
      if (st.counter == std::numeric_limits<int16_t>::max() || NumberAtStart(st.stopText) < st.counter + 1) {
        st.loopActive = false;
        continue;
      }
      ++st.counter;
      // Like _goto, a jump back yields to pending events.
      i = st.loopHead;
      s.View()->DoEvents();
      continue;
    }
    // Inside a loop each "$v" or "$V" in the line becomes the counter's current value before the
    // line is dispatched.
    if (st.loopActive) {
      Text v = NumberText(static_cast<int64_t>(st.counter));
      line = ReplaceAll(ReplaceAll(line, "$v", v), "$V", v);
    }
    // A handler's "cancel", or a failure that ExecuteActionLine reports as "cancel", ends this
    // script only.
    if (ExecuteActionLine(s, line) == "cancel") break;
  }
  LeaveScript(s);
}

}  // namespace

// An exception thrown during the run stops it here, and RunContained restores the depth saved on
// entry, so a failed run cannot leave ScriptDepth raised.
void RunActionScript(GameSession& s, std::string_view script, int16_t elementIndex, int16_t mode) {
  RunContained(s, [&] { RunScriptLines(s, script, elementIndex, mode); });
}

// -------------------------------------------------------------- dispatcher

namespace {

// One parsed line: target is the text before the first "=", text is everything after the command
// word, and args are the arguments split from text plus any data arguments.
struct Line {
  Text target;
  Text text;
  std::vector<Text> args;
  // Argument n is counted from 1. A missing argument reads as the shared empty text, so handlers
  // need not check the count.
  const Text& A(int n) const {
    static const Text kEmpty;
    return n <= static_cast<int>(args.size()) ? args[n - 1] : kEmpty;
  }
};

using Handler = std::function<bool(GameSession&, const Line&)>;  // false: "cancel"

struct Command {
  const char* word;
  Handler run;
};

// Lets a handler call a void command and still return true in one expression, through the comma
// operator.
bool Go() { return true; }

// The script, value and file commands.
std::vector<Command> ScriptCommands() {
  // Handlers answer false only to stop the script. The results of authorize, return_ask and
  // return_server_exists pass straight through, and exit_sequence always stops after running its
  // Qlob, if it names one. return, return_complex and return_reverse get the whole unsplit text
  // after the word, not the split arguments.
  return {
      {"authorize", [](GameSession& s, const Line& l) { return CmdAuthorize(s, l.A(1), l.A(2), l.A(3)); }},
      {"exit_sequence",
       [](GameSession& s, const Line& l) {
         if (!Trim(l.A(1)).empty()) RunQlob(s, l.A(1));
         return false;
       }},
      {"return_ask", [](GameSession& s,
                        const Line& l) { return CmdReturnAsk(s, l.A(1), l.A(2), l.A(3), l.A(4), l.target); }},
      {"return_server_exists",
       [](GameSession& s, const Line& l) {
         return CmdReturnServerExists(s, l.A(1), l.A(2), l.A(3), l.target);
       }},
      {"qlob", [](GameSession& s, const Line& l) { return RunQlob(s, l.A(1)), Go(); }},
      {"qlob_counter",
       [](GameSession& s, const Line& l) {
         return CmdQlobCounter(s, l.A(1), l.A(2), l.A(3), l.A(4), l.A(5)), Go();
       }},
      {"qlob_counter_kill",
       [](GameSession& s, const Line& l) { return CmdQlobCounterKill(s, l.A(1), l.A(2)), Go(); }},
      {"message", [](GameSession& s, const Line& l) { return CmdMessage(s, l.A(1), l.A(2)), Go(); }},
      {"exit_game",
       [](GameSession& s, const Line&) {
         s.View()->DoEvents();
         s.Screen.Unload();
         s.View()->UnloadPlayScreen();
         return true;
       }},
      {"return", [](GameSession& s, const Line& l) { return CmdReturn(s, l.text, l.target), Go(); }},
      {"return_complex",
       [](GameSession& s, const Line& l) { return CmdReturnComplex(s, l.text, l.target), Go(); }},
      {"wait", [](GameSession& s, const Line& l) { return CmdWait(s, l.A(1)), Go(); }},
      {"play_music", [](GameSession& s, const Line& l) { return CmdPlayMusic(s, l.A(1)), Go(); }},
      {"play_sound", [](GameSession& s, const Line& l) { return CmdPlaySound(s, l.A(1)), Go(); }},
      {"return_image",
       [](GameSession& s, const Line& l) { return CmdReturnImage(s, l.A(1), l.target), Go(); }},
      {"return_filenew", [](GameSession& s, const Line& l) { return CmdReturnFileNew(s, l.target), Go(); }},
      {"return_filedata",
       [](GameSession& s, const Line& l) { return CmdReturnFileData(s, l.A(1), l.target), Go(); }},
      {"create_file", [](GameSession& s, const Line& l) { return CmdCreateFile(s, l.A(1), l.A(2)), Go(); }},
      {"create_variable",
       [](GameSession& s, const Line& l) { return CmdCreateVariable(s, l.A(1), l.A(2)), Go(); }},
      {"return_random",
       [](GameSession& s, const Line& l) { return CmdReturnRandom(s, l.A(1), l.A(2), l.target), Go(); }},
      {"return_instr",
       [](GameSession& s, const Line& l) { return CmdReturnInstr(s, l.A(1), l.A(2), l.target), Go(); }},
      {"return_mid",
       [](GameSession& s, const Line& l) { return CmdReturnMid(s, l.A(1), l.A(2), l.A(3), l.target), Go(); }},
      {"return_random_char",
       [](GameSession& s, const Line& l) { return CmdReturnRandomChar(s, l.A(1), l.target), Go(); }},
      {"return_random_ip",
       [](GameSession& s, const Line& l) { return CmdReturnRandomIp(s, l.A(1), l.target), Go(); }},
      {"return_asc", [](GameSession& s, const Line& l) { return CmdReturnAsc(s, l.A(1), l.target), Go(); }},
      {"return_chr", [](GameSession& s, const Line& l) { return CmdReturnChr(s, l.A(1), l.target), Go(); }},
      {"return_length",
       [](GameSession& s, const Line& l) { return CmdReturnLength(s, l.A(1), l.target), Go(); }},
      {"return_ucase",
       [](GameSession& s, const Line& l) { return CmdReturnUcase(s, l.A(1), l.target), Go(); }},
      {"return_lcase",
       [](GameSession& s, const Line& l) { return CmdReturnLcase(s, l.A(1), l.target), Go(); }},
      {"return_random_ip_existing",
       [](GameSession& s, const Line& l) { return CmdReturnRandomIpExisting(s, l.target), Go(); }},
      {"return_ip", [](GameSession& s, const Line& l) { return CmdReturnIp(s, l.A(1), l.target), Go(); }},
      {"return_hostname",
       [](GameSession& s, const Line& l) { return CmdReturnHostname(s, l.A(1), l.target), Go(); }},
      {"return_timeformat",
       [](GameSession& s, const Line& l) { return CmdReturnTimeformat(s, l.A(1), l.target), Go(); }},
      {"return_server_property",
       [](GameSession& s, const Line& l) {
         return CmdReturnServerProperty(s, l.A(1), l.A(2), l.target), Go();
       }},
      {"return_reverse",
       [](GameSession& s, const Line& l) { return CmdReturnReverse(s, l.text, l.target), Go(); }},
  };
}

// The commands that act on elements, tools and windows.
std::vector<Command> ScreenCommands() {
  // Most element commands take their tool from argument 1 through ResolveToolIndex. close_disable
  // and close_enable instead map the operand value of argument 1 to a window through
  // GetRealToolIndex.
  auto tool = [](GameSession& s, const Line& l) { return ResolveToolIndex(s, l.A(1)); };
  auto realTool = [](GameSession& s, const Line& l) {
    return s.Screen.GetRealToolIndex(GetOperandValue(s, l.A(1)));
  };
  return {
      {"flash_on",
       [tool](GameSession& s, const Line& l) {
         // An interval that is no number makes the line do nothing.
         if (!IsNumeric(l.A(3))) return true;
         // An interval that does not fit 32 bits also makes the line do nothing.
         const auto interval = FitInt32(NumberAtStart(l.A(3)));
         if (!interval) return true;
         CmdFlashOn(s, tool(s, l), l.A(2), *interval);
         return true;
       }},
      {"flash_off",
       [tool](GameSession& s, const Line& l) { return CmdFlashOff(s, tool(s, l), l.A(2)), Go(); }},
      {"list_add", [](GameSession& s, const Line& l) { return CmdListAdd(s, l.A(1), l.A(2)), Go(); }},
      {"list_remove", [](GameSession& s, const Line& l) { return CmdListRemove(s, l.A(1), l.A(2)), Go(); }},
      {"list_clear", [](GameSession& s, const Line& l) { return CmdListClear(s, l.A(1)), Go(); }},
      {"set_focus",
       [tool](GameSession& s, const Line& l) { return CmdSetFocus(s, tool(s, l), l.A(2)), Go(); }},
      {"element_hide",
       [tool](GameSession& s, const Line& l) { return CmdElementHide(s, tool(s, l), l.A(2)), Go(); }},
      {"element_show",
       [tool](GameSession& s, const Line& l) { return CmdElementShow(s, tool(s, l), l.A(2)), Go(); }},
      {"console_print",
       [](GameSession& s, const Line& l) { return CmdConsolePrint(s, l.A(1), l.A(2), l.A(3)), Go(); }},
      {"element_backcolor",
       [tool](GameSession& s, const Line& l) {
         return CmdElementBackcolor(s, tool(s, l), l.A(2), l.A(3)), Go();
       }},
      {"element_forecolor",
       [tool](GameSession& s, const Line& l) {
         return CmdElementForecolor(s, tool(s, l), l.A(2), l.A(3)), Go();
       }},
      {"reset_element",
       [tool](GameSession& s, const Line& l) { return CmdResetElement(s, tool(s, l), l.A(2)), Go(); }},
      {"reset_tool",
       [](GameSession& s, const Line& l) { return CmdResetTool(s, l.A(1), l.A(2), l.A(3)), Go(); }},
      {"tool_backcolor",
       [tool](GameSession& s, const Line& l) { return CmdToolBackcolor(s, tool(s, l), l.A(2)), Go(); }},
      {"set_background_image",
       [](GameSession& s, const Line& l) { return CmdSetBackgroundImage(s, l.A(1)), Go(); }},
      {"set_background_image_reset",
       [](GameSession& s, const Line&) { return CmdSetBackgroundImageReset(s), Go(); }},
      {"menu_lock_on", [](GameSession& s, const Line& l) { return CmdMenuLockOn(s, l.A(1)), Go(); }},
      {"menu_lock_off", [](GameSession& s, const Line& l) { return CmdMenuLockOff(s, l.A(1)), Go(); }},
      {"close", [tool](GameSession& s, const Line& l) { return CmdClose(s, tool(s, l), l.A(1)), Go(); }},
      {"close_disable",
       [realTool](GameSession& s, const Line& l) { return CmdCloseDisable(s, realTool(s, l)), Go(); }},
      {"close_enable",
       [realTool](GameSession& s, const Line& l) { return CmdCloseEnable(s, realTool(s, l)), Go(); }},
      {"open", [](GameSession& s, const Line& l) { return CmdOpen(s, l.A(1)), Go(); }},
      {"window_disable_move",
       [](GameSession& s, const Line& l) { return CmdWindowDisableMove(s, l.A(1)), Go(); }},
      {"window_enable_move",
       [](GameSession& s, const Line& l) { return CmdWindowEnableMove(s, l.A(1)), Go(); }},
      // Taken so that scripts that use it run on; it changes nothing.
      {"z_width_less", [](GameSession&, const Line&) { return Go(); }},
      {"move", [](GameSession& s,
                  const Line& l) { return CmdMove(s, l.A(1), l.A(2), l.A(3), l.A(4), l.A(5)), Go(); }},
  };
}

// The full table, with the script commands first, is built on first use and kept for the program's
// life; CommandWords reports this same order.
const std::vector<Command>& Commands() {
  static const std::vector<Command> kCommands = [] {
    std::vector<Command> all = ScriptCommands();
    std::vector<Command> screen = ScreenCommands();
    all.insert(all.end(), screen.begin(), screen.end());
    return all;
  }();
  return kCommands;
}

// Words are unique, so a lookup finds the same entry as testing in order.
const std::unordered_map<Text, size_t>& CommandLookup() {
  // try_emplace keeps the first index if a word were listed twice, which matches a search in table
  // order.
  static const std::unordered_map<Text, size_t> kLookup = [] {
    std::unordered_map<Text, size_t> m;
    const auto& cmds = Commands();
    for (size_t i = 0; i < cmds.size(); ++i) m.try_emplace(cmds[i].word, i);
    return m;
  }();
  return kLookup;
}

}  // namespace

// The word list is built once from Commands(), in the table's order.
const std::vector<Text>& CommandWords() {
  static const std::vector<Text> kWords = [] {
    std::vector<Text> w;
    for (const auto& c : Commands()) w.emplace_back(c.word);
    return w;
  }();
  return kWords;
}

namespace {

// Performs a line; `data` arguments, when given, follow the line's own and
// are taken as they stand: nothing in them is parsed.
Text PerformLine(GameSession& s, std::string_view lineIn, const std::vector<Text>* data) {
  // A line ending in a "{...}" condition does nothing here. Conditions are evaluated only by the
  // script loop, which strips them before dispatching.
  if (!lineIn.empty() && lineIn.back() == '}' && lineIn.find('{') != std::string_view::npos) return {};
  const uint64_t unloads = s.Screen.UnloadCount;
  // Each line first yields to pending events, so the UI keeps answering while a script runs.
  s.View()->DoEvents();
  // The play screen went during the yield: the line is for a screen that is
  // gone, and the script that holds it ends.
  if (s.Screen.UnloadCount != unloads) return "cancel";
  LineWork work(s);
  // A line from outside a script (top menu, qonsole, countdown) may come
  // after the tables changed by other means.
  if (s.ScriptDepth <= 0) s.SyncIndexes();
  Text line(lineIn);
  // The cheap search for "ction:" skips the three replacements on most lines. Casings other than
  // these three stay in the line.
  if (line.find("ction:") != Text::npos || line.find("CTION:") != Text::npos) {
    line = ReplaceAll(line, "action:", "");
    line = ReplaceAll(line, "Action:", "");
    line = ReplaceAll(line, "ACTION:", "");
  }
  line = Trim(line);
  Line l;
  // The first "=" anywhere in the line splits off the target, so "x = return_length [abc]" targets
  // x. Data arguments are added only after this parsing, so nothing in them is split.
  size_t eq = line.find('=');
  if (eq != Text::npos) {
    l.target = Trim(line.substr(0, eq));
    line = Trim(line.substr(eq + 1));
  }
  Text word;
  // The command word runs up to the first blank and is lowercased. Without a blank the whole line
  // is the word and text stays empty.
  size_t blank = line.find(' ');
  if (blank != Text::npos) {
    word = LowerTrim(line.substr(0, blank));
    l.text = Trim(line.substr(blank + 1));
  } else {
    word = LowerTrim(line);
  }
  const auto& lookup = CommandLookup();
  auto it = lookup.find(word);
  // An unknown word does nothing and answers empty, so the script goes on.
  if (it == lookup.end()) return {};
  l.args = SplitActionArgs(l.text);
  // Data arguments also join text, each in brackets: an empty text with data "a" and "b" becomes
  // "[a] [b]".
  if (data) {
    for (const Text& a : *data) {
      l.args.push_back(a);
      l.text += (l.text.empty() ? "[" : " [") + a + "]";
    }
  }
  return Commands()[it->second].run(s, l) ? Text() : Text("cancel");
}

}  // namespace

// An exception in the line answers "cancel", just like a handler that stops.
Text ExecuteActionLine(GameSession& s, std::string_view line) {
  Text result;
  if (!RunContained(s, [&] { result = PerformLine(s, line, nullptr); })) return "cancel";
  return result;
}

Text ExecuteActionLineWithArgs(GameSession& s, std::string_view line, const std::vector<Text>& args) {
  Text result;
  if (!RunContained(s, [&] { result = PerformLine(s, line, &args); })) return "cancel";
  return result;
}

// ------------------------------------------------------ queue and triggers

namespace {

void PumpQueue(GameSession& s) {
  // The debug caption shows the slot that FreeActionQueueSlot names, taken before the line is
  // removed.
  s.Screen.DebugQueueCaption = NumberText(static_cast<int64_t>(s.Tables.FreeActionQueueSlot()));
  int first = s.Tables.FirstQueuedAction();
  if (first == 0) return;
  // This is a copy, because the slot is cleared before the line runs.
  Text line = s.Tables.ActionQueue[first];
  if (Trim(line).empty()) return;
  // The first queued slot is emptied and every later line moves up one.
  s.Tables.ActionQueue[first].clear();
  auto& queue = s.Tables.ActionQueue;
  for (int k = 2; k <= queue.Size; ++k) queue[k - 1] = std::move(queue[k]);
  queue[queue.Size].clear();
  // The line leaves the queue before it runs, so IsLineQueued no longer finds it and the script
  // may queue the same line again. Mode 0 runs it at once as a script of its own, so conditions
  // and labels work in it.
  RunActionScript(s, line, 0, 0);
}

// For a named tool, each row whose first cell is "tool:trigger", compared trimmed and lowercased,
// runs at once in table order. For "all-that-are-visible", each row containing ":trigger" whose
// tool has a window is queued instead; for any trigger other than "open", that window must also be
// visible.
void RunToolSubs(GameSession& s, std::string_view tool, std::string_view trigger) {
  const Text trig = LowerTrim(trigger);
  if (LowerTrim(tool) != "all-that-are-visible") {
    const Text key = LowerTrim(tool) + ":" + trig;
    for (int r = 1; r <= s.Project.ToolSubTable.Size; ++r) {
      if (LowerTrim(s.Project.ToolSubTable[r][0]) != key) continue;
      Text script = s.Project.ToolSubTable[r][1];
      RunActionScript(s, script, 0, 0);
    }
    return;
  }
  for (int r = 1; r <= s.Project.ToolSubTable.Size; ++r) {
    const Text cell = LowerTrim(s.Project.ToolSubTable[r][0]);
    size_t colon = cell.find(":" + trig);
    if (colon == Text::npos) continue;
    int window = s.Screen.GetToolIndex(cell.substr(0, colon));
    if (window == 0 || window == 999) continue;  // not an open tool
    if (trig != "open" && !s.Screen.ToolWindows[window].Visible) continue;
    RunActionScript(s, s.Project.ToolSubTable[r][1], 0, 1);
  }
}

}  // namespace

// Any exception in the line is contained, so later ticks of the pump still run.
void PumpActionQueue(GameSession& s) {
  RunContained(s, [&] { PumpQueue(s); });
}

void ActivateToolSub(GameSession& s, std::string_view tool, std::string_view trigger) {
  RunContained(s, [&] { RunToolSubs(s, tool, trigger); });
}

}  // namespace zel
