/*
 * Maps each field position of a dynamic's ":"-separated record to a named member through per-kind
 * tables of member pointers, with fields 1 to 6 shared by every kind. At is the single position
 * lookup: it takes the common table, then the table chosen by the current Type, then Extra. Parse,
 * Format and SetFieldCount all go through At, so reading and writing use the same positions.
 * Because the layout follows Type, Type must be set before fields 7 on are placed, and cleared
 * last when fields are dropped.
 */
#include "core/dynamic_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zel {

namespace {

using Member = Text DynamicRecord::*;

// Fields 1 to 6, the same for every type.
constexpr std::array<Member, 6> kCommon = {&DynamicRecord::Screen, &DynamicRecord::Type,
                                           &DynamicRecord::Width,  &DynamicRecord::Height,
                                           &DynamicRecord::Left,   &DynamicRecord::Top};

// Fields 7 on of each type, in stored order.
constexpr std::array<Member, 3> kBoxes = {&DynamicRecord::Count, &DynamicRecord::Interval,
                                          &DynamicRecord::Color};
// Image has one field of its own, so field 7 is Picture and field 8 on go to Extra.
constexpr std::array<Member, 1> kImage = {&DynamicRecord::Picture};
constexpr std::array<Member, 9> kText = {
    &DynamicRecord::Caption,   &DynamicRecord::Moving,   &DynamicRecord::ForeColor,
    &DynamicRecord::BackColor, &DynamicRecord::FontName, &DynamicRecord::FontSize,
    &DynamicRecord::Bold,      &DynamicRecord::Italic,   &DynamicRecord::Underline};
constexpr std::array<Member, 3> kShape = {&DynamicRecord::Interval, &DynamicRecord::Figure,
                                          &DynamicRecord::Color};
constexpr std::array<Member, 9> kShifters = {
    &DynamicRecord::Interval,   &DynamicRecord::Color1, &DynamicRecord::Color2,
    &DynamicRecord::Columns,    &DynamicRecord::Rows,   &DynamicRecord::CellWidth,
    &DynamicRecord::CellHeight, &DynamicRecord::Degree, &DynamicRecord::BoxColor};
constexpr std::array<Member, 11> kTextFlow = {
    &DynamicRecord::ForeColor, &DynamicRecord::FadeColor, &DynamicRecord::Caption, &DynamicRecord::FontName,
    &DynamicRecord::FontSize,  &DynamicRecord::Bold,      &DynamicRecord::Italic,  &DynamicRecord::Underline,
    &DynamicRecord::Vertical,  &DynamicRecord::Interval,  &DynamicRecord::Shift};

// An empty span for None or any unknown word, so such a record holds only the common fields plus
// Extra.
std::span<const Member> Layout(DynamicKind kind) {
  switch (kind) {
    case DynamicKind::Boxes: return kBoxes;
    case DynamicKind::Image: return kImage;
    case DynamicKind::Text: return kText;
    case DynamicKind::Shape: return kShape;
    case DynamicKind::Shifters: return kShifters;
    case DynamicKind::TextFlow: return kTextFlow;
    case DynamicKind::None: break;
  }
  return {};
}

// Type fields therefore start at position 7.
constexpr int kCommonCount = static_cast<int>(kCommon.size());

}  // namespace

// None is left out of the loop, so an empty or unknown word falls through to None; " Image "
// matches after LowerTrim.
DynamicKind DynamicKindOf(std::string_view typeWord) {
  const Text t = LowerTrim(typeWord);
  for (DynamicKind k : {DynamicKind::Boxes, DynamicKind::Image, DynamicKind::Text, DynamicKind::Shape,
                        DynamicKind::Shifters, DynamicKind::TextFlow})
    if (t == DynamicTypeWord(k)) return k;
  return DynamicKind::None;
}

const char* DynamicTypeWord(DynamicKind kind) {
  switch (kind) {
    case DynamicKind::Boxes: return "boxes";
    case DynamicKind::Image: return "image";
    case DynamicKind::Text: return "text";
    case DynamicKind::Shape: return "shape";
    case DynamicKind::Shifters: return "shifters";
    case DynamicKind::TextFlow: return "textflow";
    case DynamicKind::None: break;
  }
  return "";
}

// For example, textflow gives 6 + 11 = 17, and a record with an unknown type gives 6.
int DynamicRecord::TypeFieldCount() const { return kCommonCount + static_cast<int>(Layout(Kind()).size()); }

// The non-const overload only returns an address and changes nothing, so one body serves both.
const Text* DynamicRecord::At(int n) const { return const_cast<DynamicRecord*>(this)->At(n); }

