#pragma once
// Fixed-size tables numbered from 1, as the project file and the scripts
// number them. Index 0 exists but is never used, so slot i is entry i.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zel {

template <typename T, int N>
class Table {
 public:
  static constexpr int Size = N;
  Table() : slots_(N + 1) {}
  T& operator[](int64_t i) { return slots_[Check(i)]; }
  const T& operator[](int64_t i) const { return slots_[Check(i)]; }
  static constexpr bool Valid(int64_t i) { return i >= 1 && i <= N; }
  void Clear() {
    for (auto& s : slots_) s = T{};
  }

 private:
  // An index outside the table maps onto slot 0, a scratch slot, so a bad
  // index from a file or a script can never write past the table.
  static size_t Check(int64_t i) { return Valid(i) ? static_cast<size_t>(i) : 0; }
  std::vector<T> slots_;
};

// Free-slot finder: the first entry whose tested text is empty after
// trimming; the last slot when every slot is taken.
template <typename T, int N, typename Field>
int FreeSlot(const Table<T, N>& t, Field field) {
  for (int i = 1; i <= N; ++i)
    if (Trim(field(t[i])).empty()) return i;
  return N;
}
template <int N>
int FreeSlot(const Table<Text, N>& t) {
  return FreeSlot(t, [](const Text& s) -> const Text& { return s; });
}

using Row2 = std::array<Text, 2>;

struct GameFile {
  Text Name;
  Text Data;
};

struct MenuLabel {
  Text Caption, Tag, DataField;
  int32_t Left = 0, Top = 0, BackColor = 0, ForeColor = 0;
  int16_t BackStyle = 0;
  bool Bold = false, Italic = false, Underline = false;
  Text FontSize, FontName;
};

struct FlowRecord {
  int32_t ForeColor = 0, FadeColor = 0, EndColor = 0;
  Text Text_;  // "Text" in the dynamics' own words; empty means a free slot
  Text FontName, FontSize;
  bool FontBold = false, FontItalic = false, FontUnderline = false;
  Text Vertical, Interval, Shift;
  // 32-bit: a screen may be wider or taller than 32,767 twips.
  int32_t OriginTop = 0, OriginLeft = 0;
};

constexpr int kElementRows = 1499;
constexpr int kElementColumns = 23;
using ElementRow = std::array<Text, kElementColumns>;

// What an element row's columns mean. The others hold property cells, each
// a key, ":" and a value, read through ElementRecord (core/element_row.h).
constexpr int kElementNameColumn = 0;     // the element's name, lower case
constexpr int kElementOwnerColumn = 1;    // "atool:" and the owning tool; set while the row is in use
constexpr int kElementKindColumn = 2;     // the kind word, ":" and the control index
constexpr int kElementScriptColumn = 20;  // the element's action script
// After the script: read by no game. A hand-edited row's cells past the
// script land here, so the script stays and the row reads back alike.
constexpr int kElementUnreadColumn = kElementScriptColumn + 1;

}  // namespace zel
