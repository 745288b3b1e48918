#pragma once
// Whether a picked file can be taken as a picture: it must decode, and as a
// whole. A file cut short (a broken download, a partial copy) still decodes
// in part, the rest drawn black or grey, so its own structure is checked too.
#include <QByteArray>
#include <QString>
#include <string_view>

namespace zel {

// True when the bytes are a picture whose structure reaches its end and
// which then decodes; the structure is walked before any decoding.
bool PictureBytesReadWhole(const QByteArray& bytes);

// True when the file is a picture that decodes whole. Every picker of the
// designers asks this before it takes a file.
bool PictureReadsWhole(const QString& path);
bool PictureReadsWhole(std::string_view path);  // a model path's bytes

// True when the bytes of a picture of that format (as QImageReader names it:
// "bmp", "png", "jpeg", "gif") reach its end; other formats always pass.
bool PictureBytesComplete(const QByteArray& format, const QByteArray& bytes);

}  // namespace zel
