/*
 * Checks the text conversions between the program's byte strings and Qt strings. Plain text is
 * read as Windows-1252, so every byte from 1 to 255 survives a round trip, and characters outside
 * that code page come back as '?'. File paths keep their UTF-8 bytes, so a folder with an accented
 * name can hold a picture and a font that are saved, measured and installed through it.
 */
#include "platform/textcodec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <filesystem>

#include "core/files.h"
#include "platform/qt_screen_metrics.h"
#include "platform/system.h"

namespace zel {
namespace {

TEST(TextCodec, Windows1252RoundTrip) {
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(FromQt(ToQt(all)), all);
  EXPECT_EQ(ToQt("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(ToQt("caf\xE9"), QString::fromUtf8("café"));
  EXPECT_EQ(FromQt(QString::fromUtf8("€ ✓")), "\x80 ?");
}

TEST(TextCodec, PathsInAFolderWithAnAccentedName) {
  namespace fs = std::filesystem;
  // "josé" as the file system spells it (UTF-8), not as a model text.
  fs::path root = fs::temp_directory_path() /
                  ("zel_jos\xC3\xA9_" + std::to_string(QCoreApplication::applicationPid()));
  fs::create_directories(root);
  EXPECT_EQ(ToQtPath(root.string()), QString::fromStdString(root.string()));

  std::string picture = (root / "p.png").string();
  QImage(40, 30, QImage::Format_RGB32).save(ToQtPath(picture));
  ASSERT_TRUE(FileExists(picture));
  QtScreenMetrics screen(QSize(1024, 768));
  EXPECT_TRUE(screen.PictureTwips(picture).has_value());

  std::string font = (root / "mono.ttf").string();
  fs::copy_file(fs::path(ZEL_BIN_DIR) / "Fonts" / "DejaVuSansMono.ttf", font);
  EXPECT_TRUE(InstallFontFile(font));
  fs::remove_all(root);
}

}  // namespace
}  // namespace zel
