/*
 * Thin wrappers over Qt's screen, font database and desktop services, each reporting failure as
 * false.
 */
#include "platform/system.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "core/files.h"
#include "platform/textcodec.h"

namespace zel {

bool SetDisplayMode(int32_t width, int32_t height) {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return false;
  QSize size = s->size();
  return size.width() == width && size.height() == height;
}

bool InstallFontFile(std::string_view path) {
  // QFontDatabase needs a running application, so without one nothing is registered.
  if (!QCoreApplication::instance()) return false;
  Text file = NativePath(path);
  if (!FileExists(file)) return false;
  int id = QFontDatabase::addApplicationFont(ToQtPath(file));
  // addApplicationFont gives -1 when the file holds no usable font. A valid id with no families
  // also counts as failure.
  return id != -1 && !QFontDatabase::applicationFontFamilies(id).isEmpty();
}

bool OpenUrl(std::string_view address) {
  QUrl url = QUrl::fromUserInput(ToQt(address));
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace zel
