/*
 * Tests FoldLineBreaks, which turns each CR LF pair, lone CR or lone LF into one blank and shifts
 * the cursor position by the characters removed before it. It returns whether the text changed.
 */
#include "platform/one_line_edits.h"

#include <gtest/gtest.h>

#include <QString>

namespace zel {
namespace {

TEST(FoldLineBreaks, EachBreakBecomesOneBlankAndTheCursorFollows) {
  struct Case {
    const char* what;
    const char* text;
    int pos;
    const char* folded;
    int foldedPos;
  };
  const Case cases[] = {
      {"CR LF, cursor after it", "a\r\nb", 4, "a b", 3},
      {"CR LF, cursor before it", "a\r\nb", 1, "a b", 1},
      {"CR LF, cursor between its halves", "a\r\nb", 2, "a b", 1},
      {"lone CR", "a\rb", 3, "a b", 3},
      {"lone LF", "a\nb", 2, "a b", 2},
      {"LF then CR are two breaks", "a\n\rb", 4, "a  b", 4},
      {"lone CR before a CR LF", "\r\r\nx", 4, "  x", 3},
      {"two CR LF pairs, cursor at the end", "\r\n\r\n", 4, "  ", 2},
      {"a break that ends the text", "name\r\n", 6, "name ", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString text = QString::fromLatin1(c.text);
    int pos = c.pos;
    EXPECT_TRUE(FoldLineBreaks(text, pos));
    EXPECT_EQ(text, QString::fromLatin1(c.folded));
    EXPECT_EQ(pos, c.foldedPos);
  }
}

TEST(FoldLineBreaks, ATextWithoutBreaksIsLeftAlone) {
  QString text = QStringLiteral("relay 10.2.3.4");
  int pos = 5;
  // A text with no breaks gives false and leaves both the text and the cursor unchanged.
  EXPECT_FALSE(FoldLineBreaks(text, pos));
  EXPECT_EQ(text, QStringLiteral("relay 10.2.3.4"));
  EXPECT_EQ(pos, 5);
}

}  // namespace
}  // namespace zel
