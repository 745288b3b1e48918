// Keys and focus on the play screen as a person meets them: every key
// reaches the play screen once whatever holds the focus, clicks never leave
// the keys stranded, a clicked qonsole takes the keys, and the top menu's
// edit commands act on the text the player was in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <functional>

#include "play/help_panel.h"
#include "play/play_screen.h"
#include "play/top_menu.h"
#include "tests/game/harness.h"
#include "tests/person_input.h"
#include "tests/play/play_fixture.h"
#include "tests/play/shown_play_screen.h"

namespace zel::test {
namespace {

using testing::Click;
using testing::Hover;
using testing::Key;
using testing::Type;
using testing::WaitFor;

constexpr int kQonsole = 8;

class FocusTest : public ShownPlayScreen {
 protected:
  static ProjectModel Project() {
    ProjectModel p = PlayProject();
    p.TopMenuOn = p.HelpOn = p.QuickListOn = true;
    p.TopMenuDefinition = "Game//-Mail=OPEN [Mail]//Edit//-Cut=cut//-Copy=copy//-Paste=paste";
    p.HelpTable[1] = "Keys:F1 shows this.";
    AddElement(p, kQonsole, "qonsolescan", "scanner", "qonsole",
               {"left:240", "top:3000", "width:3000", "height:1500", "commandlist:HELP (help)"});
    return p;
  }
  PlayScreen& Start() {
    auto session = std::make_unique<GameSession>(Project());
    session->PlayerName = "neo";
    session->Tables.RuntimeVariables[1] = {"$log", ""};
    return Show(std::move(session));
  }

 public:
  // Opens a tool through its side-menu entry.
  void OpenTool(int entry) { Click(main_->SideMenuEntryLabel(entry), {4, 4}); }
  QPlainTextEdit* TextBox(int i) { return qobject_cast<QPlainTextEdit*>(main_->ElementWidget(i)); }
  void Menu(int caption, size_t item) {
    TopMenu& top = main_->Menu();
    Hover(top.captionLabels[caption]);
    ASSERT_TRUE(testing::DropDownHasRow(top.topmenulist, top.itemLabels, item));
    Hover(top.itemLabels[item], {4, 4});
    Click(top.itemLabels[item], {4, 4});
  }
  int SlotOfQonsole() { return session_->Screen.QonsoleHistoryIndex(kQonsole); }
};

TEST_F(FocusTest, EveryKeyReachesThePlayScreenOnceAndEscLeavesFromAnywhere) {
  // What the player does before the keys below: a click (or none), then a key.
  using Act = std::function<void(FocusTest&, PlayScreen&)>;
  struct Step {
    Act act;
    Qt::Key key;
  };
  const Act none;
  const Act scanner = [](FocusTest& t, PlayScreen&) { t.OpenTool(1); };
  auto background = [](FocusTest&, PlayScreen& m) {
    QWidget* picture = Named(m, "bgim");
    Click(picture, {picture->width() - 40, picture->height() / 2});
  };
  struct Case {
    const char* holder;
    std::vector<Step> steps;
  } cases[] = {
      {"nothing", {}},
      {"a text box", {{scanner, Qt::Key_X}}},
      {"a list",
       {{scanner, Qt::Key_X},
        {[](FocusTest&, PlayScreen& m) { Click(qobject_cast<QListWidget*>(m.ElementWidget(2))->viewport()); },
         Qt::Key_Down}}},
      {"a qonsole",
       {{scanner, Qt::Key_X},
        {[](FocusTest&, PlayScreen& m) { Click(m.ElementWidget(kQonsole)); }, Qt::Key_X}}},
      {"the help list",
       {{none, Qt::Key_F1},
        {[](FocusTest&, PlayScreen& m) { Click(m.Help()->topicList->viewport()); }, Qt::Key_Down}}},
      // A key went into a text box, then a click elsewhere; Qt may carry the
      // next key in the same event object as the last.
      {"the background", {{scanner, Qt::Key_X}, {background, Qt::Key_Y}}},
      {"a label",
       {{[](FocusTest& t, PlayScreen&) { t.OpenTool(4); }, Qt::Key_X},
        {[](FocusTest&, PlayScreen& m) { Click(m.ElementWidget(4)); }, Qt::Key_Y}}},
      {"a title bar",
       {{scanner, Qt::Key_X},
        {[](FocusTest&, PlayScreen& m) { Click(m.ToolFrame(1)->captionLabel); }, Qt::Key_Y}}},
      {"a top-menu drop-down and the side menu",
       {{scanner, Qt::Key_X},
        {[&](FocusTest& t, PlayScreen& m) {
           Hover(m.Menu().captionLabels[1]);
           background(t, m);
           t.OpenTool(3);
         },
         Qt::Key_Y}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    backAtMenu_ = 0;
    PlayScreen& main = Start();
    const bool quickList = session_->Screen.QuickListVisible;
    std::vector<Step> steps = c.steps;
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_F10, Qt::Key_Escape}) steps.push_back({none, key});
    std::vector<bool> shown;
    // Every key from this one line, as the window system hands them over.
    for (const Step& step : steps) {
      if (step.act) step.act(*this, main);
      Key(step.key);
      shown.push_back(session_->Screen.QuickListVisible);
    }
    const size_t n = shown.size();
    EXPECT_NE(shown[n - 3], quickList) << "F10 toggles the quick list once, not twice";
    EXPECT_EQ(shown[n - 2], quickList);
    EXPECT_EQ(backAtMenu_, 1) << "Esc leaves";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(FocusTest, AClickedQonsoleTakesTheKeysAndTheMenuPastesIntoTheLastText) {
  PlayScreen& main = Start();
  OpenTool(1);
  ASSERT_EQ(QApplication::focusWidget(), TextBox(1));
  Click(main.ElementWidget(kQonsole));
  Type("help");
  EXPECT_EQ(session_->Screen.QonsoleInputLine[SlotOfQonsole()], "?:\\> help");
  EXPECT_EQ(session_->Screen.Elements[1].Text_, "typed") << "the text box got none of the keys";

  // The qonsole holds the focus; Paste goes to the text the player was in.
  QApplication::clipboard()->setText(QStringLiteral("10.0.0.9"));
  Menu(2, 3);
  EXPECT_EQ(session_->Screen.Elements[1].Text_, "typed10.0.0.9");
  EXPECT_EQ(QApplication::focusWidget(), TextBox(1)) << "typing goes on there";
  // Copy and Cut take its selection.
  Key(Qt::Key_A, Qt::ControlModifier);
  Menu(2, 2);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("typed10.0.0.9"));
  Menu(2, 1);
  EXPECT_EQ(session_->Screen.Elements[1].Text_, "");
}

}  // namespace
}  // namespace zel::test
