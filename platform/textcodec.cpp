/*
 * Converts between Windows-1252 model bytes and QString one character at a time. kHigh covers
 * 0x80..0x9F, and every other value passes through unchanged, so ToQt followed by FromQt gives
 * back every byte. ToQtPath decodes with the system's file-name encoding instead.
 */
#include "platform/textcodec.h"

#include <QByteArray>
#include <QFile>
#include <array>

namespace zel {

namespace {
// Code points of 0x80..0x9F; 0 marks the five undefined bytes, which map to
// the C1 control of the same value so nothing is lost on a round trip.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString ToQt(std::string_view s) {
  QString out;
  out.reserve(static_cast<qsizetype>(s.size()));
  for (unsigned char c : s) {
    // A byte outside 0x80..0x9F, such as 0xE9, becomes the code point of the same value, U+00E9.
    // So does a byte 0x80+i whose table entry is zero.
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0) out.append(QChar(kHigh[c - 0x80]));
    else out.append(QChar(static_cast<char16_t>(c)));
  }
  return out;
}

std::string FromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar qc : text) {
    char16_t u = qc.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    char mapped = '?';
    for (int i = 0; i < 32; ++i) {
      // A zero entry matches the C1 control of its own value, which is what ToQt produced for that
      // byte. Any other character outside both ranges, such as U+4E2D, falls through to '?'.
      if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) {
        mapped = static_cast<char>(0x80 + i);
        break;
      }
    }
    out.push_back(mapped);
  }
  return out;
}

QString ToQtPath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

QString ToQtLines(std::string_view cp1252) {
  return ToQt(cp1252).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace zel
