#pragma once
// Pictures built byte by byte: headers that claim more than their data can
// fill, and plain pictures at the very edge of what their data can hold.
#include <zlib.h>

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace zel::testing {

// Bytes in little- or big-endian order, as the formats' headers hold them.
inline QByteArray Le(uint32_t v, int size) {
  QByteArray out;
  for (int i = 0; i < size; ++i) out.append(static_cast<char>(v >> (8 * i) & 0xFF));
  return out;
}
inline QByteArray Be(uint32_t v, int size) {
  QByteArray out = Le(v, size);
  std::reverse(out.begin(), out.end());
  return out;
}

// A PNG chunk's check value: CRC-32 over its type and data, here over bytes
// that follow those a previous value was taken over.
inline uint32_t Crc32(const QByteArray& bytes, uint32_t previous = 0) {
  return static_cast<uint32_t>(
      crc32(previous, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
}

// A PNG chunk of that type over that data, with its check value.
inline QByteArray PngChunk(const char* type, const QByteArray& data) {
  QByteArray out;
  out.reserve(data.size() + 12);
  out += Be(static_cast<uint32_t>(data.size()), 4);
  out += type;
  out += data;
  out += Be(Crc32(data, Crc32(type)), 4);
  return out;
}

// A PNG whose header claims another size; its check value made to match.
inline QByteArray PngClaiming(QByteArray png, uint32_t width, uint32_t height) {
  png.replace(16, 8, Be(width, 4) + Be(height, 4));
  png.replace(29, 4, Be(Crc32(png.mid(12, 17)), 4));
  return png;
}

// One scan of a flat JPEG: its spectral band, its successive approximation
// byte, how many bytes of coded data follow its header, and the ids of the
// components it codes.
struct JpegScanPlan {
  uint8_t bandStart, bandEnd, approximation;
  int dataBytes;
  std::vector<uint8_t> components{1};
};

// A JPEG whose components (ids 1, 2, ...) take the given sampling factors,
// across in the high four bits and down in the low ones, and whose Huffman
// tables each hold a single one-bit code: DC difference 0, and end of block.
// Zero bytes then decode as a flat grey picture: two bits a block in a
// sequential frame, one in a progressive scan.
inline QByteArray FlatJpeg(int width, int height, uint8_t frameMarker, const std::vector<uint8_t>& sampling,
                           const std::vector<JpegScanPlan>& scans) {
  auto segment = [](uint8_t marker, const QByteArray& body) {
    return QByteArray("\xFF") + static_cast<char>(marker) + Be(static_cast<uint32_t>(body.size() + 2), 2) +
           body;
  };
  QByteArray out("\xFF\xD8");
  out += segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
  QByteArray frame = QByteArray(1, '\x08') + Be(height, 2) + Be(width, 2);
  frame += static_cast<char>(sampling.size());
  for (size_t i = 0; i < sampling.size(); ++i) {
    frame += static_cast<char>(i + 1);
    frame += static_cast<char>(sampling[i]);
    frame += '\0';
  }
  out += segment(frameMarker, frame);
  const QByteArray oneCode = QByteArray(1, '\1') + QByteArray(15, '\0');
  out += segment(0xC4, QByteArray(1, '\x00') + oneCode + QByteArray(1, '\0'));  // DC: 0
  out += segment(0xC4, QByteArray(1, '\x10') + oneCode + QByteArray(1, '\0'));  // AC: end of block
  for (const JpegScanPlan& scan : scans) {
    QByteArray header(1, static_cast<char>(scan.components.size()));
    for (uint8_t id : scan.components) header += QByteArray(1, static_cast<char>(id)) + '\0';
    header += static_cast<char>(scan.bandStart);
    header += static_cast<char>(scan.bandEnd);
    header += static_cast<char>(scan.approximation);
    out += segment(0xDA, header) + QByteArray(scan.dataBytes, '\0');
  }
  return out + "\xFF\xD9";
}

// A one-component JPEG of that kind.
inline QByteArray GreyJpeg(int width, int height, uint8_t frameMarker,
                           const std::vector<JpegScanPlan>& scans) {
  return FlatJpeg(width, height, frameMarker, {0x11}, scans);
}

// The bytes a scan of a flat JPEG needs at `bits` a block: a lone
// component's own blocks, or whole MCUs over the components it codes.
inline int FlatScanBytes(int width, int height, const std::vector<uint8_t>& sampling,
                         const std::vector<uint8_t>& components, int bits) {
  int mostAcross = 1, mostDown = 1;
  for (uint8_t s : sampling) {
    mostAcross = std::max(mostAcross, s >> 4);
    mostDown = std::max(mostDown, s & 15);
  }
  int64_t blocks = 0;
  if (components.size() == 1) {
    const uint8_t s = sampling[components[0] - 1];
    const int64_t across = (int64_t{width} * (s >> 4) + mostAcross - 1) / mostAcross;
    const int64_t down = (int64_t{height} * (s & 15) + mostDown - 1) / mostDown;
    blocks = (across + 7) / 8 * ((down + 7) / 8);
  } else {
    const int64_t mcus = (width + 8 * mostAcross - 1) / (8 * mostAcross) *
                         ((height + 8 * mostDown - 1) / (8 * mostDown));
    for (uint8_t id : components) blocks += mcus * (sampling[id - 1] >> 4) * (sampling[id - 1] & 15);
  }
  return static_cast<int>((blocks * bits + 7) / 8);
}

// The 8x8 blocks of a grey picture, each scan coding every one.
inline int JpegBlocks(int width, int height) { return (width + 7) / 8 * ((height + 7) / 8); }

// A GIF on a screen of one size whose first image has another, placed at
// (offset, offset), over a two-colour table; its image data a clear code,
// one pixel and the end code in three-bit codes.
inline QByteArray TinyGif(int screenWidth, int screenHeight, int width, int height, int offset = 0) {
  QByteArray out("GIF89a");
  out += Le(screenWidth, 2) + Le(screenHeight, 2) + QByteArray("\x80\x00\x00", 3);
  out += QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
  out += QByteArray(1, '\x2C') + Le(offset, 2) + Le(offset, 2) + Le(width, 2) + Le(height, 2) +
         QByteArray(1, '\0');
  out += QByteArray(1, '\x02');  // the LZW code size
  return out + QByteArray("\x02\x44\x01\x00\x3B", 5);
}

// An 8-bit run-length BMP header of that size over the given stream.
inline QByteArray RleBmp(int32_t width, int32_t height, const QByteArray& stream) {
  QByteArray out("BM");
  const uint32_t pixelsAt = 14 + 40 + 8;
  out += Le(pixelsAt + stream.size(), 4) + Le(0, 4) + Le(pixelsAt, 4) + Le(40, 4);
  out += Le(static_cast<uint32_t>(width), 4) + Le(static_cast<uint32_t>(height), 4) + Le(1, 2) + Le(8, 2);
  out += Le(1, 4) + Le(stream.size(), 4) + Le(2835, 4) + Le(2835, 4) + Le(2, 4) + Le(2, 4);
  out += Le(0x000000, 4) + Le(0x00FF00, 4);
  return out + stream;
}

// An uncompressed 24-bit BMP of that size, its pixels a grey ramp.
inline QByteArray PlainBmp(int32_t width, int32_t height) {
  const int rowBytes = (width * 24 + 31) / 32 * 4;
  const int pixelBytes = rowBytes * height;
  QByteArray out("BM");
  out += Le(54 + pixelBytes, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4);
  out += Le(static_cast<uint32_t>(width), 4) + Le(static_cast<uint32_t>(height), 4) + Le(1, 2) + Le(24, 2);
  out += Le(0, 4) + Le(pixelBytes, 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
  QByteArray row(rowBytes, '\0');
  for (int i = 0; i < rowBytes; ++i) row[i] = static_cast<char>(i);
  return out + row.repeated(height);
}

}  // namespace zel::testing
