// Which picked files the designers may take as pictures: whole pictures of
// every format, by their content, and no file that is cut short.
#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "tests/hostile_pictures.h"
#include "tests/picture_samples.h"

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
  return png.chopped(12) + PngChunk("tEXt", held).replace(0, 4, Be(claimed, 4)) + png.right(12);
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

// A zlib stream of the bytes, as PNG chunks hold compressed texts.
QByteArray Deflated(const QByteArray& bytes) { return qCompress(bytes, 9).mid(4); }

// The bytes with more put in at a position, copied once.
QByteArray Spliced(const QByteArray& bytes, qsizetype at, const QByteArray& inserted) {
  QByteArray out;
  out.reserve(bytes.size() + inserted.size());
  out.append(bytes.constData(), at).append(inserted).append(bytes.constData() + at, bytes.size() - at);
  return out;
}

// A whole PNG with more chunks right after its header, or before its end.
QByteArray PngWithChunks(const QByteArray& png, const QByteArray& chunks, bool afterPixels = false) {
  return Spliced(png, afterPixels ? png.size() - 12 : 33, chunks);  // before IEND, or after IHDR
}

// A PNG chunk whose data is a head and a body, the body copied once.
QByteArray LongPngChunk(const char* type, const QByteArray& head, const QByteArray& body) {
  QByteArray out;
  out.reserve(12 + head.size() + body.size());
  out.append(Be(static_cast<uint32_t>(head.size() + body.size()), 4)).append(type).append(head).append(body);
  return out.append(Be(Crc32(body, Crc32(head, Crc32(type))), 4));
}

// A colour profile of that many bytes: the header of a screen's RGB profile,
// no tags, and padding.
QByteArray PaddedIccProfile(int bytes) {
  QByteArray profile(bytes, '\0');
  profile.replace(0, 4, Be(bytes, 4));
  profile.replace(8, 4, Be(0x02100000, 4));  // version 2.1
  profile.replace(12, 12, "mntrRGB XYZ ");
  profile.replace(36, 4, "acsp");
  profile.replace(68, 12, Be(0xF6D6, 4) + Be(0x10000, 4) + Be(0xD32D, 4));  // the D50 white point
  return profile;
}

// A JPEG segment of that marker over that body.
QByteArray JpegSegment(uint8_t marker, const QByteArray& body) {
  return QByteArray("\xFF") + static_cast<char>(marker) + Be(static_cast<uint32_t>(body.size() + 2), 2) +
         body;
}

// The bytes in segments of at most 60000 bytes under that marker, each body
// starting with the head, as EXIF, XMP and ICC profiles are split.
QByteArray JpegSegments(uint8_t marker, const QByteArray& head, qsizetype bytes) {
  const QByteArray full = JpegSegment(marker, head + QByteArray(60000, 'x'));
  QByteArray out;
  out.reserve(bytes / 60000 * full.size() + full.size());
  for (qsizetype left = bytes; left > 0; left -= 60000)
    out += left >= 60000 ? full : JpegSegment(marker, head + QByteArray(left, 'x'));
  return out;
}

// A whole JPEG with more segments after its start, or before its second scan.
QByteArray JpegWithSegments(const QByteArray& jpeg, const QByteArray& segments, bool betweenScans = false) {
  return Spliced(jpeg, betweenScans ? jpeg.indexOf("\xFF\xDA", jpeg.indexOf("\xFF\xDA") + 2) : 2, segments);
}

// A one-pixel BMP with a version 5 header and a colour profile of that many
// bytes after its pixels.
QByteArray BmpWithProfile(int profileBytes) {
  QByteArray out("BM");
  out.reserve(14 + 124 + 4 + profileBytes);
  out += Le(14 + 124 + 4 + profileBytes, 4) + Le(0, 4) + Le(14 + 124, 4) + Le(124, 4);
  out += Le(1, 4) + Le(1, 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) + Le(4, 4) + Le(2835, 4) + Le(2835, 4);
  out += Le(0, 4) + Le(0, 4) + QByteArray(16, '\0') + "MBED" + QByteArray(48, '\0');
  out += Le(4, 4) + Le(124 + 4, 4) + Le(profileBytes, 4) + Le(0, 4);
  out += QByteArray(4, '\0');  // the pixel
  return out.append(QByteArray(profileBytes, '\0'));
}

// A GIF with a comment of that many bytes before its image.
QByteArray GifWithComment(const QByteArray& gif, int bytes) {
  const QByteArray full = '\xFF' + QByteArray(255, 'x');
  QByteArray comment("\x21\xFE");
  comment.reserve(bytes / 255 * 256 + 260);
  for (int left = bytes; left > 0; left -= 255)
    comment += left >= 255 ? full : static_cast<char>(left) + QByteArray(left, 'x');
  comment += '\0';
  return Spliced(gif, 13 + 3 * 256, comment);  // after the colour table
}

