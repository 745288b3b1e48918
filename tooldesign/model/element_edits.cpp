// What the author does to one element on the canvas: its action through the
// action script editor, its popup menu's edits, and the tool list and the
// variable list beside the canvas.
#include <cmath>

#include "script/element_lookup.h"
#include "tooldesign/model/designer.h"

namespace zel {

// Empty text when no mover stands at the index; DrawToolRows sets a mover's Tag to its element's
// kind word.
Text ToolDesigner::MoverKind(int64_t index) const {
  const Mover* m = canvas_.MoverAt(index);
  return m ? m->Tag : Text();
}

// ---- Element events ----

void ToolDesigner::ElementClick(int index) {
  // The family comes from the mover's kind word, lowercased and trimmed; only buttons and images
  // open the action editor.
  Family kind = FamilyOfKind(LowerTrim(MoverKind(index)));
  if (kind != Family::Button && kind != Family::Image) return;
  // The row index is checked before the script cell is read.
  if (!project_.ElementTable.Valid(index)) return;
  ActionEditorCall call;
  call.ActionEditorText = project_.ElementTable[index][kElementScriptColumn];
  call.ActionEditorTool = SelectedTool;
  // The editor's mode carries the element index as text.
  call.ActionEditorMode = NumberText(index);
  // The editor writes its result back into call.ActionEditorText.
  host_.EditAction(call);
  Text r = Trim(call.ActionEditorText);
  // An empty result or the cancel marker leaves the script cell as it was.
  if (r.empty() || r == kActionEditorCancelled) return;
  Text& cell = project_.ElementTable[index][kElementScriptColumn];
  // A button stores the result as returned. An image has every "action:" removed and one put in
  // front, e.g. "action:action:go" becomes "action:go".
  cell = kind == Family::Button ? r : "action:" + ReplaceAll(r, "action:", "");
}

Family ToolDesigner::ElementRightPress(int index) {
  const DesignControl* c = canvas_.Control(index);
  // An image or a missing control gives Family::None and leaves PopupElement as it was.
  if (!c || c->Kind == Family::Image) return Family::None;
  // The index is kept, narrowed to 16 bits, for the popup edits that follow.
  PopupElement = static_cast<int16_t>(index);
  return c->Kind;
}

// ---- Property edits ----

DesignControl* ToolDesigner::PopupControl(Family kind) { return canvas_.Control(PopupElement, kind); }

// Shared by the five SetFont menu items; alignment says whether the dialog's alignment may replace
// the element's.
void ToolDesigner::FontEdit(Family kind, bool alignment) {
  DesignControl* c = PopupControl(kind);
  if (!c) return;
  // From the element, alignment included, so saving without touching the
  // alignment keeps it; the dialog lists whole sizes only.
  FontLook f = c->Look;
  // E.g. a size stored with decimals goes to the dialog as the whole number ToInt32 makes of it.
  f.Size = static_cast<float>(ToInt32(f.Size));
  if (host_.PickFont(f) == kFontChoiceCancelled) return;
  c = PopupControl(kind);  // the dialog's event loop may have redrawn
  if (!c) return;
  // A blank face or no size keeps the element's.
  if (Trim(f.Name).empty()) f.Name = c->Look.Name;
  // The negated test also catches a NaN size.
  if (!(f.Size > 0)) f.Size = c->Look.Size;
  if (kind == Family::Button) {
    // A button's hover back colour is the picked back colour plus 20, added in 64 bits before
    // narrowing. Its focus and hover fore colours follow the picked fore colour, and its alignment
    // is always 2.
    c->BackColorOnMouse = static_cast<int32_t>(static_cast<int64_t>(f.BackColor) + 20);
    c->ForeColorOnFocus = c->ForeColorOnMouse = f.ForeColor;
    f.Alignment = 2;
  } else if (!alignment || f.Alignment < 0 || f.Alignment > 2) {
    f.Alignment = c->Look.Alignment;
  }
  c->Look = f;
  // The row is rewritten from the control, with the mover's kind word naming the family.
  SaveProperties(PopupElement, MoverKind(PopupElement));
}

void ToolDesigner::SetFontLabel() { FontEdit(Family::Label, true); }
void ToolDesigner::SetFontText() { FontEdit(Family::Text, true); }
void ToolDesigner::SetFontList() { FontEdit(Family::List, false); }
void ToolDesigner::SetFontQonsole() { FontEdit(Family::Qonsole, false); }
void ToolDesigner::SetFontButton() { FontEdit(Family::Button, false); }

void ToolDesigner::SetFontLabelTransparency() {
  DesignControl* c = PopupControl(Family::Label);
  if (!c) return;
  // 1 becomes 0; any other value becomes 1.
  c->BackStyle = c->BackStyle == 1 ? 0 : 1;
  SaveProperties(PopupElement, MoverKind(PopupElement));
}

void ToolDesigner::TextEdit(Family kind) {
  DesignControl* c = PopupControl(kind);
  if (!c) return;
  // A text box edits its text; labels and buttons edit their caption.
  Text edited = host_.EditText(kind == Family::Text ? c->Text_ : c->Caption);
  c = PopupControl(kind);
  if (!c) return;
  if (kind == Family::Text) {
    c->Text_ = edited;
  } else {
    // Only a label's blank caption becomes "[empty]"; a button keeps a blank caption.
    if (kind == Family::Label && Trim(edited).empty()) edited = "[empty]";
    c->Caption = edited;
  }
  SaveProperties(PopupElement, MoverKind(PopupElement));
}

void ToolDesigner::SetTextLabel() { TextEdit(Family::Label); }
void ToolDesigner::SetTextText() { TextEdit(Family::Text); }
void ToolDesigner::SetTextButton() { TextEdit(Family::Button); }

void ToolDesigner::SetListItems() {
  DesignControl* c = PopupControl(Family::List);
  if (!c) return;
  ListItems items = host_.EditList(c->Items);
  c = PopupControl(Family::List);
  if (!c) return;
  // The entry selected stays selected while the list still holds it.
  const bool selected = c->ListIndex >= 0 && c->ListIndex < static_cast<int>(c->Items.size());
  const Text selection = selected ? c->Items[c->ListIndex] : Text();
  c->Items.clear();
  for (Text& item : items)
    if (!Trim(item).empty()) c->Items.push_back(Trim(item));
  // The new index is ListEntryIndex of the old selected text in the new list; with no selection
  // before, it stays -1.
  c->ListIndex = selected ? ListEntryIndex(c->Items, selection) : -1;
  SaveProperties(PopupElement, MoverKind(PopupElement));
}

void ToolDesigner::SetQonsoleCommands() {
  // Works on CurrentElement, not on PopupElement.
  const int index = CurrentElement;
  if (!canvas_.Control(index, Family::Qonsole)) return;
  // The list the game reads; without one the editor starts on an empty list.
  const ElementRecord record = ElementRecord::Read(project_.ElementTable[index]);
  // The editor starts from "commandlist:" and the row's list, or from the prefix alone.
  Text result = host_.EditQonsoleCommands("commandlist:" + record.CommandList.value_or(Text()));
  // A blank result changes nothing; anything else goes into the data field and the row is
  // rewritten.
  if (Trim(result).empty()) return;
  DesignControl* c = canvas_.Control(index, Family::Qonsole);
  if (!c) return;
  c->DataField = result;
  SaveProperties(index, "qonsole");
}

// Copy and Paste go by the property's name; the element button has only
// its colours, alignment and size by these names.
namespace {

// Labels answer yes to every name and text boxes to all but "BackStyle". Lists, qonsoles and
// images have none, so copying does nothing for them and pasting only saves the row.
bool HasProperty(Family k, std::string_view name) {
  if (k == Family::Label) return true;
  if (k == Family::Text) return name != "BackStyle";
  if (k == Family::Button)
    return name == "BackColor" || name == "ForeColor" || name == "Alignment" || name == "Width" ||
           name == "Height";
  return false;
}

// E.g. 1234.5 rounds half to even to 1234; 40000 or a non-finite value gives nothing, and the
// copied size keeps its earlier value.
std::optional<int16_t> Twips16(float v) {
  if (!std::isfinite(v)) return std::nullopt;
  int64_t w = RoundHalfEven(v);
  if (w < -32768 || w > 32767) return std::nullopt;
  return static_cast<int16_t>(w);
}

}  // namespace

// Only properties the element has are overwritten; the rest keep values from an earlier copy, so
// one paste can mix two elements.
void ToolDesigner::CopyProperties() {
  const DesignControl* c = canvas_.Control(PopupElement);
  if (!c) return;
  Family k = c->Kind;
  if (HasProperty(k, "BackStyle")) copied_.BackStyle = c->BackStyle;
  if (HasProperty(k, "ForeColor")) copied_.ForeColor = c->Look.ForeColor;
  if (HasProperty(k, "BackColor")) copied_.BackColor = c->Look.BackColor;
  if (HasProperty(k, "FontName")) copied_.FontName = c->Look.Name;
  // Kept as text; pasting reads it back with StrictNumber.
  if (HasProperty(k, "FontSize")) copied_.FontSize = SingleText(c->Look.Size);
  if (HasProperty(k, "Alignment")) copied_.Alignment = NumberText(static_cast<int64_t>(c->Look.Alignment));
  if (HasProperty(k, "Width"))
    if (auto w = Twips16(c->Width)) copied_.Width = w;
  if (HasProperty(k, "Height"))
    if (auto h = Twips16(c->Height)) copied_.Height = h;
  if (HasProperty(k, "FontBold")) copied_.FontBold = c->Look.Bold;
  if (HasProperty(k, "FontItalic")) copied_.FontItalic = c->Look.Italic;
  if (HasProperty(k, "FontUnderline")) copied_.FontUnderline = c->Look.Underline;
}

// A value is pasted only when it was copied, the target has it and it passes its check; the row is
// saved either way.
void ToolDesigner::PasteProperties() {
  DesignControl* c = canvas_.Control(PopupElement);
  if (!c) return;
  const CopiedProperties& p = copied_;
  Family k = c->Kind;
  if (p.BackStyle && HasProperty(k, "BackStyle") && (*p.BackStyle == 0 || *p.BackStyle == 1))
    c->BackStyle = *p.BackStyle;
  if (p.ForeColor && HasProperty(k, "ForeColor")) c->Look.ForeColor = *p.ForeColor;
  if (p.BackColor && HasProperty(k, "BackColor")) c->Look.BackColor = *p.BackColor;
  if (p.FontName && HasProperty(k, "FontName") && !Trim(*p.FontName).empty()) c->Look.Name = *p.FontName;
  if (p.FontSize && HasProperty(k, "FontSize")) {
    const auto size = StrictNumber(*p.FontSize);
    if (size && UsablePoints(*size)) c->Look.Size = static_cast<float>(*size);
  }
  if (p.Alignment && HasProperty(k, "Alignment")) {
    // Unparsable text becomes -1 and is dropped; e.g. "2" is applied and "3" is not.
    const int64_t a = RoundHalfEven(StrictNumber(*p.Alignment).value_or(-1));
    if (a >= 0 && a <= 2) c->Look.Alignment = static_cast<int32_t>(a);
  }
  // Negative sizes are not pasted.
  if (p.Width && HasProperty(k, "Width") && *p.Width >= 0) c->Width = *p.Width;
  if (p.Height && HasProperty(k, "Height") && *p.Height >= 0) c->Height = *p.Height;
  if (p.FontBold && HasProperty(k, "FontBold")) c->Look.Bold = *p.FontBold;
  if (p.FontItalic && HasProperty(k, "FontItalic")) c->Look.Italic = *p.FontItalic;
  if (p.FontUnderline && HasProperty(k, "FontUnderline")) c->Look.Underline = *p.FontUnderline;
  SaveProperties(PopupElement, MoverKind(PopupElement));
}

// ---- Tool list and variables ----

std::vector<ToolListRow> ToolDesigner::ToolListRows() const {
  std::vector<ToolListRow> rows;
  // E.g. slots 1 "A", 2 blank and 3 "B" give rows {A, 1} and {B, 3}: the row index is compact, the
  // slot keeps the table position.
  for (int slot = 1; slot <= project_.ToolTable.Size; ++slot) {
    Text name = Trim(project_.ToolTable[slot]);
    if (!name.empty()) rows.push_back({std::move(name), slot});
  }
  return rows;
}

bool ToolDesigner::DeleteTool(const ToolListRow& row) {
  // Answering no changes nothing and returns false.
  if (!host_.AskYesNo("Delete", kDeleteToolQuestion, DesignerHost::Icon::Information)) return false;
  // Only this row's slot: several "-" separators share one name.
  bool removed = project_.ToolTable.Valid(row.Slot) && !Trim(project_.ToolTable[row.Slot]).empty();
  if (removed) project_.ToolTable[row.Slot].clear();
  // The note is shown whether or not a slot was cleared.
  host_.Inform("Note", kRestartAfterRemovingTools);
  return removed;
}

ListItems ToolDesigner::VariableLines() const {
  ListItems lines;
  for (int r = 1; r <= project_.ProjectVariables.Size; ++r) {
    const Row2& v = project_.ProjectVariables[r];
    // LowerTrim only tests for a blank name; the line uses name and value as stored.
    if (!LowerTrim(v[0]).empty()) lines.push_back(v[0] + "=" + v[1]);
  }
  return lines;
}

std::optional<std::pair<Text, Text>> ToolDesigner::SplitVariableLine(std::string_view line) {
  // Split at the first "=" after trimming: " $a=b=c " gives "$a" and "b=c". Without "=" there is
  // no pair, and blanks around the "=" stay on the parts.
  Text t = Trim(line);
  size_t eq = t.find('=');
  if (eq == Text::npos) return std::nullopt;
  return std::make_pair(t.substr(0, eq), t.substr(eq + 1));
}

}  // namespace zel
