#include "tooldesign/model/renderer.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/files.h"
#include "script/element_lookup.h"

namespace zel {

namespace {

// A list element takes at most this many items from its row.
constexpr int kListItemLimit = 100;

using sv = std::string_view;

std::optional<double> Number(sv value) {
  if (!IsNumeric(value)) return std::nullopt;
  Text t = Trim(value);
  double v = std::strtod(t.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Positions and sizes: the play screen keeps them as 32-bit twips.
constexpr double kTwipLimit = 2147483647.0;

std::optional<float> Position(sv value) {
  auto v = Number(value);
  if (!v || std::fabs(*v) > kTwipLimit) return std::nullopt;
  return static_cast<float>(*v);
}

std::optional<float> Size(sv value) {
  auto v = Position(value);
  if (!v || *v < 0) return std::nullopt;
  return v;
}

std::optional<float> FontSize(sv value, Family kind) {
  auto v = Number(value);
  if (!v || *v <= 0 || *v > 2048) return std::nullopt;
  // A button holds its font size to four decimals.
  if (kind == Family::Button) return ButtonFontSize(*v);
  return static_cast<float>(*v);
}

// 24-bit colours, or the window system's named ones (0x800000nn).
std::optional<int32_t> ReadColor(sv value) {
  auto v = Number(value);
  if (!v) return std::nullopt;
  auto c = FitInt32(*v);
  if (!c) return std::nullopt;
  if (*c >= 0 ? *c <= 0xFFFFFF : (static_cast<uint32_t>(*c) & 0x7FFFFF00u) == 0) return c;
  return std::nullopt;
}

std::optional<int32_t> Choice(sv value, int32_t highest) {
  auto v = Number(value);
  if (!v) return std::nullopt;
  int64_t w = RoundHalfEven(*v);
  if (w < 0 || w > highest) return std::nullopt;
  return static_cast<int32_t>(w);
}

std::optional<bool> ReadBoolean(sv value) {
  Text t = LowerTrim(value);
  if (t == "true") return true;
  if (t == "false") return false;
  if (auto v = Number(value)) return *v != 0;
  return std::nullopt;
}

bool HasFont(Family k) { return k != Family::Image; }
bool HasDataField(Family k) { return k != Family::Button; }

template <typename T>
void Set(T& target, const std::optional<T>& v) {
  if (v) target = *v;
}

void ApplyCell(ProjectModel& project, int row, DesignControl& c, sv cell, const RenderRules& rules) {
  if (cell.find(':') == sv::npos) return;  // a bare word ("fill") sets nothing
  // Compared as a view: its equality with a literal tests the length first
  // and stays inline however large the compiled batch, where the string's
  // own compare became a call per key tried.
  const Text lowered = ElementCellKey(cell);
  const sv key = lowered;
  sv value = ElementCellValue(cell);
  Family k = c.Kind;
  if (key == "fontname") {
    if (HasFont(k) && !Trim(value).empty()) c.Look.Name = Text(value);
  } else if (key == "fontsize") {
    if (HasFont(k)) {
      // Single precision, as the row writer writes it back.
      if (auto size = FontSize(value, k)) c.Look.Size = *size;
    }
  } else if (key == "fontbold") {
    if (HasFont(k)) Set(c.Look.Bold, ReadBoolean(value));
  } else if (key == "fontitalic") {
    if (HasFont(k)) Set(c.Look.Italic, ReadBoolean(value));
  } else if (key == "fontunderline") {
    if (HasFont(k)) Set(c.Look.Underline, ReadBoolean(value));
  } else if (key == "forecolor") {
    if (!HasFont(k)) return;
    auto v = ReadColor(value);
    if (!v) return;
    c.Look.ForeColor = *v;
    if (k == Family::Button) c.ForeColorOnFocus = c.ForeColorOnMouse = *v;
  } else if (key == "backstyle") {
    if (rules.ApplyBackStyle && k == Family::Label)
      if (auto v = Choice(value, 1)) c.BackStyle = static_cast<int16_t>(*v);
  } else if (key == "backcolor") {
    if (k != Family::Image) Set(c.Look.BackColor, ReadColor(value));
  } else if (key == "backcolor2") {
    if (k == Family::Button) Set(c.BackColorOnMouse, ReadColor(value));
  } else if (key == "left") {
    Set(c.Left, Position(value));
  } else if (key == "top") {
    Set(c.Top, Position(value));
  } else if (key == "width") {
    Set(c.Width, Size(value));
  } else if (key == "height") {
    Set(c.Height, Size(value));
  } else if (key == "text") {
    if (k == Family::Text) c.Text_ = Text(value);
  } else if (key == "caption") {
    // "[empty]" stays as it is: the author's mark for a cleared caption.
    if (k == Family::Label || k == Family::Button) c.Caption = ReplaceAll(value, "`", "\r\n");
  } else if (key == "alignment") {
    if (k == Family::Label || k == Family::Text || k == Family::Button)
      Set(c.Look.Alignment, Choice(value, 2));
  } else if (key == "commandlist") {
    if (rules.ApplyCommandList && HasDataField(k)) c.DataField = Text(value);
  } else if (key == "datafield") {
    if (!HasDataField(k) || !Trim(c.DataField).empty()) return;
    c.DataField = Text(value);
    if (k == Family::Image || k == Family::Qonsole) {
      Text path = ResourceFile("uimages", value);
      if (!path.empty() && FileExists(path)) c.Picture = path;
    }
  } else if (key == "action") {
    project.ElementTable[row][kElementScriptColumn] = "action:" + Text(value);
  } else if (key == "listitems") {
    if (rules.ApplyListItems && k == Family::List) AddListItems(c, value);
  }
}

}  // namespace

void AddListItems(DesignControl& list, std::string_view items) {
  Text fields = ReplaceAll(ReplaceAll(items, "//", ":"), "\\\\", ":");
  sv rest = fields;
  for (int n = 1; n <= kListItemLimit; ++n) {
    size_t colon = rest.find(':');
    Text item = Trim(rest.substr(0, colon));
    if (!item.empty()) list.Items.push_back(std::move(item));
    if (colon == sv::npos) break;
    rest.remove_prefix(colon + 1);
  }
}

int DrawToolRows(ProjectModel& project, std::string_view tool, const RenderRules& rules,
                 DesignCanvas& canvas) {
  int drawn = 0;
  for (int i = 1; i <= kElementRows; ++i) {
    const ElementRow& row = project.ElementTable[i];
    if (row[kElementOwnerColumn].empty() || !ProjectModel::ElementOwnedBy(row, tool)) continue;
    const int k = ++drawn;
    Family kind = FamilyOfKind(ColonField(row[kElementKindColumn], 1));
    if (kind == Family::None || (kind == Family::Qonsole && !rules.DrawQonsoles)) continue;
    DesignControl* c = canvas.CreateControl(i, kind);
    if (!c) continue;
    for (int col = 3; col <= 21; ++col)
      if (!row[col].empty()) ApplyCell(project, i, *c, row[col], rules);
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
