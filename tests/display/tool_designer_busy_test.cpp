// The tool designer of the real zelvorn given input while it is busy: the
// editor is stopped while the keys are given, so every key waits for it at
// once, as on a loaded machine. Two names typed with Enter make those two
// tools.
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

}  // namespace
}  // namespace zel::display
