#include "tooldesign/model/renderer.h"

#include <optional>

#include "core/files.h"
#include "script/element_lookup.h"

namespace zel {

namespace {

void SetPosition(float& place, const std::optional<double>& twips) {
  if (twips) place = static_cast<float>(*twips);
}

// The row's record on the control, as the game applies it; the picker and
// the Qombo dialog pass some keys over.
void ApplyRecord(DesignControl& c, const ElementRecord& r, const RenderRules& rules) {
  const Family k = c.Kind;
  if (k != Family::Image) c.Look = r.LookOver(c.Look);
  // A button holds its font size to four decimals.
  if (k == Family::Button && r.FontSize) c.Look.Size = ButtonFontSize(*r.FontSize);
  if (k == Family::Button && r.ForeColor) c.ForeColorOnFocus = c.ForeColorOnMouse = *r.ForeColor;
  if (k == Family::Button && r.BackColor2) c.BackColorOnMouse = *r.BackColor2;
  if (rules.ApplyBackStyle && k == Family::Label && r.BackStyle) c.BackStyle = *r.BackStyle;
  SetPosition(c.Left, r.Left);
  SetPosition(c.Top, r.Top);
  SetPosition(c.Width, r.Width);
  SetPosition(c.Height, r.Height);
  if (k == Family::Text && r.TextValue) c.Text_ = *r.TextValue;
  // "[empty]" stays as it is: the author's mark for a cleared caption.
  if ((k == Family::Label || k == Family::Button) && r.Caption) c.Caption = CaptionWithBreaks(*r.Caption);
  // A qonsole carries its command list in its data field, which the row
  // writer takes back; an image its picture's file name.
  if (k == Family::Qonsole) {
    if (rules.ApplyCommandList && r.CommandList) c.DataField = *r.CommandList;
  } else if (k != Family::Button && r.DataField) {
    c.DataField = *r.DataField;
  }
  if (r.DataField && k == Family::Image) {
    Text path = ResourceFile("uimages", *r.DataField);
    if (!path.empty() && FileExists(path)) c.Picture = path;
  }
  if (k == Family::List) r.ApplyListCells(c.Items, c.ListIndex, rules.ApplyListItems);
}

}  // namespace

int DrawToolRows(ProjectModel& project, std::string_view tool, const RenderRules& rules,
                 DesignCanvas& canvas) {
  int drawn = 0;
  for (int i = 1; i <= kElementRows; ++i) {
    const ElementRow& row = project.ElementTable[i];
    if (row[kElementOwnerColumn].empty() || !ProjectModel::ElementOwnedBy(row, tool)) continue;
    const int k = ++drawn;
    const ElementRecord record = ElementRecord::Read(row);
    const Family kind = record.Kind;
    if (kind == Family::None || (kind == Family::Qonsole && !rules.DrawQonsoles)) continue;
    DesignControl* c = canvas.CreateControl(i, kind);
    if (!c) continue;
    ApplyRecord(*c, record, rules);
    // A script cell standing elsewhere is copied to the script column.
    if (record.Action) project.ElementTable[i][kElementScriptColumn] = "action:" + *record.Action;
    if (kind == Family::Label && rules.AutoSizeLabels) c->AutoSize = true;
    if (kind == Family::Button) c->Look.Alignment = 2;
    c->Tag = NumberText(k);
    c->Visible = true;
    canvas.BringToFront(*c);
    if (!rules.Movers) continue;
    if (Mover* m = canvas.CreateMover(i)) {
      m->Left = c->Left < 0 ? 0 : c->Left;
      m->Top = c->Top;
      m->Tag = Text(KindWord(kind));
      m->Visible = false;
      canvas.BringToFront(*m);
    }
  }
  return drawn;
}

}  // namespace zel
