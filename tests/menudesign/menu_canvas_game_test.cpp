// The menu designer's canvas against the game's menu screen on the same
// project and screen size: a new free label and a new free image stand at
// the same share of the screen, the image shows whole, and the label lies
// in front of the image on both.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "core/settings.h"
#include "menu_designer_fixture.h"
#include "platform/twip_geometry.h"

namespace zel {
namespace {

using namespace zel::testing;

// A widget's place as shares of its screen (the canvas or the menu window).
QRectF Share(const QWidget* w, const QWidget* screen) {
  const QRect r = w->geometry();
  const double sw = screen->width(), sh = screen->height();
  return {r.x() / sw, r.y() / sh, r.width() / sw, r.height() / sh};
}

// Shares may differ by this much: about 1% of the screen, a few canvas pixels.
constexpr double kTolerance = 0.012;

void ExpectSamePlace(const QRectF& canvas, const QRectF& game, const char* what) {
  EXPECT_NEAR(canvas.x(), game.x(), kTolerance) << what << " left";
  EXPECT_NEAR(canvas.y(), game.y(), kTolerance) << what << " top";
  EXPECT_NEAR(canvas.width(), game.width(), kTolerance) << what << " width";
  EXPECT_NEAR(canvas.height(), game.height(), kTolerance) << what << " height";
}

int StackIndex(const QWidget* w) { return static_cast<int>(w->parentWidget()->children().indexOf(w)); }

TEST_F(MenuDesignerTest, NewLabelAndImageStandInTheGameAsOnTheCanvas) {
  // A green picture with a red lower right quarter, so a cut one shows no red.
  const fs::path dir = app.Root() / "elsewhere";
  fs::create_directories(dir);
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::green);
  for (int y = 40; y < 80; ++y)
    for (int x = 60; x < 120; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
  const QString file = QString::fromStdString((dir / "quarters.png").string());
  ASSERT_TRUE(picture.save(file, "PNG"));

  MenuDesignerWindow& d = OpenEditorPage();
  QTest::mouseClick(d.Command2, Qt::LeftButton);
  ASSERT_TRUE(d.l.count(4));
  picks.push_back(file);
  QTest::mouseClick(d.Command5, Qt::LeftButton);
  const int16_t image = static_cast<int16_t>(session.Project.MenuDesigner.LastImageIndex());
  ASSERT_TRUE(d.zim.count(image) && d.zim[image]);
  QLabel* canvasImage = d.zim[image];
  // The image dragged under the new label.
  Drag(canvasImage, d.l[4]->pos() - canvasImage->pos());
  QCoreApplication::processEvents();

  // The whole picture on the canvas, shrunk with the canvas.
  const QImage canvasShot = d.imbox->grab().toImage();
  const QRect box = canvasImage->geometry();
  EXPECT_EQ(QColor(canvasShot.pixel(box.right() - 1, box.bottom() - 1)), QColor(Qt::red)) << "the picture is cut";
  EXPECT_GT(StackIndex(d.l[4]), StackIndex(canvasImage)) << "the canvas shows the image over the label";

  // The game on the same project at the same screen size.
  ASSERT_TRUE(SaveProjectSettings(session.Project, "", 1));
  app.Write("Data/pname.dat", "Grey Relay\r\n");
  TestGame game(QSize(1024, 768));
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  QCoreApplication::processEvents();

  const auto& labels = menu.FreeLabels();
  auto gameLabel = std::find_if(labels.rbegin(), labels.rend(),
                                [](QLabel* l) { return l->text() == QStringLiteral(" New Label 4 "); });
  ASSERT_NE(gameLabel, labels.rend());
  const auto& images = menu.FreeImages();
  auto gameImage = std::find_if(images.begin(), images.end(),
                                [&](QLabel* i) { return i->property("index").toInt() == image; });
  ASSERT_NE(gameImage, images.end());

  ExpectSamePlace(Share(d.l[4], d.imbox), Share(*gameLabel, &menu), "label");
  ExpectSamePlace(Share(canvasImage, d.imbox), Share(*gameImage, &menu), "image");
  EXPECT_GT(StackIndex(*gameLabel), StackIndex(*gameImage)) << "the game shows the label over the image";
}

TEST_F(MenuDesignerTest, NeverDraggedItemsStandInTheGameWhereTheCanvasShowsThem) {
  // A project saved before new items got their design position at once.
  MenuDesignerWindow& d = OpenEditorPage();
  QTest::mouseClick(d.Command2, Qt::LeftButton);
  ASSERT_TRUE(d.l.count(4));
  session.Project.MenuLabelTable[4].DataField.clear();
  ASSERT_TRUE(SaveProjectSettings(session.Project, "", 1));
  app.Write("Data/pname.dat", "Grey Relay\r\n");
  TestGame game(QSize(1280, 1024));
  ASSERT_TRUE(game.runtime.ShowMenu());
  const auto& labels = game.Menu().FreeLabels();
  auto gameLabel = std::find_if(labels.begin(), labels.end(),
                                [](QLabel* l) { return l->text() == QStringLiteral(" New Label 4 "); });
  ASSERT_NE(gameLabel, labels.end());
  const TwipRect at = Twips(*gameLabel);
  const TwipRect screen = Twips(&game.Menu());
  EXPECT_NEAR(at.Left / screen.Width, 1080 / MenuStore::kCanvasWidth, 0.002);
  EXPECT_NEAR(at.Top / screen.Height, 360 / MenuStore::kCanvasHeight, 0.002);
}

}  // namespace
}  // namespace zel
