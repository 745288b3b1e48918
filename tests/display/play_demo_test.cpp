// Playing the demo game as a player does: the real trevix on its own X
// server, mouse and keyboard through xdotool, checked on the screen and in
// the saved profile. Places come from the demo's settings.dat.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/text.h"
#include "tests/display/driver.h"

namespace zel::display {
namespace {

constexpr const char* kPlayer = "ada";

// The profile's value of a variable ("user-variable:$name=value").
std::string ProfileVariable(const std::vector<std::string>& lines, const std::string& name) {
  const std::string key = "user-variable:" + name + "=";
  for (const auto& l : lines)
    if (l.rfind(key, 0) == 0) return l.substr(key.size());
  return {};
}

std::vector<std::string> ProfileSection(const std::vector<std::string>& lines, const std::string& section) {
  std::vector<std::string> out;
  bool in = false;
  for (const auto& l : lines) {
    if (!l.empty() && l[0] == '[') {
      in = l == section;
      continue;
    }
    if (in && !l.empty()) out.push_back(l);
  }
  return out;
}

class PlayDemo : public ::testing::Test {
 protected:
  explicit PlayDemo(const char* test = "PlayDemo", int width = 1024, int height = 768)
      : d_(test, width, height),
        p_(ReadProject(d_.Folder() + "/Data/" + kProject + "/settings.dat", kProject)) {
    title_.load(QString::fromStdString(d_.Folder() + "/Res/toolstyle/" + p_.ToolsImageBg));
    lock_.load(QString::fromStdString(d_.Folder() + "/Res/uimages/" + LowerTrim(p_.ToolsLockFile)));
  }

  std::string MenuName() const { return std::string(kProject) + " - Menu"; }
  std::string ProfileFile() const { return std::string("Saved/") + kPlayer + ".vqx"; }

  // ---- the main menu: its entries are the lines of the menu box, the
  // first one under the selection bar.
  // The selection bar: a band of rows of the selection colour, taller than
  // the decorations that may share the colour.
  std::optional<QRect> MenuBar(const QImage& shot) const {
    const QRgb sel = ModelColor(p_.MenuSelBackColor);
    QRect band;
    for (int y = 0; y < shot.height(); ++y) {
      // The longest run of the colour along the row.
      QRect run, longest;
      for (int x = 0; x < shot.width(); ++x) {
        if (NearColor(shot.pixel(x, y), sel, 2)) {
          run |= QRect(x, y, 1, 1);
          if (run.width() > longest.width()) longest = run;
        } else {
          run = {};
        }
      }
      if (longest.width() > d_.PixelsX(300)) {
        band |= longest;
      } else if (!band.isNull()) {
        if (band.height() >= d_.PixelsY(240)) return band;
        band = {};
      }
    }
    return std::nullopt;
  }
  // The menu's entries: the lines of text in the menu box around the bar.
  QPoint MenuEntry(const QImage& shot, int index) const {
    const QRect bar = *MenuBar(shot);
    const QRgb back = ModelColor(p_.TextMenuLook.BackColor), sel = ModelColor(p_.MenuSelBackColor);
    auto inBox = [&](int y) {
      const QRgb c = shot.pixel(bar.left() + 1, y);
      return NearColor(c, back, 4) || NearColor(c, sel, 4);
    };
    int top = bar.top(), bottom = bar.bottom();
    while (top > 0 && inBox(top - 1)) --top;
    while (bottom + 1 < shot.height() && inBox(bottom + 1)) ++bottom;
    const auto lines = InkLines(shot, QRect(bar.left(), top, bar.width(), bottom - top + 1), Brighter(150),
                                2);
    EXPECT_GT(static_cast<int>(lines.size()), index) << "menu entries on screen";
    if (static_cast<int>(lines.size()) <= index) return bar.center();
    return QPoint(bar.center().x(), lines[index].center().y());
  }
  void WaitMenu() {
    ASSERT_TRUE(d_.WaitWindow(MenuName())) << "no window " << MenuName();
    auto shot = d_.WaitFor("menu", [&](const QImage& s) { return MenuBar(s).has_value(); });
    ASSERT_TRUE(shot) << "the menu shows no selected entry";
    menu_ = *shot;
  }

