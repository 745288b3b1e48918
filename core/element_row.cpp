#include "core/element_row.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace zel {

Family FamilyOfKind(std::string_view kind) {
  const Text k = LowerTrim(kind);
  if (k == "button") return Family::Button;
  if (k == "label") return Family::Label;
  if (k == "text") return Family::Text;
  if (k == "list") return Family::List;
  if (k == "image") return Family::Image;
  if (k == "qonsole") return Family::Qonsole;
  return Family::None;
}

std::string_view KindWord(Family f) {
  switch (f) {
    case Family::Button: return "button";
    case Family::Label: return "label";
    case Family::Text: return "text";
    case Family::List: return "list";
    case Family::Image: return "image";
    case Family::Qonsole: return "qonsole";
    default: return {};
  }
}

Family ElementKindOf(const ElementRow& row) {
  const Text& cell = row[kElementKindColumn];
  return FamilyOfKind(std::string_view(cell).substr(0, cell.find(':')));
}

FontTemplate ElementFontTemplate(Family family) {
  return family == Family::Qonsole ? FontTemplate{"Courier New", 9} : FontTemplate{"Verdana", 8.25};
}

void DropRepeatedElementKeys(ElementRow& row, const std::bitset<kElementColumns>& written,
                             std::span<const std::string_view> cleared) {
  std::vector<Text> kept(cleared.begin(), cleared.end());
  for (int c = 0; c < kElementColumns; ++c)
    if (written.test(c)) kept.push_back(ElementCellKey(row[c]));
  auto drop = [&](int c) {
    Text& cell = row[c];
    if (written.test(c) || IsBlank(cell)) return;
    Text key = ElementCellKey(cell);
    if (std::find(kept.begin(), kept.end(), key) != kept.end()) cell.clear();
    else kept.push_back(std::move(key));
  };
  // From the last read column back, so the cell the game applies last is
  // the one a key keeps.
  for (int c = kElementLastReadColumn - 1; c >= kElementOwnerColumn; --c) drop(c);
  drop(kElementUnreadColumn);
}

ListItems ElementListItems(std::string_view value) {
  const Text fields = ReplaceAll(ReplaceAll(value, "//", ":"), "\\\\", ":");
  std::string_view rest = fields;
  ListItems items;
  for (int n = 1; n <= kListItemsPerCell; ++n) {
    const size_t colon = rest.find(':');
    Text item = Trim(rest.substr(0, colon));
    if (!item.empty()) items.push_back(std::move(item));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return items;
}

int ListEntryIndex(const ListItems& items, std::string_view text) {
  const auto at = std::find(items.begin(), items.end(), text);
  return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

Text CaptionWithBreaks(std::string_view value) { return ReplaceAll(value, "`", "\r\n"); }

namespace {

using sv = std::string_view;

// Positions and sizes: the game keeps them as 32-bit twips, so one beyond
// is held at the edge of that range.
std::optional<double> RowTwips(sv value) {
  auto v = StrictNumber(value);
  if (!v) return std::nullopt;
  return std::clamp(*v, double{INT32_MIN}, double{INT32_MAX});
}

std::optional<double> RowPoints(sv value) {
  auto v = StrictNumber(value);
  if (!v || !UsablePoints(*v)) return std::nullopt;
  return v;
}

// The number at the start (0 when there is none); a control takes 0
// (transparent) or 1 (opaque) only.
std::optional<int16_t> RowBackStyle(sv value) {
  const int16_t style = ToInt16(NumberAtStart(value));
  if (style != 0 && style != 1) return std::nullopt;
  return style;
}

std::optional<int16_t> RowChoice(sv value) {
  auto v = StrictNumber(value);
  return v ? FitInt16(*v) : std::nullopt;
}

std::optional<Text> RowFace(sv value) {
  if (IsBlank(value)) return std::nullopt;
  return Text(value);
}

template <typename T>
void Take(std::optional<T>& field, std::optional<T> value) {
  if (value) field = std::move(value);
}

// Sets the field a key names; other keys (the kind cell's, "fill", "tag")
// set nothing. A value the key cannot use is skipped, so an earlier cell of
// the key still counts.
void ReadCell(ElementRecord& r, sv key, sv value) {
  if (key == "fontname") Take(r.FontName, RowFace(value));
  else if (key == "fontsize") Take(r.FontSize, RowPoints(value));
  else if (key == "fontbold") Take(r.FontBold, BooleanOf(value));
  else if (key == "fontitalic") Take(r.FontItalic, BooleanOf(value));
  else if (key == "fontunderline") Take(r.FontUnderline, BooleanOf(value));
  else if (key == "forecolor") Take(r.ForeColor, NumericInt32(value));
  else if (key == "backcolor") Take(r.BackColor, NumericInt32(value));
  else if (key == "backcolor2") Take(r.BackColor2, NumericInt32(value));
  else if (key == "backstyle") Take(r.BackStyle, RowBackStyle(value));
  else if (key == "alignment") Take(r.Alignment, RowChoice(value));
  else if (key == "left") Take(r.Left, RowTwips(value));
  else if (key == "top") Take(r.Top, RowTwips(value));
  else if (key == "width") Take(r.Width, RowTwips(value));
  else if (key == "height") Take(r.Height, RowTwips(value));
  else if (key == "text") r.TextValue = Text(value);
  else if (key == "caption") r.Caption = Text(value);
  else if (key == "commandlist") r.CommandList = Text(value);
  else if (key == "datafield") r.DataField = Text(value);
  else if (key == "action") r.Action = Text(value);
}

}  // namespace

ElementRecord ElementRecord::Read(const ElementRow& row) {
  ElementRecord r;
  r.Kind = ElementKindOf(row);
  // In column order, so a later cell of a key replaces an earlier one; a
  // bare word is no cell.
  for (int c = kElementFirstReadColumn; c <= kElementLastReadColumn; ++c) {
    const Text& cell = row[c];
    if (cell.find(':') == Text::npos) continue;
    const Text key = ElementCellKey(cell);
    ReadCell(r, key, ElementCellValue(cell));
    if (r.Kind == Family::List && (key == "text" || key == "listitems"))
      r.ListCells.push_back({key == "text", Text(ElementCellValue(cell))});
  }
  return r;
}

void ElementRecord::ApplyListCells(ListItems& items, int& selected, bool addItems) const {
  for (const ListCell& cell : ListCells) {
    if (cell.Selects) {
      selected = ListEntryIndex(items, cell.Value);
    } else if (addItems) {
      for (Text& item : ElementListItems(cell.Value)) items.push_back(std::move(item));
    }
  }
}

FontLook ElementRecord::LookOver(FontLook design) const {
  if (FontName) design.Name = *FontName;
  // Held to single precision, as the row writer writes a size.
  if (FontSize) design.Size = static_cast<float>(*FontSize);
  if (FontBold) design.Bold = *FontBold;
  if (FontItalic) design.Italic = *FontItalic;
  if (FontUnderline) design.Underline = *FontUnderline;
  if (ForeColor) design.ForeColor = *ForeColor;
  if (BackColor) design.BackColor = *BackColor;
  if (Alignment) design.Alignment = *Alignment;
  return design;
}

}  // namespace zel
