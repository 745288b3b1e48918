// Authoring as an author does: the real zelvorn on its own X server, the
// wizard, Run Simulation, the distribution and the program it builds.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/display/driver.h"

namespace zel::display {
namespace {

constexpr const char* kName = "Beacon";
constexpr const char* kAuthor = "Tess Author";
// The title of the box the tool designer asks a new element's name in.
constexpr const char* kNameBox = "Enter a name for this control";

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class Authoring : public ::testing::Test {
 protected:
  Authoring() : d_("Authoring", 1280, 1024) {}

  Display d_;
};

TEST_F(Authoring, MakesAProjectPlaysItAndBuildsItsDistribution) {
  const std::string data = std::string("Data/") + kName;
  d_.Start("zelvorn");
  {
    ZEL_STEP(d_, "the wizard makes a project");
    ASSERT_TRUE(d_.WaitWindow("Zelvorn []")) << "no editor window";
    auto shot = d_.WaitFor("wizard", [&](const QImage& s) { return WizardOrigin(d_, s).has_value(); });
    ASSERT_TRUE(shot) << "no wizard on screen";
    const QPoint wizard = *WizardOrigin(d_, *shot);
    // The settings panel, its name box (white) focused.
    const QPoint panel = d_.At(wizard, 120, 120);
    const QRect nameBox = d_.RectAt(panel, 2400, 1080, 5535, 315).adjusted(3, 3, -3, -3);
    ASSERT_TRUE(d_.RepeatFor(
        "settings panel", [&] { d_.Click(d_.At(wizard, 840 + 907, 840 + 367)); },  // NEW
        [&](const QImage& s) {
          return CountColor(s, qRgb(255, 255, 255), nameBox, 8) > nameBox.width() * nameBox.height() * 8 / 10;
        }))
        << "NEW showed no project settings";
    // The editor takes the keyboard at its first click.
    ASSERT_TRUE(WaitEditorFocus(d_)) << "the click gave the editor no keyboard";
    d_.Type(kName);
    d_.Click(d_.At(panel, 2400 + 2767, 1680 + 157));  // Project Author
    d_.Type(kAuthor);
    d_.Click(d_.At(panel, 6360 + 787, 6000 + 247));  // Continue...
  }
  // The Tool Creator page's top left, from its design canvas: the widest
  // run of the tools' black background, down to the canvas's bottom.
  auto canvasIn = [&](const QImage& s) -> std::optional<QPoint> {
    const QRgb black = ModelColor(0);
    for (int y = s.height() / 4; y < s.height() * 3 / 4; y += 4) {
      int run = 0;
      for (int x = 0; x < s.width(); ++x) {
        run = NearColor(s.pixel(x, y), black, 2) ? run + 1 : 0;
        if (run < d_.PixelsX(6000)) continue;
        const int left = x - run + 1;
        int bottom = y;
        while (bottom + 1 < s.height() && NearColor(s.pixel(left + 100, bottom + 1), black, 2)) ++bottom;
        return QPoint(left, bottom);
      }
    }
    return std::nullopt;
  };
  std::optional<QImage> designer;
  {
    ZEL_STEP(d_, "the hub opens the tool designer");
    // The wizard goes once the project is made; the hub, of its colour, is
    // told from it by its size.
    auto shot = d_.WaitFor("hub", [&](const QImage& s) { return HubArea(d_, s).has_value(); });
    ASSERT_TRUE(shot) << "no hub after the wizard, or the wizard stayed";
    const QRect hub = *HubArea(d_, *shot);
    designer = d_.RepeatFor(
        "designer", [&] { d_.Click(d_.At(hub.topLeft(), 120 + 1387, 2520 + 487)); },  // Tools and Menus
        [&](const QImage& s) { return canvasIn(s).has_value(); }, 40, 10);
    ASSERT_TRUE(designer) << "no tool designer";
  }
  QPoint page;
  {
    ZEL_STEP(d_, "make the tool Probe");
    const QPoint corner = *canvasIn(*designer);
    page = QPoint(corner.x() - d_.PixelsX(4620) - 1, corner.y() + 1 - d_.PixelsY(60 + 6375) - 1);
    d_.Click(d_.At(page, 120 + 800, 3060 + 157));  // the new tool's name box
    // Typed while the editor is busy: every key waits for it at once, and
    // each must reach the box in its turn.
    ASSERT_TRUE(d_.GiveAtOnce([&] { d_.Type("Probe"); })) << "the editor never took the click";
    d_.Key("Return");
    d_.Click(d_.At(page, 120 + 800, 300 + 120));  // the tool, first in the list
  }
  {
    ZEL_STEP(d_, "add a label, a text input and a button");
    // Kind rows below Label: Text Input 1, Button 3.
    const std::pair<int, const char*> kinds[] = {{0, "echo"}, {1, "query"}, {3, "run"}};
    for (const auto& [down, name] : kinds) {
      SCOPED_TRACE(name);
      // With no window manager the keyboard goes nowhere once the name box
      // closes; a click gives it back to the editor, as a person's would.
      d_.Click(d_.At(page, 2460 + 1000, 300 + 100));  // Label, the first kind
      ASSERT_TRUE(WaitEditorFocus(d_)) << "the click gave the editor no keyboard";
      for (int i = 0; i < down; ++i) d_.Key("Down");
      d_.Click(d_.At(page, 2460 + 1000, 1860 + 187));  // +
      ASSERT_TRUE(d_.WaitFocus(kNameBox)) << "+ asked no name";
      d_.Key("ctrl+a");
      d_.Type(name);
      d_.Key("Return");
      ASSERT_TRUE(d_.WaitWindowGone(kNameBox)) << "the name box stayed";
    }
    d_.Click(d_.At(page, 120 + 800, 300 + 120));
  }
  std::optional<QRect> spot;  // where new elements appear: their mover tags
  {
    ZEL_STEP(d_, "move the elements apart by their movers");
    // New elements share one spot; the newest one's yellow mover tag lies
    // on top. Drag the button's down, then the text input's.
    const QRect canvas = d_.RectAt(page, 4620, 60, 8520, 6375);
    auto shot = d_.WaitFor("mover tags", [&](const QImage& s) {
      return ColorBox(s, qRgb(255, 255, 0), canvas, 40).has_value();
    });
    ASSERT_TRUE(shot) << "no mover tag on the canvas";
    spot = ColorBox(*shot, qRgb(255, 255, 0), canvas, 40);
    for (int down : {1500, 800}) {
      ASSERT_TRUE(ColorBox(d_.Shot(), qRgb(255, 255, 0), *spot, 40))
          << "no mover tag left at the new elements' spot";
      d_.Drag(spot->center(), spot->center() + QPoint(0, d_.PixelsY(down)));
    }
    d_.Click(d_.At(page, 120 + 800, 300 + 120));
  }
  {
    ZEL_STEP(d_, "the action script editor gives the button a line");
    const std::string editor = "Assign Actions [Probe -> buttonrun]";
    const QPoint body = spot->center() + QPoint(d_.PixelsX(600), d_.PixelsY(1500));  // the button's
    ASSERT_TRUE(d_.Repeat([&] { d_.Click(body); }, [&] { return d_.WindowShown(editor); }))
        << "clicking the button opened no action editor";
    ASSERT_TRUE(d_.WaitFocus(editor)) << "the action editor has no keyboard";
    const QPoint win = d_.WindowRect(editor).topLeft();
    const QPoint frame = d_.At(win, 6960, 120);
    // RETURN_COMPLEX, the first command, is picked; its result is the label
    // (the list finds it as its name is typed), its value the input's text.
    d_.Click(d_.At(frame, 120 + 1500, 240 + 150));
    d_.Type("labelecho");
    d_.Click(d_.At(frame, 3480 + 1500, 960 + 180));
    d_.Type("textquery");
    d_.Click(d_.At(frame, 6360 + 1800, 6600 + 600));  // Assign Command
    d_.SaveShot("line assigned");
    d_.Click(d_.At(win, 11160 + 2100, 8400 + 700));  // Save and close...
    EXPECT_TRUE(d_.WaitWindowGone(editor)) << "the action editor stayed";
    d_.Click(d_.At(page, 120 + 800, 300 + 120));
  }
  {
    ZEL_STEP(d_, "F5 saves and plays the project");
    ASSERT_TRUE(WaitEditorFocus(d_)) << "the click gave the editor no keyboard";
    d_.Key("F5");
    if (!d_.WaitWindow(std::string(kName) + " - Menu", 30)) {
      std::string names;
      for (const auto& n : d_.ShownWindowNames()) names += "[" + n + "] ";
      FAIL() << "Run Simulation showed no game menu; windows: " << names;
    }
    const std::string settings = data + "/settings.dat";
    ASSERT_TRUE(Until([&] { return d_.FileExists(settings); })) << "Run Simulation saved no " << settings;
    const auto lines = d_.Lines(settings);
    EXPECT_TRUE(HasLine(lines, std::string("myprojectname:") + kName));
    EXPECT_TRUE(HasLine(lines, std::string("myprojectauthor:") + kAuthor));
    const ProjectModel project = ReadProject(d_.Folder() + "/" + settings, kName);
    const ElementPlace label = Element(project, "labelecho"), input = Element(project, "textquery"),
                       button = Element(project, "buttonrun");
    EXPECT_LT(label.Top + 200, input.Top) << "the text input was not moved below the label";
    EXPECT_LT(input.Top + 200, button.Top) << "the button was not moved below the text input";
    const std::string text = d_.ReadFile(settings);
    const size_t line = text.find("labelecho = RETURN_COMPLEX");
    EXPECT_TRUE(line != std::string::npos && text.find("[textquery]", line) == text.find_first_of("[", line))
        << "the button's line was not saved";
  }
  {
    ZEL_STEP(d_, "New Game: a name, the play screen");
    ASSERT_TRUE(d_.WaitFocus(std::string(kName) + " - Menu")) << "the game menu has no keyboard";
    // New Game, the selected entry.
    ASSERT_TRUE(d_.Repeat([&] { d_.Key("Return"); }, [&] { return d_.FocusName() == "Start"; }))
        << "New Game opened no profile dialog";
    d_.Type("Tess");
    d_.Key("Return");
    ASSERT_TRUE(d_.WaitFocus(kName)) << "no play screen with the keyboard";
  }
  {
    ZEL_STEP(d_, "open the tool, type, click the button: the label shows the text");
    const ProjectModel project = ReadProject(d_.Folder() + "/" + data + "/settings.dat", kName);
    // The side menu's entries: lines of bright text in the upper left; the
    // tool's entry is the tallest (the title's letters are smaller).
    auto entry = [&](const QImage& s) -> std::optional<QRect> {
      const auto lines = InkLines(s, QRect(0, d_.PixelsY(600), s.width() / 3, s.height() / 3), Brighter(150),
                                  3);
      if (lines.size() < 2) return std::nullopt;
      return *std::max_element(lines.begin(), lines.end(),
                               [](const QRect& a, const QRect& b) { return a.height() < b.height(); });
    };
    auto shot = d_.WaitFor("side menu", [&](const QImage& s) { return entry(s).has_value(); });
    ASSERT_TRUE(shot) << "no side menu entries";
    const QImage before = *shot;
    d_.Click(entry(before)->center());
    // The tool's window: what changed, away from the side menu.
    auto opened = d_.WaitFor(
        "tool opened", [&](const QImage& s) { return DifferentPixels(before, s, before.rect()) > 2000; });
    ASSERT_TRUE(opened) << "the side menu opened no tool";
    QRect window;
    for (int y = 0; y < before.height(); y += 2)
      for (int x = 0; x < before.width(); x += 2)
        if (!NearColor(before.pixel(x, y), opened->pixel(x, y), 8) &&
            !entry(before)->adjusted(-20, -20, 200, 20).contains(x, y))
          window |= QRect(x, y, 1, 1);
    ASSERT_FALSE(window.isEmpty());
    const ElementPlace label = Element(project, "labelecho"), input = Element(project, "textquery"),
                       button = Element(project, "buttonrun");
    auto rect = [&](const ElementPlace& e) {
      return d_.RectAt(window.topLeft(), e.Left, e.Top, e.Width, e.Height);
    };
    d_.Click(rect(input).center());
    d_.Type("hello beacon");
    const QImage typed = d_.Shot();
    d_.Click(rect(button).center());
    const QRect labelRect = rect(label).adjusted(2, 2, -2, -2);
    EXPECT_TRUE(d_.WaitFor("label changed", [&](const QImage& s) {
      return DifferentPixels(typed, s, labelRect) > 30;
    })) << "the label did not change on screen";
  }
  {
    ZEL_STEP(d_, "leave the game");
    d_.Key("Escape");
    ASSERT_TRUE(d_.WaitFocus(std::string(kName) + " - Menu")) << "Esc did not lead back to the menu";
    d_.Key("Escape");
    EXPECT_TRUE(d_.WaitWindowGone(std::string(kName) + " - Menu")) << "Esc did not end the game";
    EXPECT_TRUE(d_.Running()) << "the editor ended with the game";
  }
  const std::string distro = data + "/Distro";
  {
    ZEL_STEP(d_, "Create Distribution Files...");
    // The game's windows took the keyboard with them: a click on the empty
    // work area gives it back.
    d_.Click(QPoint(d_.Width() - 5, d_.Height() - 5));
    ASSERT_TRUE(WaitEditorFocus(d_)) << "the editor does not have the keyboard";
    d_.Key("alt+f");
    d_.Key("c");
    ASSERT_TRUE(d_.WaitFocus("Distribute")) << "no Distribute window";
    d_.Key("Return");  // Create...
    ASSERT_TRUE(Until([&] { return d_.FileExists(distro + "/readme.txt"); }, 40))
        << "the distribution was not written";
    EXPECT_TRUE(d_.FileExists(distro + "/" + kName)) << "no program in the distribution";
  }
  {
    ZEL_STEP(d_, "the built program starts from its own folder and shows its menu");
    d_.EndProgram();
    d_.Start(d_.Folder() + "/" + distro + "/" + kName, d_.Folder() + "/" + distro);
    ASSERT_TRUE(d_.WaitWindow(std::string(kName) + " - Menu")) << "the built program showed no menu";
  }
}

}  // namespace
}  // namespace zel::display
