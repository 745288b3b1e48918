#include "platform/textcodec.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zel
