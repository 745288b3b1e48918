/*
 * Checks the random file generator against a small world: two DNS entries and name and word lists
 * that read N<i> and w<i>. The test draws many files and checks that each extension's contents
 * take their expected shape. It also checks keyword drawing, and that empty tables and keywords
 * still produce files.
 */
#include "script/random_files.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "script/world.h"

namespace zel {
namespace {

// The lists are filled from index 1, so any name or word used in a file matches the N\d+ and w\d+
// patterns.
GameTables SmallWorld() {
  GameTables t;
  t.DnsTable[1] = {"10.0.0.1", "alpha.com"};
  t.DnsTable[2] = {"20.0.0.2", "beta.net"};
  t.DnsCount = 2;
  for (int i = 1; i <= 13399; ++i) t.NameList[i] = "N" + std::to_string(i);
  for (int i = 1; i <= 19999; ++i) t.WordList[i] = "w" + std::to_string(i);
  return t;
}

// The whole file text must match one of the five templates exactly.
bool IsPlainContents(const Text& data) {
  static const std::regex kPlain[] = {
      std::regex(R"(Note to self - remember to write to N\d+ N\d+ about you know what\. \(w\d+\))"),
      std::regex("blank file"),
      std::regex("Thank you for registering at (alpha\\.com|beta\\.net)\r\n\r\nFor security, your "
                 "account details have been sent to your email account\\."),
      std::regex("N\\d+ N\\d+(\r\nN\\d+ N\\d+){4}"),
      std::regex(R"(Word on the street is that the server (10\.0\.0\.1|20\.0\.0\.2) may be carrying )"
                 R"(information about an account with a lot of cash\. Distribute this message to )"
                 R"(hackers only\.)"),
  };
  for (const auto& re : kPlain)
    if (std::regex_match(data, re)) return true;
  return false;
}

TEST(RandomFilesTest, ContentsMatchTheExtension) {
  GameTables world = SmallWorld();
  std::set<Text> extensions;
  // 600 draws are expected to produce each of the eight extensions at least once.
  for (int i = 0; i < 600; ++i) {
    GameFile f = NewRandomFile(world, "bank\r\nmail-box\r\n\r\nvault");
    size_t dot = f.Name.rfind('.');
    ASSERT_NE(dot, Text::npos) << f.Name;
    Text stem = f.Name.substr(0, dot), ext = f.Name.substr(dot + 1);
    extensions.insert(ext);
    SCOPED_TRACE(f.Name);
    // A stem holding "-", such as one built from the keyword "mail-box", always gets the .data
    // extension.
    if (stem.find('-') != Text::npos) {
      EXPECT_EQ(ext, "data");
    }
    if (ext == "ip") {
      EXPECT_TRUE(f.Data == "10.0.0.1" || f.Data == "20.0.0.2") << f.Data;
    } else if (ext == "enc") {
      EXPECT_EQ(f.Data, "This file is encrypted.");
    } else if (ext == "servers") {
      std::vector<Text> lines = SplitLines(f.Data);
      ASSERT_TRUE(lines.size() >= 1 && lines.size() <= 5);
      EXPECT_TRUE(EndsWith(f.Data, "\r\n"));
      const std::set<Text> ips{"10.0.0.1", "20.0.0.2"}, hosts{"alpha.com", "beta.net"};
      for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ((k % 2 == 0 ? ips : hosts).count(lines[k]), 1u) << k;
    } else {
      EXPECT_TRUE(IsPlainContents(f.Data)) << f.Data;
    }
  }
  EXPECT_EQ(extensions, (std::set<Text>{"data", "note", "list", "enc", "servers", "ip", "text", "misc"}));
}

// Blank lines and a line of one blank are never drawn, and an empty list gives "".
TEST(RandomFilesTest, EveryKeywordCanBeDrawnAndBlankOnesAreNot) {
  std::set<Text> seen;
  for (int i = 0; i < 300; ++i) seen.insert(RandomKeyword("bank\r\n \r\nmail\r\n\r\nvault"));
  EXPECT_EQ(seen, (std::set<Text>{"bank", "mail", "vault"}));
  EXPECT_EQ(RandomKeyword(""), "");
}

// With empty tables, the placeholder text is kept unreplaced. An empty keyword gives names such as
// ".note" or "rem-.data", and the extension is matched ignoring case, as "x.SERVERS" shows.
TEST(RandomFilesTest, EmptyKeywordsAndEmptyWorldStillMakeFiles) {
  GameTables empty;
  std::set<Text> names;
  for (int i = 0; i < 300; ++i) {
    GameFile f = NewRandomFile(empty, "");
    names.insert(f.Name);
    if (EndsWith(f.Name, ".ip")) {
      EXPECT_EQ(f.Data, "$randomexistingip");
    }
  }
  EXPECT_TRUE(names.count(".note") || names.count(".misc"));
  EXPECT_TRUE(names.count("rem-.data"));
  EXPECT_EQ(RandomFileContents(empty, "x.SERVERS").find("$randomexisting"), 0u);
}

}  // namespace
}  // namespace zel