// Resolves the layout from Kind() on every call, so changing Type moves which member fields 7 on
// map to.
Text* DynamicRecord::At(int n) {
  if (n < 1) return nullptr;
  if (n <= kCommonCount) return &(this->*kCommon[static_cast<size_t>(n - 1)]);
  const std::span<const Member> own = Layout(Kind());
  const size_t k = static_cast<size_t>(n - kCommonCount - 1);
  if (k < own.size()) return &(this->*own[k]);
  const size_t extra = k - own.size();
  // Positions past Extra return null, which callers must check when FieldCount can exceed the
  // layout.
  return extra < Extra.size() ? &Extra[extra] : nullptr;
}

// Text with no ":" yields one field, and empty text yields one empty field, so FieldCount is at
// least 1.
DynamicRecord DynamicRecord::Parse(std::string_view text) {
  DynamicRecord r;
  std::vector<Text> fields;
  for (size_t from = 0;;) {
    const size_t colon = text.find(':', from);
    fields.emplace_back(
        text.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
    if (colon == std::string_view::npos) break;
    from = colon + 1;
  }
  r.FieldCount = static_cast<int>(fields.size());
  // The type word decides where fields 7 on go, so it is read first.
  if (fields.size() >= 2) r.Type = fields[1];
  const int own = r.TypeFieldCount();
  // Extra is sized to hold every field past the type's own, so At below never returns null for n
  // up to FieldCount.
  if (r.FieldCount > own) r.Extra.resize(static_cast<size_t>(r.FieldCount - own));
  for (int n = 1; n <= r.FieldCount; ++n) *r.At(n) = std::move(fields[static_cast<size_t>(n - 1)]);
  return r;
}

DynamicRecord DynamicRecord::Composed(std::string_view screen, DynamicKind kind) {
  DynamicRecord r;
  r.Screen = Text(screen);
  r.Type = DynamicTypeWord(kind);
  r.Left = "0";
  r.Top = "0";
  r.FieldCount = r.TypeFieldCount();
  return r;
}

// FieldCount can exceed the layout when Type was changed after parsing; At then returns null and
// an empty field is written.
Text DynamicRecord::Format() const {
  int count = FieldCount;
  const int known = TypeFieldCount() + static_cast<int>(Extra.size());
  // Only the highest non-empty field counts, so a Composed image with FieldCount 3 but Picture set
  // still writes 7 fields.
  for (int n = known; n > count; --n)
    if (!At(n)->empty()) {
      count = n;
      break;
    }
  Text out;
  for (int n = 1; n <= count; ++n) {
    if (n > 1) out += ':';
    if (const Text* f = At(n)) out += ReplaceAll(*f, ":", "-");
  }
  return out;
}

void DynamicRecord::SetFieldCount(int n) {
  n = std::max(n, 0);
  const int own = TypeFieldCount();
  // From the back, so the type word that lays out the others goes last.
  for (int k = own; k > n; --k) At(k)->clear();
  // TypeFieldCount is read again because clearing field 2 may have emptied Type; a larger n
  // appends empty Extra fields.
  Extra.resize(static_cast<size_t>(std::max(n - TypeFieldCount(), 0)));
  FieldCount = n;
}

std::vector<int> DynamicSlotsOfScreen(const Table<Text, 99>& table, std::string_view screenTag) {
  std::vector<int> slots;
  for (int slot = 1; slot <= table.Size; ++slot) {
    const Text record = Trim(table[slot]);
    // Field 1 alone decides, so the rest of the record is not parsed.
    const std::string_view screen = std::string_view(record).substr(0, record.find(':'));
    if (!record.empty() && screen == screenTag) slots.push_back(slot);
  }
  return slots;
}

Text DynamicKey(std::string_view record) {
  const DynamicRecord r = DynamicRecord::Parse(record);
  // Fields beyond the record read as empty, so a short record still gives a key with every
  // separator.
  auto f = [&](int n) {
    const Text* field = r.At(n);
    return field ? Trim(*field) : Text();
  };
  // The "::" after field 12 belongs to the key's form: a key is also looked
  // for inside a lock entry's text, so that form must not change.
  Text key = f(7) + ":" + f(8) + ":" + f(9) + ":" + f(10) + ":" + f(11) + ":" + f(12) + "::" + f(13) + ":";
  return ReplaceAll(key, "::", ":");
}

double FieldNumber(std::string_view field) {
  double v = NumberAtStart(field);
  return std::isfinite(v) ? v : 0;
}

}  // namespace zel
