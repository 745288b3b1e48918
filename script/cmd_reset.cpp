// Reset commands: the design values of the element table re-applied to the
// controls the open tool windows already have. Nothing is created, shown,
// hidden or run.
#include "core/files.h"
#include "script/commands.h"
#include "script/element_lookup.h"

namespace zel {

namespace {

// The row's design values; list items, command lists and the script are
// passed over.
void ApplyDesignRow(const ElementRow& row, ElementControl& c) {
  const ElementRecord record = ElementRecord::Read(row);
  ApplyElementDesign(c, record, RowItems::Kept);
  // The picture comes back from the file the image was created with; one
  // that cannot be found leaves the picture as it is.
  if (!record.DataField || c.Kind != Family::Image || !IsSafeFileComponent(c.DataField)) return;
  if (FileExists(JoinPath(JoinPath(ResPath(), "uimages"), c.DataField))) c.Picture = c.DataField;
}

constexpr std::initializer_list<Family> kResetKinds = {Family::Button, Family::Label,   Family::Text,
                                                       Family::List,   Family::Qonsole, Family::Image};

}  // namespace

void CmdResetElement(GameSession& s, int, Arg element) {
  const Text key = PrepareElementName(s, element, true);
  if (key.empty()) return;
  ScanElementRows(s.Project, [&](int r) {
    if (LowerTrim(s.Project.ElementTable[r][kElementNameColumn]) != key) return false;
    Family f = KindInName(key, kResetKinds, true);
    if (ElementControl* c = s.Screen.Member(f, r)) {
      ApplyDesignRow(s.Project.ElementTable[r], *c);
      s.View()->Repaint();
    }
    return true;  // names are unique
  });
}

void CmdResetTool(GameSession& s, Arg tool, Arg exception1, Arg exception2) {
  const Text name = LowerTrim(tool);
  if (name.empty()) return;
  // Exceptions shorter than 4 characters spare nothing.
  Text except[2] = {LowerTrim(exception1), LowerTrim(exception2)};
  for (Text& e : except)
    if (e.size() < 4) e.clear();
  bool changed = false;
  ScanElementRows(s.Project, [&](int r) {
    const ElementRow& row = s.Project.ElementTable[r];
    if (!ProjectModel::ElementOwnedBy(row, name)) return false;
    const Text element = LowerTrim(row[kElementNameColumn]);
    for (const Text& e : except)
      if (!e.empty() && element.find(e) != Text::npos) return false;
    Family f = KindInName(element, kResetKinds, true);
    ElementControl* c = s.Screen.Member(f, r);
    if (!c) return false;
    ApplyDesignRow(row, *c);
    changed = true;
    ApplyCreationInsets(*c, InsetsFor::Reset);
    return false;
  });
  if (changed) s.View()->Repaint();
}

}  // namespace zel
