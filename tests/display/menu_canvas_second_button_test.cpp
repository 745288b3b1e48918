// A second mouse button clicked while the left one drags a piece of the
// menu designer's canvas, as a person's hand slips: the real zelvorn, real
// input on its own X server, where a question or a popup is a window of its
// own. The right button, which on a piece left alone asks to remove the free
// image or opens a dynamic's popup, must bring up nothing mid-drag, and the
// piece must land where the left button lets go, as the project stores it.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>

#include "core/dynamic_record.h"
#include "core/text.h"
#include "tests/display/driver.h"

namespace zel::display {
namespace {

// A plain backdrop, so that the canvas and its pieces are told by colour.
constexpr QRgb kCanvasBackdrop = qRgb(60, 80, 100);
constexpr const char* kCanvasBackdropFile = "second-button-backdrop.png";
// The free image: a picture of one colour in place of the demo's logo, where
// the demo has it (canvas twips).
constexpr QRgb kImageColor = qRgb(255, 0, 255);
constexpr const char* kImageFile = "second-button-image.png";
constexpr int kImageLeft = 532, kImageTop = 2339;
// The menu screen's one dynamic, a shape in the lower right (design twips of
// the demo's 15360 x 11520).
constexpr const char* kMenuShape = "menudynamic:shape:2400:1500:11500:8500:100000:0:16711680";
// The title of the question the right button asks on the free image.
constexpr const char* kRemoveQuestion = "Remove?";

void WritePlainPicture(const std::string& file, QRgb color, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(color);
  ASSERT_TRUE(picture.save(QString::fromStdString(file), "PNG")) << file;
}

// The demo with the backdrop, the one-colour image and the shape as the
// menu screen's only dynamic.
void PrepareMenuPieces(const std::string& folder) {
  WritePlainPicture(folder + "/Res/uimages/" + kCanvasBackdropFile, kCanvasBackdrop, QSize(64, 64));
  WritePlainPicture(folder + "/Res/uimages/" + kImageFile, kImageColor, QSize(96, 64));
  const std::string settings = folder + "/Data/" + kProject + "/settings.dat";
  std::vector<std::string> lines;
  {
    std::ifstream in(settings, std::ios::binary);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  const std::pair<const char*, std::string> replaced[] = {
      {"mymenubackground:", kCanvasBackdropFile},
      {"menuimagetag:1:", kImageFile},
      {"menuimageleft:1:", std::to_string(kImageLeft)},
      {"menuimagetop:1:", std::to_string(kImageTop)},
  };
  std::ofstream out(settings, std::ios::binary | std::ios::trunc);
  auto starts = [](std::string_view l, std::string_view key) { return l.rfind(key, 0) == 0; };
  for (const std::string& l : lines) {
    if (starts(l, "menudynamic:") || starts(l, "quantumlock:menudynamic:")) continue;
    const auto* r = std::find_if(std::begin(replaced), std::end(replaced),
                                 [&](const auto& kv) { return starts(l, kv.first); });
    if (r != std::end(replaced)) out << r->first << r->second << "\r\n";
    else out << l << "\n";
    if (starts(l, "[dynamics]")) out << kMenuShape << "\r\n";
  }
}

// A point as a failure shows it.
std::string PointText(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

// The value of the first line that starts with `key`; empty for none.
std::string ValueOf(const std::vector<std::string>& lines, std::string_view key) {
  for (const std::string& l : lines)
    if (l.rfind(key, 0) == 0) return l.substr(key.size());
  return {};
}

// The menu screen's shape as the project stores it.
DynamicRecord StoredShape(const ProjectModel& p) {
  for (int slot = 1; slot <= p.DynamicTable.Size; ++slot) {
    const Text record = Trim(p.DynamicTable[slot]);
    if (record.rfind("menudynamic:shape:", 0) == 0) return DynamicRecord::Parse(record);
  }
  ADD_FAILURE() << "the project keeps no menu shape";
  return {};
}

class MenuCanvasSecondButton : public ::testing::Test {
 protected:
  MenuCanvasSecondButton() : d_("MenuCanvasSecondButton", 1280, 1024) {}

  std::optional<QRect> ImageOn(const QImage& s) const { return ColorBox(s, kImageColor, canvas_, 16); }
  std::optional<QRect> BoxOn(const QImage& s) const {
    return ColorBox(s, ModelColor(kMenuCanvasBoxColor), canvas_, 6);
  }

  // Drags from the middle of `piece` by `by` with the right button clicked
  // midway. The windows shown must stay those shown before, with no popup,
  // right after the click and once the piece has landed; what came up all
  // the same is closed (Esc answers the question No), so the next drag
  // begins clean. Returns where the piece landed, found by `find`.
  std::optional<QRect> DragWithRightClick(const QRect& piece, QPoint by,
                                          const std::function<std::optional<QRect>(const QImage&)>& find) {
    const std::vector<std::string> shown = d_.ShownWindowNames();
    auto nothingUp = [&] { return d_.ShownWindowNames() == shown && !d_.PopupShown(); };
    auto expectNothingUp = [&](const char* when) {
      EXPECT_EQ(d_.ShownWindowNames(), shown) << "a window came up " << when;
      EXPECT_FALSE(d_.PopupShown()) << "a popup came up " << when;
    };
    d_.DragWithClickMidway(piece.center(), piece.center() + by, 3,
                           [&] { expectNothingUp("right after the right click"); });
    auto shot = d_.WaitFor("dropped", [&](const QImage& s) {
      const auto at = find(s);
      return at && (at->topLeft() - (piece.topLeft() + by)).manhattanLength() <= 2;
    });
    expectNothingUp("after the left button's release");
    if (!nothingUp()) {
      EXPECT_TRUE(d_.Repeat([&] { d_.Key("Escape"); }, nothingUp)) << "Esc did not close what came up";
    }
    return find(shot ? *shot : d_.Shot());
  }

  Display d_;
  QRect canvas_;
};

TEST_F(MenuCanvasSecondButton, ARightClickMidDragOpensNothingAndTheLeftButtonDropsWhereLetGo) {
  PrepareMenuPieces(d_.Folder());
  const ProjectModel prepared = ReadProject(d_.Folder() + "/Data/" + kProject + "/settings.dat", kProject);
  d_.Start("zelvorn");
  {
    ZEL_STEP(d_, "open the menu designer's canvas");
    const std::optional<QRect> hub = LoadDemoInEditor(d_);
    ASSERT_TRUE(hub);
    const std::optional<QRect> canvas = OpenMenuCanvas(d_, *hub, kCanvasBackdrop);
    ASSERT_TRUE(canvas);
    canvas_ = *canvas;
  }
  QRect image, box;
  {
    ZEL_STEP(d_, "the right button alone asks to remove the image and opens the dynamic's popup");
    auto shot = d_.WaitFor("pieces", [&](const QImage& s) { return ImageOn(s) && BoxOn(s); });
    ASSERT_TRUE(shot) << "the canvas shows no free image or no dynamic's box";
    image = *ImageOn(*shot);
    box = *BoxOn(*shot);
    ASSERT_TRUE(
        d_.Repeat([&] { d_.Click(image.center(), 3); }, [&] { return d_.WindowShown(kRemoveQuestion); }))
        << "a right click on the image asked nothing";
    ASSERT_TRUE(d_.WaitFocus(kRemoveQuestion)) << "the question has no keyboard";
    d_.Key("Escape");  // No: the image stays
    ASSERT_TRUE(d_.WaitWindowGone(kRemoveQuestion)) << "Esc left the question";
    ASSERT_TRUE(d_.Repeat([&] { d_.Click(box.center(), 3); }, [&] { return d_.PopupShown(); }))
        << "a right click on the dynamic's box opened no popup";
    d_.Key("Escape");
    ASSERT_TRUE(Until([&] { return !d_.PopupShown(); })) << "Esc left the popup";
    ASSERT_TRUE(ImageOn(d_.Shot())) << "the image went with the question";
  }
  const QPoint imageBy(180, 120), boxBy(-200, -90);
  {
    ZEL_STEP(d_, "drag the image with a right click midway");
    const auto landed = DragWithRightClick(image, imageBy, [&](const QImage& s) { return ImageOn(s); });
    ASSERT_TRUE(landed) << "the image is gone";
    EXPECT_EQ(PointText(landed->topLeft()), PointText(image.topLeft() + imageBy))
        << "the image is not where the left button let go";
  }
  {
    ZEL_STEP(d_, "drag the dynamic's box with a right click midway");
    const auto landed = DragWithRightClick(box, boxBy, [&](const QImage& s) { return BoxOn(s); });
    ASSERT_TRUE(landed) << "the box is gone";
    EXPECT_EQ(PointText(landed->topLeft()), PointText(box.topLeft() + boxBy))
        << "the box is not where the left button let go";
  }
  {
    ZEL_STEP(d_, "Exit saves where both landed");
    // The question took the keyboard with it: a click on the work area's
    // corner gives it back.
    d_.Click(QPoint(d_.Width() - 5, d_.Height() - 5));
    ASSERT_TRUE(WaitEditorFocus(d_)) << "the editor does not have the keyboard";
    ASSERT_TRUE(d_.Repeat(
        [&] {
          d_.Key("alt+f");
          d_.Key("e");
        },
        [&] { return !d_.Running(); }))
        << "Exit did not end the editor";
    const std::string settings = std::string("Data/") + kProject + "/settings.dat";
    const auto lines = d_.Lines(settings);
    EXPECT_EQ(d_.PixelsX(FieldNumber(ValueOf(lines, "menuimageleft:1:")) - kImageLeft), imageBy.x())
        << "the image is not stored where it landed";
    EXPECT_EQ(d_.PixelsY(FieldNumber(ValueOf(lines, "menuimagetop:1:")) - kImageTop), imageBy.y())
        << "the image is not stored where it landed";
    // The dynamic is stored in design twips: it moved by the share of the
    // design screen the box moved of the canvas.
    const ProjectModel saved = ReadProject(d_.Folder() + "/" + settings, kProject);
    const DynamicRecord before = StoredShape(prepared), after = StoredShape(saved);
    const double designWidth = FieldNumber(saved.OriginWidth), designHeight = FieldNumber(saved.OriginHeight);
    ASSERT_TRUE(designWidth > 0 && designHeight > 0) << "the project keeps no design screen";
    const double slack = 1.5;  // the shares may differ by a pixel and a half of the canvas
    EXPECT_NEAR((FieldNumber(after.Left) - FieldNumber(before.Left)) / designWidth,
                double(boxBy.x()) / canvas_.width(), slack / canvas_.width())
        << "the dynamic is not stored where its box landed";
    EXPECT_NEAR((FieldNumber(after.Top) - FieldNumber(before.Top)) / designHeight,
                double(boxBy.y()) / canvas_.height(), slack / canvas_.height())
        << "the dynamic is not stored where its box landed";
  }
}

}  // namespace
}  // namespace zel::display
