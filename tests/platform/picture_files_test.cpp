// Which picked files the designers may take as pictures: whole pictures of
// every format, by their content, and no file that is cut short.
#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace zel::testing
