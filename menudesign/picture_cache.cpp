#include "menudesign/picture_cache.h"

#include <QFileInfo>

#include "platform/textcodec.h"

namespace zel {

QPixmap PictureCache::Get(const Text& path) {
  if (path.empty()) return {};
  const QString file = ToQtPath(path);
  QFileInfo info(file);
  if (!info.isFile()) {
    entries_.erase(path);
    return {};
  }
  const QDateTime time = info.lastModified();
  const qint64 size = info.size();
  auto it = entries_.find(path);
  if (it != entries_.end() && it->second.Time == time && it->second.Size == size) return it->second.Picture;
  // An undecodable file is remembered too, so it is not read on every hover.
  Entry& e = entries_[path];
  e.Time = time;
  e.Size = size;
  e.Picture = QPixmap(file);
  return e.Picture;
}

}  // namespace zel
