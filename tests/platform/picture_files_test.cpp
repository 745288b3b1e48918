// Which picked files the designers may take as pictures: whole pictures of
// every format, by their content, and no file that is cut short.
#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>

#include "hostile_pictures.h"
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

// A whole PNG with one more chunk before its IEND whose length field says
// `claimed` while `held` bytes follow it, and their check value.
QByteArray PngWithTextChunk(const QByteArray& png, uint32_t claimed, const QByteArray& held) {
  const QByteArray end = png.right(12);  // IEND
  const QByteArray chunk = "tEXt" + held;
  return png.chopped(12) + Be(claimed, 4) + chunk + Be(Crc32(chunk), 4) + end;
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

// Only a regular file is read, links followed: a FIFO would block the
// check, a device would feed it for ever.
TEST_F(PictureFilesTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  const QString whole = Write("whole.png", PictureSamples()[1].bytes);
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath("fifo.png")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir_.filePath("zero.bmp")));
  ASSERT_TRUE(QFile::link(whole, dir_.filePath("link.png")));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.gif"));
  EXPECT_FALSE(PictureReadsWhole(dir_.filePath("fifo.png")));
  EXPECT_FALSE(PictureReadsWhole(dir_.filePath("zero.bmp")));
  EXPECT_FALSE(PictureReadsWhole(dir_.filePath("folder.gif")));
  EXPECT_TRUE(PictureReadsWhole(dir_.filePath("link.png")));
}

TEST_F(PictureFilesTest, ALargePictureIsStillTaken) {
  const QByteArray bmp = PlainBmp(4096, 4096);
  ASSERT_GT(bmp.size(), 50'000'000);
  EXPECT_TRUE(PictureReadsWhole(Write("large.bmp", bmp)));
}

// A flat opaque picture as Qt writes it, which deflate squeezes about as
// far as it can.
QByteArray FlatPng(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(QColor(40, 90, 160));
  return Encoded(picture, "png");
}

// Headers whose data cannot fill the picture they claim, next to pictures
// whose data just can: each judged by its structure alone, before any
// decoder allocates or works for the claim.
TEST_F(PictureFilesTest, DataThatCannotFillItsPictureIsRefused) {
  const int blocks = JpegBlocks(640, 480);
  std::vector<JpegScanPlan> emptyScans{{0, 0, 0, 8}};  // 5790 x 5790 needs 65 KB of DC data
  emptyScans.insert(emptyScans.end(), 3000, JpegScanPlan{1, 63, 0, 1});
  std::vector<JpegScanPlan> manyPasses{{0, 0, 0, blocks / 8}};
  manyPasses.insert(manyPasses.end(), 3000, JpegScanPlan{1, 63, 0, 1});
  const QByteArray onePixelPng = Encoded(QImage(1, 1, QImage::Format_RGB32), "png");
  struct Case {
    const char* name;
    QByteArray format;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"sequential jpeg, two bits a block", "jpeg", GreyJpeg(640, 480, 0xC0, {{0, 63, 0, blocks / 4}}), true},
      {"sequential jpeg a byte short", "jpeg", GreyJpeg(640, 480, 0xC0, {{0, 63, 0, blocks / 4 - 1}}), false},
      {"sequential jpeg of 5790 x 5790 in 150 bytes", "jpeg", GreyJpeg(5790, 5790, 0xC0, {{0, 63, 0, 20}}),
       false},
      {"progressive jpeg, a bit a block", "jpeg",
       GreyJpeg(640, 480, 0xC2, {{0, 0, 0, blocks / 8}, {1, 63, 0, blocks / 8}}), true},
      {"progressive jpeg whose DC scan is short", "jpeg",
       GreyJpeg(640, 480, 0xC2, {{0, 0, 0, blocks / 8 - 1}, {1, 63, 0, blocks / 8}}), false},
      {"progressive jpeg with no DC scan", "jpeg", GreyJpeg(640, 480, 0xC2, {{1, 63, 0, blocks / 8}}), false},
      {"progressive jpeg of 5790 x 5790 with 3000 empty scans", "jpeg",
       GreyJpeg(5790, 5790, 0xC2, emptyScans), false},
      {"progressive jpeg with data enough for 3000 passes", "jpeg", GreyJpeg(640, 480, 0xC2, manyPasses),
       false},
      {"arithmetic-coded jpeg", "jpeg", GreyJpeg(640, 480, 0xC9, {{0, 63, 0, blocks / 4}}), false},
      {"jpeg of height 0", "jpeg", GreyJpeg(640, 0, 0xC0, {{0, 63, 0, blocks / 4}}), false},
      {"gif of one pixel", "gif", TinyGif(1, 1, 1, 1), true},
      {"gif of one pixel on a 5790 x 5790 screen", "gif", TinyGif(5790, 5790, 1, 1), false},
      {"gif whose image claims 5790 x 5790", "gif", TinyGif(5790, 5790, 5790, 5790), false},
      // With no screen, the picture reaches to the image's far corner.
      {"gif of one pixel at 5000, 5000 on no screen", "gif", TinyGif(0, 0, 1, 1, 5000), false},
      {"flat png of 2000 x 2000", "png", FlatPng(2000, 2000), true},
      {"png of one pixel claiming 5790 x 5790", "png", PngClaiming(onePixelPng, 5790, 5790), false},
      {"run-length bmp claiming 5790 x 5790", "bmp", RleBmp(5790, 5790, QByteArray("\0\1", 2)), false},
      {"a ppm, no format the pickers take", "ppm", QByteArray("P6 2 2 255\n") + QByteArray(12, '\x7F'),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureBytesComplete(c.format, c.bytes), c.whole);
    EXPECT_EQ(PictureReadsWhole(Write(QStringLiteral("claims.") + QLatin1String(c.format), c.bytes)),
              c.whole);
  }
}

}  // namespace
}  // namespace zel::testing
