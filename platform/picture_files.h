#pragma once
// Whether a picked file can be taken as a picture: it must decode, and as a
// whole. A file cut short (a broken download, a partial copy) still decodes
// in part, the rest drawn black or grey, so its own structure is checked too,
// and so is what its header claims: the decoder's time and memory grow with
// the picture claimed, so a file whose data cannot fill it is refused first,
// and with the texts and profiles it carries, which have a budget.
#include <QByteArray>
#include <QString>
#include <string_view>

namespace zel {

// True when the bytes are a BMP, PNG, JPEG or GIF picture whose structure
// reaches its end and which then decodes; the structure is walked before any
// decoding. Other formats are refused.
bool PictureBytesReadWhole(const QByteArray& bytes);

// True when the file is a regular file (links followed) holding a picture
// that decodes whole. Every picker of the designers asks this before it
// takes a file.
bool PictureReadsWhole(const QString& path);
bool PictureReadsWhole(std::string_view path);  // a model path's bytes

// True when the bytes of a picture of that format (as QImageReader names it:
// "bmp", "png", "jpeg", "gif") reach its end and hold data enough for the
// pixels it claims, in work the decoder can bound, and no more of what the
// decoder reads besides the pixels (texts, profiles, EXIF) than real pictures
// carry; other formats never pass.
bool PictureBytesComplete(const QByteArray& format, const QByteArray& bytes);

}  // namespace zel
