/*
 * Tests the action script editor's model against its observable results. They cover loading a
 * stored script into editor lines and saving it back, the editor caption, filtering the command
 * list, the box plans a command signature yields, building script lines from box values (or
 * refusing them with a note), line-list edits, copy and paste, and the list fillers that read a
 * project. Fixture tests use the project FillActionProject builds, so tool order, element captions
 * and owners in the expectations come from its tables. The table-driven tests wrap each case in
 * SCOPED_TRACE so a failure names the case.
 */
#include "actions/action_script.h"

#include <gtest/gtest.h>

#include <memory>

#include "editor/project_lists.h"
#include "script/catalogue.h"
#include "tests/actions/action_fixture.h"

namespace zel {
namespace {

// Each TEST_F gets a freshly filled ProjectModel, so a test that writes into it, as ListFillers
// does with element row 9, leaves the others unaffected.
class ActionModel : public ::testing::Test {
 protected:
  void SetUp() override { testing::FillActionProject(p); }
  ProjectModel p;
};

// Wraps the text in a throwaway ActionEditorCall; tests that must inspect the call after loading
// build their own instead.
ListItems Load(const Text& text) {
  ActionEditorCall call;
  call.ActionEditorText = text;
  return LoadActions(call);
}

// Commands load with a five-space indent, while labels (~), jumps (_GOTO), FOR and NEXT lines stay
// flush, and the MESSAGE line holding "for" is expected flush too. Pieces that are empty, blank or
// only colons load as nothing, and an empty script still saves as "action:". For example
// "action:OPEN  [x]`" loads as "     OPEN  [x]" and saves back with the indent, so only texts
// already in saved form round-trip byte for byte.
TEST(ActionScript, LoadsAndSavesBackByteForByte) {
  const Text three = "action:     OPEN  [scanner]`~A`_GOTO  [A]`";
  struct Case {
    const char* what;
    Text stored;
    ListItems lines;
    Text saved;
  } cases[] = {
      {"command, label, jump", three, {"     OPEN  [scanner]", "~A", "_GOTO  [A]"}, three},
      {"command without indent", "action:OPEN  [x]`", {"     OPEN  [x]"}, "action:     OPEN  [x]`"},
      {"for inside a message stays in",
       "action:MESSAGE  [a] [for you]`",
       {"MESSAGE  [a] [for you]"},
       "action:MESSAGE  [a] [for you]`"},
      {"loops",
       "FOR $v = 1 TO 3`     PRINT  [x]`NEXT $v`",
       {"FOR $v = 1 TO 3", "     PRINT  [x]", "NEXT $v"},
       "action:FOR $v = 1 TO 3`     PRINT  [x]`NEXT $v`"},
      {"empty", "", {}, "action:"},
      {"only backquotes", "action:````", {}, "action:"},
      {"only colons and blanks", " : `:`   ` ", {}, "action:"},
      {"action: twice", "action:action:EXIT_GAME `", {"     EXIT_GAME"}, "action:     EXIT_GAME`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ListItems lines = Load(c.stored);
    EXPECT_EQ(lines, c.lines);
    // The save is taken from the loaded lines, so it also checks that loading loses nothing the
    // save needs.
    EXPECT_EQ(SavedActionString(lines), c.saved);
  }
}

TEST(ActionScript, LoadKeepsEveryLineOfALongScript) {
  Text stored = "action:";
  // Five thousand backquote-ended lines check that loading caps neither the number of lines nor
  // their order; lines[50] is the 51st, "PRINT  [51]".
  for (int i = 1; i <= 5000; ++i) stored += "     PRINT  [" + NumberText(i) + "]`";
  ActionEditorCall call;
  call.ActionEditorText = stored;
  const ListItems lines = LoadActions(call);
  ASSERT_EQ(lines.size(), 5000u);
  EXPECT_EQ(lines[50], "     PRINT  [51]");
  EXPECT_EQ(SavedActionString(lines), stored);
  // substr(7) drops the seven characters of "action:".
  EXPECT_EQ(call.ActionEditorText, stored.substr(7));  // the call keeps the stripped text

  // A 1 << 20 (1048576) character text with no backquote loads as one indented line, so a single
  // line has no length limit either.
  const Text big(1 << 20, 'x');
  EXPECT_EQ(Load(big), ListItems{"     " + big});
}

// Saving turns every ":" into ";" and drops the "_" before a "$": "_$x" becomes "$x", "a_$b"
// becomes "a$b", "12:30" becomes "12;30" and "~T:1" becomes "~T;1". JoinActionLines, by contrast,
// only ends each line with a backquote and adds no prefix.
TEST(ActionScript, SaveDropsResultMarkersAndColons) {
  EXPECT_EQ(SavedActionString({"     _$x = RETURN_MID  [a_$b] [12:30] [1]", "~T:1"}),
            "action:     $x = RETURN_MID  [a$b] [12;30] [1]`~T;1`");
  EXPECT_EQ(JoinActionLines({"a:b", "_$c"}), "a:b`_$c`");
}

// Mode 2000 gives "[tool -> sub]", 3000 gives "[ tool ]" with spaces, and an element row number
// gives "[tool -> element name]". Row 6 lies past the fixture's five elements, so it shows an
// empty name. 1500, 0, non-numbers and an empty mode give the bare caption.
TEST_F(ActionModel, CaptionFollowsTheCall) {
  struct Case {
    const char* tool;
    const char* mode;
    const char* sub;
    const char* caption;
  } cases[] = {
      {"Qlob", "2000", "SCAN", "Assign Actions [Qlob -> SCAN]"},
      {"mail", "2000", "OPEN", "Assign Actions [mail -> OPEN]"},
      {"main-load", "3000", "", "Assign Actions [ main-load ]"},
      {"Mail", "1", "", "Assign Actions [Mail -> sendbutton]"},
      {"Mail", "6", "", "Assign Actions [Mail -> ]"},  // a free row
      {"Mail", "1500", "", "Assign Actions"},
      {"Mail", "0", "", "Assign Actions"},
      {"Mail", "words", "", "Assign Actions"},
      {"Mail", "", "", "Assign Actions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(ActionEditorCaption({"", c.tool, c.mode, c.sub}, p), c.caption);
  }
}

// All must equal what FillCommandList gives unfiltered. Each filtered list must start with a real
// item, keep blank separator entries, and hold only items whose lowered, trimmed text contains
// "return" (Returns) or only items without it (NonReturns).
TEST(ActionScript, CommandListFilters) {
  ListItems all;
  FillCommandList(all, false);
  EXPECT_EQ(LoadCommands(CommandFilter::All), all);
  for (CommandFilter f : {CommandFilter::Returns, CommandFilter::NonReturns}) {
    const ListItems l = LoadCommands(f);
    ASSERT_FALSE(l.empty());
    EXPECT_FALSE(l.front().empty());
    size_t separators = 0;
    for (const Text& item : l) {
      if (item.empty()) {
        ++separators;
        continue;
      }
      EXPECT_EQ(LowerTrim(item).find("return") != Text::npos, f == CommandFilter::Returns) << item;
    }
    EXPECT_GT(separators, 0u);
  }
  // FunctionNameOf keeps the first word upper-cased; ParameterKind drops "[:" and "]" and
  // lower-cases the rest.
  EXPECT_EQ(FunctionNameOf("return_mid [:A]"), "RETURN_MID");
  EXPECT_EQ(FunctionNameOf("EXIT_GAME"), "EXIT_GAME");
  EXPECT_EQ(ParameterKind("[:EXIT-ON-NO+CANCEL+CLOSE]"), "exit-on-no+cancel+close");
  EXPECT_EQ(ParameterKind("[:TOOL]"), "tool");
}

// One box as letters: Label, Text, list (with its items and selection),
// Server list, cOlour, File, Picker with its tag, cUstom.
Text Describe(const ParameterBoxPlan& b) {
  Text d;
  // A box without a label describes as "-" whatever its other flags, so hidden boxes compare
  // alike.
  if (!b.Label) return "-";
  if (b.TextBox) d += "T";
  if (b.List) {
    d += "L{";
    for (size_t i = 0; i < b.Items.size(); ++i) {
      if (i) d += ",";
      // The selected item carries a "*", so "L{*Mail,Mailbox,Scanner}" means index 0 is selected;
      // the flag letters then follow in a fixed order, making "TOPgeneral" a text box with colour
      // and a "general" picker.
      d += (static_cast<int>(i) == b.Selected ? "*" : "") + b.Items[i];
    }
    d += "}";
  }
  if (b.ServerList) d += "S";
  if (b.Color) d += "O";
  if (b.File) d += "F";
  if (b.Picker) d += "P" + b.PickerTag;
  if (b.Custom) d += "U";
  return d;
}

// The owner "MAIL" preselects "Mail" regardless of case. The tool list skips the "-" row and trims
// " Scanner ". The console list holds only the qonsole element. Qlob lists start with "_NONE" and
// skip "-". The variable list prefixes "_" and folds both $arr entries into one "_$arr(?)".
// RETURN_ASK's fifth caption "5-" shows that captions are numbered even for an unlabelled box.
TEST_F(ActionModel, BoxPlansFollowTheParameterKinds) {
  struct Case {
    const char* signature;
    bool result;
    std::array<Text, 5> boxes;
    std::array<Text, 5> captions;
  } cases[] = {
      {"EXIT_GAME", false, {"-", "-", "-", "-", "-"}, {"", "", "", "", ""}},
      {"RETURN_ASK [:QUESTION] [:ANSWER-OPTION-1] [:ANSWER-OPTION-2] [:EXIT-ON-NO+CANCEL+CLOSE]",
       true,
       {"TPgeneral", "TPgeneral", "TPgeneral", "L{*Disabled,Enabled}U", "-"},
       {"1-[:QUESTION]", "2-[:ANSWER-OPTION-1]", "3-[:ANSWER-OPTION-2]", "4-[:EXIT-ON-NO+CANCEL+CLOSE]",
        "5-"}},
      {"MOVE [:TOOL] [:LEFT] [:TOP] [:REVERSE-LEFT] [:REVERSE-TOP]",
       false,
       {"L{*Mail,Mailbox,Scanner}U", "TPgeneral", "TPgeneral", "L{false,true}U", "L{false,true}U"},
       {"1-[:TOOL]", "2-[:LEFT]", "3-[:TOP]", "4-[:REVERSE-LEFT]", "5-[:REVERSE-TOP]"}},
      {"ELEMENT_HIDE [:TOOL] [:ELEMENT]", false, {"L{*Mail,Mailbox,Scanner}U", "L{}PU", "-", "-", "-"}, {}},
      {"RESET_TOOL [:TOOL] [:ELEMENT-EXCEPTION1] [:ELEMENT-EXCEPTION2]",
       false,
       {"L{*Mail,Mailbox,Scanner}U", "L{}U", "L{}U", "-", "-"},
       {}},
      {"CONSOLE_PRINT [:CONSOLE] [:TEXT] [:COLOR]",
       false,
       {"L{mailqonsole}PqonsoleU", "TPgeneral", "TOPgeneral", "-", "-"},
       {}},
      {"QLOB_COUNTER [:QLOB-FINALE] [:QLOB-INTERVAL] [:START-VARIABLE] [:SPEED-MS*10] [:AUDIO]",
       false,
       {"L{_NONE,SCAN}U", "L{_NONE,SCAN}U", "L{_$money,_$arr(?)}U", "TPgeneral", "TFPgeneral"},
       {}},
      {"RETURN_SERVER_PROPERTY [:HOSTNAME-OR-IP] [:SERVER-PROPERTY]",
       true,
       {"TPgeneral", "TSPgeneral", "-", "-", "-"},
       {}},
      {"LIST_ADD [:LIST] [:TEXT]", false, {"L{*inboxlist ()}U", "TPgeneral", "-", "-", "-"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signature);
    const CommandPlan plan = PlanCommand(c.signature, p, "MAIL");
    EXPECT_EQ(plan.Result, c.result);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Describe(plan.Boxes[i]), c.boxes[i]) << "box " << i + 1;
      // Captions are checked only for cases that list them, and for EXIT_GAME, whose five captions
      // must all be empty.
      if (!c.captions[0].empty() || Text(c.signature) == "EXIT_GAME") {
        EXPECT_EQ(plan.Boxes[i].Caption, c.captions[i]) << "box " << i + 1;
      }
    }
  }
  // An image parameter opens the image base; a later click takes the general picker.
  const CommandPlan image = PlanCommand("RETURN_IMAGE [:IMAGE]", p, "");
  EXPECT_TRUE(image.Boxes[0].OpenImagePicker);
  EXPECT_EQ(image.Boxes[0].PickerTag, "general");
  // No tool matches the owner: nothing preselected.
  EXPECT_EQ(PlanCommand("OPEN [:TOOL]", p, "Qlob").Boxes[0].Selected, -1);
  // Expected true for the two commands whose second parameter is an element chosen after [:TOOL],
  // and false for CONSOLE_PRINT, whose first box is a console.
  EXPECT_TRUE(ElementAfterTool(PlanCommand("ELEMENT_HIDE [:TOOL] [:ELEMENT]", p, ""), 1));
  EXPECT_TRUE(ElementAfterTool(PlanCommand("RESET_TOOL [:TOOL] [:ELEMENT-EXCEPTION1]", p, ""), 1));
  EXPECT_FALSE(ElementAfterTool(PlanCommand("CONSOLE_PRINT [:CONSOLE] [:TEXT]", p, ""), 1));
}

// Boxes fill from index 0 in the order given. The default condition "None" is written as no
// condition at all, as the "bare command" case shows.
LineRequest Request(const char* name, std::initializer_list<BoxValue> boxes, const char* condition = "None") {
  LineRequest r;
  r.FunctionName = name;
  int i = 0;
  for (const BoxValue& b : boxes) r.Boxes[i++] = b;
  r.Condition = condition;
  return r;
}
// Kind carries the parameter kind the checks use; "audio" lets a file name keep parentheses but
// not a "[".
BoxValue Typed(const char* v, const char* kind = "") {
  BoxValue b;
  b.TextShown = true;
  b.TextValue = v;
  b.Kind = kind;
  return b;
}
// For an element item the builder writes only the name before " (", so "sendbutton (Send)" becomes
// "sendbutton".
BoxValue Listed(const char* v) {
  BoxValue b;
  b.ListShown = true;
  b.ListText = v;
  return b;
}
// A custom value or a pick added to a list.
BoxValue ListedWhole(const char* v) {
  // ListTyped makes the builder keep the text whole: "Main (old)" is written as is.
  BoxValue b = Listed(v);
  b.ListTyped = true;
  return b;
}
// With picked set, ResultTyped keeps the result exactly as given ("box(3)"). Unpicked, an array
// result such as "_$arr(?)" is written as "_$arr".
LineRequest WithResult(LineRequest r, const char* result, bool picked = false) {
  r.ResultEnabled = true;
  r.Result = result;
  r.ResultTyped = picked;
  return r;
}

// Command lines get five spaces and two spaces before the first bracket, and a bare command ends
// in a space. Any list value containing "not used", in capitals or not, ends the arguments there.
// A jump tag is upper-cased with punctuation and the parenthesised part removed, so "a:b! (x)"
// gives "AB", and it adds its "~TAG" label line. The jump condition is upper-cased too. _FOR
// writes a FOR/NEXT pair with trimmed bounds and ignores the condition.
TEST(ActionScript, BuilderWritesTheLineForms) {
  LineRequest mid = Request("RETURN_MID", {Typed("abc"), Typed("1"), Typed("2")});
  mid.ResultEnabled = true;
  mid.Result = "_$x";
  LineRequest arrayResult = Request("RETURN_LENGTH", {Typed("abc")});
  arrayResult.ResultEnabled = true;
  arrayResult.Result = "_$arr(?)";
  LineRequest disabledResult = Request("OPEN", {Listed("Mail")});
  disabledResult.Result = "_$x";
  struct Case {
    const char* what;
    LineRequest request;
    ListItems lines;
  } cases[] = {
      {"open", Request("OPEN", {Listed("Mail")}), {"     OPEN  [Mail]"}},
      {"result", mid, {"     _$x = RETURN_MID  [abc] [1] [2]"}},
      {"array result", arrayResult, {"     _$arr = RETURN_LENGTH  [abc]"}},
      {"result list disabled", disabledResult, {"     OPEN  [Mail]"}},
      {"bare command", Request("EXIT_GAME", {}), {"     EXIT_GAME "}},
      {"bare with condition", Request("EXIT_GAME", {}, "$a = 1"), {"     EXIT_GAME {$a = 1}"}},
      {"condition",
       Request("CLOSE_DISABLE", {Listed("Mail")}, "$a > 2"),
       {"     CLOSE_DISABLE  [Mail] {$a > 2}"}},
      {"element item",
       Request("ELEMENT_HIDE", {Listed("Mail"), Listed("sendbutton (Send)")}),
       {"     ELEMENT_HIDE  [Mail] [sendbutton]"}},
      {"typed text as typed, trimmed",
       Request("MESSAGE", {Typed(" Denied, code 5 "), Typed("at 12.30")}),
       {"     MESSAGE  [Denied, code 5] [at 12.30]"}},
      {"element of an array keeps its index",
       Request("ELEMENT_HIDE", {Listed("Mail"), Listed("button77(3) (Three)")}),
       {"     ELEMENT_HIDE  [Mail] [button77(3)]"}},
      {"empty values", Request("MESSAGE", {Typed(""), Listed("")}), {"     MESSAGE  [] []"}},
      {"not used ends the arguments",
       Request("CALC", {Typed("1"), Listed("NOT USED"), Typed("2")}),
       {"     CALC  [1]"}},
      {"custom not used", Request("CALC", {Listed("is not used here"), Typed("2")}), {"     CALC "}},
      {"jump", Request("_GOTO", {Typed("the end")}), {"_GOTO  [THE END]", "~THE END"}},
      {"jump with condition", Request("_GOTO", {Typed("top")}, "$a = x"), {"_GOTO  [TOP] {$A = X}", "~TOP"}},
      {"jump and label share the tag", Request("_GOTO", {Typed("a:b! (x)")}), {"_GOTO  [AB]", "~AB"}},
      {"loop keeps its bounds",
       Request("_FOR", {Typed(" 1 "), Typed(" $max ")}, "$a = 1"),
       {"FOR $v = 1 TO $max", "NEXT $v"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BuiltLines built = BuildActionLines(c.request);
    EXPECT_EQ(built.Note, "");
    EXPECT_EQ(built.Lines, c.lines);
  }
  // Text boxes are cleared after a command line but kept after a jump.
  EXPECT_TRUE(BuildActionLines(Request("OPEN", {Listed("Mail")})).ClearTextBoxes);
  EXPECT_FALSE(BuildActionLines(Request("_GOTO", {Typed("a")})).ClearTextBoxes);
}

// A refusal returns a note and no lines. A tag that is blank, or empty once punctuation and the
// parenthesised part are removed, needs kTagNeeded. A backquote names its 1-based box, or "The
// stop value" for a loop bound.
TEST(ActionScript, BuilderRefusals) {
  struct Case {
    const char* what;
    LineRequest request;
    const char* note;
  } cases[] = {
      {"jump without tag", Request("_GOTO", {Typed("  ")}), kTagNeeded},
      {"jump tag of punctuation only", Request("_GOTO", {Typed("!!(x)")}), kTagNeeded},
      {"backquote typed", Request("MESSAGE", {Typed("a`b")}),
       "The value of box 1 cannot contain the ` character: the game reads it as the end of a script line."},
      {"backquote listed", Request("OPEN", {Listed("a`b")}),
       "The value of box 1 cannot contain the ` character: the game reads it as the end of a script line."},
      {"backquote in a loop bound", Request("_FOR", {Typed("1"), Typed("`")}),
       "The stop value cannot contain the ` character: the game reads it as the end of a script line."},
      {"backquote in the tag", Request("_GOTO", {Typed("a`b")}), kNoBackquote},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BuiltLines built = BuildActionLines(c.request);
    EXPECT_EQ(built.Note, c.note);
    EXPECT_TRUE(built.Lines.empty());
  }
}

// Every value reaches the line as the author typed or picked it, or the
// line is refused with the character and the reason.
TEST(ActionScript, TypedValuesReachTheLineWholeOrAreRefused) {
  // Brackets, braces, backquotes and colons are refused in typed text. "=" is refused unless the
  // line has a result. Parentheses are free unless a user variable sits outside the first pair, or
  // text follows an array reference.
  struct Case {
    const char* what;
    LineRequest request;
    const char* line;     // the line built; empty when refused
    const char* refusal;  // a part of the note that names the character
    const char* reason;   // a part of the note that says why
  } cases[] = {
      {"opening bracket", Request("MESSAGE", {Typed("Relay [7] says"), Typed("x")}), "",
       "box 1 cannot contain the [", "end"},
      {"closing bracket", Request("MESSAGE", {Typed("t"), Typed("a ] b")}), "", "box 2 cannot contain the ]",
       "end"},
      {"backquote", Request("MESSAGE", {Typed("a`b")}), "", "the ` character", "end of a script line"},
      {"brace", Request("MESSAGE", {Typed("{x}")}), "", "the { character", "condition"},
      {"colon", Request("MESSAGE", {Typed("at 12:30")}), "", "the : character", "written as ;"},
      {"equals without a result", Request("MESSAGE", {Typed("a = b")}), "", "the = character", "do nothing"},
      {"equals with a result", WithResult(Request("RETURN_UCASE", {Typed("a = b")}), "_$x"),
       "     _$x = RETURN_UCASE  [a = b]", "", ""},
      {"a variable before the parentheses",
       Request("CONSOLE_PRINT", {Listed("mailqonsole"), Typed("Score is $score; \"great\" (yes)")}), "",
       "box 2 cannot use $score outside the first ( )", "would stay as typed"},
      {"free text with parentheses", Request("MESSAGE", {Typed("Server (main) is down")}),
       "     MESSAGE  [Server (main) is down]", "", ""},
      {"a variable inside the parentheses", Request("MESSAGE", {Typed("Lives ($lives) left")}),
       "     MESSAGE  [Lives ($lives) left]", "", ""},
      {"typed array reference", Request("MESSAGE", {Typed("t"), Typed("$arr($i)")}),
       "     MESSAGE  [t] [$arr($i)]", "", ""},
      {"array reference with text after it", Request("MESSAGE", {Typed("$arr(1)x")}), "", "( before a )",
       "array"},
      {"parenthesis left open", Request("MESSAGE", {Typed("smile (")}), "     MESSAGE  [smile (]", "", ""},
      {"closing before opening", Request("MESSAGE", {Typed("a) b (c")}), "     MESSAGE  [a) b (c]", "", ""},
      {"arithmetic is read whole", WithResult(Request("RETURN_COMPLEX", {Typed("($a + 1) * 2")}), "_$x"),
       "     _$x = RETURN_COMPLEX  [($a + 1) * 2]", "", ""},
      {"a file name", Request("PLAY_SOUND", {Typed("beep (1).wav", "audio")}),
       "     PLAY_SOUND  [beep (1).wav]", "", ""},
      {"a file name with a bracket", Request("PLAY_SOUND", {Typed("beep[1].wav", "audio")}), "", "the [",
       "end"},
      {"custom list value whole", Request("OPEN", {ListedWhole("Main (old)")}), "     OPEN  [Main (old)]", "",
       ""},
      {"picked array reference in a list",
       Request("LIST_ADD", {Listed("inboxlist ()"), ListedWhole("$arr(?)")}),
       "     LIST_ADD  [inboxlist] [$arr(?)]", "", ""},
      {"picked result of an array", WithResult(Request("RETURN_LENGTH", {Typed("abc")}), "box(3)", true),
       "     box(3) = RETURN_LENGTH  [abc]", "", ""},
      {"custom list value with a bracket", Request("OPEN", {ListedWhole("a[b")}), "", "the [", "end"},
      {"loop bound with a bracket", Request("_FOR", {Typed("1"), Typed("[5]")}), "",
       "stop value cannot contain the [", "end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BuiltLines built = BuildActionLines(c.request);
    // An empty expected line selects the refusal checks. Those match only fragments of the note,
    // so its surrounding wording may change without failing the test.
    if (*c.line) {
      EXPECT_EQ(built.Note, "");
      EXPECT_EQ(built.Lines, ListItems{c.line});
    } else {
      EXPECT_NE(built.Note.find(c.refusal), Text::npos) << built.Note;
      EXPECT_NE(built.Note.find(c.reason), Text::npos) << built.Note;
      EXPECT_TRUE(built.Lines.empty());
    }
  }
}

// The game replaces user variables of a text with a ( before a ) only
// inside the first ( ); the special variables everywhere.
TEST(ActionScript, VariablesTheGameLeavesOutsideTheFirstParentheses) {
  // A variable counts only when a "(" comes before a ")". "_$name" is reported as "$name", special
  // variables such as $playername never are, and a name ends at its first capital: "$moneyBag"
  // gives "$money", while "$USD" gives nothing. "a) $name (b" and "smile ( $name" report nothing.
  struct Case {
    const char* value;
    const char* left;  // the variable left as typed; empty when none
  } cases[] = {
      {"Server (main) is down", ""},
      {"Lives ($lives) left", ""},
      {"Lives ($lives) left, $name", "$name"},
      {"$name has (3) lives", "$name"},
      {"Lives ($lives) left (of $max)", "$max"},
      {"Lives (_$lives) left, _$name!", "$name"},
      {"Hi $playername (agent), roll $random100", ""},
      // Names are matched in small letters: a capital ends what the game
      // could replace, and one straight after the $ leaves nothing of it.
      {"$PlayerName (x)", ""},
      {"Price $USD (approx)", ""},
      {"Hello $PlayerName (boss)", ""},
      {"Pay (now) $\xC9"
       "cu",
       ""},
      {"Pay (now) $\xE9"
       "cu",
       "$\xE9"
       "cu"},
      {"$moneyBag (x)", "$money"},
      {"(x) $uSD", "$u"},
      {"(x) $gold_2", "$gold_2"},
      {"Costs $5 (about)", ""},
      {"Costs 5 $ (about)", ""},
      {"Box (?) picked by $who", "$who"},
      {"No parentheses, $name", ""},
      {"a) $name (b", ""},
      {"smile ( $name", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(VariableOutsideIndex(c.value), c.left);
    // A Text refusal exists exactly when VariableOutsideIndex found a variable.
    const Text note = ValueRefusal(c.value, ValueUse::Text, false, "The value");
    EXPECT_EQ(note.empty(), !*c.left) << note;
    // Values read whole and names never get this refusal.
    EXPECT_EQ(ValueRefusal(c.value, ValueUse::WholeText, false), "");
    EXPECT_EQ(ValueRefusal(c.value, ValueUse::Name, false), "");
  }
  // The note names the box, the variable and the two ways out.
  EXPECT_EQ(
      ValueRefusal("Lives ($lives) left, $name", ValueUse::Text, false, "The value of box 2"),
      "The value of box 2 cannot use $name outside the first ( ): the game reads a text with a ( before a ) as "
      "an array name and replaces variables only inside the first ( ), so $name would stay as typed. Leave out "
      "the parentheses, or move $name inside the first ( ).");
}

TEST(ActionScript, LineListEdits) {
  // RemoveSelectedLine keeps the index so the next line moves into the selection. It sets -1 when
  // the removed line was last, and does nothing at -1.
  LineList l{{"a", "b", "c"}, 1};
  RemoveSelectedLine(l);
  EXPECT_EQ(l.Items, (ListItems{"a", "c"}));
  EXPECT_EQ(l.Selected, 1);  // the line that moved up
  RemoveSelectedLine(l);
  EXPECT_EQ(l.Items, ListItems{"a"});
  EXPECT_EQ(l.Selected, -1);  // the last line went
  RemoveSelectedLine(l);
  EXPECT_EQ(l.Items, ListItems{"a"});
  l.Selected = 0;
  RemoveSelectedLine(l);
  EXPECT_TRUE(l.Items.empty());
  EXPECT_EQ(l.Selected, -1);

  // Moves at either end or with nothing selected change nothing, and Selected follows the moved
  // line: after two moves down "a" is at 2.
  LineList m{{"a", "b", "c"}, 0};
  MoveItemUp(m);
  EXPECT_EQ(m.Items, (ListItems{"a", "b", "c"}));
  MoveItemDown(m);
  MoveItemDown(m);
  EXPECT_EQ(m.Items, (ListItems{"b", "c", "a"}));
  EXPECT_EQ(m.Selected, 2);
  MoveItemDown(m);
  EXPECT_EQ(m.Selected, 2);
  MoveItemUp(m);
  EXPECT_EQ(m.Items, (ListItems{"b", "a", "c"}));
  m.Selected = -1;
  MoveItemDown(m);
  MoveItemUp(m);
  EXPECT_EQ(m.Items, (ListItems{"b", "a", "c"}));

  // A blank edit and a backquote are both rejected with the line left intact. Otherwise the text
  // replaces the line as typed, without re-indenting.
  LineList e{{"     OPEN  [x]"}, 0};
  EXPECT_EQ(EditLine(e, "  "), "");
  EXPECT_EQ(e.Items[0], "     OPEN  [x]");
  EXPECT_EQ(EditLine(e, "a`b"), kNoBackquote);
  EXPECT_EQ(e.Items[0], "     OPEN  [x]");
  EXPECT_EQ(EditLine(e, "  CLOSE  [x]"), "");
  EXPECT_EQ(e.Items[0], "  CLOSE  [x]");
}

// CopyText ends every line, the last included, with CRLF, and an empty list copies as "".
TEST(ActionScript, CopyAndPaste) {
  const ListItems two{"     OPEN  [Mail]", "~A"};
  EXPECT_EQ(CopyText(two), "     OPEN  [Mail]\r\n~A\r\n");
  EXPECT_EQ(CopyText({}), "");
  LineList l;
  PasteLines(l, CopyText(two));
  EXPECT_EQ(l.Items, two);

  // Pasting appends after existing lines and splits on CR, LF and backquote, dropping blank and
  // colon-only pieces. Unlike loading, it indents FOR and NEXT with five spaces as well; jumps and
  // labels stay flush.
  LineList m{{"x"}, 0};
  PasteLines(m, "FOR $v = 1 TO 2\r:\n\n   \rPRINT [a]`_GOTO [B]`~B\nNEXT $v");
  EXPECT_EQ(m.Items,
            (ListItems{"x", "     FOR $v = 1 TO 2", "     PRINT [a]", "_GOTO [B]", "~B", "     NEXT $v"}));
  LineList big;
  // One 1 << 20 character text pastes as a single line, and an empty paste adds nothing.
  PasteLines(big, Text(1 << 20, 'y'));
  EXPECT_EQ(big.Items.size(), 1u);
  PasteLines(big, "");
  EXPECT_EQ(big.Items.size(), 1u);
}

TEST_F(ActionModel, ListFillers) {
  // Element owners are matched ignoring case and outer blanks but whole, so "Mail" does not take
  // the "Mailbox" elements. Items read "name (caption)", with "()" when there is no caption.
  EXPECT_EQ(LoadToolList(p), (ListItems{"Mail", "Mailbox", "Scanner"}));
  EXPECT_EQ(LoadQlobList(p), (ListItems{"_NONE", "SCAN"}));
  EXPECT_EQ(LoadQlobList(ProjectModel{}), ListItems{"_NONE"});
  EXPECT_EQ(LoadVariableList(p), (ListItems{"_$money", "_$arr(?)"}));
  EXPECT_EQ(LoadElementList(p, "MAIL"), (ListItems{"sendbutton (Send)", "mailqonsole ()"}));
  EXPECT_EQ(LoadElementList(p, "mailbox "), (ListItems{"inboxlist ()"}));
  EXPECT_EQ(LoadElementList(p, "scanner"), (ListItems{"scanner (Scan all)", "scan (Scan)"}));
  EXPECT_EQ(LoadAllElements(p).size(), 5u);
  EXPECT_EQ(LoadResultList(p).size(), 7u);
  EXPECT_EQ(LoadQonsoleList(p), ListItems{"mailqonsole"});
  EXPECT_EQ(LoadListList(p), ListItems{"inboxlist ()"});
  // Only the part before " (" of "OS (RANDOM:WORD)*" is kept; empty server rows are skipped.
  EXPECT_EQ(ServerFieldNames(p), (ListItems{"OS", "owner"}));
  // A row with missing cells reads as no caption and no owner.
  p.ElementTable[9][kElementNameColumn] = "stray";
  // Row 9 lies beyond ElementCount, so LoadAllElements still counts five. ElementCaption finds the
  // caption here in column 7, though AddElement writes captions to column 11.
  EXPECT_EQ(ElementCaption(p.ElementTable[9]), "");
  p.ElementTable[9][7] = "caption:Status: ready";
  EXPECT_EQ(ElementCaption(p.ElementTable[9]), "Status: ready") << "a caption holding \":\" is shown whole";
  EXPECT_EQ(LoadAllElements(p).size(), 5u);
}

TEST_F(ActionModel, PickedItemIsTheOneOfThatName) {
  const ListItems items = LoadElementList(p, "Scanner");  // "scanner" stands before "scan"
  // The whole name before " (" must match, ignoring case and outer blanks. "scan" picks index 1
  // rather than the "scanner" item, and a prefix or an empty name gives -1. In the result list,
  // "$money" matches the item at index 0.
  EXPECT_EQ(FindPickedItem(items, "scan"), 1);
  EXPECT_EQ(FindPickedItem(items, " SCANNER "), 0);
  EXPECT_EQ(FindPickedItem(items, "sca"), -1);
  EXPECT_EQ(FindPickedItem(items, ""), -1);
  EXPECT_EQ(FindPickedItem(LoadResultList(p), "$money"), 0);
  EXPECT_EQ(FindItemNoCase(LoadToolList(p), "scanner"), 2);
}

TEST(ActionScript, SelectedFiles) {
  // PLAY_MUSIC looks in "mp3" and the other commands shown look in "uimages".
  EXPECT_EQ(ResourceFolderFor("PLAY_MUSIC"), "mp3");
  EXPECT_EQ(ResourceFolderFor("PLAY_SOUND"), "uimages");
  EXPECT_EQ(ResourceFolderFor("QLOB_COUNTER"), "uimages");
  // Names with "[", "]", "`", "{" or "}" are rejected, as are "" and "..". Spaces and parentheses
  // are accepted.
  for (const char* bad : {"a[1].png", "b].png", "c`.png", "d{.png", "e}.png", "", ".."})
    EXPECT_FALSE(UsableScriptFileName(bad)) << bad;
  EXPECT_TRUE(UsableScriptFileName("beep (2).wav"));
}

}  // namespace
}  // namespace zel
