/*
 * Checks how ToolDesigner makes new elements: names typed into input boxes, generated names, each
 * kind's default style, image pictures, the full-table refusal, lazy arrays of copies and qombo
 * groups. CreationHost extends FakeHost by answering input boxes from a queue and the picture
 * dialog from a preset result, and it logs every message box as "title|text|mark" so whole box
 * lists can be compared. The Creation fixture holds a label "labelhello" of Tool A in row 1 and a
 * button of "Other" in row 2, with the count at 2, so each new element lands in row 3. Qombos
 * reuses that table and rebuilds rows 3 to 20 for every group.
 */
#include <cmath>
#include <deque>

#include "script/element_lookup.h"
#include "tests/tooldesign/model/designer_fixture.h"

namespace zel::testing {
namespace {

// Answers the input boxes and the picture dialog from queues and records
// every box shown.
class CreationHost : public FakeHost {
 public:
  // The mark is taken from the icon, so the expected boxes below, such as kInvalid, are the title,
  // the text and the mark joined by "|".
  void Message(std::string_view title, std::string_view text, Icon icon) override {
    const char* mark = icon == Icon::Critical ? "|critical" : icon == Icon::Question ? "|question" : "|info";
    boxes.push_back(Text(title) + "|" + Text(text) + mark);
  }
  // Each call logs "prompt|title" and the offered default. When the queue runs dry it returns an
  // empty Text, and the cases below show that an empty answer stops the ask without making
  // anything.
  Text InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override {
    prompts.push_back(Text(prompt) + "|" + Text(title));
    defaults.push_back(Text(defaultText));
    if (inputs.empty()) return {};
    Text answer = inputs.front();
    inputs.pop_front();
    return answer;
  }
  // The call count lets a test prove that the dialog was never opened, as with the full table.
  PictureTake TakeElementPicture() override {
    ++pictureDialogs;
    return picture;
  }
  std::vector<Text> boxes, prompts, defaults;
  std::deque<Text> inputs;
  PictureTake picture;
  int pictureDialogs = 0;
};

// The starting table matches the overview: row 1 is a label of Tool A and row 2 a button of
// "Other". Tool A is drawn with "Label" chosen, so a plain AddElement makes row 3.
class Creation : public ::testing::Test {
 protected:
  ProjectModel project;
  CreationHost host;
  ToolDesigner designer{project, host};

