/*
 * Checks that QtDesktopOpener passes folder and file paths to QDesktopServices as file URLs. A
 * catcher object is registered as the "file" handler, so the URLs are recorded instead of opened.
 */
#include "platform/desktop_opener.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace zel {
namespace {

class FileUrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // Qt calls this slot by the name "open" given to setUrlHandler, and each URL is recorded in call
  // order.
  void open(const QUrl& url) { opened << url; }
};

TEST(DesktopOpener, HandsFoldersAndFilesOverAsFileUrls) {
  FileUrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  QtDesktopOpener opener;
  // Blanks, quotes and a leading dash stay part of the path, never an option.
  opener.OpenFolder("/tmp/My \"Games\"/Data");
  opener.OpenTextFile("/tmp/-x/settings.dat");
  // The handler is removed before the assertions, because a failing ASSERT would return early and
  // leave it registered.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.opened.size(), 2);
  EXPECT_EQ(catcher.opened[0].toLocalFile(), QStringLiteral("/tmp/My \"Games\"/Data"));
  EXPECT_EQ(catcher.opened[1].toLocalFile(), QStringLiteral("/tmp/-x/settings.dat"));
}

}  // namespace
}  // namespace zel

#include "desktop_opener_test.moc"
