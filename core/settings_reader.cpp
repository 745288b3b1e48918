// The project reader. Every line is dispatched on its key (the first
// ":"-field, trimmed, lower case); lines are not bound to their sections.
// Free-text values are read whole, so a ":" or "=" inside them comes back as
// written; numbers and Booleans are read from their own field. Design
// positions ("x:y") are read whole too, so one never dragged stays empty.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/element_row.h"
#include "core/files.h"
#include "core/scrambler.h"
#include "core/settings.h"
#include "core/settings_keys.h"

namespace zel {

namespace {

using sv = std::string_view;

// The n-th ":"-field (from 1), empty when missing.
sv Field(sv line, int n) {
  size_t start = 0;
  for (int k = 1;; ++k) {
    size_t p = line.find(':', start);
    if (k == n) return line.substr(start, p == sv::npos ? sv::npos : p - start);
    if (p == sv::npos) return {};
    start = p + 1;
  }
}

// Everything after the n-th ":", empty when there are fewer.
sv RestAfter(sv line, int colons) {
  size_t start = 0;
  for (int k = 0; k < colons; ++k) {
    size_t p = line.find(':', start);
    if (p == sv::npos) return {};
    start = p + 1;
  }
  return line.substr(start);
}

sv TrimView(sv s) {
  size_t b = s.find_first_not_of(' ');
  if (b == sv::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

// A number that fits a single-precision position, or nothing.
std::optional<float> StrictSingle(sv field) {
  auto v = StrictNumber(field);
  if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*v);
}

// A Boolean as it stands in the field: the words without blanks around
// them, a number with or without.
std::optional<bool> UnpaddedBoolean(sv field) {
  if (TrimView(field).size() != field.size() && !IsNumeric(field)) return std::nullopt;
  return BooleanOf(field);
}

// A whole number of the key's width, rounded half to even; one outside that
// width is not taken.
void StoreNumber(ProjectSettings& s, const SettingKey& k, double v) {
  if (!std::isfinite(v)) return;
  const int64_t w = RoundHalfEven(v);
  const bool narrow = k.Bits == WholeBits::Sixteen;
  if (w < (narrow ? INT16_MIN : INT32_MIN) || w > (narrow ? INT16_MAX : INT32_MAX)) return;
  WithSetting(s, k.Setting, [w]<typename T>(T& place) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) place = static_cast<T>(w);
  });
}

void StoreText(ProjectSettings& s, const SettingRef& ref, Text v) {
  WithSetting(s, ref, [&v]<typename T>(T& place) {
    if constexpr (std::is_same_v<T, Text>) place = std::move(v);
  });
}

void StoreBool(ProjectSettings& s, const SettingRef& ref, std::optional<bool> v) {
  if (!v) return;
  WithSetting(s, ref, [v]<typename T>(T& place) {
    if constexpr (std::is_same_v<T, bool>) place = *v;
  });
}

void ReadScalar(ProjectModel& m, const SettingKey& k, sv line) {
  sv field = Field(line, 2);
  sv rest = RestAfter(line, 1);
  switch (k.Read) {
    case ReadCode::T: StoreText(m, k.Setting, Text(rest)); break;
    case ReadCode::Tt: StoreText(m, k.Setting, Text(TrimView(rest))); break;
    case ReadCode::TBreaks: StoreText(m, k.Setting, Trim(ReplaceAll(rest, "//", "\r\n"))); break;
    case ReadCode::Nl: StoreNumber(m, k, NumberAtStart(field)); break;
    case ReadCode::Ns:
      if (auto v = StrictNumber(field)) StoreNumber(m, k, *v);
      break;
    case ReadCode::Nt: StoreText(m, k.Setting, NumberText(RoundHalfEven(NumberAtStart(field)))); break;
    case ReadCode::B: StoreBool(m, k.Setting, UnpaddedBoolean(field)); break;
    case ReadCode::Bt: StoreBool(m, k.Setting, BooleanOf(field)); break;
    case ReadCode::HiddenTools:
      StoreText(m, k.Setting, ReplaceAll(LowerTrim(line), "myhiddentools:", ""));
      break;
    case ReadCode::Ignored:
    case ReadCode::NotRead: break;
  }
}

enum class Kind {
  Scalar,
  ImageTag,
  ImageLeft,
  ImageTop,
  ImageData,
  LabelCaption,
  LabelTag,
  LabelLeft,
  LabelTop,
  LabelData,
  LabelBackStyle,
  LabelBackColor,
  LabelForeColor,
  LabelBold,
  LabelItalic,
  LabelUnderline,
  LabelFontName,
  LabelFontSize,
  ToolCaption,
  ServerField,
  NewElement,
  Element,
  Dynamic,
  Help,
  Qlob,
  Service,
  CustomServer,
  QuantumLock,
  Variable,
  ToolSub,
};

struct Dispatch {
  Kind kind;
  const SettingKey* key = nullptr;
};

const std::unordered_map<std::string, Dispatch>& DispatchTable() {
  static const std::unordered_map<std::string, Dispatch> table = [] {
    std::unordered_map<std::string, Dispatch> t;
    for (const SettingKey& k : SettingKeys()) t[LowerCase(k.Key)] = {Kind::Scalar, &k};
    const std::pair<const char*, Kind> others[] = {
        {"menuimagetag", Kind::ImageTag},
        {"menuimageleft", Kind::ImageLeft},
        {"menuimagetop", Kind::ImageTop},
        {"menuimagedatafield", Kind::ImageData},
        {"menulabelcaption", Kind::LabelCaption},
        {"menulabeltag", Kind::LabelTag},
        {"menulabelleft", Kind::LabelLeft},
        {"menulabeltop", Kind::LabelTop},
        {"menulabeldatafield", Kind::LabelData},
        {"menulabelbackstyle", Kind::LabelBackStyle},
        {"menulabelbackcolor", Kind::LabelBackColor},
        {"menulabelforecolor", Kind::LabelForeColor},
        {"menulabelbold", Kind::LabelBold},
        {"menulabelitalic", Kind::LabelItalic},
        {"menulabelunderline", Kind::LabelUnderline},
        {"menulabelfontname", Kind::LabelFontName},
        {"menulabelfontsize", Kind::LabelFontSize},
        {"mytoolcaption", Kind::ToolCaption},
        {"serverfield", Kind::ServerField},
        {"[newel]", Kind::NewElement},
        {"element", Kind::Element},
        {"menudynamic", Kind::Dynamic},
        {"maindynamic", Kind::Dynamic},
        {"helpme", Kind::Help},
        {"qlob", Kind::Qlob},
        {"service", Kind::Service},
        {"customserver", Kind::CustomServer},
        {"quantumlock", Kind::QuantumLock},
        {"variable", Kind::Variable},
        {"toolsub", Kind::ToolSub},
    };
    for (const auto& [key, kind] : others) t[key] = {kind, nullptr};
    return t;
  }();
  return table;
}

// The entry of a table line: the line without any "<key>:", trimmed.
Text TableEntry(sv line, sv key) { return Trim(ReplaceAll(line, Text(key) + ":", "")); }

// The tables' free-slot rule (first slot blank after trimming, else the last)
// resumed from the slot found last time: only this reader fills the tables
// while it runs, so no slot before that one can have become free.
template <typename T, int N, typename Field>
int FreeFrom(const Table<T, N>& t, Field field, int& hint) {
  for (int i = std::max(hint, 1); i <= N; ++i)
    if (IsBlank(field(t[i]))) return hint = i;
  return hint = N;
}
template <int N>
int FreeFrom(const Table<Text, N>& t, int& hint) {
  return FreeFrom(
      t, [](const Text& s) -> const Text& { return s; }, hint);
}
const Text& Name(const Row2& r) { return r[0]; }

// A cell as the table holds it: the key, ":" and the value.
Text ElementCellText(std::string_view key, std::string_view value) {
  Text cell;
  cell.reserve(key.size() + 1 + value.size());
  cell.append(key).append(1, ':').append(value);
  return cell;
}

// The column a cell of the current element row goes to: the script column
// for a key that names an action, else its next one. Only the script goes
// to the script column: a cell after it in a hand-edited row goes on to the
// unread column, and the cells past that overwrite it.
int ElementCellColumn(ProjectModel& m, std::string_view key) {
  m.ElementPropertyColumn = std::min(m.ElementPropertyColumn + 1, kElementUnreadColumn);
  if (LowerTrim(key).find("action") != Text::npos) return kElementScriptColumn;
  if (m.ElementPropertyColumn == kElementScriptColumn) m.ElementPropertyColumn = kElementUnreadColumn;
  return m.ElementPropertyColumn;
}

void PlaceElementCell(ProjectModel& m, int column, Text cell) {
  if (!m.ElementTable.Valid(m.ElementCount) || column < 1) return;
  m.ElementTable[m.ElementCount][column] = std::move(cell);
}

struct Reader {
  ProjectModel& m;
  const ScreenMetrics& screen;
  int16_t image = 0;  // the image the image lines apply to
  int16_t label = 0;  // the label the label lines apply to
  int serverFields = 0;
  // Where each table's free-slot search resumes.
  int tools = 1, dynamics = 1, help = 1, qlobs = 1, services = 1, servers = 1, locks = 1, variables = 1,
      subs = 1;

