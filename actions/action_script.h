#pragma once
// The action script editor's rules without a widget: loading a script into
// lines and saving it back, the command list and the parameter boxes a
// command's signature asks for, the line builder, the line list's edits and
// the lists filled from the project.
#include <array>
#include <string_view>

#include "core/dialogs.h"
#include "core/model.h"
#include "core/text.h"

namespace zel {

inline constexpr int kParameterBoxes = 5;
// Command lines stand five blanks in; jumps, labels and loops do not.
inline constexpr char kCommandIndent[] = "     ";

inline constexpr char kActionEditorTitle[] = "Assign Actions";
inline constexpr char kNoteTitle[] = "Note";
inline constexpr char kTagNeeded[] =
    "You must enter a tag name in the text box. You will be able to move the position of the tag "
    "once the GOTO statement has been added.";
inline constexpr char kNoBackquote[] =
    "A value cannot contain the ` character: the game reads it as the end of a script line.";

// ---- Loading and saving ----

// The lines of call.ActionEditorText, every line of it; the call keeps the
// text without its "action:" prefixes while the editor is open.
ListItems LoadActions(ActionEditorCall& call);
// The lines joined, each followed by "`", as they stand.
Text JoinActionLines(const ListItems& lines);
// What Save hands back: "action:" and the joined lines, "_$" written "$" and
// ":" written ";".
Text SavedActionString(const ListItems& lines);
Text ActionEditorCaption(const ActionEditorCall& call, const ProjectModel& project);

// ---- Command browser ----

enum class CommandFilter { All, Returns, NonReturns };
// The whole catalogue, filtered, group separators kept but leading ones gone.
ListItems LoadCommands(CommandFilter filter);
// The command name of a catalogue item, upper case; empty for a separator.
Text FunctionNameOf(std::string_view item);
// "[:TOOL]" gives "tool".
Text ParameterKind(std::string_view token);

// What one parameter box shows for its kind.
struct ParameterBoxPlan {
  Text Token;    // as the signature writes it; empty when the box is unused
  Text Kind;     // ParameterKind of the token
  Text Caption;  // "i-token"
  bool Label = false, TextBox = false, List = false, ServerList = false, Color = false, File = false,
       Picker = false, Custom = false;
  Text PickerTag;                // "general", "qonsole" or empty
  ListItems Items;               // the value list
  int Selected = -1;             // the list's item selected from the start
  ListItems ServerItems;         // the server-property list
  bool ToolList = false;         // selecting an item fills the next box's elements
  bool OpenImagePicker = false;  // the image base opens at once
};

struct CommandPlan {
  Text FunctionName;
  bool Result = false;  // the result list, "New Var" and "Get Element"
  std::array<ParameterBoxPlan, kParameterBoxes> Boxes;
};

// The boxes for a catalogue item; `tool` is the owner's tool, selected in a
// tool box (any case).
CommandPlan PlanCommand(std::string_view signature, const ProjectModel& project, std::string_view tool);
// True when box i (0-based) takes the elements of the tool chosen in box i-1.
bool ElementAfterTool(const CommandPlan& plan, int i);

// ---- Line builder ----

struct BoxValue {
  bool ListShown = false;
  Text ListText;  // the selected item
  bool TextShown = false;
  Text TextValue;
  Text Kind;               // the box's parameter kind
  bool ListTyped = false;  // the item is a custom value or a pick, taken whole
};

struct LineRequest {
  Text FunctionName;
  bool ResultEnabled = false;
  Text Result;
  bool ResultTyped = false;  // the result item is a pick, taken whole
  std::array<BoxValue, kParameterBoxes> Boxes;
  Text Condition;  // the condition list's selected text
};

struct BuiltLines {
  ListItems Lines;  // to append, in order
  Text Note;        // a refusal for the "Note" box; nothing appended then
  bool ClearTextBoxes = false;
};

BuiltLines BuildActionLines(const LineRequest& request);
// What a list item made by the fillers stands for in a line: a variable
// item ("_" marker) its name before the first "(", an element item
// "name (caption)" its name; any other item itself. Trimmed.
Text ListItemValue(std::string_view item);

// ---- Typed values ----

// How the game reads a box's value.
enum class ValueUse {
  Text,       // substituted; with "(" before ")" its variables only inside the first "( )"
  WholeText,  // read whole, parentheses included: arithmetic, images, file names
  Name,       // a tool, element, variable, Qlob or list word
};
ValueUse BoxValueUse(std::string_view functionName, std::string_view kind);
// A single word such as box(3) or $score($i): a name with an index.
bool IsArrayReference(std::string_view value);
// The first user variable the game would leave as typed in a text it reads
// as an array name: one before the first "(" or after the ")" that closes
// it, where only the special variables are replaced. Only what the game
// would replace without the parentheses counts: it matches names in small
// letters, so $USD or $PlayerName stay as typed either way, and $moneyBag
// is named as $money. Empty when none.
Text VariableOutsideIndex(std::string_view value);
// Why the game would not read the value as typed, naming the character or
// the variable; empty when it would. `subject` starts the sentence. A line
// with a result ("x = ...") may hold "=" in its values; one without may not.
Text ValueRefusal(std::string_view value, ValueUse use, bool lineHasResult,
                  std::string_view subject = "A value");
// A jump's tag as both the jump and its label carry it.
Text JumpTag(std::string_view typed);

// ---- The line list ----

struct LineList {
  ListItems Items;
  int Selected = -1;  // 0-based; -1 for none
};

void RemoveSelectedLine(LineList& list);
void MoveItemUp(LineList& list);
void MoveItemDown(LineList& list);
// The edited line as typed; a blank answer keeps the line. Returns the
// refusal for the "Note" box, empty when taken.
Text EditLine(LineList& list, std::string_view answer);
// Every line followed by CR LF; empty for an empty list.
Text CopyText(const ListItems& lines);
// Appends the text's lines (split at any line end and at "`"), indented.
void PasteLines(LineList& list, std::string_view text);

// ---- Lists from the project ----

Text ElementCaption(const ElementRow& row);
// "name (caption)".
Text ElementItem(const ElementRow& row);
ListItems LoadToolList(const ProjectModel& p);
ListItems LoadQlobList(const ProjectModel& p);
ListItems LoadVariableList(const ProjectModel& p);
ListItems LoadResultList(const ProjectModel& p);
ListItems LoadQonsoleList(const ProjectModel& p);
ListItems LoadListList(const ProjectModel& p);
ListItems LoadElementList(const ProjectModel& p, std::string_view tool);
ListItems LoadAllElements(const ProjectModel& p);

// The list item a picked element or variable names: the item whose name
// (before any "(", without the list's "_" marker) equals the pick; -1 when
// none does or the pick is blank.
int FindPickedItem(const ListItems& items, std::string_view pick);
// The index of the item equal to the text after trimming, any case; -1 for none.
int FindItemNoCase(const ListItems& items, std::string_view text);

// Where "Select File" puts a command's file: Res/mp3 for the music
// command, Res/uimages for every other.
Text ResourceFolderFor(std::string_view functionName);
// True when a file name can stand in a script argument.
bool UsableScriptFileName(std::string_view name);

}  // namespace zel
