// Element rows written by the designer, saved, read back and written again,
// as an author's every session does: each key stays once and the file stays
// the same, for a designer-made tool and for the shipped demo.
#include <fstream>
#include <iterator>
#include <map>

#include "core/settings.h"
#include "script/playstate.h"
#include "script/session.h"
#include "tests/tooldesign/model/designer_fixture.h"

namespace zel::testing {
namespace {

// Draws every tool and writes each of its elements again, as a click on
// its mover does, then builds the settings file.
Text RewriteEveryRow(ProjectModel& p) {
  FakeHost host;
  ToolDesigner d(p, host);
  for (int t = 1; t <= p.ToolTable.Size; ++t) {
    const Text tool = Trim(p.ToolTable[t]);
    if (tool.empty()) continue;
    d.DrawTool(tool);
    for (int i = 1; i <= p.ElementTable.Size; ++i)
      if (ProjectModel::ElementOwnedBy(p.ElementTable[i], LowerTrim(tool)))
        d.SaveProperties(i, ColonField(p.ElementTable[i][kElementKindColumn], 1));
  }
  return BuildSettingsText(p);
}

// The keys a row holds more than once, but for the cells its layout writes
// twice on purpose.
std::vector<Text> RepeatedKeys(const ElementRow& row) {
  std::map<Text, int> count;
  for (int c = 1; c < kElementColumns; ++c)
    if (!Trim(row[c]).empty()) ++count[ElementCellKey(row[c])];
  const Text kind = ColonField(row[2], 1);
  const Text twice = kind == "label" ? "backstyle" : kind == "button" ? "fill" : kind == "text" ? "text" : "";
  std::vector<Text> repeated;
  for (const auto& [key, n] : count)
    if (n > (key == twice ? 2 : 1)) repeated.push_back(key);
  return repeated;
}

ProjectModel ReadSettings(std::string_view name, const Text& text) {
  FixedScreen screen;
  ProjectModel p;
  ReadProjectSettingsText(p, name, text, screen);
  return p;
}

// A saved project read and its rows written again, three times over: the
// same file each round, also when saved as read, every row with each key
// once. Gives that file.
Text ExpectStableRounds(std::string_view name, const Text& saved) {
  Text first;
  Text previous = saved;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ProjectModel p = ReadSettings(name, previous);
    // Saved as read, before any row is written: the same file too.
    if (round > 1) {
      EXPECT_EQ(BuildSettingsText(p), previous);
    }
    const Text next = RewriteEveryRow(p);
    if (round == 1) first = next;
    EXPECT_EQ(next, first);
    for (int i = 1; i <= p.ElementCount; ++i)
      EXPECT_EQ(RepeatedKeys(p.ElementTable[i]), std::vector<Text>{}) << "row " << i;
    previous = next;
  }
  return first;
}

Text ToolsSection(const Text& settings) {
  return settings.substr(std::min(settings.find("[tools]"), settings.size()));
}

class RowRoundTrip : public DesignerTest {
 protected:
  void SetUp() override {
    project.ProjectName = "Post";
    project.ToolTable[1] = "Mail Box";
    designer.SelectedTool = "Mail Box";
  }
  DesignControl& Make(int i, Family kind, const char* name) {
    project.ElementTable[i][kElementNameColumn] = name;
    project.ElementCount = std::max<int32_t>(project.ElementCount, i);
    DesignControl& c = *designer.Canvas().CreateControl(i, kind);
    c.Look.Name = "Courier New";
    c.Look.Size = 9.75f;
    c.Left = 120.f * i;
    c.Top = 240;
    c.Width = 1200;
    c.Height = 360;
    return c;
  }
};

TEST_F(RowRoundTrip, ADesignerMadeToolOfEveryKindKeepsEachKeyOnce) {
  Make(1, Family::Label, "labelhost").Caption = "Host\r\nready";
  Make(2, Family::Qonsole, "qonsolemain").DataField = "HELP (Lists the commands)`";
  Make(3, Family::List, "listhosts").Items = {"alpha", "beta"};
  Make(4, Family::Text, "textname").Text_ = "typed";
  Make(5, Family::Image, "imagelogo").DataField = "logo.png";
  DesignControl& button = Make(6, Family::Button, "buttonsend");
  button.Caption = "Send";
  button.BackColorOnMouse = 255;
  project.ElementTable[6][kElementScriptColumn] = "action:     OPEN  [Mail Box]`";
  for (auto [i, kind] :
       {std::pair{1, "label"}, {2, "qonsole"}, {3, "list"}, {4, "text"}, {5, "image"}, {6, "button"}})
    designer.SaveProperties(i, kind);
  const Text written = BuildSettingsText(project);
  EXPECT_EQ(ToolsSection(ExpectStableRounds("Post", written)), ToolsSection(written));

  // A nudge after a reload leaves one left cell, and the window is sized by it.
  ProjectModel reloaded = ReadSettings("Post", written);
  ToolDesigner d(reloaded, host);
  d.DrawTool("Mail Box");
  d.CurrentElement = 5;
  d.MoreLeft();
  EXPECT_EQ(RepeatedKeys(reloaded.ElementTable[5]), std::vector<Text>{});
  EXPECT_EQ(reloaded.ElementTable[6][kElementScriptColumn], "action:     OPEN  [Mail Box]`");
  EXPECT_EQ(reloaded.ElementTable[1][kElementNameColumn], "labelhost");
}

// A row as the reader leaves it, packed to the left, with stale cells of
// written keys and cells of keys the image's layout leaves alone.
TEST_F(RowRoundTrip, AReloadedRowLosesItsStaleCellsAndKeepsTheOthersOnce) {
  const std::vector<Text> packed = {"atool:Mail Box",   "image:9",    "left:240",   "top:720",
                                    "fontname:Arial",   "width:5160", "height:300", "datafield:old.png",
                                    "fontname:Verdana", "Left:120"};
  ElementRow& row = project.ElementTable[5];
  row[0] = "imagelogo";
  for (size_t k = 0; k < packed.size(); ++k) row[k + 1] = packed[k];
  row[20] = "action:";
  project.ElementTable[4] = row;  // another element's row: not written
  DesignControl& c = *designer.Canvas().CreateControl(5, Family::Image);
  c.Left = 360, c.Top = 720, c.Width = 1440, c.Height = 1440;
  c.DataField = "logo.png";
  designer.SaveProperties(5, "image");

  std::vector<Text> cells;
  for (int col = 0; col < kElementColumns; ++col)
    if (!row[col].empty()) cells.push_back(std::to_string(col) + "=" + row[col]);
  EXPECT_EQ(cells, (std::vector<Text>{"0=imagelogo", "1=atool:Mail Box", "2=image:5", "9=fontname:Verdana",
                                      "13=left:360", "14=top:720", "15=width:1440", "16=height:1440",
                                      "17=datafield:logo.png", "20=action:"}));
  for (size_t k = 0; k < packed.size(); ++k) EXPECT_EQ(project.ElementTable[4][k + 1], packed[k]);
}

// A hand-edited list row, its items in two cells with a text cell between
// them: the designer stores every item the list shows and its selection,
// the file settles, and the game shows the saved list as the row did.
TEST_F(RowRoundTrip, AListOfTwoItemCellsKeepsEveryItemAndItsSelection) {
  const Text file =
      "mytoolcaption:1:Mail Box\r\n[newel]:list:listhosts\r\nelement:1:atool:Mail Box\r\n"
      "element:1:list:1\r\nelement:1:listitems:a//b\r\nelement:1:text:b\r\n"
      "element:1:listitems:c\\\\d\r\nelement:1:left:120\r\nelement:1:top:240\r\n"
      "element:1:width:2000\r\nelement:1:height:1500\r\n";
  ProjectModel read = ReadSettings("Post", file);
  const Text saved = ExpectStableRounds("Post", BuildSettingsText(read));
  GameSession game(ReadSettings("Post", saved));
  game.Screen.CreateToolWindow(game.Project, game.Tables, "Mail Box");
  EXPECT_EQ(game.Screen.Elements[1].Items, (ListItems{"a", "b", "c", "d"}));
  EXPECT_EQ(game.Screen.Elements[1].ListIndex, 1);
}

Text DemoSettingsText() {
  std::ifstream in(std::string(ZEL_BIN_DIR) + "/Data/Grey Relay/settings.dat", std::ios::binary);
  return Text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(DemoRows, TheDemoIsStoredAsTheDesignerWritesIt) {
  const Text file = DemoSettingsText();
  ASSERT_FALSE(file.empty());
  // The file ends with one more line end than the text the writer builds.
  EXPECT_EQ(ExpectStableRounds("Grey Relay", file) + "\r\n", file);
}

TEST(DemoRows, ANudgedElementSizesItsToolWindowByItsNewPlace) {
  ProjectModel demo = ReadSettings("Grey Relay", DemoSettingsText());
  FakeHost host;
  ToolDesigner d(demo, host);
  d.DrawTool("Signal Log");
  const int label = 4;
  ASSERT_EQ(demo.ElementTable[label][kElementNameColumn], "labellog");
  ASSERT_NE(d.Canvas().Control(label), nullptr);
  const float left = d.Canvas().Control(label)->Left, width = d.Canvas().Control(label)->Width;
  d.CurrentElement = label;
  d.MoreLeft();
  // Its only element: as wide as its right edge plus its left margin.
  const ToolWindowSize size = ToolWindowSizeFor(demo, "Signal Log", 0, 0);
  EXPECT_EQ(size.Width, static_cast<int32_t>(2 * (left + kGridStep) + width));
  EXPECT_EQ(RepeatedKeys(demo.ElementTable[label]), std::vector<Text>{});
}

}  // namespace
}  // namespace zel::testing
