// The element row writer: one element's preview control becomes its row of
// the element table, cell by cell, in the columns every reader expects.
#include <algorithm>
#include <bitset>
#include <vector>

#include "script/element_lookup.h"
#include "tooldesign/model/designer.h"

namespace zel {

namespace {

using sv = std::string_view;

// No cell may hold a line end: settings.dat would get a stray line, read as
// a key of its own. Captions keep their breaks as "`"; other values a blank.
Text Breaks(sv s, sv with) {
  Text out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    if (ch != '\r' && ch != '\n') {
      out += ch;
      continue;
    }
    if (ch == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    out.append(with);
  }
  return out;
}
Text OneLine(sv s) { return Breaks(s, " "); }
Text CaptionCell(sv s) { return Breaks(s, "`"); }

Text ColorText(int32_t c) { return NumberText(static_cast<int64_t>(c)); }
const char* BooleanText(bool b) { return b ? "True" : "False"; }

class RowWriter {
 public:
  explicit RowWriter(ElementRow& row) : row_(row) {}
  void Cell(int column, sv key, sv value) {
    Text& cell = row_[column];
    cell.assign(key);
    cell += ':';
    cell.append(value);
    written_.set(column);
  }
  void Bare(int column, sv word) {
    row_[column].assign(word);
    written_.set(column);
  }
  // Columns 4 to 10: the font, the fore colour and, in column 7, the back
  // colour (a label puts its back style there).
  void Font(const DesignControl& c, sv key7, const Text& value7) {
    Cell(4, "fontname", OneLine(c.Look.Name));
    Cell(5, "fontsize", SingleText(c.Look.Size));
    Cell(6, "forecolor", ColorText(c.Look.ForeColor));
    Cell(7, key7, value7);
    Cell(8, "fontbold", BooleanText(c.Look.Bold));
    Cell(9, "fontitalic", BooleanText(c.Look.Italic));
    Cell(10, "fontunderline", BooleanText(c.Look.Underline));
  }
  void Bounds(int first, const DesignControl& c) {
    Cell(first, "left", SingleText(c.Left));
    Cell(first + 1, "top", SingleText(c.Top));
    Cell(first + 2, "width", SingleText(c.Width));
    Cell(first + 3, "height", SingleText(c.Height));
  }
  // A list's items, a cell's worth in each of its item columns, with the
  // selected entry's "text" cell right after the cell that holds it: read in
  // column order they give the list back. A list without a selection keeps
  // no "text" cell. Items past the last column find no place.
  void List(const DesignControl& c) {
    constexpr int kColumns[] = {11, 12, 17, 18, 19};
    const ListItems& items = c.Items;
    const size_t count = items.size();
    const bool selected = c.ListIndex >= 0 && static_cast<size_t>(c.ListIndex) < count;
    bool selectionWritten = false;
    size_t from = 0;
    for (const int column : kColumns) {
      if (selected && !selectionWritten && from > static_cast<size_t>(c.ListIndex)) {
        Cell(column, "text", OneLine(ListItemText(items[c.ListIndex])));
        selectionWritten = true;
      } else if (from < count || column == kColumns[0]) {
        const size_t to = std::min(count, from + kListItemsPerCell);
        Cell(column, "listitems", OneLine(ListToText(ListItems(items.begin() + from, items.begin() + to))));
        from = to;
      }
    }
    if (!selectionWritten) cleared_.push_back("text");
  }
  void DropRepeatedKeys() { DropRepeatedElementKeys(row_, written_, cleared_); }

 private:
  ElementRow& row_;
  std::bitset<kElementColumns> written_;
  std::vector<std::string_view> cleared_;
};

}  // namespace

void ToolDesigner::SaveProperties(int64_t index, std::string_view kind) {
  Family k = FamilyOfKind(kind);
  const DesignControl* c = project_.ElementTable.Valid(index) ? canvas_.Control(index, k) : nullptr;
  if (c) {
    ElementRow& row = project_.ElementTable[index];
    RowWriter w(row);
    w.Cell(kElementOwnerColumn, "atool", OneLine(SelectedTool));
    w.Cell(kElementKindColumn, KindWord(k), NumberText(index));
    const Text back = ColorText(c->Look.BackColor);
    switch (k) {
      case Family::Label: {
        Text style = NumberText(static_cast<int64_t>(c->BackStyle));
        w.Font(*c, "backstyle", style);
        w.Cell(11, "caption", CaptionCell(c->Caption));
        w.Cell(12, "backstyle", style);
        w.Bounds(13, *c);
        w.Cell(17, "alignment", NumberText(static_cast<int64_t>(c->Look.Alignment)));
        w.Cell(18, "backcolor", back);
        break;
      }
      case Family::Qonsole:
        w.Font(*c, "backcolor", back);
        w.Bounds(11, *c);
        w.Cell(15, "commandlist", OneLine(c->DataField));
        break;
      case Family::List:
        w.Font(*c, "backcolor", back);
        w.List(*c);
        w.Bounds(13, *c);
        break;
      case Family::Text:
        w.Font(*c, "backcolor", back);
        w.Cell(11, "text", OneLine(c->Text_));
        w.Bounds(13, *c);
        w.Cell(17, "alignment", NumberText(static_cast<int64_t>(c->Look.Alignment)));
        break;
      case Family::Image:
        w.Bounds(13, *c);
        w.Cell(17, "datafield", OneLine(c->DataField));
        break;
      case Family::Button:
        w.Bare(3, "fill");
        w.Font(*c, "backcolor", back);
        w.Cell(5, "fontsize", SingleText(ButtonFontSize(c->Look.Size)));
        w.Cell(11, "caption", CaptionCell(c->Caption));
        w.Bare(12, "fill");
        w.Bounds(13, *c);
        w.Cell(17, "backcolor2", ColorText(c->BackColorOnMouse));
        w.Cell(18, "alignment", NumberText(static_cast<int64_t>(c->Look.Alignment)));
        // The owning tool, whatever the drawing left in the control's tag.
        w.Cell(19, "tag", LowerCase(OneLine(SelectedTool)));
        break;
      default: break;
    }
    w.DropRepeatedKeys();
  }
  RaiseLabels();
}

}  // namespace zel
