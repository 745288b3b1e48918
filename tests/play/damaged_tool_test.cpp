// A tool whose settings were damaged by hand: one element with a width or a
// left near 2^31 twips. The tool's window stays on the screen and its other
// elements can be used, as a player opening it from the side menu finds.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "play_fixture.h"
#include "shown_play_screen.h"

namespace zel::test {
namespace {

using testing::Click;
using testing::Type;
using testing::WaitFor;

struct DamagedCell {
  const char* name;
  std::vector<std::string> cells;  // of the damaged label, which overlaps no other element
};
void PrintTo(const DamagedCell& c, std::ostream* os) { *os << c.name; }

class DamagedToolTest : public ShownPlayScreen, public ::testing::WithParamInterface<DamagedCell> {
 protected:
  PlayScreen& Start() {
    ProjectModel p = PlayProject();
    AddElement(p, 8, "buttonsend", "mail", "button",
               {"caption:Send", "left:1200", "top:900", "width:1200", "height:375"});
    p.ElementTable[8][20] = "action:$log = RETURN [$log/send textmail]`";
    AddElement(p, 9, "labelbroken", "mail", "label", GetParam().cells);
    auto session = std::make_unique<GameSession>(std::move(p));
    session->Tables.RuntimeVariables[1] = {"$log", ""};
    return Show(std::move(session));
  }
  // The part of a widget that lies on the play screen.
  QRect OnScreen(QWidget* w) const {
    return QRect(w->mapTo(main_.data(), QPoint(0, 0)), w->size()) & main_->rect();
  }
};

TEST_P(DamagedToolTest, WindowStaysOnTheScreenWithItsOtherElementsUsable) {
  PlayScreen& screen = Start();
  Click(screen.SideMenuEntryLabel(3), {4, 4});  // Mail
  const int k = session_->Screen.ToolOpen("mail");
  ASSERT_NE(k, 0);
  FramedBox* window = screen.ToolFrame(k);
  ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
  const ToolWindow& model = session_->Screen.toolbox[k];
  EXPECT_FALSE(OnScreen(window->mimcaption).isEmpty())
      << "the title bar can be seen and dragged; the window lies at " << model.Left << ", " << model.Top;

  auto* text = qobject_cast<QPlainTextEdit*>(screen.ElementWidget(7));
  QWidget* send = screen.ElementWidget(8);
  ASSERT_TRUE(text && send);
  EXPECT_EQ(OnScreen(text).size(), text->size()) << "the text element lies whole on the screen";
  EXPECT_EQ(OnScreen(send).size(), send->size()) << "the button lies whole on the screen";
  Click(text);
  Type("relay");
  Click(send);
  const Text log = TakeLog(*session_);
  EXPECT_NE(log.find("/send "), Text::npos) << log;
  EXPECT_NE(log.find("relay"), Text::npos) << log;
  for (size_t c = 0; c < GetParam().cells.size(); ++c)
    EXPECT_EQ(session_->Project.ElementTable[9][3 + c], GetParam().cells[c])
        << "the stored row stays as the file gave it";
}

INSTANTIATE_TEST_SUITE_P(
    Extents, DamagedToolTest,
    ::testing::Values(
        DamagedCell{"WidthNear2To31", {"caption:x", "left:120", "top:600", "width:2147483000", "height:240"}},
        DamagedCell{"LeftNear2To31", {"caption:x", "left:2147483000", "top:600", "width:300", "height:240"}},
        DamagedCell{"HeightNear2To31",
                    {"caption:x", "left:3000", "top:600", "width:300", "height:2147483000"}},
        DamagedCell{"WidthAndHeightPastInt32",
                    {"caption:x", "left:3000", "top:600", "width:9999999999", "height:9999999999"}}),
    [](const ::testing::TestParamInfo<DamagedCell>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::test