  MenuLabelControl* Label() { return m.MenuDesigner.Label(label); }

  void Line(sv line, const Dispatch& d) {
    MenuStore& store = m.MenuDesigner;
    switch (d.kind) {
      case Kind::Scalar: ReadScalar(m, *d.key, line); break;
      case Kind::ImageTag:
        if (auto n = store.NewImage()) {
          image = *n;
          Text tag(RestAfter(line, 2));
          store.Image(image)->Tag = tag;
          // Only a plain file title names a picture: a tag may not reach
          // outside the image folder.
          if (IsSafeFileComponent(tag))
            store.LoadPicture(image, JoinPath(JoinPath(ResPath(), "uimages"), tag), screen);
        }
        break;
      case Kind::ImageLeft:
      case Kind::ImageTop:
        if (MenuImage* img = store.Image(image))
          if (auto v = StrictSingle(Field(line, 3))) (d.kind == Kind::ImageLeft ? img->Left : img->Top) = *v;
        break;
      case Kind::ImageData:
        if (MenuImage* img = store.Image(image)) img->DataField = RestAfter(line, 2);
        break;
      case Kind::LabelCaption:
        // When every slot is taken the lines go on changing the label read last.
        if (auto n = store.NewLabel(m.MenuLabelTable)) label = *n;
        if (MenuLabelControl* l = Label()) l->Caption = m.MenuLabelTable[label].Caption = RestAfter(line, 2);
        break;
      default:
        if (d.kind >= Kind::LabelTag && d.kind <= Kind::LabelFontSize) LabelLine(line, d.kind);
        else TableLine(line, d.kind);
        break;
    }
  }

