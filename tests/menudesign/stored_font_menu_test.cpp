// Hand-edited font values in the menu screen's settings (sizes 0, negative
// or huge, a blank face) show in one font on the menu designer's canvas and
// credits page and in the game's menu screen and credits.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextEdit>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>

#include "core/settings.h"
#include "game/credits.h"
#include "tests/menudesign/menu_designer_fixture.h"

namespace zel::testing {
namespace {

// The font facts compared between canvas and game: family, fractional point size, bold and italic.
// The defaulted == lets EXPECT_EQ compare whole faces.
struct ShownFace {
  QString Face;
  double Points;
  bool Bold, Italic;
  bool operator==(const ShownFace&) const = default;
};

// Lets googletest print a face in failure messages as "family size bold italic".
void PrintTo(const ShownFace& f, std::ostream* os) {
  *os << f.Face.toStdString() << " " << f.Points << (f.Bold ? " bold" : "") << (f.Italic ? " italic" : "");
}

ShownFace Shown(const QWidget* w) {
  const QFont f = w->font();
  return {f.family(), f.pointSizeF(), f.bold(), f.italic()};
}

// Searches from the back, so the last label with the caption wins. Returns nullptr when no label
// has it.
QLabel* Captioned(const std::vector<QLabel*>& labels, const QString& caption) {
  for (auto it = labels.rbegin(); it != labels.rend(); ++it)
    if ((*it)->text() == caption) return *it;
  return nullptr;
}

// Edits the fixture's stored settings text, reloads it into the session, then opens both the
// designer and the game. Each label, the first text-menu entry and the credits must show the same
// face on both sides.
TEST_F(MenuDesignerTest, OddFontValuesShowInTheGameAsOnTheCanvas) {
  const fs::path file = app.Root() / "Data" / "Grey Relay" / "settings.dat";
  std::stringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  std::string text = read.str();
  const std::pair<const char*, const char*> edits[] = {
      {"menulabelfontsize:1:20\r\n", "menulabelfontsize:1:0\r\n"},
      {"menulabelfontsize:2:9\r\n", "menulabelfontsize:2:-5\r\n"},
      {"menulabelfontname:2:DejaVu Sans Mono\r\n", "menulabelfontname:2:\r\n"},
      {"menulabelfontname:3:DejaVu Sans Mono\r\n", "menulabelfontname:3:No Such Face\r\n"},
      {"mymenufontsize:12\r\n", "mymenufontsize:-4\r\n"},
      {"mycreditsfontsize:18\r\n", "mycreditsfontsize:-3\r\n"},
      {"mycreditsfontname:DejaVu Sans Mono\r\n", "mycreditsfontname:\r\n"},
  };
  // Each edit must find its exact line, CRLF included. A missing line fails and names the line
  // rather than silently editing nothing.
  for (const auto& [from, to] : edits) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, std::strlen(from), to);
  }
  // Label 3 gets a giant size of its own.
  const size_t third = text.find("menulabelfontsize:3:");
  ASSERT_NE(third, std::string::npos);
  // Replaces whatever value label 3 had, up to its CRLF, with 5000.
  text.replace(third, text.find("\r\n", third) - third, "menulabelfontsize:3:5000");
  app.Write("Data/Grey Relay/settings.dat", text);
  // The session rereads the edited file, so the canvas sees the same odd values the game will.
  LoadProjectSettings(session.Project, "Grey Relay", screen);

  MenuDesignerWindow& d = OpenEditorPage();
  app.Write("Data/pname.dat", "Grey Relay\r\n");
  TestGame game(QSize(1024, 768));
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  QCoreApplication::processEvents();

  // Labels are matched by caption because the game's labels carry no slot number.
  for (int16_t slot : {1, 2, 3}) {
    ASSERT_TRUE(d.labels.count(slot));
    QLabel* canvas = d.labels[slot];
    SCOPED_TRACE(canvas->text().toStdString());
    QLabel* played = Captioned(menu.FreeLabels(), canvas->text());
    ASSERT_TRUE(played);
    EXPECT_EQ(Shown(canvas), Shown(played));
  }
  ASSERT_GE(d.menuItems.size(), 2u);
  ASSERT_FALSE(menu.Entries().empty());
  EXPECT_EQ(Shown(d.menuItems[1]), Shown(menu.Entries()[0])) << "text menu";

  // Built from the running menu's session and screen, so it reads the same loaded settings.
  CreditsScreen credits(menu.Session(), game.screen);
  EXPECT_EQ(Shown(d.creditsEdit), Shown(credits.CreditsLabel())) << "credits";
}

}  // namespace
}  // namespace zel::testing