// What a decoder reads besides the pixels (the texts it converts, the
// profiles and EXIF it gathers, the chunks and markers it keeps) counts
// against a budget: a real file's few MB pass, more is refused before any
// decoding, however squeezed or split. What the decoders skip unread passes.
TEST_F(PictureFilesTest, WhatTheDecoderReadsBesidesThePixelsHasABudget) {
  const QByteArray png = PictureSamples()[1].bytes;
  const QByteArray jpeg = PictureSamples()[3].bytes;  // progressive: several scans
  const QByteArray mb(1 << 20, 'x');
  const QByteArray over = mb.repeated(9);  // six-byte palette entries fill it exactly
  auto zText = [](const QByteArray& text) {
    return PngChunk("zTXt", QByteArray("Comment\0\0", 9) + Deflated(text));
  };
  auto emptyChunks = [](const char* type, const QByteArray& data) {
    return PngChunk(type, data).repeated(10000);
  };
  struct Case {
    const char* name;
    QByteArray format;
    std::function<QByteArray()> bytes;
    bool taken;
  } cases[] = {
      {"png with a 3 MB profile and 1 MB of XMP", "png",
       [&] {
         return PngWithChunks(
             png, PngChunk("iCCP", QByteArray("icc\0\0", 5) + Deflated(PaddedIccProfile(3 << 20))) +
                      PngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\1\0\0\0", 22) + Deflated(mb)));
       },
       true},
      {"png of 61 KB with eight zTXt of 1.2 MB", "png",
       [&] { return PngWithChunks(png, zText(mb + mb.left(200'000)).repeated(8)); }, false},
      {"png with one zTXt of 9 MB", "png", [&] { return PngWithChunks(png, zText(over)); }, false},
      {"png with a compressed iTXt of 9 MB", "png",
       [&] {
         return PngWithChunks(png, PngChunk("iTXt", QByteArray("Comment\0\1\0\0\0", 12) + Deflated(over)));
       },
       false},
      {"png with a 9 MB profile", "png",
       [&] { return PngWithChunks(png, PngChunk("iCCP", QByteArray("icc\0\0", 5) + Deflated(over))); },
       false},
      {"png with a tEXt of 9 MB", "png",
       [&] { return PngWithChunks(png, LongPngChunk("tEXt", QByteArray("Comment\0", 8), over)); }, false},
      {"png with a tEXt of 9 MB after its pixels", "png",
       [&] { return PngWithChunks(png, LongPngChunk("tEXt", QByteArray("Comment\0", 8), over), true); },
       false},
      {"png with an uncompressed iTXt of 9 MB", "png",
       [&] { return PngWithChunks(png, LongPngChunk("iTXt", QByteArray("Comment\0\0\0\0\0", 12), over)); },
       false},
      {"png with 9 MB of EXIF", "png",
       [&] { return PngWithChunks(png, LongPngChunk("eXIf", QByteArray("MM\0*", 4), over)); }, false},
      {"png with a 9 MB suggested palette", "png",
       [&] { return PngWithChunks(png, LongPngChunk("sPLT", QByteArray("palette\0\x08", 9), over)); }, false},
      {"png with ten thousand empty texts", "png",
       [&] { return PngWithChunks(png, emptyChunks("tEXt", QByteArray("a\0", 2))); }, false},
      {"png with ten thousand empty private chunks", "png",
       [&] { return PngWithChunks(png, emptyChunks("zlVn", {})); }, false},
      {"png with a private chunk of 9 MB, skipped unread", "png",
       [&] { return PngWithChunks(png, LongPngChunk("zlVn", {}, over)); }, true},
      {"jpeg with 2 MB of profile and 1 MB of EXIF", "jpeg",
       [&] {
         return JpegWithSegments(jpeg, JpegSegments(0xE1, QByteArray("Exif\0\0", 6), 1 << 20) +
                                           JpegSegments(0xE2, QByteArray("ICC_PROFILE\0\1\1", 14), 2 << 20));
       },
       true},
      {"jpeg with 9 MB of comments", "jpeg",
       [&] { return JpegWithSegments(jpeg, JpegSegments(0xFE, {}, 9 << 20)); }, false},
      {"jpeg with 9 MB of comments between its scans", "jpeg",
       [&] { return JpegWithSegments(jpeg, JpegSegments(0xFE, {}, 9 << 20), true); }, false},
      {"jpeg with 9 MB of EXIF", "jpeg",
       [&] { return JpegWithSegments(jpeg, JpegSegments(0xE1, QByteArray("Exif\0\0", 6), 9 << 20)); }, false},
      {"jpeg with a 9 MB profile", "jpeg",
       [&] {
         return JpegWithSegments(jpeg, JpegSegments(0xE2, QByteArray("ICC_PROFILE\0\1\1", 14), 9 << 20));
       },
       false},
      {"jpeg with ten thousand empty comments", "jpeg",
       [&] { return JpegWithSegments(jpeg, JpegSegment(0xFE, {}).repeated(10000)); }, false},
      {"jpeg with 9 MB of APP3 segments, skipped unread", "jpeg",
       [&] { return JpegWithSegments(jpeg, JpegSegments(0xE3, {}, 9 << 20)); }, true},
      {"gif with a 9 MB comment, skipped unread", "gif",
       [&] { return GifWithComment(PictureSamples()[4].bytes, 9 << 20); }, true},
      {"bmp with a 9 MB profile, skipped unread", "bmp", [&] { return BmpWithProfile(9 << 20); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = c.bytes();
    EXPECT_EQ(PictureBytesComplete(c.format, bytes), c.taken);
    EXPECT_EQ(PictureBytesReadWhole(bytes), c.taken);
  }
}

// The decoder's allocation limit, in MB, for one test.
class DecoderLimitForTest {
 public:
  explicit DecoderLimitForTest(int mb) : old_(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(mb);
  }
  ~DecoderLimitForTest() { QImageReader::setAllocationLimit(old_); }

 private:
  int old_;
};

// A flat black RGB picture in Adam7 interlacing, which Qt never writes.
QByteArray InterlacedPng(int width, int height) {
  struct Pass {
    int x, y, across, down;
  };
  qsizetype rawBytes = 0;
  for (Pass p : {Pass{0, 0, 8, 8}, Pass{4, 0, 8, 8}, Pass{0, 4, 4, 8}, Pass{2, 0, 4, 4}, Pass{0, 2, 2, 4},
                 Pass{1, 0, 2, 2}, Pass{0, 1, 1, 2}}) {
    const qsizetype columns = (width - p.x + p.across - 1) / p.across,
                    rows = (height - p.y + p.down - 1) / p.down;
    if (columns > 0 && rows > 0) rawBytes += rows * (1 + 3 * columns);  // a filter byte a row
  }
  QByteArray png("\x89PNG\r\n\x1A\n", 8);
  png += PngChunk("IHDR", Be(width, 4) + Be(height, 4) + QByteArray("\x08\x02\x00\x00\x01", 5));
  png += PngChunk("IDAT", Deflated(QByteArray(rawBytes, '\0')));
  return png + PngChunk("IEND", {});
}

// A progressive JPEG of three components, their first scan the DC of all
// three, then each one's AC alone.
QByteArray ProgressiveColourJpeg(int width, int height, const std::vector<uint8_t>& sampling) {
  std::vector<JpegScanPlan> scans{{0, 0, 0, FlatScanBytes(width, height, sampling, {1, 2, 3}, 1), {1, 2, 3}}};
  for (uint8_t id : {1, 2, 3})
    scans.push_back({1, 63, 0, FlatScanBytes(width, height, sampling, {id}, 1), {id}});
  return FlatJpeg(width, height, 0xC2, sampling, scans);
}

// Every valid picture the decoder takes within its allocation limit is
// taken, whatever it keeps while decoding (a progressive picture's every
// coefficient); one a row past the limit the decoder itself refuses.
TEST_F(PictureFilesTest, ValidPicturesUpToTheDecodersLimitAreTaken) {
  const DecoderLimitForTest limit(4);  // a 1024 x 1024 picture of 32-bit pixels fills it
  const std::vector<uint8_t> full{0x11, 0x11, 0x11}, quarter{0x22, 0x11, 0x11};
  QImage deep(724, 724, QImage::Format_RGBA64);
  deep.fill(QColor(30, 60, 90, 120));
  const QByteArray deepPng = Encoded(deep, "png");
  ASSERT_EQ(deepPng.at(24), 16) << "the png's bit depth";
  struct Case {
    const char* name;
    QByteArray format;
    QByteArray bytes;
    bool taken;
  } cases[] = {
      {"baseline jpeg 4:4:4", "jpeg",
       FlatJpeg(1024, 1024, 0xC0, full,
                {{0, 63, 0, FlatScanBytes(1024, 1024, full, {1, 2, 3}, 2), {1, 2, 3}}}),
       true},
      {"progressive jpeg 4:2:0", "jpeg", ProgressiveColourJpeg(1024, 1024, quarter), true},
      {"progressive jpeg 4:4:4", "jpeg", ProgressiveColourJpeg(1024, 1024, full), true},
      {"progressive jpeg 4:4:4 a row past the limit", "jpeg", ProgressiveColourJpeg(1024, 1025, full), false},
      {"16-bit png", "png", deepPng, true},
      {"interlaced png", "png", InterlacedPng(1024, 1024), true},
      {"interlaced png a row past the limit", "png", InterlacedPng(1024, 1025), false},
      {"animated gif", "gif", SampleGif(1024, 1024, 2), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(PictureBytesComplete(c.format, c.bytes)) << "the structure is whole";
    EXPECT_EQ(PictureReadsWhole(Write(QStringLiteral("limit.") + QLatin1String(c.format), c.bytes)), c.taken);
  }
}

}  // namespace
}  // namespace zel::testing
