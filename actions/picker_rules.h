#pragma once
// The rules of the element and variable picker and of the condition dialog
// without a widget: the variable list, how the picker opens on a tool, what
// a pick gives back, the condition dialog's pick lists and what "Add" makes.
#include <string_view>

#include "core/model.h"
#include "core/text.h"

namespace zel {

inline constexpr char kPickerTitlePrefix[] = "Function on ";
inline constexpr char kConditionTitle[] = "Add Condition";
inline constexpr char kConditionErrorTitle[] = "Error";
inline constexpr char kFieldsIncomplete[] = "All fields must be complete.";
// A loop run longer than this would bury the condition list.
inline constexpr int kMostLoopConditions = 1000;
inline constexpr char kLoopTooLong[] = "The loop can add at most 1000 conditions.";

// ---- Element and variable picker ----

// The variable list: every name as stored; an array once, its "(1)" entry
// shown with "(?)", its other entries left out.
ListItems PickerVariables(const ProjectModel& p);

struct PickerOpening {
  Text Tool;           // the tool to draw: LowerTrim of PickerValue
  int ToolRow = -1;    // the tool list's entry equal to it, any case; -1 for none
  Text Title;          // the window caption
  Text FunctionLabel;  // the command's name, upper case
};
PickerOpening OpenPicker(const ListItems& tools, std::string_view pickerValue,
                         std::string_view pickerCaption);

// What a pick of an element's stored name, or of a variable list entry, gives back.
inline Text PickedName(std::string_view stored) { return LowerTrim(stored); }

// ---- Condition dialog ----

// Both pick lists: "_" and every variable name as stored, then every element
// item, sorted without regard to case.
ListItems ConditionPickList(const ProjectModel& p);
// The operand a pick list entry gives: the part before its first "(", trimmed.
Text OperandOfPick(std::string_view item);

struct ConditionRequest {
  Text Left, Operator, Right;  // as typed and selected
  bool Loop = false;
  Text LoopEnd;
};

struct ConditionOutcome {
  Text Result;    // a, " ", op, " ", b; empty when refused
  ListItems Run;  // the loop conditions, in ascending order
  Text Error;     // the refusal for an "Error" box; the dialog stays open
};

// Why the game would not read an operand as typed, naming the character;
// empty when it would.
Text OperandRefusal(std::string_view operand, std::string_view subject);

ConditionOutcome BuildCondition(const ConditionRequest& request);

}  // namespace zel
