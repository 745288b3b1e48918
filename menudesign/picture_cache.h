#pragma once
// Decoded pictures by path and file time: the image menu's hover reloads
// sixteen pictures, which must not mean decoding sixteen files.
#include <QDateTime>
#include <QPixmap>
#include <map>

#include "core/text.h"

namespace zel {

class PictureCache {
 public:
  // The file's picture; a null pixmap when it is missing or cannot be decoded.
  QPixmap Get(const Text& path);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    QDateTime Time;
    qint64 Size = -1;
    QPixmap Picture;
  };
  std::map<Text, Entry> entries_;
};

}  // namespace zel