  void LabelLine(sv line, Kind kind) {
    MenuLabelControl* l = Label();
    if (!l) return;  // before the first label: the writer never makes such lines
    MenuLabel& r = m.MenuLabelTable[label];
    sv f3 = Field(line, 3);
    switch (kind) {
      case Kind::LabelTag: l->Tag = r.Tag = RestAfter(line, 2); break;
      case Kind::LabelFontName: l->Look.Name = r.FontName = RestAfter(line, 2); break;
      case Kind::LabelLeft:
      case Kind::LabelTop:
        if (auto v = StrictSingle(f3)) (kind == Kind::LabelLeft ? l->Left : l->Top) = *v;
        if (auto v = StrictNumber(f3)) {
          int64_t w = RoundHalfEven(*v);
          if (w >= INT32_MIN && w <= INT32_MAX)
            (kind == Kind::LabelLeft ? r.Left : r.Top) = static_cast<int32_t>(w);
        }
        break;
      case Kind::LabelData: l->DataField = r.DataField = RestAfter(line, 2); break;
      case Kind::LabelBackStyle:
        if (auto v = StrictNumber(f3)) {
          int64_t w = RoundHalfEven(*v);
          if (w >= INT16_MIN && w <= INT16_MAX) l->BackStyle = r.BackStyle = static_cast<int16_t>(w);
        }
        break;
      case Kind::LabelBackColor:
      case Kind::LabelForeColor:
        if (auto v = StrictNumber(f3)) {
          int64_t w = RoundHalfEven(*v);
          if (w >= INT32_MIN && w <= INT32_MAX) {
            auto c = static_cast<int32_t>(w);
            if (kind == Kind::LabelBackColor) l->Look.BackColor = r.BackColor = c;
            else l->Look.ForeColor = r.ForeColor = c;
          }
        }
        break;
      case Kind::LabelBold:
        if (auto b = UnpaddedBoolean(f3)) l->Look.Bold = r.Bold = *b;
        break;
      case Kind::LabelItalic:
        if (auto b = UnpaddedBoolean(f3)) l->Look.Italic = r.Italic = *b;
        break;
      case Kind::LabelUnderline:
        if (auto b = UnpaddedBoolean(f3)) l->Look.Underline = r.Underline = *b;
        break;
      case Kind::LabelFontSize:
        if (auto v = StrictSingle(f3)) l->Look.Size = *v;
        r.FontSize = f3;
        break;
      default: break;
    }
  }

