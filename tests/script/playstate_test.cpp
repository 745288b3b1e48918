/*
 * Checks how opening a tool window turns the project's element rows into play-screen controls. It
 * covers per-kind positions and frames, captions, button colours, qonsole setup, and saturation of
 * oversized design geometry. It also covers the tool and element lookups on PlayState, and the
 * misc timers that flash an element. Those timers keep their numbers when another timer stops, and
 * a freed number is reused by the next timer started.
 */
#include <gtest/gtest.h>

#include "tests/script/harness.h"

namespace zel::test {
namespace {

TEST(PlayState, LoadToolElementsPlacesByKind) {
  auto s = FixtureSession();
  const PlayState& ps = s->Screen;
  const ElementControl& list = ps.Elements[1];
  EXPECT_EQ(list.Kind, Family::List);
  // The list was designed at 600,900 with size 2000x1500. Its control sits 30 in (630, 930) and is
  // 60 narrower (1940). Its frame keeps the design left of 600 but is 60 taller (1560).
  EXPECT_EQ((std::array{list.Left, list.Top, list.Width, list.FrameLeft, list.FrameHeight}),
            (std::array{630, 930, 1940, 600, 1560}));
  const ElementControl& text = ps.Elements[3];
  // A text box is inset by 60 on each side. So 600,900 at 2000x360 gives a control at 660,960
  // sized 1880x240, while the frame keeps the design size of 2000x360.
  EXPECT_EQ((std::array{text.Left, text.Top, text.Width, text.Height, text.FrameWidth, text.FrameHeight}),
            (std::array{660, 960, 1880, 240, 2000, 360}));
  EXPECT_EQ(text.Text_, "Ann");
  EXPECT_EQ(ps.Elements[2].Caption, " Hello");  // opaque, left-aligned label
  const ElementControl& button = ps.Elements[4];
  // The button row sets no alignment, yet the control gets 2. The mouse-over back colour is the
  // design back colour plus 20 (255 gives 275), and the focus fore colour is the design fore
  // colour.
  EXPECT_EQ(button.Look.Alignment, 2);
  EXPECT_EQ(button.BackColorOnMouse, 275);
  EXPECT_EQ(button.ForeColorOnFocus, 7);
  // The loaded name is stored under the element's project row.
  EXPECT_EQ(s->Tables.LoadedElementNames[3], "textname");
}

TEST(PlayState, ToolOwnershipIsTheExactName) {
  ProjectModel p = FixtureProject();
  // An owner of "atool:net" must match the tool name whole. Opening "net" therefore loads this
  // element but not "labelnet", whose owner "network" only starts with "net".
  AddElement(p, 8, "labelnet2", "net", "label", {});
  GameTables tables;
  PlayState ps;
  ps.CreateToolWindow(p, tables, "net");
  EXPECT_TRUE(ps.Elements[8].Loaded());
  EXPECT_FALSE(ps.Elements[7].Loaded());  // belongs to "network"
}

TEST(PlayState, QonsoleSlotPromptCommandsAndGreeting) {
  auto s = FixtureSession();
  const PlayState& ps = s->Screen;
  // The first qonsole on the window gets history slot 1, and the prompt, input line, command table
  // and buffer are all indexed by that slot.
  int slot = ps.QonsoleHistoryIndex(5);
  ASSERT_EQ(slot, 1);
  EXPECT_EQ(ps.QonsolePrompt[1], "?:\\>");
  EXPECT_EQ(ps.QonsoleInputLine[1], "?:\\> ");
  // The command list splits on backticks with surrounding spaces dropped, and empty pieces are
  // skipped, giving exactly A, B and C.
  EXPECT_EQ(ps.QonsoleCommandTable[1][1], "A");
  EXPECT_EQ(ps.QonsoleCommandTable[1][2], "B");
  EXPECT_EQ(ps.QonsoleCommandTable[1][3], "C");
  EXPECT_EQ(ps.QonsoleBuffer[1][100], "Welcome to this console");
  EXPECT_FALSE(s->Screen.PrintToQonsole("x", 3));  // not a qonsole
}

TEST(PlayState, ToolAndLinkLookups) {
  auto s = FixtureSession();
  PlayState& ps = s->Screen;
  EXPECT_EQ(ps.GetToolIndex(" [MAIL] "), 1);
  EXPECT_EQ(ps.GetToolIndex("network"), 0);
  EXPECT_EQ(ps.GetRealToolIndex("Mail"), 1);
  // A tool name that is not found gives 999 here, where GetToolIndex gives 0.
  EXPECT_EQ(ps.GetRealToolIndex("x"), 999);
  // LoadSlotOf trims the name and ignores case, and a found element has a slot above 0.
  int slot = ps.LoadSlotOf(" ButtonOK ");
  ASSERT_GT(slot, 0);
  EXPECT_EQ(ps.LoadedElementTag(slot), "buttonok");
  EXPECT_EQ(ps.LoadedElementValue(slot, "okbutton"), "OK");
  EXPECT_EQ(ps.LoadedElementValue(slot, "picture"), "");
  // Slot 0 holds no element, so any kind gives an empty value.
  EXPECT_EQ(ps.LoadedElementValue(0, "button"), "");
}

TEST(PlayState, HugeDesignGeometrySaturatesInsteadOfWrapping) {
  constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  ProjectModel p;
  p.ToolTable[1] = "big";
  // Design values beyond the int32 range must clamp to the range ends. Every sum and difference
  // after that must saturate rather than wrap around.
  AddElement(p, 1, "textwide", "big", "text",
             {"left:99999999999", "width:99999999999", "top:2147483647", "height:99999999999"});
  AddElement(p, 2, "listfar", "big", "list",
             {"left:-99999999999", "width:-99999999999", "top:2147483647", "height:2147483647"});
  GameSession s(std::move(p));
  s.Screen.SideMenu.push_back({"big"});
  // The window is opened through the script's OPEN action rather than CreateToolWindow.
  ExecuteActionLine(s, "OPEN [big]");
  const auto& e = s.Screen.Elements;
  ASSERT_TRUE(e[1].Loaded() && e[2].Loaded());
  // Left and top are clamped to kMax. The width is clamped first and then loses the 120 text
  // inset, giving kMax - 120. The frame height stays at kMax, because adding to it saturates.
  EXPECT_EQ((std::array{e[1].Left, e[1].Top, e[1].Width, e[1].FrameHeight}),
            (std::array{kMax, kMax, kMax - 120, kMax}));
  // The list's left clamps to kMin, and its control left is kMin + 30. Its width, kMin minus 60,
  // saturates at kMin, and so do its frame left and frame width.
  EXPECT_EQ((std::array{e[2].Left, e[2].Top, e[2].Width, e[2].FrameLeft, e[2].FrameWidth}),
            (std::array{kMin + 30, kMax, kMin, kMin, kMin}));
  const ToolWindow& w = s.Screen.ToolWindows[1];
  // Sized wide to (max + max) + min without wrapping, then cut to the
  // screen and kept inside it.
  EXPECT_EQ((std::array{w.Width, w.Height}), (std::array{15360, 11520}));
  EXPECT_EQ((std::array{w.Left, w.Top}), (std::array{0, 0}));
}

TEST(PlayState, FlashTimerTogglesAndStopLeavesVisible) {
  auto s = FixtureSession();
  PlayState& ps = s->Screen;
  int slot = ps.LoadSlotOf("labelhello");
  // Starting a flash for the same element twice returns the same timer number instead of adding a
  // second timer.
  int m = ps.StartElementTimer(slot, "flash", 300);
  EXPECT_EQ(ps.StartElementTimer(slot, "flash", 300), m);
  // One tick toggles the element's visibility, and the label starts visible.
  ps.TickMiscTimer(m);
  EXPECT_FALSE(ps.Elements[2].Visible);
  // The timer tag is "flash:<slot>", and stopping matches it in any case. Stopping also makes the
  // element visible again, even when a tick left it hidden.
  ps.StopElementTimer("FLASH:" + std::to_string(slot));
  EXPECT_TRUE(ps.Elements[2].Visible);
  EXPECT_FALSE(ps.ElementTimers[m].Loaded || ps.ElementTimers[m].Enabled);
}

TEST(PlayState, StoppingATimerKeepsTheOtherMembersNumbers) {
  auto s = FixtureSession();
  PlayState& ps = s->Screen;
  const int label = ps.LoadSlotOf("labelhello"), text = ps.LoadSlotOf("textname"),
            list = ps.LoadSlotOf("listlog");
  const int first = ps.StartElementTimer(label, "flash", 300);
  const int second = ps.StartElementTimer(text, "flash", 300);
  // Stopping the first timer must not renumber the timers after it in ElementTimers.
  ps.StopElementTimer("flash:" + std::to_string(label));
  // The second timer still ticks its own element under its number.
  ASSERT_EQ(ps.ElementTimers[second].Tag, "flash:" + std::to_string(text));
  ps.TickMiscTimer(second);
  EXPECT_FALSE(ps.Elements[3].Visible);
  ps.TickMiscTimer(first);  // freed: does nothing
  EXPECT_TRUE(ps.Elements[2].Visible);
  // The freed member is taken by the next timer.
  EXPECT_EQ(ps.StartElementTimer(list, "flash", 300), first);
  EXPECT_EQ(ps.ElementTimers.size(), 3u);
}

}  // namespace
}  // namespace zel::test
