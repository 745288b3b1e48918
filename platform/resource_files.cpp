/*
 * Copies a picked file into a resource folder under its own file name, and loads pictures back
 * from those folders by name. TakeResourceFile tests the path's bytes, then the title, then the
 * file itself, and copies only once all three pass.
 */
#include "platform/resource_files.h"

#include <QFile>
#include <QFileInfo>

#include "core/files.h"
#include "platform/textcodec.h"

namespace zel {

TakenFile TakeResourceFile(const QString& picked, std::string_view folder,
                           const std::function<bool(std::string_view path)>& accept,
                           const std::function<bool(const QString& path)>& usable) {
  QString path = picked.trimmed();
  Text from = QFile::encodeName(path).toStdString();
  // A blank or whitespace-only pick stops here as NotAccepted, before any title or file check.
  if (path.isEmpty() || !accept(from)) return {TakeStatus::NotAccepted, {}};
  QString title = QFileInfo(path).fileName();
  Text modelTitle = FromQt(title);
  // The title is what the project stores: a plain Windows-1252 file name.
  if (ToQt(modelTitle) != title || !IsSafeFileComponent(modelTitle)) return {TakeStatus::BadTitle, {}};
  Text to = JoinPath(JoinPath(ResPath(), folder), modelTitle);
  // `usable` runs before the copy, so a refused file is never copied; an empty `usable` skips this
  // test.
  if ((usable && !usable(path)) || !CopyFileTo(from, to)) return {TakeStatus::Failed, {}};
  return {TakeStatus::Taken, modelTitle};
}

QPixmap ResourcePicture(std::string_view folder, std::string_view name) {
  const Text path = ResourceFile(folder, name);
  if (path.empty() || !FileExists(path)) return {};
  return QPixmap(ToQtPath(path));
}

}  // namespace zel