  void TableLine(sv line, Kind kind) {
    switch (kind) {
      case Kind::ToolCaption: m.ToolTable[FreeFrom(m.ToolTable, tools)] = Trim(RestAfter(line, 2)); break;
      case Kind::ServerField:
        ++serverFields;
        if (m.RandomServerProperties.Valid(serverFields))
          m.RandomServerProperties[serverFields] = Trim(RestAfter(line, 1));
        break;
      case Kind::NewElement: {
        if (m.ElementCount < INT32_MAX) ++m.ElementCount;
        m.ElementPropertyColumn = 0;
        if (!m.ElementTable.Valid(m.ElementCount)) break;
        ElementRow& row = m.ElementTable[m.ElementCount];
        Text kind2 = LowerTrim(Field(line, 2));
        if (kind2 == "button" || kind2 == "label" || kind2 == "text" || kind2 == "list" || kind2 == "image")
          row[2] = kind2 + ":" + NumberText(static_cast<int64_t>(m.ElementCount));
        row[0] = LowerTrim(Field(line, 3));
        break;
      }
      case Kind::Element: {
        sv cell = RestAfter(line, 2);
        // A bare word (a button's "fill") stays bare, as the row writer
        // writes it, so a row read and saved again is the row it was; in
        // the script column it is an empty script, never a script line.
        const bool bare = !TrimView(cell).empty() && cell.find(':') == sv::npos;
        const sv key = bare ? cell : Field(cell, 1);
        const int column = ElementCellColumn(m, key);
        if (!bare) PlaceElementCell(m, column, ElementCellText(key, ElementCellValue(cell)));
        else if (column == kElementScriptColumn) PlaceElementCell(m, column, ElementCellText("action", ""));
        else PlaceElementCell(m, column, Text(cell));
        break;
      }
      case Kind::Dynamic: m.DynamicTable[FreeFrom(m.DynamicTable, dynamics)] = Trim(line); break;
      case Kind::Help: m.HelpTable[FreeFrom(m.HelpTable, help)] = TableEntry(line, "helpme"); break;
      case Kind::Qlob: m.QlobTable[FreeFrom(m.QlobTable, qlobs)] = TableEntry(line, "qlob"); break;
      case Kind::Service:
        m.ServiceTable[FreeFrom(m.ServiceTable, services)] = TableEntry(line, "service");
        break;
      case Kind::CustomServer:
        m.CustomServers[FreeFrom(m.CustomServers, servers)] = TableEntry(line, "customserver");
        break;
      case Kind::QuantumLock:
        m.QuantumLockTable[FreeFrom(m.QuantumLockTable, locks)] = TableEntry(line, "quantumlock");
        break;
      case Kind::Variable: {
        size_t eq = line.find('=');
        Row2& row = m.ProjectVariables[FreeFrom(m.ProjectVariables, Name, variables)];
        row[0] = ReplaceAll(TrimView(line.substr(0, eq)), "variable:", "");
        row[1] = eq == sv::npos ? Text() : Text(TrimView(line.substr(eq + 1)));
        break;
      }
      case Kind::ToolSub: {
        Row2& row = m.ToolSubTable[FreeFrom(m.ToolSubTable, Name, subs)];
        row[0] = Text(Field(line, 2)) + ":" + Text(Field(line, 3));
        row[1] = RestAfter(line, 3);
        break;
      }
      default: break;
    }
  }
};

}  // namespace

void ReadProjectSettingsText(ProjectModel& model, std::string_view name, std::string_view text,
                             const ScreenMetrics& screen, SettingsObserver* observer) {
  model = ProjectModel{};
  model.ProjectName = Text(name);
  model.SettingsScrambled = false;
  if (observer) observer->WizardBusy();

  const auto& table = DispatchTable();
  Reader reader{model, screen};
  Text key, plain;
  size_t start = 0;
  for (sv line; NextLine(text, start, line);) {
    if (model.SettingsScrambled) {
      plain = UnscrambleLine(line);
      line = plain;
    }
    if (IsScrambledMarker(line)) model.SettingsScrambled = true;
    sv k = TrimView(line.substr(0, line.find(':')));
    if (k.empty() || k.size() > 32) continue;  // no key is longer
    key.assign(k);
    for (char& c : key) c = LowerChar(c);
    auto it = table.find(key);
    if (it != table.end()) reader.Line(line, it->second);
  }

  if (observer) observer->YieldEvents();
  model.MenuDesigner.AlignLabelHandles();
  if (Trim(model.TopMenuDefinition).empty())
    model.TopMenuDefinition = "File//-Exit=exit//Edit//-Cut=cut//-Copy=copy//-Paste=paste";
  if (Trim(model.OriginWidth).empty() || Trim(model.OriginHeight).empty()) {
    TwipSize s = screen.ScreenTwips();
    model.OriginWidth = NumberText(static_cast<int64_t>(std::llround(s.Width)));
    model.OriginHeight = NumberText(static_cast<int64_t>(std::llround(s.Height)));
  }
}

void LoadProjectSettings(ProjectModel& model, std::string_view name, const ScreenMetrics& screen,
                         SettingsObserver* observer) {
  const Text folder = ProjectPath(name);
  Text text;
  FileRead read = FileRead::Missing;
  if (!folder.empty()) read = ReadFileBytes(JoinPath(folder, "settings.dat"), text);
  ReadProjectSettingsText(model, name, text, screen, observer);
  // A file that is there but could not be read is no empty project: saving
  // over it would lose it.
  model.SettingsLoadFailed = read == FileRead::Failed;
}

}  // namespace zel
