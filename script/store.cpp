/*
 * Stores a value command's result and reads element values. A target is first tried as a runtime
 * variable; otherwise the rows of the project's element table with exactly that name are scanned.
 * The kind word in the name (button, label, text, list, or image for the file modes) picks the
 * on-screen member that takes or gives the value. Callers pass targets already through
 * PrepareTarget, since names are compared in LowerTrim form.
 */
#include "script/store.h"

#include "core/files.h"
#include "script/element_lookup.h"
#include "script/variables.h"

namespace zel {

namespace {

Family KindOfTarget(std::string_view target) {
  // The first word found wins, in this order: "textlist1" is a Text and "buttonlabel" a Button.
  for (auto [word, family] : {std::pair{"button", Family::Button}, std::pair{"label", Family::Label},
                              std::pair{"text", Family::Text}, std::pair{"list", Family::List}})
    if (target.find(word) != std::string_view::npos) return family;
  return Family::None;
}

// The rows named `key`, up to the first run of three empty names; `visit`
// returns true to end the scan.
template <typename Visit>
void ScanNamedRows(const ProjectModel& p, std::string_view key, Visit visit) {
  ScanElementRows(
      p, [&](int r) { return LowerTrim(p.ElementTable[r][kElementNameColumn]) == key && visit(r); },
      kElementRows);
}

}  // namespace

Text PrepareTarget(std::string_view target) { return LowerTrim(StripBrackets(target)); }

Text PrepareTargetFull(GameSession& s, std::string_view target) {
  Text t = PrepareTarget(target);
  // Only an array member with a variable index is substituted: with $i at 3, "score($i)" becomes
  // "score(3)".
  if (IsArrayName(t) && t.find("($") != Text::npos) t = SubstituteVariables(s, t, false);
  return t;
}

Text PrepareTargetUser(GameSession& s, std::string_view target) {
  Text t = PrepareTarget(target);
  if (IsArrayName(t) && t.find("($") != Text::npos) t = ReplaceUserVariables(s, t);
  return t;
}

bool StoreValue(GameSession& s, std::string_view target, std::string_view value, StoreMode mode) {
  // A runtime variable of that name takes the value before any element can.
  if (SetUserVariable(s, target, value)) return true;
  bool stored = false;
  const bool files = mode == StoreMode::File || mode == StoreMode::FileNewItem;
  ScanNamedRows(s.Project, target, [&](int r) {
    // Returning true below ends the scan at the first image row of that name, even when no member
    // exists there.
    if (files && target.find("image") != std::string_view::npos) {
      if (ElementControl* c = s.Screen.Member(Family::Image, r)) {
        Text path = ResourceFile("uimages", value);
        // Picture holds a file name of Res/uimages, as the element's design does.
        c->Picture = !path.empty() && FileExists(path) ? FileNameOfPath(path) : Text();
        stored = true;
      }
      return true;
    }
    Family f = KindOfTarget(target);
    // No kind word means no row can match, so the scan goes on without storing.
    if (f == Family::None) return false;
    if (ElementControl* c = s.Screen.Member(f, r)) {
      if ((mode == StoreMode::Complex || mode == StoreMode::FileNewItem) && f == Family::List) {
        // Complex and FileNewItem add list items; Plain and File fall to the else branch and
        // replace the list's text.
        c->AddItem(value);
      } else if (f == Family::Button || f == Family::Label) {
        // Only a label in Complex mode breaks lines: "a//b" shows as "a", CRLF, "b". A button
        // always takes the value as it is.
        c->Caption = mode == StoreMode::Complex && f == Family::Label ? ReplaceAll(value, "//", "\r\n")
                                                                      : Text(value);
      } else {
        c->SetText(mode == StoreMode::Complex && f == Family::Text ? ReplaceAll(value, "//", "\r\n")
                                                                   : Text(value));
      }
      stored = true;
    }
    // The first row of that name ends the scan whether or not it had a member.
    return true;
  });
  return stored;
}

bool ReadElementValue(const GameSession& s, std::string_view source, Text& value) {
  bool found = false;
  ScanNamedRows(s.Project, source, [&](int r) {
    Family f = KindOfTarget(source);
    if (f == Family::None) return false;
    if (const ElementControl* c = s.Screen.Member(f, r)) {
      // Buttons and labels give their Caption, other kinds their text.
      value = (f == Family::Button || f == Family::Label) ? c->Caption : c->GetText();
      found = true;
    }
    return true;
  });
  return found;
}

}  // namespace zel
