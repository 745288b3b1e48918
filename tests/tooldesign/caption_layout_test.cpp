// Label captions on the tool designer's canvas and in the game's tool
// windows: for every face and size the demo uses, captions of several
// lengths, widths and alignments break into the same lines on both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPointer>
#include <fstream>
#include <set>

#include "platform/caption_layout.h"
#include "play/play_screen.h"
#include "script/engine.h"
#include "tests/game/harness.h"
#include "tooldesign/design_canvas_view.h"
#include "tooldesign/model/renderer.h"

namespace zel {
namespace {

using testing::TempApp;
using testing::WaitFor;

// Distinct faces and sizes; the sets drop repeats, and the product of their counts is the number
// of tools the test builds.
struct DemoFonts {
  std::set<std::string> Faces;
  std::set<int> Sizes;
};

// Every face and size the demo's settings name, the default of a new
// element (Verdana 8) besides; the demo's own font files registered as the
// game registers them.
DemoFonts FontsOfTheDemo() {
  // Registers each .ttf in the demo's Fonts folder with Qt's application font database, so faces
  // named in the settings resolve to those files on both the canvas and the game side.
  for (const QString& file : QDir(QStringLiteral(ZEL_BIN_DIR "/Fonts")).entryList({"*.ttf"}))
    QFontDatabase::addApplicationFont(QStringLiteral(ZEL_BIN_DIR "/Fonts/") + file);
  // Verdana 8 is seeded so the default of a new element is always covered, even if the settings
  // never name it.
  DemoFonts f{{"Verdana"}, {8}};
  std::ifstream in(ZEL_BIN_DIR "/Data/Grey Relay/settings.dat", std::ios::binary);
  EXPECT_TRUE(in.good());
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing carriage return so CRLF files give values without '\r'.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    // Splits at every colon and keeps empty fields: "a::b" gives "a", "", "b", and a line without
    // a colon gives one field.
    for (size_t from = 0;;) {
      size_t to = line.find(':', from);
      fields.push_back(line.substr(from, to == std::string::npos ? std::string::npos : to - from));
      if (to == std::string::npos) break;
      from = to + 1;
    }
    // The key is one field, the value the last one: "element:3:fontsize:10",
    // "menulabelfontsize:2:9", "mymenufontsize:12".
    while (!fields.empty() && Trim(fields.back()).empty()) fields.pop_back();
    // Once trailing blank fields are dropped, a line with fewer than two fields has no value and
    // is skipped.
    if (fields.size() < 2) continue;
    const std::string value = Trim(fields.back());
    // Every field before the value is tried as a key, so "element:3:fontsize:10" matches at its
    // third field and "menulabelfontsize:2:9" at its first.
    for (size_t i = 0; i + 1 < fields.size(); ++i) {
      const std::string key = LowerCase(fields[i]);
      auto ends = [&](const char* tail) {
        const std::string t(tail);
        return key.size() >= t.size() && key.compare(key.size() - t.size(), t.size(), t) == 0;
      };
      if (ends("fontname")) f.Faces.insert(value);
      // atoi reads only leading digits; "abc" gives 0 and is skipped with any size that is not
      // positive.
      if (ends("fontsize") && std::atoi(value.c_str()) > 0) f.Sizes.insert(std::atoi(value.c_str()));
    }
  }
  return f;
}

// cells[k] goes to column 4 + k, so the caption (cell 7), width (cell 11) and alignment (cell 13)
// land in columns 11, 15 and 17, the ones the failure message quotes.
void AddLabel(ProjectModel& p, int row, const std::string& tool, const std::vector<std::string>& cells) {
  ElementRow& r = p.ElementTable[row];
  r[kElementNameColumn] = "label" + std::to_string(row);
  r[kElementOwnerColumn] = "atool:" + tool;
  r[kElementKindColumn] = "label:" + std::to_string(row);
  for (size_t k = 0; k < cells.size(); ++k) r[4 + k] = cells[k];
}

TEST(CaptionLayout, LabelsBreakAlikeOnTheCanvasAndInTheGame) {
  const DemoFonts fonts = FontsOfTheDemo();
  ASSERT_TRUE(fonts.Faces.count("DejaVu Sans Mono"));
  ASSERT_GE(fonts.Sizes.size(), 3u);
  // 5 captions x 3 widths x 3 styles make 45 labels a tool, so at most 30 face and size pairs keep
  // the rows at 1,350 or fewer.
  ASSERT_LE(fonts.Faces.size() * fonts.Sizes.size(), 30u);  // 45 labels a tool, 1,499 rows

  const std::vector<std::string> captions = {"New Label", "Target host:", "Scan every port of the host",
                                             "Two`lines here", "Supercalifragilisticexpialidocious"};
  const int widths[] = {1125, 1500, 2400};
  struct Style {
    int alignment, backStyle;
  } styles[] = {{0, 1}, {1, 0}, {2, 1}};

  TempApp app;
  ProjectModel p;
  p.ProjectName = "Captions";
  p.SideMenuOn = true;
  struct Row {
    std::string tool, face;
    int size;
  };
  std::map<int, Row> rows;
  // tool is bumped before use, so the first tool sits at ToolTable[1]; row runs on across tools,
  // so element rows never repeat.
  int tool = 0, row = 0;
  for (const std::string& face : fonts.Faces)
    for (int size : fonts.Sizes) {
      // Names of one length: the game takes a row of "tool1" into "tool10" too.
      const std::string name = std::string("tool") + static_cast<char>('a' + tool++);
      p.ToolTable[tool] = name;
      for (const std::string& caption : captions)
        for (int width : widths)
          for (const Style& s : styles) {
            ++row;
            // Bold alternates with the row's parity, top cycles through 40 slots 240 twips apart
            // (row % 40), and the height of 765 is three times 255.
            AddLabel(p, row, name,
                     {"fontname:" + face, "fontsize:" + std::to_string(size), "forecolor:0",
                      "backstyle:" + std::to_string(s.backStyle),
                      row % 2 ? "fontbold:True" : "fontbold:False", "fontitalic:False", "fontunderline:False",
                      "caption:" + caption, "backstyle:" + std::to_string(s.backStyle), "left:120",
                      "top:" + std::to_string(120 + 240 * (row % 40)), "width:" + std::to_string(width),
                      "height:" + std::to_string(3 * 255), "alignment:" + std::to_string(s.alignment)});
            // Records each row's tool, face and size for grouping by tool and for the failure
            // message.
            rows[row] = {name, face, size};
          }
    }

  GameSession session(p);
  ScriptedMessageBoxes boxes;
  QPointer<PlayScreen> main = new PlayScreen(
      session, [] {}, nullptr, &boxes);
  main->show();
  // The tool windows are opened only after the play screen's first activation has finished.
  ASSERT_TRUE(WaitFor([&] { return session.Screen.FirstActivationDone; }));

  // The canvas draws from its own copy, leaving p as the rows were written.
  ProjectModel designed = p;
  DesignCanvas canvas;
  DesignCanvasView view(canvas);
  for (int t = 1; t <= tool; ++t) {
    const std::string name = p.ToolTable[t];
    // The game opens the tool through a script action; processEvents lets its window lay out
    // before widgets are compared.
    ExecuteActionLine(session, "OPEN [" + name + "]");
    QApplication::processEvents();
    // Cleared for each tool, so only the current tool's controls are on the canvas.
    canvas.UnloadAll();
    DrawToolRows(designed, name, RenderRules::Designer(), canvas);
    view.Sync();
    for (const auto& [i, r] : rows) {
      if (r.tool != name) continue;
      // For example "DejaVu Sans Mono 8: caption:New Label in width:1125, alignment:0".
      const std::string where = r.face + " " + std::to_string(r.size) + ": " + p.ElementTable[i][11] +
                                " in " + p.ElementTable[i][15] + ", " + p.ElementTable[i][17];
      QWidget* drawn = view.ControlWidget(i);
      QWidget* played = main->ElementWidget(i);
      ASSERT_TRUE(drawn && played) << where;
      // Sizes are checked first, since a pixel comparison of differently sized widgets cannot tell
      // where the lines differ.
      ASSERT_EQ(drawn->size(), played->size()) << where;
      // The same pixels: the same lines, broken at the same places.
      const bool same = drawn->grab().toImage() == played->grab().toImage();
      auto lines = [](QWidget* w) {
        auto* c = dynamic_cast<CaptionLabel*>(w);
        // Shows the lines joined by '|', or "?" when the widget is not a CaptionLabel.
        return c ? c->ShownLines().join(QLatin1Char('|')).toStdString() : std::string("?");
      };
      EXPECT_TRUE(same) << where << "\n canvas: " << lines(drawn) << "\n game:   " << lines(played);
    }
  }
  // Unloaded before being deleted; QPointer's data() gives the raw pointer.
  main->Unload();
  delete main.data();
}

}  // namespace
}  // namespace zel
