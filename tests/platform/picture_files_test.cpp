// Which picked files the designers may take as pictures: whole pictures of
// every format, by their content, and no file that is cut short.
#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>

#include "picture_samples.h"

namespace zel::testing {
namespace {

class PictureFilesTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(WriteBytes(path, bytes)) << name.toStdString();
    return path;
  }
};

TEST_F(PictureFilesTest, WholePicturesPassAndCutOnesDoNot) {
  struct Cut {
    const char* name;
    double part;
  };
  for (const PictureSample& sample : PictureSamples()) {
    const QString ext = QString::fromLatin1(sample.name);
    const QString whole = Write(QStringLiteral("whole.") + ext, sample.bytes);
    ASSERT_FALSE(QImage(whole).isNull()) << sample.name << ": the sample itself must decode";
    EXPECT_TRUE(PictureReadsWhole(whole)) << sample.name;
    for (Cut cut : {Cut{"a third", 1.0 / 3}, Cut{"two thirds", 2.0 / 3}}) {
      const QString path = Write(QStringLiteral("cut.") + ext, CutShort(sample.bytes, cut.part));
      EXPECT_FALSE(PictureReadsWhole(path)) << sample.name << " cut to " << cut.name;
    }
    // The very end of each format is its closing mark or its last pixels.
    const QString lastBytes = Write(QStringLiteral("end.") + ext, sample.bytes.chopped(2));
    EXPECT_FALSE(PictureReadsWhole(lastBytes)) << sample.name << " without its last two bytes";
  }
}

TEST_F(PictureFilesTest, TheContentDecidesNotTheName) {
  const std::vector<PictureSample> samples = PictureSamples();
  // Bytes after a picture's end are left alone, as decoders leave them.
  EXPECT_TRUE(PictureReadsWhole(Write("png-named.bmp", samples[1].bytes)));
  EXPECT_TRUE(PictureReadsWhole(Write("trailing.png", samples[1].bytes + QByteArray(40, 'x'))));
  EXPECT_TRUE(PictureReadsWhole(Write("trailing.jpg", samples[2].bytes + QByteArray(40, 'x'))));
  EXPECT_FALSE(PictureReadsWhole(Write("notes.png", "not a picture")));
  EXPECT_FALSE(PictureReadsWhole(Write("empty.gif", {})));
  EXPECT_FALSE(PictureReadsWhole(dir_.filePath("missing.png")));
  EXPECT_FALSE(PictureReadsWhole(dir_.path()));
  // A path in the model's bytes reaches the same file.
  const QString path = Write("bytes.bmp", samples[0].bytes);
  EXPECT_TRUE(PictureReadsWhole(std::string_view(QFile::encodeName(path).toStdString())));
}

// Bytes in big- or little-endian order, as the formats' headers hold them.
QByteArray Le(uint32_t v, int size) {
  QByteArray out;
  for (int i = 0; i < size; ++i) out.append(static_cast<char>(v >> (8 * i) & 0xFF));
  return out;
}
QByteArray Be32(uint32_t v) {
  QByteArray out = Le(v, 4);
  std::reverse(out.begin(), out.end());
  return out;
}

// A chunk's check value: CRC-32 over its type and data.
uint32_t Crc32(const QByteArray& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

// A whole PNG with one more chunk before its IEND whose length field says
// `claimed` while `held` bytes follow it, and their check value.
QByteArray PngWithTextChunk(const QByteArray& png, uint32_t claimed, const QByteArray& held) {
  const QByteArray end = png.right(12);  // IEND
  const QByteArray chunk = "tEXt" + held;
  return png.chopped(12) + Be32(claimed) + chunk + Be32(Crc32(chunk)) + end;
}

// A BMP's 54-byte header and some pixel bytes after it.
QByteArray BmpHeader(int32_t width, int32_t height, uint16_t depth, int pixelBytes) {
  QByteArray out("BM");
  out += Le(54 + pixelBytes, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4);
  out += Le(static_cast<uint32_t>(width), 4) + Le(static_cast<uint32_t>(height), 4) + Le(1, 2) + Le(depth, 2);
  out += Le(0, 4) + Le(pixelBytes, 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
  return out + QByteArray(pixelBytes, '\x40');
}

// Headers that claim far more than the file holds are refused by their
// structure alone; sizes whose product overflows 64 bits among them.
TEST_F(PictureFilesTest, ClaimsBeyondTheFileAreRefused) {
  const QByteArray png = PictureSamples()[1].bytes;
  const QByteArray comment("Comment\0hi", 10);
  struct Case {
    const char* name;
    QByteArray format;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"png with a text chunk that fits", "png", PngWithTextChunk(png, 10, comment), true},
      {"png with a text chunk claiming 620 MB", "png", PngWithTextChunk(png, 620'000'000, comment), false},
      {"png with a chunk claiming 4 GB", "png", PngWithTextChunk(png, 0xFFFFFFFF, comment), false},
      {"bmp of 2 x 2 at 24 bits", "bmp", BmpHeader(2, 2, 24, 16), true},
      {"bmp of 2 x 2 with a row missing", "bmp", BmpHeader(2, 2, 24, 8), false},
      {"bmp whose row bytes times height overflow", "bmp", BmpHeader(0x7FFFFFFF, 0x7FFFFFFF, 32, 64), false},
      {"bmp of the lowest height, top down", "bmp", BmpHeader(0x7FFFFFFF, INT32_MIN, 0xFFFF, 64), false},
      {"bmp with the widest depth", "bmp", BmpHeader(0x40000000, 3, 0xFFFF, 64), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureBytesComplete(c.format, c.bytes), c.whole);
    EXPECT_EQ(PictureBytesReadWhole(c.bytes), c.whole);
    EXPECT_EQ(PictureReadsWhole(Write(QStringLiteral("claims.") + QLatin1String(c.format), c.bytes)),
              c.whole);
  }
  // Pixel data said to start past the file's end.
  QByteArray farPixels = BmpHeader(2, 2, 24, 16);
  farPixels.replace(10, 4, Le(0xFFFFFF00, 4));
  EXPECT_FALSE(PictureBytesComplete("bmp", farPixels));
}

}  // namespace
}  // namespace zel::testing
