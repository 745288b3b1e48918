/*
 * Checks the platform layer's screen, color, display, font, web and message-box helpers against
 * what Qt itself reports. Geometry and color results are compared with values worked out from the
 * primary screen's logical DPI and from a palette made in the test. The web test catches the
 * browser hand-off with a URL handler instead of opening a browser. The message-box tests drive
 * real Qt boxes, answered by a step registered with WhenModal before the call that blocks on the
 * box.
 */
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "tests/platform/modal_driver.h"

namespace zel {
namespace {

// A twip is 1/1440 inch, so at a logical 96 dpi each pixel is 15 twips and 1440 twips come back as
// 96 pixels, rounded to nearest. The round trips check that whole pixel counts return unchanged.
TEST(Screen, TwipsAndPixelsUseTheLogicalInch) {
  double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / dpi);
  EXPECT_EQ(TwipsToPixelsX(1440), static_cast<int>(dpi + 0.5));
  EXPECT_EQ(TwipsToPixelsX(PixelsToTwipsX(321)), 321);
  EXPECT_EQ(TwipsToPixelsY(PixelsToTwipsY(123)), 123);
  EXPECT_DOUBLE_EQ(ScreenWidthTwips(), QGuiApplication::primaryScreen()->size().width() * TwipsPerPixelX());
}

// Packed colors keep red in the low byte: 0xFF8000 gives red 0x00, green 0x80 = 128 and blue 0xFF
// = 255. FromQColor drops alpha, so QColor(1, 2, 3, 10) packs to 0x030201.
TEST(Screen, ColorsKeepRedInTheLowByteAndSystemColorsFollowThePalette) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0xFF8000), QColor(0, 128, 255));
  EXPECT_EQ(FromQColor(QColor(0, 128, 255)), 0xFF8000);
  EXPECT_EQ(FromQColor(QColor(1, 2, 3, 10)), 0x030201);
  QPalette p;
  p.setColor(QPalette::Button, QColor(10, 20, 30));
  p.setColor(QPalette::Text, QColor(40, 50, 60));
  EXPECT_EQ(ToQColor(-2147483633, p), QColor(10, 20, 30));  // button face
  EXPECT_EQ(ToQColor(kSystemWindowText, p), QColor(40, 50, 60));
}

// With an 800×600 main window and a 200×100 form, x = (800 − 200) / 2 = 300 and the centred y =
// (600 − 100) / 2 = 250, then raised by 1200 twips, which is 80 pixels at 96 dpi.
TEST(Screen, CenterInMainWindowSits1200TwipsAboveTheCentre) {
  QWidget main;
  main.setGeometry(0, 0, 800, 600);
  QWidget form(&main);
  form.resize(200, 100);
  CenterInMainWindow(&form, &main);
  EXPECT_EQ(form.pos(), QPoint(300, 250 - TwipsToPixelsY(1200)));
}

// Only the present resolution reports success; any other size, including 0×0, returns false.
TEST(Display, OnlyTheCurrentSizeCountsAsSwitched) {
  QSize now = QGuiApplication::primaryScreen()->size();
  EXPECT_TRUE(SetDisplayMode(now.width(), now.height()));
  EXPECT_FALSE(SetDisplayMode(now.width() + 1, now.height()));
  EXPECT_FALSE(SetDisplayMode(0, 0));
}

// A real TrueType file installs; a WAV file and a missing path are both refused. The test is
// skipped where the font package is absent.
TEST(Fonts, InstallFontFileRegistersForThisProcess) {
  const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!QFile::exists(QLatin1String(font))) GTEST_SKIP() << "fonts-dejavu-core not installed";
  EXPECT_TRUE(InstallFontFile(font));
  EXPECT_FALSE(InstallFontFile(ZEL_FIXTURES "/sound/blip.wav"));
  EXPECT_FALSE(InstallFontFile(ZEL_FIXTURES "/no such font.ttf"));
}

// Records each URL that QDesktopServices routes to it; Q_OBJECT and the moc include at the end
// make open callable by name as a slot.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

TEST(Web, OpenUrlHandsThePageToTheBrowser) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
  EXPECT_TRUE(OpenUrl(kWebsiteAddress));
  // The handler is dropped before the empty call, so the single recorded URL can only be the
  // website address.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_FALSE(OpenUrl("")) << "no address: nothing to open";
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened[0], QUrl(QLatin1String(kWebsiteAddress)));
}

TEST(MessageBoxes, QtBoxShowsTitleIconAndReportsTheAnswer) {
  QtMessageBoxes boxes;
  for (auto [button, answer] :
       {std::pair{QMessageBox::Yes, MsgAnswer::Yes}, std::pair{QMessageBox::No, MsgAnswer::No}}) {
    QString title, text;
    QMessageBox::Icon icon{};
    // The structured binding's value is copied into an init-capture so the lambda holds its own
    // button.
    testing::WhenModal<QMessageBox>([&, button = button](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->button(button)->click();
    });
    EXPECT_EQ(
        boxes.Show(QStringLiteral("You must restart.\r\n\r\nRestart now?"),
                   QStringLiteral("Screen Resolution Changed"), MsgIcon::Information, MsgButtons::YesNo),
        answer);
    EXPECT_EQ(title, QStringLiteral("Screen Resolution Changed"));
    // The "\r\n" line breaks passed to Show appear in the box as plain "\n".
    EXPECT_EQ(text, QStringLiteral("You must restart.\n\nRestart now?"));
    EXPECT_EQ(icon, QMessageBox::Information);
  }
}

// The value is over 60 characters; the dialog's line edit must be at least as wide as that text
// measured in the edit's own font. Accepting without changes returns the value as given.
TEST(MessageBoxes, InputBoxShowsALongValueWhole) {
  QtMessageBoxes boxes;
  const QString value = QStringLiteral("MESSAGE [Relay] [") + QString(50, 'x') + QStringLiteral("]");
  int shown = 0, needed = 0;
  testing::WhenModal<QInputDialog>([&](QInputDialog* box) {
    QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    shown = edit->contentsRect().width();
    needed = edit->fontMetrics().horizontalAdvance(value);
    box->accept();
  });
  EXPECT_EQ(boxes.Input(QStringLiteral("Edit value"), QString(), value), value);
  EXPECT_GE(shown, needed);
}

}  // namespace
}  // namespace zel

#include "screen_system_test.moc"
