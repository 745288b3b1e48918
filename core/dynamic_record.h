#pragma once
// One dynamic as its ":"-separated record stores it: each field by name, in
// the stored text form, with the one table of positions that both reading
// and writing use. A record read and written again is the same text, odd,
// missing and extra fields included.
#include <string_view>
#include <vector>

#include "core/tables.h"
#include "core/text.h"

namespace zel {

// A field's number: the number at its start, 0 when there is none or it is
// no finite number (hand-edited files can hold "1e999").
double FieldNumber(std::string_view field);

// Field 1 of a record: the screen that shows it.
inline constexpr char kMenuScreenTag[] = "menudynamic";
inline constexpr char kPlayScreenTag[] = "maindynamic";

enum class DynamicKind { None, Boxes, Image, Text, Shape, Shifters, TextFlow };

// The kind a type word names, compared after LowerTrim; None for any other.
DynamicKind DynamicKindOf(std::string_view typeWord);
// The type word the dialog writes for a kind ("" for None).
const char* DynamicTypeWord(DynamicKind kind);

struct DynamicRecord {
  // Fields 1 to 6 of every type.
  Text Screen;  // "menudynamic", "maindynamic"; "dynamic" as the dialog composes it
  Text Type;
  Text Width, Height;
  Text Left, Top;  // design twips; screen twips for "boxes"

  // Fields 7 on; which of these a type holds, and where, is in the layout
  // table of dynamic_record.cpp.
  Text Count;                                        // boxes: boxes after the first
  Text Interval;                                     // boxes, shape, shifters, textflow: ms
  Text Color;                                        // boxes: base colour; shape: fill colour
  Text Picture;                                      // image: file name without folder
  Text Caption;                                      // text, textflow
  Text Moving;                                       // text: "True" / "False"
  Text ForeColor, BackColor;                         // text: text and frame; textflow: base (ForeColor)
  Text FontName, FontSize, Bold, Italic, Underline;  // text, textflow
  Text Figure;                                       // shape: 0 to 5
  Text Color1, Color2, Columns, Rows, CellWidth, CellHeight, Degree, BoxColor;  // shifters
  Text FadeColor, Vertical, Shift;                                              // textflow

  // Fields past the type's own (a dragged record carries empty ones up to 20).
  std::vector<Text> Extra;
  // How many fields the text holds; a written record keeps at least these.
  int FieldCount = 0;

  DynamicKind Kind() const { return DynamicKindOf(Type); }
  // Fields 1 to 6 and the type's own.
  int TypeFieldCount() const;

  static DynamicRecord Parse(std::string_view text);
  // A new record with every field of the kind written, the place "0", "0".
  static DynamicRecord Composed(std::string_view screen, DynamicKind kind);
  // The fields joined by ":": FieldCount of them, more when a later one is
  // set. A ":" inside a value would part it, so it is written as "-".
  Text Format() const;

  // Exactly n fields: missing ones written empty, later ones dropped.
  void SetFieldCount(int n);

 private:
  friend Text DynamicKey(std::string_view record);
  // Field n from 1, by position; none past the type's fields and Extra.
  Text* At(int n);
  const Text* At(int n) const;
};

// The slots of the table whose record is not blank and whose field 1 is
// exactly the tag, in ascending order: the dynamics that screen shows. A tag
// written with capitals or blanks is loaded and saved, but shown nowhere.
std::vector<int> DynamicSlotsOfScreen(const Table<Text, 99>& table, std::string_view screenTag);

// What a quantum lock matches its dynamic by: fields 7 to 13, each trimmed
// and followed by ":", then "::" made ":". Dragging changes fields 5 and 6
// only, so a lock stays matched.
Text DynamicKey(std::string_view record);

}  // namespace zel
