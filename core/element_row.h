#pragma once
// One element row read as the game reads it. The game, the designers'
// canvases, the row writer, the distribution and the action editor all take
// a row's cells through this one reading, so they agree on which cell of a
// key counts and on what its value means.
#include <bitset>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/font_look.h"
#include "core/tables.h"

namespace zel {

// An element cell is a key, ":" and a value. The value is the whole text
// after the key's ":", so an address with a port or a time stays whole.
inline Text ElementCellKey(std::string_view cell) { return LowerTrim(cell.substr(0, cell.find(':'))); }
inline std::string_view ElementCellValue(std::string_view cell) {
  size_t colon = cell.find(':');
  return colon == std::string_view::npos ? std::string_view() : cell.substr(colon + 1);
}

// The element control families, named after the kind words of element names.
enum class Family { None, Button, Label, Text, List, Image, Qonsole };

// The family a kind word stands for ("button", "label", ...); None otherwise.
Family FamilyOfKind(std::string_view kind);
// The kind word of a family ("button", "label", ...); empty for None.
std::string_view KindWord(Family f);

// The family a row's kind cell names.
Family ElementKindOf(const ElementRow& row);

// The face and size a control of the family is designed with, which a row
// without a usable font cell (or a look with a size no font takes) leaves.
FontTemplate ElementFontTemplate(Family family);

// The columns the game reads property cells from: the kind cell (itself a
// key and a value) to the script. Of two cells with one key the later one
// counts; cells past the script column are read by nobody.
constexpr int kElementFirstReadColumn = kElementKindColumn;
constexpr int kElementLastReadColumn = kElementScriptColumn;

// After the row writer wrote the `written` columns of a reloaded row, whose
// cells were packed to the left: the columns left unwritten may still hold
// an older cell of a key just written, which the game would apply over the
// new one. Each key stays once: the cell written now, or else the one the
// game applies last. A key in `cleared`, whose value the writer holds
// nothing for, keeps no cell at all. The script column is its own; the
// unread column stays when its key stands nowhere else.
void DropRepeatedElementKeys(ElementRow& row, const std::bitset<kElementColumns>& written,
                             std::span<const std::string_view> cleared = {});

// The items of a "listitems" value: "//" (or an older "\\") after each, at
// most kListItemsPerCell fields, the blank ones skipped.
constexpr int kListItemsPerCell = 100;
ListItems ElementListItems(std::string_view value);

// The entry a list's text selects: the first with exactly that text; -1
// when no entry has it.
int ListEntryIndex(const ListItems& items, std::string_view text);

// A "listitems" or "text" cell of a list's row, its value as it stands.
struct ListCell {
  bool Selects = false;  // a "text" cell
  Text Value;
};

// A caption value as shown: every "`" a line break (CR LF).
Text CaptionWithBreaks(std::string_view value);

// The cells of a row that count, each read by its key, in column order. A
// value the key cannot use (a size that is not a number or no font's, a
// colour beyond 32 bits, a Boolean that is neither True, False nor a number)
// is skipped, as the game skips it: an earlier cell of the key counts, and
// with none the control keeps its own design.
struct ElementRecord {
  Family Kind = Family::None;

  std::optional<Text> FontName;  // never blank
  std::optional<double> FontSize;
  std::optional<bool> FontBold, FontItalic, FontUnderline;
  std::optional<int32_t> ForeColor, BackColor;     // red in the low byte; negative: a system colour
  std::optional<int32_t> BackColor2;               // "backcolor2": a button's hover colour as designed
  std::optional<int16_t> BackStyle;                // 0 transparent, 1 opaque: the number at the start
  std::optional<int16_t> Alignment;                // 0 left, 1 right, 2 centred
  std::optional<double> Left, Top, Width, Height;  // twips, held within 32 bits
  // Texts as they stand after the key's ":".
  std::optional<Text> TextValue, Caption, CommandList, DataField, Action;
  // A list's "listitems" and "text" cells, in column order: what each does
  // depends on the items the cells before it added.
  std::vector<ListCell> ListCells;

  static ElementRecord Read(const ElementRow& row);

  // The row's cells on a list that holds `items` with the entry `selected`
  // (-1 for none), in column order: each "listitems" cell adds its items at
  // the end (unless `addItems` is false: a reset and the pickers add none),
  // each "text" cell selects its entry among the items the list holds by then.
  void ApplyListCells(ListItems& items, int& selected, bool addItems) const;

  // The look the row gives a control designed with `design`: what the row
  // holds replaces the design, what it lacks leaves it.
  FontLook LookOver(FontLook design) const;
};

}  // namespace zel
