#include "platform/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdint>

#include "platform/textcodec.h"

namespace zel {
namespace {

// Bounds-checked little- and big-endian reads; out of range reads as 0.
class Bytes {
 public:
  explicit Bytes(const QByteArray& data) : data_(data) {}
  int64_t Size() const { return data_.size(); }
  uint32_t At(int64_t pos) const {
    return pos >= 0 && pos < Size() ? static_cast<uint8_t>(data_[static_cast<qsizetype>(pos)]) : 0;
  }
  uint32_t Le16(int64_t pos) const { return At(pos) | At(pos + 1) << 8; }
  uint32_t Le32(int64_t pos) const { return Le16(pos) | Le16(pos + 2) << 16; }
  uint32_t Be16(int64_t pos) const { return At(pos) << 8 | At(pos + 1); }
  uint32_t Be32(int64_t pos) const { return Be16(pos) << 16 | Be16(pos + 2); }

 private:
  const QByteArray& data_;
};

// RLE8 and RLE4 streams end with the end-of-bitmap escape (0, 1).
bool RleReachesEnd(const Bytes& b, int64_t pos, bool fourBit) {
  while (pos + 1 < b.Size()) {
    const uint32_t count = b.At(pos), value = b.At(pos + 1);
    pos += 2;
    if (count > 0 || value == 0) continue;  // a run, or end of line
    if (value == 1) return true;
    if (value == 2) {
      pos += 2;  // delta
      continue;
    }
    const int64_t literal = fourBit ? (value + 1) / 2 : value;
    pos += literal + (literal % 2);  // absolute run, padded to a word
  }
  return false;
}

bool BmpComplete(const Bytes& b) {
  const int64_t pixelsAt = b.Le32(10);
  const uint32_t headerSize = b.Le32(14);
  int64_t width = 0, height = 0;
  uint32_t depth = 0, compression = 0;
  if (headerSize == 12) {  // the old OS/2 header
    width = b.Le16(18);
    height = b.Le16(20);
    depth = b.Le16(24);
  } else {
    width = static_cast<int32_t>(b.Le32(18));
    height = static_cast<int32_t>(b.Le32(22));
    depth = b.Le16(28);
    compression = b.Le32(30);
  }
  if (pixelsAt > b.Size()) return false;
  if (compression == 1 || compression == 2) return RleReachesEnd(b, pixelsAt, compression == 2);
  if (compression != 0 && compression != 3 && compression != 6) return true;
  // Any bytes may stand in the header: 32-bit sizes times a 16-bit depth fit
  // in 64 bits, and the rows are counted against the bytes there are rather
  // than multiplied out.
  const int64_t rowBytes = (width * depth + 31) / 32 * 4;
  const int64_t rows = height < 0 ? -height : height;
  if (rowBytes <= 0 || rows == 0) return true;  // no pixels: the decoder judges it
  return rows <= (b.Size() - pixelsAt) / rowBytes;
}

// Chunks from the signature on, up to the closing IEND chunk.
bool PngComplete(const Bytes& b) {
  int64_t pos = 8;
  while (pos + 12 <= b.Size()) {
    const int64_t end = pos + 12 + b.Be32(pos);
    if (end > b.Size()) return false;
    if (b.Be32(pos + 4) == 0x49454E44) return true;  // "IEND"
    pos = end;
  }
  return false;
}

// Past one scan's entropy-coded data: to the first marker that is neither a
// stuffed 0xFF nor a restart; the end of the file when none comes.
int64_t SkipScan(const Bytes& b, int64_t pos) {
  while (pos + 1 < b.Size()) {
    if (b.At(pos) != 0xFF) {
      ++pos;
      continue;
    }
    const uint32_t next = b.At(pos + 1);
    if (next == 0xFF) ++pos;
    else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) pos += 2;
    else return pos;
  }
  return b.Size();
}

// Segments and scans from the start-of-image on, up to the end-of-image marker.
bool JpegComplete(const Bytes& b) {
  int64_t pos = 2;
  while (pos + 1 < b.Size()) {
    if (b.At(pos) != 0xFF || b.At(pos + 1) == 0xFF) {
      ++pos;  // stray bytes and fill before a marker, skipped as decoders do
      continue;
    }
    const uint32_t marker = b.At(pos + 1);
    if (marker == 0xD9) return true;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;
      continue;
    }
    const int64_t end = pos + 2 + b.Be16(pos + 2);
    if (end > b.Size()) return false;
    pos = marker == 0xDA ? SkipScan(b, end) : end;
  }
  return false;
}

// Past a chain of data sub-blocks; -1 when the file ends inside it.
int64_t SkipSubBlocks(const Bytes& b, int64_t pos) {
  while (pos < b.Size()) {
    const uint32_t length = b.At(pos);
    pos += 1 + length;
    if (length == 0) return pos;
  }
  return -1;
}

int64_t ColorTableBytes(uint32_t flags) { return flags & 0x80 ? 3 * (int64_t{2} << (flags & 7)) : 0; }

// Blocks after the screen descriptor: the trailer, or a clean end after at
// least one whole image, which is all a decoder shows of the file.
bool GifComplete(const Bytes& b) {
  int64_t pos = 13 + ColorTableBytes(b.At(10));
  int images = 0;
  while (pos < b.Size()) {
    const uint32_t block = b.At(pos);
    if (block == 0x3B) return true;
    if (block == 0x21) {
      pos = SkipSubBlocks(b, pos + 2);
    } else if (block == 0x2C) {
      if (pos + 10 > b.Size()) return false;
      pos = SkipSubBlocks(b, pos + 10 + ColorTableBytes(b.At(pos + 9)) + 1);
      if (pos >= 0) ++images;
    } else {
      break;
    }
    if (pos < 0) return false;
  }
  return images > 0;
}

}  // namespace

bool PictureBytesComplete(const QByteArray& format, const QByteArray& bytes) {
  const Bytes b(bytes);
  if (format == "bmp") return BmpComplete(b);
  if (format == "png") return PngComplete(b);
  if (format == "jpeg" || format == "jpg") return JpegComplete(b);
  if (format == "gif") return GifComplete(b);
  return true;
}

bool PictureBytesReadWhole(const QByteArray& bytes) {
  QByteArray data = bytes;  // the buffer wants a byte array it may point at
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  // The content names the format, whatever the file's name says.
  QImageReader reader(&buffer);
  const QByteArray format = reader.format();  // from the first bytes only
  // The structure is walked first: a decoder handed a chunk that claims more
  // bytes than the file holds may allocate and read for it before it fails.
  if (!PictureBytesComplete(format, bytes)) return false;
  return !reader.read().isNull();
}

bool PictureReadsWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return PictureBytesReadWhole(file.readAll());
}

bool PictureReadsWhole(std::string_view path) { return PictureReadsWhole(ToQtPath(path)); }

}  // namespace zel
