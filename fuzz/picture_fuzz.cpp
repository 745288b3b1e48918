// libFuzzer target: any bytes as a picture a designer's picker was handed.
// Each format's structure walk runs over them whatever their first bytes
// say, then the whole check, which decodes only what the walk passed.
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/picture_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The JPEG and GIF decoders are plugins, found through the application.
  static int argc = 1;
  static char name[] = "picture_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  // A small decoder limit: within it, every picture the walks pass decodes
  // under the run's time and memory limits, so a greedy input fails the run.
  QImageReader::setAllocationLimit(32);
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const char* format : {"bmp", "png", "jpeg", "gif"}) (void)zel::PictureBytesComplete(format, bytes);
  // A picture that reads whole passed the walk of the format it names.
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  if (zel::PictureBytesReadWhole(bytes) && !zel::PictureBytesComplete(format, bytes)) std::abort();
  return 0;
}
