// Odd element rows (keys written twice, blank and unusable values, bare
// cells, cells past the script column, a list's items and selection in
// several cells) as the game builds them, the tool designer's canvas draws
// them and the distribution ships their pictures: all three read one row
// alike.
#include <gtest/gtest.h>

#include "core/element_row.h"
#include "script/session.h"
#include "tests/editor/distro_fixture.h"
#include "tests/tooldesign/model/designer_fixture.h"
#include "tooldesign/model/designer.h"
#include "tooldesign/model/renderer.h"

namespace zel::testing {
namespace {

// One element row: each pair puts a cell into its column, overwriting what the kind line set.
struct OddRow {
  const char* what;
  const char* name;
  const char* kind;
  std::vector<std::pair<int, const char*>> cells;  // column, cell
};

// Entry i becomes element row i + 1; "what" names it in the trace. List items split at "//" and at
// "\\", and a trailing separator adds no empty item.
const OddRow kOddRows[] = {
    {"keys written twice: the later cell counts",
     "labeltwice",
     "label",
     {{4, "fontname:Arial"},
      {5, "fontsize:12"},
      {6, "forecolor:255"},
      {11, "caption:First"},
      {13, "left:100"},
      {14, "top:200"},
      {15, "fontsize:14"},
      {16, "left:300"},
      {17, "caption:Second"},
      {18, "forecolor:65280"}}},
    {"a later unusable value leaves the earlier one",
     "labelunusable",
     "label",
     {{4, "fontname:Arial"},
      {5, "fontsize:12"},
      {6, "forecolor:255"},
      {8, "fontbold:True"},
      {13, "left:100"},
      {14, "top:700"},
      {15, "fontsize:12pt"},
      {16, "forecolor:abc"},
      {17, "fontbold:maybe"},
      {18, "left:"}}},
    {"blank and unusable values alone keep the design",
     "labelblank",
     "label",
     {{4, "fontname:"},
      {5, "fontsize:abc"},
      {6, "forecolor:"},
      {7, "backcolor:99999999999"},
      {8, "fontbold:yes"},
      {11, "caption:Two`lines"},
      {13, "left:1e3"},
      {14, "top:1200"}}},
    {"bare cells set nothing",
     "buttonbare",
     "button",
     {{3, "fill"}, {4, "fontsize"}, {11, "caption:Go"}, {12, "fill"}, {13, "left:40"}, {14, "top:1700"}}},
    {"cells past the script column are read by nobody",
     "labelpast",
     "label",
     {{5, "fontsize:10"}, {13, "left:50"}, {14, "top:2200"}, {21, "left:900"}, {22, "fontsize:30"}}},
    {"a qonsole without a usable font keeps Courier New 9",
     "qonsolefont",
     "qonsole",
     {{4, "fontname:  "}, {5, "fontsize:0"}, {11, "left:60"}, {12, "top:2700"}}},
    {"a qonsole with a picture cell keeps its command list",
     "qonsolelisted",
     "qonsole",
     {{4, "datafield:Old.bmp"}, {11, "left:70"}, {12, "top:2900"}, {15, "commandlist:PING = PONG`"}}},
    {"two pictures: the later one is shown and shipped",
     "imagetwice",
     "image",
     {{4, "datafield:Old.bmp"}, {13, "left:10"}, {14, "top:3200"}, {17, "datafield:New.bmp"}}},
    {"an image by its kind alone",
     "picture",
     "image",
     {{13, "left:10"}, {14, "top:3700"}, {17, "datafield:kind.bmp"}, {21, "datafield:past.bmp"}}},
    {"each items cell adds, a text cell selects among the items before it",
     "listjoined",
     "list",
     {{3, "listitems:a//b"}, {4, "text:b"}, {5, "listitems:c\\\\d"}, {6, "left:20"}, {7, "top:4200"}}},
    {"a text cell before the items selects nothing",
     "listearly",
     "list",
     {{3, "text:a"}, {4, "listitems:a//b//"}, {13, "left:30"}, {14, "top:4700"}}},
    {"a later text no entry has leaves none selected",
     "listunmatched",
     "list",
     {{11, "listitems:a//b//"}, {12, "text:a"}, {13, "left:40"}, {14, "top:5200"}, {17, "text:zz"}}},
};

class ElementRowAgreement : public DistroTest {
 protected:
  // All rows go to tool "desk"; ElementCount is set to the last row so every odd row is loaded.
  void PutOddRows() {
    ProjectModel& p = session.Project;
    p.ToolTable[1] = "desk";
    int row = 0;
    for (const OddRow& o : kOddRows) {
      ElementRow& r = p.ElementTable[++row];
      r[kElementNameColumn] = o.name;
      r[kElementOwnerColumn] = "atool:desk";
      r[kElementKindColumn] = Text(o.kind) + ":" + std::to_string(row);
      for (const auto& [column, cell] : o.cells) r[column] = cell;
    }
    p.ElementCount = row;
    // Each picture is written under a lower-case name with its own name as content; Old.bmp and
    // New.bmp are written again as spelled.
    for (const char* f : {"Old.bmp", "New.bmp", "kind.bmp", "past.bmp"})
      app.Write(fs::path("Res/uimages") / LowerCase(f), f);
    // The canvas finds its pictures by their file name as the row spells it.
    app.Write("Res/uimages/Old.bmp", "Old");
    app.Write("Res/uimages/New.bmp", "New");
  }
};

TEST_F(ElementRowAgreement, TheGameTheCanvasAndTheDistributionReadOneRowAlike) {
  PutOddRows();
  // The game gets its own copy of the project, so drawing and saving do not touch it.
  GameSession game(ProjectModel(session.Project));
  game.Screen.CreateToolWindow(game.Project, game.Tables, "desk");
  ProjectModel drawn = session.Project;
  DesignCanvas canvas;
  DrawToolRows(drawn, "desk", RenderRules::Designer(), canvas);

  struct Expected {
    const char* face;
    double points;
    bool bold;
    // fore -1 skips the check; back -1 expects the system button-face colour on both sides.
    int32_t fore;  // -1: the row gives none
    int32_t back;  // -1: the label's design colour
    int32_t left;
    const char* caption;  // nullptr: not a label or button
    const char* picture;  // nullptr: not an image
    ListItems items = {};
    int selected = -1;
  } expected[] = {
      {"Arial", 14, false, 65280, -1, 300, "Second", nullptr},
      {"Arial", 12, true, 255, -1, 100, "", nullptr},
      {"Verdana", 8.25, false, -1, -1, 1000, "Two\r\nlines", nullptr},
      {"Verdana", 8.25, false, -1, -1, 40, "Go", nullptr},
      {"Verdana", 10, false, -1, -1, 50, "", nullptr},
      {"Courier New", 9, false, -1, 0, 60, nullptr, nullptr},
      {"Courier New", 9, false, -1, 0, 70, nullptr, ""},
      {nullptr, 0, false, -1, 0, 10, nullptr, "New.bmp"},
      {nullptr, 0, false, -1, 0, 10, nullptr, "kind.bmp"},
      {"Verdana", 8.25, false, -1, 0, 20, nullptr, nullptr, {"a", "b", "c", "d"}, 1},
      {"Verdana", 8.25, false, -1, 0, 30, nullptr, nullptr, {"a", "b"}, -1},
      {"Verdana", 8.25, false, -1, 0, 40, nullptr, nullptr, {"a", "b"}, -1},
  };
  for (size_t i = 0; i < std::size(kOddRows); ++i) {
    SCOPED_TRACE(kOddRows[i].what);
    const int row = static_cast<int>(i) + 1;
    const Expected& e = expected[i];
    const ElementControl& played = game.Screen.Elements[row];
    const DesignControl* shown = canvas.Control(row);
    ASSERT_TRUE(played.Loaded());
    ASSERT_NE(shown, nullptr);
    // A list stands inside its frame, which the game puts at the designed place.
    EXPECT_EQ(played.HasFrame ? played.FrameLeft : played.Left, e.left);
    EXPECT_EQ(shown->Left, e.left);
    if (e.face) {
      EXPECT_EQ(played.Look.Name, e.face);
      EXPECT_EQ(shown->Look.Name, e.face);
      EXPECT_DOUBLE_EQ(played.Look.Size, e.points);
      EXPECT_DOUBLE_EQ(shown->Look.Size, e.points);
      EXPECT_EQ(played.Look.Bold, e.bold);
      EXPECT_EQ(shown->Look.Bold, e.bold);
    }
    if (e.fore != -1) {
      EXPECT_EQ(played.Look.ForeColor, e.fore);
      EXPECT_EQ(shown->Look.ForeColor, e.fore);
    }
    if (e.back == -1) {
      EXPECT_EQ(played.Look.BackColor, kSystemColorButtonFace);
      EXPECT_EQ(shown->Look.BackColor, kSystemColorButtonFace);
    }
    // A row without a caption shows each side's own design caption.
    if (e.caption && *e.caption) {
      EXPECT_EQ(played.Caption, e.caption);
      EXPECT_EQ(shown->Caption, e.caption);
    }
    if (e.picture) {
      EXPECT_EQ(played.Picture, e.picture);
      // The canvas holds a full path; only the file name is compared.
      EXPECT_EQ(FileNameOfPath(shown->Picture), e.picture);
    }
    EXPECT_EQ(played.Items, e.items);
    EXPECT_EQ(shown->Items, e.items);
    EXPECT_EQ(played.ListIndex, e.selected);
    EXPECT_EQ(shown->ListIndex, e.selected);
  }
  const int listed = 7;
  // Row 7: the game's command table drops the trailing backquote, while the canvas keeps the raw
  // cell.
  EXPECT_EQ(game.Screen.QonsoleCommandTable[2][1], "PING = PONG");
  EXPECT_EQ(canvas.Control(listed)->DataField, "PING = PONG`");

  // Each row saved from the designer's canvas reads back as it was drawn.
  FakeHost host;
  ToolDesigner designer(drawn, host);
  designer.DrawTool("desk");
  for (size_t i = 0; i < std::size(kOddRows); ++i) {
    SCOPED_TRACE(kOddRows[i].what);
    const int row = static_cast<int>(i) + 1;
    // Each row is saved from the canvas into drawn, then drawn again from scratch; the redraw must
    // match what was shown before saving.
    const DesignControl before = *designer.Canvas().Control(row);
    designer.SaveProperties(row, kOddRows[i].kind);
    DesignCanvas again;
    DrawToolRows(drawn, "desk", RenderRules::Designer(), again);
    const DesignControl& after = *again.Control(row);
    EXPECT_EQ(after.Look, before.Look);
    EXPECT_EQ(after.Left, before.Left);
    EXPECT_EQ(after.Caption, before.Caption);
    EXPECT_EQ(after.DataField, before.DataField);
    EXPECT_EQ(after.Items, before.Items);
    EXPECT_EQ(after.ListIndex, before.ListIndex);
  }
  // The game builds the saved lists as the canvas showed them.
  GameSession saved{ProjectModel(drawn)};
  // Built from drawn after every save, so the game sees the rewritten rows.
  saved.Screen.CreateToolWindow(saved.Project, saved.Tables, "desk");
  for (size_t i = 0; i < std::size(kOddRows); ++i) {
    SCOPED_TRACE(kOddRows[i].what);
    const int row = static_cast<int>(i) + 1;
    EXPECT_EQ(saved.Screen.Elements[row].Items, expected[i].items);
    EXPECT_EQ(saved.Screen.Elements[row].ListIndex, expected[i].selected);
  }

  // The distribution ships the pictures under lower-case names: the later New.bmp and kind.bmp,
  // not the replaced Old.bmp or past.bmp, which lies past the script column.
  ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors.front());
  const fs::path pictures = Distro() / "Res" / "uimages";
  EXPECT_TRUE(fs::exists(pictures / "new.bmp"));
  EXPECT_TRUE(fs::exists(pictures / "kind.bmp"));
  EXPECT_FALSE(fs::exists(pictures / "old.bmp"));
  EXPECT_FALSE(fs::exists(pictures / "past.bmp"));
}

}  // namespace
}  // namespace zel::testing
