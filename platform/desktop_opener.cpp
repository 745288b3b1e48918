/*
 * Both opener calls take one path: the project path is made native, turned into a Qt path and
 * opened as a file URL.
 */
#include "platform/desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/files.h"
#include "platform/textcodec.h"

namespace zel {

namespace {
void OpenLocal(std::string_view path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(ToQtPath(NativePath(path))));
}
}  // namespace

void QtDesktopOpener::OpenFolder(std::string_view path) { OpenLocal(path); }
void QtDesktopOpener::OpenTextFile(std::string_view path) { OpenLocal(path); }

}  // namespace zel
