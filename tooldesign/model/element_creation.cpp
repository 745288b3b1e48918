// New elements on the design canvas: one at a time under a name the author
// types, a "Lazy Array" series, and the prebuilt Qombo groups.
#include <cmath>

#include "core/files.h"
#include "script/element_lookup.h"
#include "tooldesign/model/default_styles.h"
#include "tooldesign/model/designer.h"

namespace zel {

namespace {

using sv = std::string_view;
using Icon = DesignerHost::Icon;

// Kind words in the order a kind text is tested; "text input" holds one.
constexpr sv kCreationOrder[] = {"label", "qonsole", "list", "button", "text", "image"};
// Words taken out of a typed name, in this order.
constexpr sv kNameWords[] = {"button", "label", "image", "list", "text"};

// With range 32000 and base 5, an Rnd() of 0.5 gives 16000 + 5, the text "16005".
Text DrawNumber(double range, int64_t base) {
  return NumberText(static_cast<int64_t>(std::floor(range * Rnd())) + base);
}

// Case-blind "contains" of a lower-case key in the lower-cased, trimmed
// stored name followed by ":", without building the lowered copy.
bool EndsInName(sv stored, sv key) {
  // Only spaces and tabs are trimmed. This tests containment, not an ending: the key from
  // ElementNameExists ends in ":", so a match must stop at a ":" in the stored name or at its end.
  // For stored "button16005", key "16005:" matches and "1600:" does not.
  size_t b = 0, e = stored.size();
  while (b < e && (stored[b] == ' ' || stored[b] == '\t')) ++b;
  while (e > b && (stored[e - 1] == ' ' || stored[e - 1] == '\t')) --e;
  const size_t n = e - b + 1;  // with the ":" after it
  if (key.size() > n) return false;
  auto at = [&](size_t i) { return i + b < e ? LowerChar(stored[i + b]) : ':'; };
  for (size_t start = 0; start + key.size() <= n; ++start) {
    size_t k = 0;
    while (k < key.size() && at(start + k) == key[k]) ++k;
    if (k == key.size()) return true;
  }
  return false;
}

}  // namespace

// Searches every row, whatever its kind or tool. Stored names are a kind word plus the bare name,
// so "16005" is found in "label16005" and also in "text116005", whose ending contains it.
bool ToolDesigner::ElementNameExists(sv name) const {
  const Text key = LowerTrim(name) + ":";
  for (int64_t row = 1; row <= kElementRows; ++row) {
    const Text& stored = project_.ElementTable[row][kElementNameColumn];
    if (!stored.empty() && EndsInName(stored, key)) return true;
  }
  return false;
}

Text ToolDesigner::FreshNumberName() const {
  // At most 1,499 names can bar a few of the 32,000 numbers each.
  Text name;
  // Draws again until no stored name ends with the number, so the bare name is free across every
  // kind.
  do name = DrawNumber(32000, 5);
  while (ElementNameExists(name));
  return name;
}

Text ToolDesigner::AskElementName() {
  for (;;) {
    // The answer is lowered and trimmed, each kind word is cut out wherever it stands, then
    // punctuation is stripped: "My List" becomes "my", too short, so the prompt returns; "Text
    // Box" becomes "box". Cancel or a blank answer gives the empty name and nothing is made.
    Text answer = LowerTrim(
        host_.InputBox(Text(kNamePrompt) + "\n" + kNameRule, kNamePrompt, DrawNumber(32000, 5)));
    if (answer.empty()) return {};
    for (sv word : kNameWords) answer = ReplaceAll(answer, word, "");
    answer = Trim(StripPunctuation(answer));
    if (answer.size() < 3) {
      host_.Message("Error", kNameInvalid, Icon::Critical);
    } else if (ElementNameExists(answer)) {
      host_.Message("Error", kNameTaken, Icon::Critical);
    } else {
      return answer;
    }
  }
}

// With a kind, the bare name is generated and `name` ignored; a given `name` is taken as it is,
// without AskElementName's word cutting or existence check. Each kind word found in the kind text
// makes one element under the same bare name, and the last index made is returned.
int16_t ToolDesigner::AddElement(sv kind, sv name) {
  Text kindText, bare;
  if (!Trim(kind).empty()) {
    kindText = LowerTrim(kind);
    bare = FreshNumberName();
  } else {
    kindText = Trim(KindListEntry);
    if (!Trim(name).empty()) {
      bare = Text(name);
    } else {
      bare = AskElementName();
      if (bare.empty()) return 0;
    }
  }
  // The tool is checked only after a name was asked, so the author may type one and then be told
  // no tool is picked.
  const Text tool = LowerTrim(ToolListEntry);
  if (tool.empty()) {
    host_.Message("About", kNoToolSelected, Icon::Information);
    return 0;
  }
  if (kindText.empty()) {
    host_.Message("About", kNoKindSelected, Icon::Information);
    return 0;
  }
  const Text kindKey = LowerCase(kindText);
  int16_t result = 0;
  for (sv word : kCreationOrder) {
    if (kindKey.find(word) == Text::npos) continue;
    // A further row would not exist and the element be lost on saving.
    if (project_.ElementCount >= kElementRows) {
      host_.Message("Error", kNoFreeElementRow, Icon::Critical);
      return result;
    }
    Text picture;
    if (word == "image") {
      PictureTake take = host_.TakeElementPicture();
      // A cancelled or refused pick stops silently; an undecodable file and every other failure
      // get a message, and no element is made.
      if (take.Result == PictureTake::Status::Cancelled || take.Result == PictureTake::Status::NotAccepted)
        return result;
      if (take.Result == PictureTake::Status::NotAPicture) {
        host_.Message("Error", kTryAnotherFile, Icon::Critical);
        return result;
      }
      if (take.Result != PictureTake::Status::Taken) {
        host_.Message("Error", kPictureNotTaken, Icon::Critical);
        return result;
      }
      picture = take.Title;
    }
    result = static_cast<int16_t>(CreateElement(word, tool, bare));
    if (DesignControl* c = canvas_.Control(result)) ApplyDefaultStyle(*c, picture);
    // The name goes into the row before SnapMover and SaveProperties store the control's
    // properties there.
    project_.ElementTable[result][kElementNameColumn] = Text(word) + bare;
    SnapMover(result);
    SaveProperties(result, word);
    if (word != "image") {
      PlaceMovers(result);
      ShowMovers();
    }
  }
  return result;
}

int ToolDesigner::CreateElement(sv word, const Text& tool, const Text& bare) {
  // The index is ++ElementCount; the mover is tagged with the kind word and the control with the
  // lowered tool name.
  const int index = ++project_.ElementCount;
  DesignControl* c = canvas_.CreateControl(index, FamilyOfKind(word));
  // A new label is opaque, and says so in its row; a row without a back
  // style draws transparent, as the play screen shows it.
  if (c->Kind == Family::Label) c->BackStyle = 1;
  Mover* m = canvas_.CreateMover(index);
  m->Tag = Text(word);
  c->Tag = tool;
  c->Visible = true;
  m->Visible = true;
  canvas_.BringToFront(*c);
  if (word == "qonsole") canvas_.BringToFront(*m);
  return index;
}

// The kind's default style replaces the control's look. A button also gets ButtonFontSize of that
// size, alignment 2, its fore colour for focus and mouse-over, and the style's mouse-over back
// colour. An image shows its picture only when the file is found under uimages.
void ToolDesigner::ApplyDefaultStyle(DesignControl& c, const Text& picture) {
  ProjectModel& p = project_;
  // The kind's default style; a kind without an alignment keeps its template's.
  auto takeStyle = [&](StyleKind kind) {
    const int32_t alignment = c.Look.Alignment;
    const StyleSample style = SampleOf(p, kind);
    c.Look = style;
    if (!StyleHasAlignment(kind)) c.Look.Alignment = alignment;
    return style;
  };
  switch (c.Kind) {
    case Family::Label: takeStyle(StyleKind::Label); break;
    case Family::Text: takeStyle(StyleKind::Text); break;
    case Family::List: takeStyle(StyleKind::List); break;
    case Family::Button: {
      const StyleSample style = takeStyle(StyleKind::Button);
      c.Look.Size = ButtonFontSize(c.Look.Size);
      c.Look.Alignment = 2;
      c.ForeColorOnFocus = c.ForeColorOnMouse = c.Look.ForeColor;
      c.BackColorOnMouse = style.BackColorOnMouse;
      break;
    }
    case Family::Qonsole:
      // The fallbacks stay in the style itself.
      if (Trim(p.DefStyleQonsole.Name).empty()) p.DefStyleQonsole.Name = "Verdana";
      if (p.DefStyleQonsole.Size == 0) p.DefStyleQonsole.Size = 10;
      if (p.DefStyleQonsole.ForeColor == 0) p.DefStyleQonsole.ForeColor = 0xFFFFFF;
      takeStyle(StyleKind::Qonsole);
      c.DataField = kDefaultQonsoleCommands;
      break;
    case Family::Image: {
      c.DataField = picture;
      Text path = ResourceFile("uimages", picture);
      c.Picture = !path.empty() && FileExists(path) ? path : Text();
      break;
    }
    default: break;
  }
}

void ToolDesigner::AddElementClick() {
  if (!LazyArray) {
    AddElement("", "");
    LazyArray = false;
    return;
  }
  // A finite answer above 12.5 or a positive infinite one is refused; the rest round half to even,
  // so 12.5 gives 12 and 2.5 gives 2, and 0 stops quietly. A count below zero still shows the
  // warning, and the loops below then add nothing.
  const double asked = NumberAtStart(host_.InputBox(kArrayPrompt, "Create array", ""));
  if (!std::isfinite(asked) ? asked > 0 : asked > 12.5) {
    host_.Message("NO!!!!!!!", kArrayTooMany, Icon::Critical);
    return;
  }
  const int64_t count = std::isfinite(asked) ? RoundHalfEven(asked) : -1;
  if (count == 0) return;
  host_.Message("", kArrayWarning, Icon::Question);
  // Every name of the series is new, so scripts reach each copy.
  Text base;
  bool taken = count > 0;
  while (taken) {
    // Draws base = 1000 + floor(8000 × Rnd()) until none of the series' names is taken: base
    // "4321" with count 3 checks "4321(1)" to "4321(3)", later stored under the kind list's kind
    // as "label4321(1)" and so on.
    base = DrawNumber(8000, 1000);
    taken = false;
    for (int64_t i = 1; i <= count && !taken; ++i)
      taken = ElementNameExists(base + "(" + NumberText(i) + ")");
  }
  // Each call checks tool and kind again, so with none picked the message comes once per item.
  for (int64_t i = 1; i <= count; ++i) AddElement("", base + "(" + NumberText(i) + ")");
  LazyArray = false;
}

// ---- Qombos ----

void ToolDesigner::AddQombo(int16_t type, const QomboWidths& widths) {
  struct Spot {
    float Left, Top;
  };
  // Once an element cannot be made the rest are skipped, so no placement reads an earlier element
  // that was never made.
  bool stopped = false;
  // Adds one element, lets `setFirst` style it and `place` give its corner
  // from the group's earlier (already snapped) elements; mover offset for
  // the right-hand pair of type 4.
  auto add = [&](sv kind, auto&& setFirst, auto&& place, float moverShift = 0) -> DesignControl* {
    if (stopped) return nullptr;
    // The element arrives with a generated name and its own first snap, is moved to its spot and
    // snapped again. SnapMover puts the control on the snapped mover, so the 2640 mover shift
    // moves the element itself right.
    const int index = AddElement(kind, "");
    DesignControl* c = index ? canvas_.Control(index) : nullptr;
    if (!c) {
      stopped = true;
      return nullptr;
    }
    setFirst(*c);
    const Spot at = place(*c);
    c->Left = at.Left;
    c->Top = at.Top;
    if (Mover* m = canvas_.MoverAt(index)) {
      m->Left = c->Left + moverShift;
      m->Top = c->Top;
    }
    SnapMover(index);
    return c;
  };
  auto nothing = [](DesignControl&) {};
  auto width = [](float w) { return [w](DesignControl& c) { c.Width = w; }; };
  auto boldAligned = [](bool bold, int32_t alignment) {
    return [bold, alignment](DesignControl& c) {
      c.Look.Bold = bold;
      c.Look.Alignment = alignment;
    };
  };
  auto bold = [](bool b) { return [b](DesignControl& c) { c.Look.Bold = b; }; };
  const float ql = QomboLeft, qt = QomboTop;
  auto first = [&](DesignControl&) { return Spot{ql, qt}; };

  switch (type) {
    case 1: {
      // Type 1: a label, a text box under it, and a button 120 to the right of the text box and
      // 120 higher.
      DesignControl* e1 = add("label", nothing, first);
      DesignControl* e2 = add("text", width(widths.TypeOneWidth), [&](DesignControl&) {
        return Spot{e1->Left, e1->Top + e1->Height};
      });
      add("button", nothing, [&](DesignControl&) { return Spot{e2->Left + e2->Width + 120, e2->Top - 120}; });
      break;
    }
    case 2: {
      DesignControl* e1 = add("label", nothing, first);
      DesignControl* e2 = add("text", width(widths.TypeTwoWidth), [&](DesignControl&) {
        return Spot{e1->Left, e1->Top + e1->Height};
      });
      add("button", nothing, [&](DesignControl& e3) {
        // The button's right edge lines up with the text box's: a text box at Left 600, Width 4455
        // and a button 1215 wide put the button at Left 3840.
        return Spot{e2->Left + e2->Width - e3.Width, e2->Top + e2->Height + 120};
      });
      break;
    }
    case 3: {
      DesignControl* e1 = add("label", bold(true), first);
      add("label", bold(false), [&](DesignControl&) { return Spot{e1->Left, e1->Top + e1->Height}; });
      break;
    }
    case 4: {
      DesignControl* e1 = add("label", boldAligned(true, 0), first);
      add("label", boldAligned(true, 0), [&](DesignControl&) {
        return Spot{e1->Left, e1->Top + e1->Height};
      });
      // The right-hand pair starts at the group's corner too and is shifted by its mover; its
      // second label takes the first label's bottom, level with the left-hand second one.
      DesignControl* e3 = add("label", boldAligned(false, 1), first, 2640);
      add("label", boldAligned(false, 1), [&](DesignControl&) {
        return Spot{e3->Left, e1->Top + e1->Height};
      });
      break;
    }
    case 6: {
      DesignControl* e1 = add("label", nothing, first);
      DesignControl* e2 = add("text", width(widths.TypeSixWidth), [&](DesignControl&) {
        return Spot{e1->Left + e1->Width + 240, e1->Top - 60};
      });
      DesignControl* e3 = add("label", nothing, [&](DesignControl&) {
        return Spot{e1->Left, e1->Top + e1->Height + 240};
      });
      DesignControl* e4 = add("text", width(widths.TypeSixWidth), [&](DesignControl&) {
        return Spot{e3->Left + e3->Width + 240, e3->Top - 60};
      });
      add("button", nothing, [&](DesignControl& e5) {
        // Left is e2's left plus e4's width less the button's own; both text boxes are
        // TypeSixWidth wide.
        return Spot{e2->Left + e4->Width - e5.Width, e4->Top + e4->Height + 120};
      });
      break;
    }
    case 7: {
      DesignControl* e1 = add("button", nothing, first);
      DesignControl* e2 = add("button", nothing, [&](DesignControl&) {
        return Spot{e1->Left + e1->Width + 120, e1->Top};
      });
      add("button", nothing, [&](DesignControl&) { return Spot{e2->Left + e2->Width + 120, e2->Top}; });
      break;
    }
    // Type 5 and any other number add nothing.
    default: break;
  }
}

}  // namespace zel
