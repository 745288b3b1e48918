// The tool designer of the real zelvorn given input while it is busy: the
// editor is stopped while the keys are given, so every key waits for it at
// once, as on a loaded machine. Two names typed with Enter make those two
// tools; eight arrows given to a group move it one step, and a name typed
// meanwhile still reaches its box whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/display/driver.h"

namespace zel::display {
namespace {

// The design canvas's top left on a screenshot: the corner of the frame
// that shows the tools' title picture, right of the designer's lists.
std::optional<QPoint> BusyCanvasOrigin(const Display& d, const QImage& shot, const QImage& title) {
  if (title.isNull()) return std::nullopt;
  std::optional<QPoint> best;
  for (const QPoint& p : FindPicture(shot, title.copy(1, 1, 6, title.height() - 2))) {
    const QPoint corner = p - QPoint(1, 1);
    if (corner.x() > d.Width() / 4 &&
        (!best || corner.y() < best->y() || (corner.y() == best->y() && corner.x() < best->x())))
      best = corner;
  }
  return best;
}

std::vector<std::string> BusyToolNames(const ProjectModel& p) {
  std::vector<std::string> names;
  for (int i = 1; i <= p.ToolTable.Size; ++i)
    if (!p.ToolTable[i].empty()) names.push_back(p.ToolTable[i]);
  return names;
}

class BusyDesigner : public ::testing::Test {
 protected:
  BusyDesigner() : d_("BusyDesigner", 1280, 1024) {}

  std::string Settings() const { return d_.Folder() + "/Data/" + kProject + "/settings.dat"; }

  // The editor on the demo with the tool designer open on its first tool:
  // the canvas's top left, where the tool's twips count from.
  std::optional<QPoint> OpenDesigner() {
    const ProjectModel demo = ReadProject(Settings(), kProject);
    const QImage title(QString::fromStdString(d_.Folder() + "/Res/toolstyle/" + demo.ToolsImageBg));
    d_.Start("zelvorn");
    const std::optional<QRect> hub = LoadDemoInEditor(d_);
    if (!hub) return std::nullopt;
    auto shot = d_.RepeatFor(
        "designer",
        [&] {
          d_.Click(d_.At(hub->topLeft(), 120 + 1387, 2520 + 487));  // Tools and Menus
          d_.Move(QPoint(d_.Width() - 2, d_.Height() - 2));
        },
        [&](const QImage& s) { return BusyCanvasOrigin(d_, s, title).has_value(); }, 40, 10);
    if (!shot) {
      ADD_FAILURE() << "the tool designer drew no tool frame";
      return std::nullopt;
    }
    return BusyCanvasOrigin(d_, *shot, title);
  }
  // The Tool Creator page's top left: the canvas stands inside its frame at
  // 4620, 60.
  QPoint PageOf(QPoint canvas) const { return canvas - QPoint(d_.PixelsX(4620) + 1, d_.PixelsY(60) + 1); }

  // Exit Zelvorn, which saves the project; the project as saved.
  std::optional<ProjectModel> ExitAndRead() {
    if (!WaitEditorFocus(d_)) ADD_FAILURE() << "the editor does not have the keyboard";
    d_.Key("alt+f");
    d_.Key("e");  // Exit Zelvorn
    if (!Until([&] { return !d_.Running(); })) {
      ADD_FAILURE() << "the editor did not end";
      return std::nullopt;
    }
    return ReadProject(Settings(), kProject);
  }

  Display d_;
};

TEST_F(BusyDesigner, TwoNamesTypedAtOnceMakeThoseTwoTools) {
  const std::optional<QPoint> canvas = OpenDesigner();
  ASSERT_TRUE(canvas);
  {
    ZEL_STEP(d_, "Ping, Enter, Trace, Enter at once");
    d_.Click(d_.At(PageOf(*canvas), 120 + 800, 3060 + 157));  // the new tool's name box
    ASSERT_TRUE(WaitEditorFocus(d_)) << "the click gave the editor no keyboard";
    ASSERT_TRUE(d_.GiveAtOnce([&] {
      d_.Type("Ping");
      d_.Key("Return");
      d_.Type("Trace");
      d_.Key("Return");
    })) << "the editor never took the click";
  }
  ZEL_STEP(d_, "Exit Zelvorn saves the tools");
  const std::optional<ProjectModel> saved = ExitAndRead();
  ASSERT_TRUE(saved);
  EXPECT_EQ(BusyToolNames(*saved),
            (std::vector<std::string>{"Relay Monitor", "Signal Log", "-", "Archive", "Ping", "Trace"}));
}

TEST_F(BusyDesigner, ArrowsGivenAtOnceMoveTheGroupOneStep) {
  const std::optional<QPoint> canvas = OpenDesigner();
  ASSERT_TRUE(canvas);
  {
    ZEL_STEP(d_, "the rectangle around the status label");
    // From 120, 600 to 7800, 1050 twips: the status label (240, 720, 5160
    // by 300) lies inside with room for eight steps to the right; nothing
    // else does.
    d_.DoubleClick(d_.At(*canvas, 120, 600));
    d_.Move(d_.At(*canvas, 7800, 1050));
    // Its top edge, white dashes between black ones on the black tool.
    const QRect top = d_.RectAt(*canvas, 600, 600, 6600, 1).adjusted(0, -1, 0, 1);
    ASSERT_TRUE(d_.WaitFor("rectangle", [&](const QImage& s) {
      return CountColor(s, qRgb(255, 255, 255), top, 40) > top.width() / 4;
    })) << "no rectangle after the double click";
    // Fixed by a click a little inside: a move to the very point the
    // pointer stands on waits long for a motion.
    d_.Click(d_.At(*canvas, 7770, 1035));
    ASSERT_TRUE(WaitEditorFocus(d_)) << "the click gave the editor no keyboard";
  }
  {
    ZEL_STEP(d_, "eight Right arrows at once");
    ASSERT_TRUE(d_.GiveAtOnce([&] {
      for (int i = 0; i < 8; ++i) d_.Key("Right");
    })) << "the editor never took the click";
  }
  {
    ZEL_STEP(d_, "a name typed at once while the rectangle shows");
    d_.Click(d_.At(PageOf(*canvas), 120 + 800, 3060 + 157));  // the new tool's name box
    ASSERT_TRUE(d_.GiveAtOnce([&] {
      d_.Type("Beacon");
      d_.Key("Return");
    })) << "the editor never took the click";
  }
  ZEL_STEP(d_, "Exit Zelvorn saves the places");
  const std::optional<ProjectModel> saved = ExitAndRead();
  ASSERT_TRUE(saved);
  const ElementPlace status = Element(*saved, "labelstatus"), relays = Element(*saved, "listrelays");
  EXPECT_EQ(status.Left, 240 + 120) << "the group did not move exactly one step";
  EXPECT_EQ(status.Top, 720);
  EXPECT_EQ(relays.Left, 240) << "an element outside the rectangle moved";
  const std::vector<std::string> tools = BusyToolNames(*saved);
  EXPECT_EQ(tools.back(), "Beacon") << "the typed name did not reach its box whole";
}

}  // namespace
}  // namespace zel::display
