#include "actions/picker_rules.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "actions/action_script.h"

namespace zel {

ListItems PickerVariables(const ProjectModel& p) {
  ListItems out;
  // Variables are read from index 1 through Size, with the name in column 0. Blank names are
  // skipped.
  for (int i = 1; i <= p.ProjectVariables.Size; ++i) {
    const Text& name = p.ProjectVariables[i][0];
    if (Trim(name).empty()) continue;
    // An array name holding "(1)", say "score(1)", is listed once as "score(?)". Its other entries
    // are skipped.
    if (!IsArrayName(name)) {
      out.push_back(name);
    } else if (name.find("(1)") != Text::npos) {
      out.push_back(ReplaceAll(name, "(1)", "(?)"));
    }
  }
  return out;
}

PickerOpening OpenPicker(const ListItems& tools, std::string_view pickerValue,
                         std::string_view pickerCaption) {
  PickerOpening o;
  o.Tool = LowerTrim(pickerValue);
  o.FunctionLabel = UpperCase(Trim(pickerCaption));
  o.Title = kPickerTitlePrefix + o.Tool;
  if (o.Tool.empty()) return o;
  // The first entry equal to the tool in any case wins; with no match ToolRow stays -1.
  for (size_t i = 0; i < tools.size(); ++i)
    if (LowerCase(tools[i]) == o.Tool) {
      o.ToolRow = static_cast<int>(i);
      break;
    }
  return o;
}

ListItems ConditionPickList(const ProjectModel& p) {
  ListItems out;
  for (int i = 1; i <= p.ProjectVariables.Size; ++i) {
    const Text& name = p.ProjectVariables[i][0];
    // The emptiness test uses LowerTrim, but the name is pushed as stored, behind "_".
    if (!LowerTrim(name).empty()) out.push_back("_" + name);
  }
  ListItems elements = LoadAllElements(p);
  out.insert(out.end(), std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end()));
  // Keys made once: lower-casing inside the comparison would redo it n log n times.
  std::vector<std::pair<Text, size_t>> keys;
  keys.reserve(out.size());
  for (size_t i = 0; i < out.size(); ++i) keys.emplace_back(LowerCase(out[i]), i);
  // A stable sort keeps the earlier entry first among texts equal without regard to case, so a
  // variable stays before an element item with the same lowered text.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ListItems sorted;
  sorted.reserve(out.size());
  for (const auto& k : keys) sorted.push_back(std::move(out[k.second]));
  return sorted;
}

// Example: "health (hp)" gives "health". With no "(", find returns npos and the whole item is
// trimmed.
Text OperandOfPick(std::string_view item) { return Trim(item.substr(0, item.find('('))); }

Text OperandRefusal(std::string_view operand, std::string_view subject) {
  // The first offending character, in operand order, is the one reported.
  for (char c : operand) {
    const char* why = nullptr;
    switch (c) {
      case '<':
      case '>':
      case '=': why = "the game reads <, > and = as the comparison, so it would compare other texts"; break;
      case '{':
      case '}': why = "the game reads braces as the ends of the condition"; break;
      case '`': why = "the game reads it as the end of a script line"; break;
      case ':':
        why = "a script is saved with every : written as ;, so the game would compare ; instead";
        break;
      default: continue;
    }
    return Text(subject) + " cannot contain the " + Text(1, c) + " character: " + why + ".";
  }
  return {};
}

ConditionOutcome BuildCondition(const ConditionRequest& request) {
  ConditionOutcome out;
  const Text a = Trim(request.Left), b = Trim(request.Right), op = Trim(request.Operator);
  // Checks run in order: any empty field, then the left operand, then the right. The first failure
  // is returned with Result left empty.
  if (a.empty() || b.empty() || op.empty()) {
    out.Error = kFieldsIncomplete;
    return out;
  }
  for (const auto& [operand, subject] :
       {std::pair{&a, "The left operand"}, std::pair{&b, "The right operand"}}) {
    out.Error = OperandRefusal(*operand, subject);
    if (!out.Error.empty()) return out;
  }
  const Text head = a + " " + op + " ";
  if (request.Loop) {
    // Whole numbers saturate far inside 64 bits, so start never overflows.
    const int64_t start = WholeOf(request.Right) + 1;
    const int64_t end = WholeOf(request.LoopEnd);
    if (end >= start) {
      // Subtracting as unsigned keeps the count exact even for ends far apart in either sign.
      const uint64_t count = static_cast<uint64_t>(end) - static_cast<uint64_t>(start) + 1;
      if (count > static_cast<uint64_t>(kMostLoopConditions)) {
        out.Error = kLoopTooLong;
        return out;
      }
      out.Run.reserve(count);
      for (int64_t k = start; k <= end; ++k) out.Run.push_back(head + NumberText(k));
    }
  }
  out.Result = head + b;
  return out;
}

}  // namespace zel