  // Row 1's name is overwritten after PutElement so that the name tests have a stored name
  // "labelhello" to clash with. Row 2 keeps PutElement's name "buttone2".
  void SetUp() override {
    PutElement(project, 1, "Tool A", "label", 600, 600, 1125, 240);
    project.ElementTable[1][kElementNameColumn] = "labelhello";
    PutElement(project, 2, "Other", "button", 0, 0, 1455, 495);
    project.ElementCount = 2;
    designer.ToolListEntry = "Tool A";
    designer.KindListEntry = "Label";
    designer.DrawTool("Tool A");
  }
  const Text& Name(int row) { return project.ElementTable[row][kElementNameColumn]; }
  DesignControl& Control(int i) {
    DesignControl* c = designer.Canvas().Control(i);
    EXPECT_NE(c, nullptr) << "no control at " << i;
    static DesignControl none;
    return c ? *c : none;
  }
  // Both arguments are empty, so the designer takes the kind from KindListEntry and the name from
  // the queued answers. It returns the row it made, or 0 when nothing was made.
  int16_t Add(std::string_view kindEntry, std::initializer_list<const char*> answers) {
    designer.KindListEntry = Text(kindEntry);
    for (const char* a : answers) host.inputs.push_back(a);
    return designer.AddElement("", "");
  }
};

// These are full Message strings for the two name refusals, both shown with the critical icon.
const Text kInvalid = Text("Error|") + kNameInvalid + "|critical";
const Text kTaken = Text("Error|") + kNameTaken + "|critical";

// In each case a rejected answer shows its box and the designer asks again, until an answer is
// taken or an empty one cancels. "Hello" and "ello" count as taken against row 1's "labelhello",
// the same matches that ElementNameExists shows below. In the Qonsole case the first, empty answer
// cancels, so "never asked" stays in the queue.
TEST_F(Creation, TypedNamesFollowTheNameRules) {
  struct Case {
    const char* kind;
    std::vector<const char*> answers;  // the last is taken or cancelled
    Text stored;                       // column 0 of row 3; empty: nothing made
    std::vector<Text> boxes;
  } cases[] = {
      {"Label", {"My Label", ""}, "", {kInvalid}},
      {"Button", {"Submit Button!"}, "buttonsubmit", {}},
      {"Label", {"100"}, "label100", {}},
      {"Text Input", {"hello", "Hello", "ello", "hello2"}, "texthello2", {kTaken, kTaken, kTaken}},
      {"Option List", {"textlist", "  List  ", "!!!!", ""}, "", {kInvalid, kInvalid, kInvalid}},
      {"Qonsole", {"", "never asked"}, "", {}},
      {"Label", {"  ab :c ; d  "}, "labelab c  d", {}},
      {"Label", {"LISTlabelTEXTok"}, "", {kInvalid}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + Text(" ") + c.answers.front());
    // Row 3 and the count are reset on every pass so that each case starts from the table SetUp
    // made. The queue is cleared too, so leftover answers such as "never asked" don't reach the
    // next case.
    project.ElementTable[3] = {};
    project.ElementCount = 2;
    host.boxes.clear();
    host.defaults.clear();
    host.inputs.clear();
    designer.KindListEntry = c.kind;
    for (const char* a : c.answers) host.inputs.push_back(a);
    const int16_t made = designer.AddElement("", "");
    EXPECT_EQ(made, c.stored.empty() ? 0 : 3);
    EXPECT_EQ(Name(3), c.stored);
    EXPECT_EQ(project.ElementCount, c.stored.empty() ? 2 : 3);
    EXPECT_EQ(host.boxes, c.boxes);
    // Each ask offers a fresh number from 5 to 32,004.
    for (const Text& d : host.defaults) {
      EXPECT_TRUE(IsNumeric(d)) << d;
      EXPECT_GE(std::stoi(d), 5);
      EXPECT_LE(std::stoi(d), 32004);
    }
    // The prompt is the name prompt with the name rule on a second line, and the box title is the
    // prompt itself.
    EXPECT_EQ(host.prompts.back(), Text(kNamePrompt) + "\n" + kNameRule + "|" + kNamePrompt);
    // Redrawing drops the control that the last pass may have put at row 3.
    designer.DrawTool("Tool A");
  }
}

// A 1000-character answer is stored whole behind the kind word, so nothing on this path shortens
// it.
TEST_F(Creation, ALongTypedNameIsKept) {
  EXPECT_EQ(Add("Label", {Text(1000, 'q').c_str()}), 3);
  EXPECT_EQ(Name(3), "label" + Text(1000, 'q'));
}

// Names match without regard to case or outer spaces, and the check runs over every stored name in
// the project. A name exists when it equals a stored name or a tail of one: "belhello" ends
// "labelhello", and "e2" ends row 2's "buttone2" although that row belongs to another tool. "lab"
// is only a head, and "hel" sits in the middle, so neither exists.
TEST_F(Creation, NameTestSpansTheProjectAndStoredTails) {
  struct Case {
    const char* name;
    bool exists;
  } cases[] = {{"hello", true},      {"HELLO ", true},  {"ello", true}, {"belhello", true},
               {"labelhello", true}, {"hello2", false}, {"hel", false}, {"e2", true},
               {"buttone2", true},   {"", true},        {"lab", false}};
  for (const Case& c : cases) EXPECT_EQ(designer.ElementNameExists(c.name), c.exists) << c.name;
}

// The name is asked for first, and only then are the tool and kind checked. A blank tool shows
// kNoToolSelected after exactly one prompt, and an empty kind shows kNoKindSelected. Neither makes
// a row or a control.
TEST_F(Creation, ToolAndKindAreCheckedAfterThePrompt) {
  designer.ToolListEntry = "  ";
  EXPECT_EQ(Add("Label", {"fine name"}), 0);
  EXPECT_EQ(host.prompts.size(), 1u);
  EXPECT_EQ(host.boxes, std::vector<Text>{Text("About|") + kNoToolSelected + "|info"});
  designer.ToolListEntry = "Tool A";
  host.boxes.clear();
  EXPECT_EQ(Add("", {"fine name"}), 0);
  EXPECT_EQ(host.boxes, std::vector<Text>{Text("About|") + kNoKindSelected + "|info"});
  EXPECT_EQ(project.ElementCount, 2);
  EXPECT_EQ(designer.Canvas().Control(3), nullptr);
}

// Passing the kind directly makes the designer generate the name. The label copies its default
// style, including alignment 1 in column 17. The button's default alignment of 0 comes out as 2,
// its focus and hover fore colours take the default fore colour, and the hover back colour comes
// from DefStyleButtonBackColor2. For the qonsole, the blank name, zero size and zero fore colour
// are swapped for Verdana, 10 and 0xFFFFFF, while its back colour is kept.
TEST_F(Creation, NewElementsTakeTheirKindsDefaultStyle) {
  ProjectModel& p = project;
  p.DefStyleLabel.Name = "Arial";
  p.DefStyleLabel.Size = 12;
  p.DefStyleLabel.ForeColor = 0x0000FF;
  p.DefStyleLabel.Bold = true;
  p.DefStyleLabel.Alignment = 1;
  p.DefStyleButton.Name = "Tahoma";
  p.DefStyleButton.Size = 9;
  p.DefStyleButton.ForeColor = 0x00FF00;
  p.DefStyleButton.BackColor = 0x112233;
  p.DefStyleButtonBackColor2 = 0x445566;
  p.DefStyleButton.Alignment = 0;
  p.DefStyleQonsole.Name = "  ";
  p.DefStyleQonsole.Size = 0;
  p.DefStyleQonsole.ForeColor = 0;
  p.DefStyleQonsole.BackColor = 0x000080;

  ASSERT_EQ(designer.AddElement("label", ""), 3);
  DesignControl& label = Control(3);
  EXPECT_EQ(label.Look.Name, "Arial");
  EXPECT_EQ(label.Look.Size, 12);
  EXPECT_EQ(label.Look.ForeColor, 0x0000FF);
  EXPECT_TRUE(label.Look.Bold);
  EXPECT_EQ(label.Look.Alignment, 1);
  EXPECT_EQ(label.Caption, "New Label");
  EXPECT_EQ(project.ElementTable[3][17], "alignment:1");

  ASSERT_EQ(designer.AddElement("button", ""), 4);
  DesignControl& button = Control(4);
  EXPECT_EQ(button.Look.Alignment, 2);
  EXPECT_EQ(button.ForeColorOnFocus, 0x00FF00);
  EXPECT_EQ(button.ForeColorOnMouse, 0x00FF00);
  EXPECT_EQ(button.Look.BackColor, 0x112233);
  EXPECT_EQ(button.BackColorOnMouse, 0x445566);
  EXPECT_EQ(project.ElementTable[4][18], "alignment:2");
  EXPECT_EQ(project.ElementTable[4][17], "backcolor2:" + NumberText(static_cast<int64_t>(0x445566)));

  ASSERT_EQ(designer.AddElement("qonsole", ""), 5);
  DesignControl& q = Control(5);
  EXPECT_EQ(q.Look.Name, "Verdana");
  EXPECT_EQ(q.Look.Size, 10);
  EXPECT_EQ(q.Look.ForeColor, 0xFFFFFF);
  EXPECT_EQ(q.Look.BackColor, 0x000080);
  EXPECT_EQ(q.DataField, kDefaultQonsoleCommands);
  EXPECT_EQ(project.ElementTable[5][15], Text("commandlist:") + kDefaultQonsoleCommands);
  // The fallbacks stay in the style.
  EXPECT_EQ(p.DefStyleQonsole.Name, "Verdana");
  EXPECT_EQ(p.DefStyleQonsole.Size, 10);
  EXPECT_EQ(p.DefStyleQonsole.ForeColor, 0xFFFFFF);
}

// "Text Input" stores the kind word "text", so "field" becomes "textfield". The owner cell is
// "atool:" plus the tool, and the kind cell is the kind word, a colon and the row number.
TEST_F(Creation, ANewElementIsAWholeRowWithPreviewAndShownMovers) {
  const int16_t made = Add("Text Input", {"field"});
  ASSERT_EQ(made, 3);
  EXPECT_EQ(Name(3), "textfield");
  EXPECT_EQ(project.ElementTable[3][kElementOwnerColumn], "atool:Tool A");
  EXPECT_EQ(project.ElementTable[3][kElementKindColumn], "text:3");
  DesignControl& c = Control(3);
  EXPECT_TRUE(c.Visible);
  // The tag is the tool name in lower case, so "Tool A" becomes "tool a". 2055 by 315 is the size
  // a new text input gets.
  EXPECT_EQ(c.Tag, "tool a");
  EXPECT_EQ(c.Width, 2055);
  EXPECT_EQ(c.Height, 315);
  // The template's place, on the grid, with the mover on its corner.
  const Mover* m = designer.Canvas().MoverAt(3);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Tag, "text");
  EXPECT_EQ(c.Left, kTemplateLeft);
  EXPECT_EQ(c.Top, kTemplateTop);
  EXPECT_EQ(m->Left, c.Left);
  EXPECT_EQ(m->Top, c.Top);
  EXPECT_EQ(project.ElementTable[3][13], "left:" + SingleText(kTemplateLeft));
  // ShowMovers ran: the drawn element's mover shows too.
  EXPECT_TRUE(designer.Canvas().MoverAt(1)->Visible);
}

// Only Taken makes an element. BadName and Failed each show one message, and Cancelled and
// NotAccepted end silently. DrawTool at the start of each pass leaves row 1's mover hidden, so the
// last check sees only what adding the image did.
TEST_F(Creation, ImagesCopyTheirPictureOrMakeNothing) {
  using S = PictureTake::Status;
  struct Case {
    S status;
    bool made;
    bool message;
  } cases[] = {{S::Cancelled, false, false},
               {S::NotAccepted, false, false},
               {S::BadName, false, true},
               {S::Failed, false, true},
               {S::Taken, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    designer.DrawTool("Tool A");
    project.ElementTable[3] = {};
    project.ElementCount = 2;
    host.boxes.clear();
    // A file name is given only with Taken, and it becomes the control's DataField and the
    // "datafield:" cell in column 17.
    host.picture = {c.status, c.status == S::Taken ? "pic.PNG" : ""};
    EXPECT_EQ(Add("Image", {"photo"}), c.made ? 3 : 0);
    EXPECT_EQ(project.ElementCount, c.made ? 3 : 2);
    EXPECT_EQ(host.boxes.size(), c.message ? 1u : 0u);
    EXPECT_EQ(designer.Canvas().Control(3) != nullptr, c.made);
    if (!c.made) continue;
    EXPECT_EQ(Control(3).DataField, "pic.PNG");
    EXPECT_EQ(project.ElementTable[3][17], "datafield:pic.PNG");
    EXPECT_TRUE(designer.Canvas().MoverAt(3)->Visible);
    // No placement pass and no ShowMovers after an image.
    EXPECT_FALSE(designer.Canvas().MoverAt(1)->Visible);
  }
}

// With the count one short of kElementRows, the first add fills the last row and returns its
// number without a box. After that, a label and an image are each refused with kNoFreeElementRow
// and the count stays put. The picture dialog count of 0 shows that the row check comes before the
// dialog.
TEST_F(Creation, TheFullTableRefusesWithoutMakingAnything) {
  project.ElementCount = kElementRows - 1;
  EXPECT_EQ(designer.AddElement("label", ""), kElementRows);
  EXPECT_EQ(host.boxes.size(), 0u);
  host.picture = {PictureTake::Status::Taken, "a.png"};
  for (const char* kind : {"label", "image"}) {
    EXPECT_EQ(designer.AddElement(kind, ""), 0) << kind;
    EXPECT_EQ(project.ElementCount, kElementRows);
  }
  EXPECT_EQ(host.pictureDialogs, 0);
  EXPECT_EQ(host.boxes, std::vector<Text>(2, Text("Error|") + kNoFreeElementRow + "|critical"));
}

// Seeding 99 and computing floor(32000 * Rnd()) + 5 gives the first number the designer will draw,
// somewhere from 0 + 5 = 5 to 31999 + 5 = 32004. Storing "button" plus that number in row 2 makes
// the first draw taken, so the designer must draw again, and the name it keeps is still "label"
// followed by digits.
TEST_F(Creation, AGeneratedNameNeverRepeatsAStoredOne) {
  SeedRandom(99);
  const Text first = NumberText(static_cast<int64_t>(std::floor(32000 * Rnd())) + 5);
  project.ElementTable[2][kElementNameColumn] = "button" + first;
  SeedRandom(99);
  ASSERT_EQ(designer.AddElement("label", ""), 3);
  EXPECT_NE(Name(3), "label" + first);
  EXPECT_TRUE(StartsWith(Name(3), "label"));
  EXPECT_TRUE(IsNumeric(Name(3).substr(5)));
}

// Reading the table: a count of 1 to 12 (with "12abc" read as 12) asks kArrayWarning, makes that
// many copies and unticks LazyArray. "13" and "1e3" are refused with kArrayTooMany and leave it
// ticked. 0, " -0 ", an empty answer and "many" do nothing and leave it ticked. "-1" shows the
// warning and makes nothing, yet unticks.
TEST_F(Creation, LazyArrayCounts) {
  struct Case {
    const char* answer;
    int made;
    bool ticked;
    std::vector<Text> boxes;
  } cases[] = {
      {"3", 3, false, {Text("|") + kArrayWarning + "|question"}},
      {"12abc", 12, false, {Text("|") + kArrayWarning + "|question"}},
      {"13", 0, true, {Text("NO!!!!!!!|") + kArrayTooMany + "|critical"}},
      {"1e3", 0, true, {Text("NO!!!!!!!|") + kArrayTooMany + "|critical"}},
      {"0", 0, true, {}},
      {" -0 ", 0, true, {}},
      {"", 0, true, {}},
      {"many", 0, true, {}},
      {"-1", 0, false, {Text("|") + kArrayWarning + "|question"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Clearing rows 3 to 20 leaves room for the largest array of 12 copies.
    for (int r = 3; r <= 20; ++r) project.ElementTable[r] = {};
    project.ElementCount = 2;
    designer.DrawTool("Tool A");
    host.boxes.clear();
    host.inputs = {c.answer};
    designer.LazyArray = true;
    designer.AddElementClick();
    EXPECT_EQ(project.ElementCount, 2 + c.made);
    EXPECT_EQ(designer.LazyArray, c.ticked);
    EXPECT_EQ(host.boxes, c.boxes);
    EXPECT_EQ(host.prompts.back(), Text(kArrayPrompt) + "|Create array");
    if (c.made == 0) continue;
    // One series: the base, then (1), (2), ... at consecutive rows and one place.
    const Text base = Name(3).substr(5, Name(3).find('(') - 5);
    ASSERT_EQ(base.size(), 4u);
    EXPECT_GE(std::stoi(base), 1000);
    EXPECT_LE(std::stoi(base), 8999);
    for (int i = 1; i <= c.made; ++i) {
      EXPECT_EQ(Name(2 + i), "label" + base + "(" + NumberText(static_cast<int64_t>(i)) + ")");
      EXPECT_EQ(Control(2 + i).Left, Control(3).Left);
      EXPECT_EQ(Control(2 + i).Top, Control(3).Top);
    }
  }
}

// A plain add with LazyArray off makes one element and leaves it off.
TEST_F(Creation, PlainAddUnticksAndArraysReportPerCopy) {
  host.inputs = {"plain"};
  designer.LazyArray = false;
  designer.AddElementClick();
  EXPECT_EQ(Name(3), "labelplain");
  EXPECT_FALSE(designer.LazyArray);

  // Without a tool every copy shows its own message; images ask per copy.
  designer.ToolListEntry.clear();
  // With answer "2" and no tool there are three boxes, one before the copies and one
  // kNoToolSelected for each copy. With the Image kind, each copy opens its own picture dialog.
  host.boxes.clear();
  host.inputs = {"2"};
  designer.LazyArray = true;
  designer.AddElementClick();
  EXPECT_EQ(host.boxes.size(), 3u);
  EXPECT_EQ(host.boxes[1], Text("About|") + kNoToolSelected + "|info");
  EXPECT_EQ(host.boxes[2], host.boxes[1]);
  designer.ToolListEntry = "Tool A";
  host.inputs = {"2"};
  designer.KindListEntry = "Image";
  designer.LazyArray = true;
  designer.AddElementClick();
  EXPECT_EQ(host.pictureDialogs, 2);
}

// ---- Qombos ----

class Qombos : public Creation {
 protected:
  struct Placed {
    const char* kind;
    float left, top, width;
  };
  // Each build starts from the SetUp table with Tool A drawn, runs AddQombo, and reads the kind
  // word, left, top and width of every control from row 3 to the new count. The defaults 240 and
  // 120 snap to 160 and 40, the first element's place in every case below.
  std::vector<Placed> Built(int16_t type, int16_t left = 240, int16_t top = 120) {
    for (int r = 3; r <= 20; ++r) project.ElementTable[r] = {};
    project.ElementCount = 2;
    designer.DrawTool("Tool A");
    designer.QomboLeft = left;
    designer.QomboTop = top;
    designer.AddQombo(type);
    std::vector<Placed> out;
    for (int i = 3; i <= project.ElementCount; ++i) {
      const DesignControl& c = Control(i);
      out.push_back({KindWord(c.Kind).data(), c.Left, c.Top, c.Width});
    }
    return out;
  }
};

// Types 1 to 4, 6 and 7 build groups of two to five elements placed from the snapped corner, while
// 0, 5 and 8 build nothing. Each row's left cell (column 13, since none is a qonsole) holds the
// final place, its mover lies on it, and its name is the kind word followed by digits.
TEST_F(Qombos, GroupsLandOnTheGridFromTheirSnappedElements) {
  struct Case {
    int16_t type;
    std::vector<Placed> expected;
  } cases[] = {
      {1, {{"label", 160, 40, 1125}, {"text", 160, 280, 2895}, {"button", 3160, 160, 1455}}},
      {2, {{"label", 160, 40, 1125}, {"text", 160, 280, 4455}, {"button", 3160, 640, 1455}}},
      {3, {{"label", 160, 40, 1125}, {"label", 160, 280, 1125}}},
      {4,
       {{"label", 160, 40, 1125},
        {"label", 160, 280, 1125},
        {"label", 2800, 40, 1125},
        {"label", 2800, 280, 1125}}},
      {5, {}},
      {6,
       {{"label", 160, 40, 1125},
        {"text", 1480, 0, 3615},
        {"label", 160, 520, 1125},
        {"text", 1480, 400, 3615},
        {"button", 3640, 760, 1455}}},
      {7, {{"button", 160, 40, 1455}, {"button", 1720, 40, 1455}, {"button", 3280, 40, 1455}}},
      {0, {}},
      {8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<Placed> got = Built(c.type);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_STREQ(got[i].kind, c.expected[i].kind);
      EXPECT_EQ(got[i].left, c.expected[i].left);
      EXPECT_EQ(got[i].top, c.expected[i].top);
      EXPECT_EQ(got[i].width, c.expected[i].width);
      // The row holds the final place and the mover lies on it.
      const int row = 3 + static_cast<int>(i);
      const int col = 13;
      EXPECT_EQ(project.ElementTable[row][col], "left:" + SingleText(got[i].left));
      EXPECT_EQ(designer.Canvas().MoverAt(row)->Left, got[i].left);
      EXPECT_TRUE(StartsWith(Name(row), got[i].kind));
      EXPECT_TRUE(IsNumeric(Name(row).substr(std::string_view(got[i].kind).size())));
    }
    EXPECT_TRUE(host.boxes.empty());
  }
}

// With the label default set to bold and alignment 2, the four-label group gives rows 3 and 4 bold
// with alignment 0, and rows 5 and 6 not bold with alignment 1. Column 8 shows the bold setting.
// In the two-label group only the first is bold, and row 3's script cell stays empty.
TEST_F(Qombos, StylesSetFirstAndNothingElse) {
  project.DefStyleLabel.Bold = true;
  project.DefStyleLabel.Alignment = 2;
  Built(4);
  const struct {
    int row;
    bool bold;
    int alignment;
  } expect[] = {{3, true, 0}, {4, true, 0}, {5, false, 1}, {6, false, 1}};
  for (const auto& e : expect) {
    EXPECT_EQ(Control(e.row).Look.Bold, e.bold) << e.row;
    EXPECT_EQ(Control(e.row).Look.Alignment, e.alignment) << e.row;
    EXPECT_EQ(Control(e.row).Caption, "New Label");
    EXPECT_EQ(project.ElementTable[e.row][8], e.bold ? "fontbold:True" : "fontbold:False");
  }
  Built(3);
  EXPECT_TRUE(Control(3).Look.Bold);
  EXPECT_FALSE(Control(4).Look.Bold);
  EXPECT_TRUE(project.ElementTable[3][kElementScriptColumn].empty());
}

// The first element's left follows the grid with negatives raised to 0: 39 goes to 0, 159 to 40,
// 1010 to 1000 (40 + 8 × 120), and -500 to 0.
TEST_F(Qombos, FirstElementSnapsFromQomboLeft) {
  const std::pair<int16_t, float> cases[] = {{0, 0},     {39, 0},   {40, 40},    {159, 40},
                                             {160, 160}, {-500, 0}, {1010, 1000}};
  for (auto [left, expected] : cases) EXPECT_EQ(Built(7, left, 120).front().left, expected) << left;
}

// Without a tool the first element shows kNoToolSelected once and nothing is added, so the rest of
// the group is never tried.
TEST_F(Qombos, WithoutAToolTheGroupStopsAtItsFirstElement) {
  designer.ToolListEntry.clear();
  designer.QomboLeft = 240;
  designer.QomboTop = 120;
  designer.AddQombo(6);
  EXPECT_EQ(project.ElementCount, 2);
  EXPECT_EQ(host.boxes, std::vector<Text>{Text("About|") + kNoToolSelected + "|info"});
}

// The group's first label takes the last free row. The next element then shows kNoFreeElementRow
// once, and the group stops there.
TEST_F(Qombos, AFullTableStopsTheGroupWithOneMessage) {
  designer.QomboLeft = 240;
  designer.QomboTop = 120;
  project.ElementCount = kElementRows - 1;
  designer.AddQombo(1);
  EXPECT_EQ(project.ElementCount, kElementRows);
  EXPECT_EQ(host.boxes, std::vector<Text>{Text("Error|") + kNoFreeElementRow + "|critical"});
  EXPECT_TRUE(StartsWith(Name(kElementRows), "label"));
}

}  // namespace
}  // namespace zel::testing
