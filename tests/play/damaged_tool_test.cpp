// A tool whose settings were damaged by hand: one element with a width or a
// left near 2^31 twips. The tool's window stays on the screen and its other
// elements can be used, as a player opening it from the side menu finds.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "tests/play/play_fixture.h"
#include "tests/play/shown_play_screen.h"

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
    p.ElementTable[8][kElementScriptColumn] = "action:$log = RETURN [$log/send textmail]`";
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
  const ToolWindow& model = session_->Screen.ToolWindows[k];
  EXPECT_FALSE(OnScreen(window->captionLabel).isEmpty())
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

// Whatever the damaged row holds, the window fits the play screen with its
// close mark on it: a click there closes the window and the side menu
// under it opens the next tool.
class DamagedToolCloseTest : public DamagedToolTest {};

TEST_P(DamagedToolCloseTest, TheCloseMarkIsOnTheScreenAndClosesTheWindow) {
  PlayScreen& screen = Start();
  Click(screen.SideMenuEntryLabel(3), {4, 4});  // Mail
  const int k = session_->Screen.ToolOpen("mail");
  ASSERT_NE(k, 0);
  FramedBox* window = screen.ToolFrame(k);
  ASSERT_TRUE(WaitFor([&] { return window->isVisible(); })) << "Mail's window shows";
  EXPECT_TRUE(main_->rect().contains(window->geometry()))
      << "the window lies within the play screen: " << window->x() << ", " << window->y() << ", "
      << window->width() << " x " << window->height();
  QLabel* mark = window->exitMark;
  ASSERT_TRUE(mark->isVisibleTo(window));
  // The mark may stand out past the window's edge by a little, as the style
  // places it; what the window and the screen show of it is what is clicked.
  const QRect markAt(mark->mapTo(main_.data(), QPoint(0, 0)), mark->size());
  const QRect markShown = markAt & window->geometry() & main_->rect();
  EXPECT_TRUE(markShown.contains(markAt.center()) && markShown.width() * 2 > markAt.width() &&
              markShown.height() * 2 > markAt.height())
      << "the close mark shows on the screen, inside its window";
  EXPECT_FALSE(OnScreen(window->captionLabel).isEmpty()) << "the title can be seen";
  TakeLog(*session_);

  Click(mark, markShown.center() - markAt.topLeft());
  EXPECT_FALSE(window->isVisible()) << "a click on the close mark closes the window";
  EXPECT_NE(TakeLog(*session_).find("mail close"), Text::npos);

  Click(screen.SideMenuEntryLabel(1), {4, 4});  // Scanner, which the closed window may have covered
  const int scanner = session_->Screen.ToolOpen("scanner");
  ASSERT_NE(scanner, 0) << "the side menu opens the next tool";
  EXPECT_TRUE(WaitFor([&] { return screen.ToolFrame(scanner)->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Extents, DamagedToolCloseTest,
    ::testing::Values(
        DamagedCell{"Wide", {"caption:x", "left:120", "top:600", "width:2147483647", "height:240"}},
        DamagedCell{"Tall", {"caption:x", "left:3000", "top:600", "width:300", "height:2147483647"}},
        DamagedCell{"FarPositive",
                    {"caption:x", "left:2147483647", "top:2147483647", "width:300", "height:240"}},
        DamagedCell{"FarNegative",
                    {"caption:x", "left:-2147483648", "top:-2147483648", "width:300", "height:240"}},
        DamagedCell{
            "AllTenToTheNinth",
            {"caption:x", "left:1000000000", "top:1000000000", "width:1000000000", "height:1000000000"}},
        DamagedCell{"NegativeSizes",
                    {"caption:x", "left:3000", "top:600", "width:-2147483648", "height:-2147483648"}},
        DamagedCell{
            "PastInt32",
            {"caption:x", "left:99999999999", "top:99999999999", "width:99999999999", "height:99999999999"}}),
    [](const ::testing::TestParamInfo<DamagedCell>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::test