  // ---- the play screen
  std::vector<QRect> Windows(const QImage& shot) const { return FramedWindows(shot, title_); }
  // The side menu: the framed window showing the lock of a locked tool.
  std::optional<QRect> SideMenu(const QImage& shot) const {
    for (const QRect& w : Windows(shot))
      if (!FindPicture(shot, lock_, w).empty()) return w;
    return std::nullopt;
  }
  // A tool's window, known by its text box's colour where the box lies.
  std::optional<QRect> ToolWindow(const QImage& shot, const std::string& textBox) const {
    const ElementPlace e = Element(p_, textBox);
    for (const QRect& w : Windows(shot)) {
      const QPoint probe = d_.At(w.topLeft(), e.Left + e.Width - 120, e.Top + 180);
      if (w.contains(probe) && NearColor(shot.pixel(probe), ModelColor(e.BackColor), 4)) return w;
    }
    return std::nullopt;
  }
  QRect ElementRect(QPoint origin, const std::string& name) const {
    const ElementPlace e = Element(p_, name);
    return d_.RectAt(origin, e.Left, e.Top, e.Width, e.Height);
  }
  QPoint ElementCentre(QPoint origin, const std::string& name) const {
    return ElementRect(origin, name).center();
  }
  // The side menu's entries: its lines of text under the title bar.
  std::vector<QRect> SideMenuLines(const QImage& shot, QRect menu) const {
    const QRect inner(menu.left() + 2, menu.top() + title_.height() + 2, menu.width() - 4,
                      menu.height() - title_.height() - 4);
    return InkLines(shot, inner, Brighter(150), 3);
  }
  bool LockedAtStart(const std::string& tool) const {
    // The editor writes two blanks before a command's first argument.
    std::string script = LowerCase(p_.MainLoadScript);
    script.erase(
        std::unique(script.begin(), script.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
        script.end());
    return script.find("menu_lock_on [" + LowerCase(tool) + "]") != std::string::npos;
  }
  // The name of a tool's first element of a kind.
  std::string FirstElement(const std::string& tool, const std::string& kind) const {
    for (int r = 1; r <= kElementRows; ++r) {
      const ElementRow& row = p_.ElementTable[r];
      if (!row[kElementNameColumn].empty() && ProjectModel::ElementOwnedBy(row, tool) &&
          Element(p_, row[kElementNameColumn]).Kind == kind)
        return row[kElementNameColumn];
    }
    return {};
  }
  std::vector<std::string> SideMenuTools() const {
    std::vector<std::string> tools;
    for (int k = 1; k <= 99; ++k) {
      const std::string t = Trim(p_.ToolTable[k]);
      if (!t.empty() && t != "-") tools.push_back(t);
    }
    return tools;
  }
  // The top menu: its bar's rows and the captions on it.
  QRect TopBar(const QImage& shot) const {
    const QRgb back = ModelColor(p_.TopMenuBackColor);
    int h = 0;
    while (h < shot.height() / 4 && NearColor(shot.pixel(shot.width() / 2, h), back, 4)) ++h;
    return QRect(0, 0, shot.width(), h);
  }
  std::vector<std::string> TopMenuHeads() const {
    std::vector<std::string> heads;
    for (const std::string& item : SplitAll(p_.TopMenuDefinition, "//"))
      if (!item.empty() && item[0] != '-') heads.push_back(item);
    return heads;
  }
  // Opens a top-menu heading and clicks its `item`-th entry.
  void TopMenuCommand(const std::string& head, int item) {
    const QImage before = d_.Shot();
    const QRect bar = TopBar(before);
    ASSERT_GT(bar.height(), 4) << "no top menu bar";
    const auto runs = InkRuns(before, bar.adjusted(0, 2, 0, -2), Brighter(150), 6);
    const auto heads = TopMenuHeads();
    const auto at = std::find(heads.begin(), heads.end(), head);
    ASSERT_NE(at, heads.end());
    // The bar starts with its own mark, then the headings.
    ASSERT_GE(runs.size(), heads.size() + 1) << "top menu captions not found";
    const QRect caption = runs[1 + (at - heads.begin())];
    d_.Click(caption.center());
    // The drop-down: the box of the bar's colour hanging under the heading,
    // new since the click, with its lines.
    const QRect band(0, bar.bottom() + 1, before.width() / 2, before.height() / 2);
    const QRgb back = ModelColor(p_.TopMenuBackColor);
    QRect box;
    std::vector<QRect> lines;
    std::optional<QImage> open = d_.WaitFor("dropdown " + head, [&](const QImage& s) {
      if (DifferentPixels(before, s, band) <= 200) return false;
      const int y0 = bar.bottom() + 2;
      int left = caption.center().x(), right = left, bottom = y0;
      while (left > 0 && NearColor(s.pixel(left - 1, y0), back, 4)) --left;
      while (right + 1 < s.width() && NearColor(s.pixel(right + 1, y0), back, 4)) ++right;
      while (bottom + 1 < s.height() && NearColor(s.pixel(left + 1, bottom + 1), back, 4)) ++bottom;
      box = QRect(left, y0, right - left + 1, bottom - y0 + 1);
      lines = InkLines(s, box, Brighter(150), 3);
      return static_cast<int>(lines.size()) > item;
    });
    ASSERT_TRUE(open) << "the " << head << " menu did not open with line " << item;
    d_.Click(QPoint(box.left() + 12, lines[item].center().y()));
    const int area = box.width() * box.height();
    ASSERT_TRUE(d_.WaitFor("dropdown closed " + head,
                           [&](const QImage& s) { return CountColor(s, back, box, 4) < area / 2; }))
        << "the " << head << " menu stayed open";
  }

  // The quick list's red remove marks, in the lower left quarter but not in
  // the tool (its qonsole may print in red too).
  int QuickListMarks(const QImage& s) const {
    const QRect quarter(0, s.height() / 2, s.width() / 2, s.height() / 2);
    return RedIn(s, quarter) - RedIn(s, quarter.intersected(tool_));
  }
  QRect Inner(QRect r, int by = 3) const { return r.adjusted(by, by, -by, -by); }

  // ---- going in and out
  // Clicks the menu's `index`-th entry until the profile dialog shows.
  void OpenProfileDialog(int index) {
    WaitMenu();
    if (::testing::Test::HasFatalFailure()) return;
    const QPoint entry = MenuEntry(menu_, index);
    ASSERT_TRUE(d_.Repeat([&] { d_.Click(entry); }, [&] { return d_.WindowShown("Start"); }))
        << "the menu's entry " << index << " opened no profile dialog";
  }
  void NewGame() {
    OpenProfileDialog(0);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(d_.WaitFocus("Start")) << "the profile dialog has no keyboard";
    d_.Type(kPlayer);
    d_.Key("Return");
    ASSERT_TRUE(d_.WaitWindow(kProject)) << "no play screen";
  }
  void LoadGame() {
    OpenProfileDialog(1);
    if (::testing::Test::HasFatalFailure()) return;
    const QRect dialog = d_.WindowRect("Start");
    // The first saved profile is selected; Ok starts it.
    ASSERT_TRUE(d_.Repeat([&] { d_.Click(d_.At(dialog.topLeft(), 3600 + 667, 3840 + 247)); },
                          [&] { return !d_.WindowShown("Start"); }))
        << "Ok left the profile dialog open";
    ASSERT_TRUE(d_.WaitWindow(kProject)) << "no play screen";
  }
  // Waits for the play screen with its side menu and the tool open, and
  // the keyboard.
  void WaitPlay() {
    auto shot = d_.WaitFor("play screen",
                           [&](const QImage& s) { return SideMenu(s) && ToolWindow(s, "textcommand"); });
    ASSERT_TRUE(shot) << "the play screen shows no side menu and no Relay Monitor";
    play_ = *shot;
    side_ = *SideMenu(play_);
    tool_ = *ToolWindow(play_, "textcommand");
    ASSERT_TRUE(d_.WaitFocus(kProject)) << "the play screen has no keyboard";
  }
  // The clock in the lower right corner, shown when it has bright figures.
  QRect ClockCorner() const {
    return QRect(d_.Width() - d_.PixelsX(2400), d_.Height() - d_.PixelsY(450), d_.PixelsX(2400),
                 d_.PixelsY(450));
  }
  bool ClockShown(const QImage& s) const { return !InkLines(s, ClockCorner(), Brighter(150), 1).empty(); }
  // F11 hides the clock, and F11 again shows it. Once it has, every input
  // given before has been handled too.
  bool ClockHidesAndShows() {
    d_.Key("F11");
    if (!d_.WaitFor("clock hidden", [&](const QImage& s) { return !ClockShown(s); })) return false;
    d_.Key("F11");
    return d_.WaitFor("clock shown", [&](const QImage& s) { return ClockShown(s); }).has_value();
  }
  void LocateTool() {
    auto shot = d_.WaitFor("relay monitor",
                           [&](const QImage& s) { return ToolWindow(s, "textcommand").has_value(); });
    ASSERT_TRUE(shot) << "Relay Monitor not on screen";
    tool_ = *ToolWindow(*shot, "textcommand");
  }
  QRect QonsoleText() const { return Inner(ElementRect(tool_.topLeft(), "qonsolerelay")); }
  int RedIn(const QImage& s, QRect r) const { return CountColor(s, qRgb(255, 0, 0), r, 40); }
  // Bright text in a text box, its frame and caret left out.
  QRect TextInk(const QImage& s, const std::string& box) const {
    QRect r;
    for (const QRect& line : InkLines(s, Inner(ElementRect(tool_.topLeft(), box), 5), Brighter(120), 1))
      r |= line;
    return r;
  }
  // Clicks a tool's side-menu entry (side_ and play_ show the side menu) and
  // waits for a new window showing the tool's first label.
  bool OpenFromSideMenu(const std::string& tool) {
    const auto tools = SideMenuTools();
    const auto lines = SideMenuLines(play_, side_);
    const auto entry = std::find(tools.begin(), tools.end(), tool);
    const std::string label = FirstElement(tool, "label");
    EXPECT_NE(entry, tools.end());
    EXPECT_FALSE(label.empty()) << tool << " has no label to look for";
    EXPECT_EQ(lines.size(), tools.size()) << "side menu entries on screen";
    if (entry == tools.end() || label.empty() || lines.size() != tools.size()) return false;
    const QRect line = lines[entry - tools.begin()];
    const auto old = Windows(d_.Shot());
    d_.Click(QPoint(line.left() + 10, line.center().y()));
    return d_
        .WaitFor("open " + tool,
                 [&](const QImage& s) {
                   for (const QRect& w : Windows(s)) {
                     if (std::any_of(old.begin(), old.end(),
                                     [&](const QRect& o) { return o.topLeft() == w.topLeft(); }))
                       continue;
                     const QRect place = ElementRect(w.topLeft(), label) & s.rect();
                     if (!place.isEmpty() && !InkLines(s, place, Brighter(120)).empty()) return true;
                   }
                   return false;
                 })
        .has_value();
  }
  // A point of the background: right of every window, on no panel.
  QPoint Background(const QImage& s) const {
    QPoint p(s.width() - d_.PixelsX(1500), s.height() / 2);
    for (const QRect& w : Windows(s)) EXPECT_FALSE(w.adjusted(-8, -8, 8, 8).contains(p));
    return p;
  }

  Display d_;
  ProjectModel p_;
  QImage title_, lock_, menu_, play_;
  QRect side_, tool_;
};

TEST_F(PlayDemo, PlaysSavesAndLoadsAsAPlayerDoes) {
  ASSERT_FALSE(title_.isNull()) << "no tool title picture";
  ASSERT_FALSE(lock_.isNull()) << "no lock picture";
  d_.Start("trevix");
  {
    ZEL_STEP(d_, "menu, New Game, a name, the play screen");
    NewGame();
    if (HasFatalFailure()) return;
    WaitPlay();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(d_.FileExists(ProfileFile()));
    EXPECT_FALSE(d_.WindowShown(MenuName()));
  }
  {
    ZEL_STEP(d_, "open every tool from the side menu");
    const auto tools = SideMenuTools();
    const auto lines = SideMenuLines(play_, side_);
    ASSERT_EQ(lines.size(), tools.size()) << "side menu entries on screen";
    for (size_t i = 0; i < tools.size(); ++i) {
      SCOPED_TRACE("tool " + tools[i]);
      const QImage before = d_.Shot();
      const size_t windows = Windows(before).size();
      d_.Click(QPoint(lines[i].left() + 10, lines[i].center().y()));
      // A tool the start script locked shows the lock and opens nothing.
      if (LockedAtStart(tools[i])) {
        EXPECT_FALSE(
            FindPicture(before, lock_, lines[i].adjusted(0, -4, side_.right() - lines[i].right(), 4)).empty())
            << "no lock beside the locked tool";
        ASSERT_TRUE(ClockHidesAndShows()) << "F11 twice did not hide and show the clock";
        EXPECT_EQ(Windows(d_.Shot()).size(), windows) << "a locked tool opened";
        continue;
      }
      const auto old = Windows(before);
      const std::string label = FirstElement(tools[i], "label");
      ASSERT_FALSE(label.empty()) << tools[i] << " has no label to look for";
      // A window that was not there, showing its label where the project puts it.
      auto opened = [&](const QImage& s) {
        for (const QRect& w : Windows(s)) {
          if (std::any_of(old.begin(), old.end(), [&](const QRect& o) { return o.topLeft() == w.topLeft(); }))
            continue;
          if (!InkLines(s, ElementRect(w.topLeft(), label), Brighter(120)).empty()) return true;
        }
        return false;
      };
      auto shot = d_.WaitFor("open " + tools[i], [&](const QImage& s) {
        if (tools[i] == "Relay Monitor") return ToolWindow(s, "textcommand").has_value();
        return opened(s);
      });
      EXPECT_TRUE(shot) << tools[i] << " did not open with its label";
    }
    // Relay Monitor in front again for what follows.
    d_.Click(QPoint(lines[0].left() + 10, lines[0].center().y()));
    LocateTool();
  }
  {
    ZEL_STEP(d_, "click into the qonsole, type HELP and Enter");
    const QImage before = d_.Shot();
    const QRect typedBefore = TextInk(before, "textcommand");
    const size_t linesBefore = InkLines(before, QonsoleText(), Brighter(120), 1).size();
    d_.Click(ElementCentre(tool_.topLeft(), "qonsolerelay"));
    d_.Type("HELP");
    d_.Key("Return");
    auto answered = d_.WaitFor("qonsole answer", [&](const QImage& s) {
      return InkLines(s, QonsoleText(), Brighter(120), 1).size() >= linesBefore + 3;
    });
    EXPECT_TRUE(answered) << "the qonsole did not answer HELP";
    const QImage after = d_.Shot();
    EXPECT_LE(TextInk(after, "textcommand").right(), typedBefore.right() + 4)
        << "the typed command went into the text box";
    EXPECT_EQ(RedIn(after, QonsoleText()), 0) << "Enter ran the text box's button";
  }
  {
    ZEL_STEP(d_, "type into the text box and press Enter");
    const QImage before = d_.Shot();
    const int redBefore = RedIn(before, QonsoleText());
    d_.Click(ElementCentre(tool_.topLeft(), "textcommand"));
    d_.Key("ctrl+a");
    d_.Type("relay-07");
    d_.Key("Return");
    // Connect's script prints in red into the qonsole.
    auto ran = d_.WaitFor("connect ran",
                          [&](const QImage& s) { return RedIn(s, QonsoleText()) > redBefore + 20; });
    EXPECT_TRUE(ran) << "Enter in the text box did not run its button's script";
  }
  long long savedAt = d_.ModifiedNs(ProfileFile());
  {
    ZEL_STEP(d_, "click the background, then Esc");
    const QImage before = d_.Shot();
    d_.Click(Background(before));
    d_.Key("Escape");
    const bool menu = d_.WaitWindow(MenuName());
    EXPECT_TRUE(menu) << "Esc after a click on the background did not leave the game";
    if (!menu) {
      // Back to the menu the way that works, so the rest can be played.
      d_.Click(ElementCentre(tool_.topLeft(), "textcommand"));
      d_.Key("Escape");
      ASSERT_TRUE(d_.WaitWindow(MenuName())) << "Esc from the text box did not leave the game either";
    }
    EXPECT_TRUE(d_.WaitWindowGone(kProject));
    EXPECT_TRUE(Until([&] { return d_.ModifiedNs(ProfileFile()) > savedAt; })) << "the profile was not saved";
  }
  const auto firstSave = d_.ProfileLines(ProfileFile());
  const std::string pings = ProfileVariable(firstSave, "$pings");
  EXPECT_FALSE(pings.empty()) << "the profile holds no $pings";
  {
    ZEL_STEP(d_, "Load Game");
    LoadGame();
    if (HasFatalFailure()) return;
    WaitPlay();
    if (HasFatalFailure()) return;
  }
  {
    ZEL_STEP(d_, "select text in the text box, top menu Copy, Paste into the list");
    d_.Click(ElementCentre(tool_.topLeft(), "textcommand"));
    d_.Key("ctrl+a");
    TopMenuCommand("Edit", 1);  // Copy
    const QRect list = Inner(ElementRect(tool_.topLeft(), "listrelays"));
    const QImage before = d_.Shot();
    const size_t rows = InkLines(before, list, Brighter(120), 1).size();
    d_.Click(InkLines(before, list, Brighter(120), 1).front().center());
    TopMenuCommand("Edit", 2);  // Paste
    auto pasted = d_.WaitFor(
        "pasted", [&](const QImage& s) { return InkLines(s, list, Brighter(120), 1).size() == rows + 1; });
    EXPECT_TRUE(pasted) << "Paste added no line to the list";
  }
  {
    ZEL_STEP(d_, "click the tool's body, F1 twice");
    LocateTool();
    d_.Click(d_.At(tool_.topLeft(), 120, 120 + 15.0 * title_.height()));
    const size_t windows = Windows(d_.Shot()).size();
    d_.Key("F1");
    EXPECT_TRUE(d_.WaitFor("help shown", [&](const QImage& s) { return Windows(s).size() == windows + 1; }))
        << "F1 showed no help";
    d_.Key("F1");
    EXPECT_TRUE(d_.WaitFor("help hidden", [&](const QImage& s) { return Windows(s).size() == windows; }))
        << "the second F1 did not hide the help";
  }
  {
    ZEL_STEP(d_, "F10 twice: the quick list hides and shows");
    const int shown = QuickListMarks(d_.Shot());
    ASSERT_GT(shown, 20) << "no quick list on screen";
    d_.Key("F10");
    EXPECT_TRUE(d_.WaitFor("quick list hidden", [&](const QImage& s) { return QuickListMarks(s) == 0; }))
        << "F10 did not hide the quick list";
    d_.Key("F10");
    EXPECT_TRUE(d_.WaitFor("quick list back", [&](const QImage& s) { return QuickListMarks(s) == shown; }))
        << "the second F10 did not bring the quick list back";
  }
  {
    ZEL_STEP(d_, "F11 twice: the clock hides and shows");
    ASSERT_TRUE(ClockShown(d_.Shot())) << "no clock in the corner";
    EXPECT_TRUE(ClockHidesAndShows()) << "F11 twice did not hide and show the clock";
  }
  {
    ZEL_STEP(d_, "Esc, Load Game: variables, quick list and locks restored");
    savedAt = d_.ModifiedNs(ProfileFile());
    d_.Key("Escape");
    ASSERT_TRUE(d_.WaitWindow(MenuName())) << "Esc did not leave the game";
    EXPECT_TRUE(Until([&] { return d_.ModifiedNs(ProfileFile()) > savedAt; })) << "the profile was not saved";
    const auto saved = d_.ProfileLines(ProfileFile());
    // Counting went on from the loaded value, not from the project's start.
    EXPECT_GE(std::atoi(ProfileVariable(saved, "$pings").c_str()), std::atoi(pings.c_str()));
    EXPECT_EQ(ProfileSection(saved, "[locked-tools]"), ProfileSection(firstSave, "[locked-tools]"));
    LoadGame();
    if (HasFatalFailure()) return;
    WaitPlay();  // finds the side menu by the lock it shows again
    if (HasFatalFailure()) return;
    const auto lines = SideMenuLines(play_, side_);
    ASSERT_EQ(lines.size(), SideMenuTools().size());
    EXPECT_FALSE(
        FindPicture(play_, lock_, lines.back().adjusted(0, -4, side_.right() - lines.back().right(), 4))
            .empty())
        << "the locked tool lost its lock";
    EXPECT_GT(QuickListMarks(play_), 20) << "the quick list is not shown again";
  }
}

// A settings file edited by hand: one label of Signal Log is 2^31 twips wide.
// Its window still opens on the screen with its other label readable.
class DamagedDemo : public PlayDemo {
 protected:
  DamagedDemo() : PlayDemo("DamagedDemo", 800, 600) {
    const std::string file = d_.Folder() + "/Data/" + kProject + "/settings.dat";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string settings = text.str();
    const size_t at = settings.find("element:10:action:");
    const size_t end = settings.find('\n', at);
    if (at == std::string::npos || end == std::string::npos) {
      ADD_FAILURE() << "the demo's element 10 moved";
      return;
    }
    std::string rows;
    for (const char* cell :
         {"[newel]:label:labelrunaway", "element:11:atool:Signal Log", "element:11:label:11",
          "element:11:left:240", "element:11:top:1080", "element:11:width:2147483000",
          "element:11:height:300", "element:11:caption:runaway", "element:11:forecolor:15129820",
          "element:11:action:"})
      rows += std::string(cell) + "\r\n";
    settings.insert(end + 1, rows);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << settings;
  }
};

TEST_F(DamagedDemo, AToolWithAHugeElementStaysOnTheScreen) {
  const ProjectModel damaged = ReadProject(d_.Folder() + "/Data/" + kProject + "/settings.dat", kProject);
  ASSERT_EQ(Element(damaged, "labelrunaway").Width, 2147483000) << "the damaged row is read";
  const std::string label = FirstElement("Signal Log", "label");
  ASSERT_FALSE(label.empty());
  d_.Start("trevix");
  {
    ZEL_STEP(d_, "menu, New Game, the play screen");
    NewGame();
    if (HasFatalFailure()) return;
    WaitPlay();
    if (HasFatalFailure()) return;
    // The tool the demo opens at start leaves the side menu and the quick
    // list (4935 x 1695 twips, 240 from the left and 120 above the bottom) free.
    const QRect quickList(d_.PixelsX(240), d_.Height() - d_.PixelsY(1695 + 120), d_.PixelsX(4935),
                          d_.PixelsY(1695));
    EXPECT_FALSE(tool_.intersects(side_)) << "Relay Monitor covers the side menu";
    EXPECT_FALSE(tool_.intersects(quickList)) << "Relay Monitor covers the quick list";
  }
  {
    ZEL_STEP(d_, "open Signal Log from the side menu");
    const auto tools = SideMenuTools();
    const auto lines = SideMenuLines(play_, side_);
    const auto entry = std::find(tools.begin(), tools.end(), "Signal Log");
    ASSERT_NE(entry, tools.end());
    ASSERT_EQ(lines.size(), tools.size()) << "side menu entries on screen";
    const QRect line = lines[entry - tools.begin()];
    const auto old = Windows(d_.Shot());
    auto isNew = [&](const QRect& w) {
      return std::none_of(old.begin(), old.end(), [&](const QRect& o) { return o.topLeft() == w.topLeft(); });
    };
    d_.Click(QPoint(line.left() + 10, line.center().y()));
    // A new framed window showing the tool's label text where the project puts it.
    auto shown = d_.WaitFor("signal log", [&](const QImage& s) {
      for (const QRect& w : Windows(s)) {
        if (!isNew(w)) continue;
        const QRect place = ElementRect(w.topLeft(), label) & s.rect();
        if (!place.isEmpty() && !InkLines(s, place, Brighter(120)).empty()) return true;
      }
      return false;
    });
    ASSERT_TRUE(shown) << "Signal Log's window is not on the screen";
    // Its window keeps its title bar and its label whole on the screen.
    bool whole = false;
    for (const QRect& w : Windows(*shown))
      whole = whole ||
              (isNew(w) && (shown->rect().contains(ElementRect(w.topLeft(), label)) &&
                            !InkLines(*shown, ElementRect(w.topLeft(), label), Brighter(120)).empty()));
    EXPECT_TRUE(whole) << "the label lies whole on the screen";
  }
}

// The first element of Relay Monitor, which the demo opens at the start,
// rewritten by hand: its place and size as far off as the file can hold.
struct DamagedPlace {
  const char* name;
  std::vector<std::pair<std::string, std::string>> cells;  // key and value
};
void PrintTo(const DamagedPlace& c, std::ostream* os) { *os << c.name; }

class DamagedStartTool : public PlayDemo, public ::testing::WithParamInterface<DamagedPlace> {
 protected:
  DamagedStartTool() : PlayDemo(ShotFolder().c_str(), 800, 600) {
    const std::string file = d_.Folder() + "/Data/" + kProject + "/settings.dat";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string settings = text.str();
    for (const auto& [key, value] : GetParam().cells) {
      const std::string line = "element:1:" + key + ":";
      const size_t at = settings.find(line);
      const size_t end = settings.find("\r\n", at);
      if (at == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << "the demo's element 1 has no " << key;
        return;
      }
      settings.replace(at + line.size(), end - at - line.size(), value);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << settings;
  }
  static std::string ShotFolder() { return std::string("DamagedStartTool-") + GetParam().name; }

  // Relay Monitor's window: the framed window that is not the side menu. A
  // window over the whole screen hides the side menu with its lock.
  std::optional<QRect> StartWindow(const QImage& shot) const {
    const auto menu = SideMenu(shot);
    for (const QRect& w : Windows(shot)) {
      if (menu && w == *menu) continue;
      if (menu || w.width() >= shot.width() - 2) return w;
    }
    return std::nullopt;
  }
  // The close mark: the cross of the title picture's right end.
  QImage CloseMark() const { return title_.copy(47, 6, 15, 20); }
};

TEST_P(DamagedStartTool, ItsCloseMarkIsOnTheScreenAndTheSideMenuWorksAfterwards) {
  ASSERT_EQ(title_.size(), QSize(64, 32)) << "the demo's title picture, whose cross is the close mark";
  d_.Start("trevix");
  QRect tool;
  {
    ZEL_STEP(d_, "menu, New Game: Relay Monitor opens with the play screen");
    NewGame();
    if (HasFatalFailure()) return;
    auto shot = d_.WaitFor("relay monitor", [&](const QImage& s) { return StartWindow(s).has_value(); });
    ASSERT_TRUE(shot) << "Relay Monitor's window, title bar and all, is not on the screen";
    tool = *StartWindow(*shot);
    EXPECT_TRUE(shot->rect().contains(tool)) << "the window lies within the screen";
  }
  {
    ZEL_STEP(d_, "click its close mark");
    const QImage shot = d_.Shot();
    const QRect titleBar(tool.left(), tool.top(), tool.width(), title_.height());
    const auto marks = FindPicture(shot, CloseMark(), titleBar);
    ASSERT_EQ(marks.size(), 1u) << "the close mark shows in the window's title bar";
    d_.Click(marks.front() + QPoint(7, 10));
    auto closed = d_.WaitFor(
        "closed", [&](const QImage& s) { return SideMenu(s).has_value() && Windows(s).size() == 1; });
    ASSERT_TRUE(closed) << "the click did not close the window, or the side menu is not seen";
    play_ = *closed;
    side_ = *SideMenu(play_);
  }
  {
    ZEL_STEP(d_, "the side menu opens Signal Log");
    EXPECT_TRUE(OpenFromSideMenu("Signal Log")) << "Signal Log's window did not open with its label";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, DamagedStartTool,
    ::testing::Values(DamagedPlace{"Wide", {{"width", "2147483647"}}},
                      DamagedPlace{"Tall", {{"height", "2147483647"}}},
                      DamagedPlace{"FarPositive", {{"left", "2147483647"}, {"top", "2147483647"}}},
                      DamagedPlace{"FarNegative", {{"left", "-2147483648"}, {"top", "-2147483648"}}},
                      DamagedPlace{"AllTenToTheNinth",
                                   {{"left", "1000000000"},
                                    {"top", "1000000000"},
                                    {"width", "1000000000"},
                                    {"height", "1000000000"}}},
                      DamagedPlace{"NegativeSizes", {{"width", "-2147483648"}, {"height", "-5000"}}}),
    [](const ::testing::TestParamInfo<DamagedPlace>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::display
