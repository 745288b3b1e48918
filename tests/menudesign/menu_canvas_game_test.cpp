// The menu designer's canvas against the game's menu screen on the same
// project and screen size: a new free label and a new free image stand at
// the same share of the screen, the image shows whole, and the label lies
// in front of the image on both; a label in a freed slot moves to its new
// place, while a stored label never dragged keeps the game's corner.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/settings.h"
#include "platform/twip_geometry.h"
#include "tests/menudesign/menu_designer_fixture.h"

namespace zel::testing {
namespace {

// A widget's place as shares of its screen (the canvas or the menu window).
QRectF Share(const QWidget* w, const QWidget* screen) {
  const QRect r = w->geometry();
  const double sw = screen->width(), sh = screen->height();
  return {r.x() / sw, r.y() / sh, r.width() / sw, r.height() / sh};
}

// Shares may differ by this much: about 1% of the screen, a few canvas pixels.
constexpr double kTolerance = 0.012;

// A label's width follows its font, which the game scales with the screen's
// height alone; the canvas cannot squeeze its text to the screen's
// proportions, so a label is compared by its place and height.
void ExpectSamePlace(const QRectF& canvas, const QRectF& game, const char* what, bool width = true) {
  EXPECT_NEAR(canvas.x(), game.x(), kTolerance) << what << " left";
  EXPECT_NEAR(canvas.y(), game.y(), kTolerance) << what << " top";
  if (width) {
    EXPECT_NEAR(canvas.width(), game.width(), kTolerance) << what << " width";
  }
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
  QTest::mouseClick(d.newLabelButton, Qt::LeftButton);
  ASSERT_TRUE(d.labels.count(4));
  picks.push_back(file);
  QTest::mouseClick(d.newImageButton, Qt::LeftButton);
  const int16_t image = static_cast<int16_t>(session.Project.MenuDesigner.LastImageIndex());
  ASSERT_TRUE(d.freeImages.count(image) && d.freeImages[image]);
  QLabel* canvasImage = d.freeImages[image];
  // The image dragged under the new label.
  Drag(canvasImage, d.labels[4]->pos() - canvasImage->pos());
  QCoreApplication::processEvents();

  // The whole picture on the canvas, shrunk with the canvas.
  const QImage canvasShot = d.canvas->grab().toImage();
  const QRect box = canvasImage->geometry();
  EXPECT_EQ(QColor(canvasShot.pixel(box.right() - 1, box.bottom() - 1)), QColor(Qt::red))
      << "the picture is cut";
  EXPECT_GT(StackIndex(d.labels[4]), StackIndex(canvasImage)) << "the canvas shows the image over the label";

  // The game on the same project at the same screen size.
  ASSERT_TRUE(SaveProjectSettings(session.Project, ""));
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

  ExpectSamePlace(Share(d.labels[4], d.canvas), Share(*gameLabel, &menu), "label", false);
  ExpectSamePlace(Share(canvasImage, d.canvas), Share(*gameImage, &menu), "image");
  EXPECT_GT(StackIndex(*gameLabel), StackIndex(*gameImage)) << "the game shows the label over the image";
}

// The demo opened on every page of the designer and saved without an edit:
// the file is the one shipped, byte for byte.
TEST_F(MenuDesignerTest, TheDemoOpenedOnEveryPageSavesUnchanged) {
  std::ifstream in(app.Root() / "Data" / "Grey Relay" / "settings.dat", std::ios::binary);
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  MenuDesignerWindow& d = Open();
  for (int page = 0; page < d.tabs->count(); ++page) {
    d.tabs->setCurrentIndex(page);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(BuildSettingsText(session.Project) + "\r\n", shipped);
}

TEST_F(MenuDesignerTest, DemosLabelsAndImageStandOnTheCanvasWhereTheGameShowsThem) {
  MenuDesignerWindow& d = OpenEditorPage();
  app.Write("Data/pname.dat", "Grey Relay\r\n");
  TestGame game(QSize(1024, 768));  // the screen the designer was given
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  QCoreApplication::processEvents();

  ASSERT_FALSE(d.labels.empty());
  for (const auto& [slot, canvasLabel] : d.labels) {
    const QString caption = canvasLabel->text();
    const auto& labels = menu.FreeLabels();
    auto gameLabel = std::find_if(labels.rbegin(), labels.rend(),
                                  [&](QLabel* l) { return l->text() == caption; });
    ASSERT_NE(gameLabel, labels.rend()) << caption.toStdString();
    const QRectF c = Share(canvasLabel, d.canvas), g = Share(*gameLabel, &menu);
    EXPECT_NEAR(c.x(), g.x(), kTolerance) << caption.toStdString() << " left";
    EXPECT_NEAR(c.y(), g.y(), kTolerance) << caption.toStdString() << " top";
  }
  ASSERT_FALSE(d.freeImages.empty());
  for (const auto& [index, canvasImage] : d.freeImages) {
    if (!canvasImage || canvasImage->isHidden()) continue;
    const auto& images = menu.FreeImages();
    auto gameImage = std::find_if(images.begin(), images.end(),
                                  [&](QLabel* i) { return i->property("index").toInt() == index; });
    ASSERT_NE(gameImage, images.end()) << "image " << index;
    ExpectSamePlace(Share(canvasImage, d.canvas), Share(*gameImage, &menu), "image");
  }
}

TEST_F(MenuDesignerTest, NewLabelInAFreedSlotStandsWhereTheCanvasShowsItStoredOnesKeepTheirPlace) {
  // The subtitle's slot freed: a new label takes it and its old design
  // position with it unless New Label places it afresh.
  MenuDesignerWindow& d = OpenEditorPage();
  d.KillLabel(2);
  QTest::mouseClick(d.newLabelButton, Qt::LeftButton);
  ASSERT_TRUE(d.labels.count(2));
  const QRectF canvas = Share(d.labels[2], d.canvas);
  // A label of an older project, never dragged: no design position at all.
  session.Project.MenuLabelTable[3].DataField.clear();
  ASSERT_TRUE(SaveProjectSettings(session.Project, ""));
  app.Write("Data/pname.dat", "Grey Relay\r\n");
  TestGame game(QSize(1280, 1024));
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  QCoreApplication::processEvents();
  const auto& labels = menu.FreeLabels();
  auto named = [&](const char* caption) {
    return std::find_if(labels.rbegin(), labels.rend(),
                        [&](QLabel* l) { return l->text() == QString::fromLatin1(caption); });
  };
  auto fresh = named(" New Label 2 ");
  ASSERT_NE(fresh, labels.rend());
  EXPECT_NEAR(Share(*fresh, &menu).x(), canvas.x(), kTolerance);
  EXPECT_NEAR(Share(*fresh, &menu).y(), canvas.y(), kTolerance);
  // The game keeps its rule for a stored label without a design position:
  // the top left corner of the screen.
  auto stored = named(" version 1.0 ");
  ASSERT_NE(stored, labels.rend());
  EXPECT_EQ((*stored)->pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace zel::testing
