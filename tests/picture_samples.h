#pragma once
// Small pictures of every format the pickers take, written whole or cut
// short, as a broken download or a partial copy leaves them.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace zel::testing {

struct PictureSample {
  const char* name;  // also the file's extension
  QByteArray bytes;  // the whole file
};

// A picture with enough detail that no format squeezes it to a few bytes.
inline QImage SamplePicture() {
  QImage picture(60, 40, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixelColor(x, y, QColor((x * 37 + y * 11) % 256, (x * y) % 256, (y * 53) % 256));
  return picture;
}

inline QByteArray Encoded(const QImage& picture, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.write(picture);
  return bytes;
}

// Qt writes no GIF: 9-bit codes with a clear code every 100 pixels, so the
// code size never grows, over a 256-entry palette. More than one frame makes
// an animation that loops for ever, each frame covering the screen.
inline QByteArray SampleGif(int width, int height, int frames = 1) {
  QByteArray out("GIF89a");
  auto le16 = [&out](int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8 & 0xFF));
  };
  le16(width);
  le16(height);
  out.append(static_cast<char>(0xF7));
  out.append(2, '\0');
  for (int i = 0; i < 256; ++i) {
    out.append(static_cast<char>(i));
    out.append(static_cast<char>(255 - i));
    out.append(static_cast<char>(i / 2));
  }
  if (frames > 1) out.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
  for (int frame = 0; frame < frames; ++frame) {
    if (frames > 1) out.append(QByteArray("\x21\xF9\x04\x04\x0A\x00\x00\x00", 8));  // a tenth of a second
    out.append(static_cast<char>(0x2C));
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    out.append('\0');
    out.append(static_cast<char>(8));
    QByteArray data;
    uint32_t pending = 0;
    int bits = 0;
    auto put = [&](int code) {
      pending |= static_cast<uint32_t>(code) << bits;
      for (bits += 9; bits >= 8; bits -= 8, pending >>= 8) data.append(static_cast<char>(pending & 0xFF));
    };
    for (int i = 0; i < width * height; ++i) {
      if (i % 100 == 0) put(256);
      put((i * 7 + i / width * 13 + frame * 40) & 0xFF);
    }
    put(257);
    if (bits > 0) data.append(static_cast<char>(pending & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
      const qsizetype n = std::min<qsizetype>(255, data.size() - at);
      out.append(static_cast<char>(n));
      out.append(data.mid(at, n));
    }
    out.append('\0');
  }
  out.append(static_cast<char>(0x3B));
  return out;
}

// A 4 x 2 picture in 8-bit run-length coding, which Qt reads but never writes.
inline QByteArray SampleRleBmp() {
  const QByteArray pixels("\x04\x01\x00\x00\x04\x00\x00\x00\x00\x01", 10);
  QByteArray out;
  auto le = [&out](uint32_t v, int size) {
    for (int i = 0; i < size; ++i) out.append(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  const uint32_t pixelsAt = 14 + 40 + 8;
  out.append("BM");
  le(pixelsAt + pixels.size(), 4);
  le(0, 4);
  le(pixelsAt, 4);
  le(40, 4);
  le(4, 4);
  le(2, 4);
  le(1, 2);
  le(8, 2);
  le(1, 4);  // RLE8
  le(pixels.size(), 4);
  le(2835, 4);
  le(2835, 4);
  le(2, 4);
  le(2, 4);
  le(0x000000, 4);
  le(0x00FF00, 4);
  out.append(pixels);
  return out;
}

inline std::vector<PictureSample> PictureSamples() {
  const QImage picture = SamplePicture();
  return {
      {"bmp", Encoded(picture, "bmp")},
      {"png", Encoded(picture, "png")},
      {"jpg", Encoded(picture, "jpeg")},
      {"jpeg", Encoded(picture, "jpeg", true)},  // progressive: several scans
      {"gif", SampleGif(picture.width(), picture.height())},
      {"rle.bmp", SampleRleBmp()},
  };
}

// The first `part` of the bytes, as a copy stopped short leaves them.
inline QByteArray CutShort(const QByteArray& bytes, double part) {
  return bytes.left(static_cast<qsizetype>(bytes.size() * part));
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace zel::testing
