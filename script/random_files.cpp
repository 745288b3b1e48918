/*
 * Makes up a file a player might find on a server. NewRandomFile draws a name from the topical
 * keywords, may add a three-digit number and an affix, lets RandomFileExtension pick the extension
 * from that name, then lets RandomFileContents pick contents from the finished name. Each step
 * reads what the one before built, so a dash from the number or the "rem-" affix forces "data",
 * and an ".ip", ".enc" or ".server" extension decides the contents.
 */
#include "script/random_files.h"

#include <cstdio>

#include "script/world.h"

namespace zel {

Text RandomKeyword(std::string_view topicalKeywords) {
  // Any keyword of the list can be drawn; blank lines are drawn again.
  Text list = ReplaceAll(topicalKeywords, "\r\n", ":");
  // Line breaks are now colons, so n colons give n + 1 fields to draw from.
  int64_t count = CountOccurrences(list, ":") + 1;
  Text keyword;
  for (int i = 0; i < 100; ++i) {
    keyword = ColonField(list, RandomWhole(count));
    if (!Trim(keyword).empty()) return keyword;
  }
  return keyword;
}

Text RandomFileExtension(std::string_view nameSoFar) {
  if (nameSoFar.find('-') != std::string_view::npos) return "data";
  static constexpr const char* kExtensions[] = {"note", "list", "enc", "servers", "ip", "text", "misc"};
  return kExtensions[RandomBetween(0, 6)];
}

Text RandomFileContents(const GameTables& tables, std::string_view fileName) {
  Text name = LowerCase(fileName);
  // The checks run in this order and the first match wins; the name is lower-cased first, so
  // "Notes.IP" also gets an address.
  if (name.find(".ip") != Text::npos) return RandomExistingIp(tables);
  if (name.find(".enc") != Text::npos) return "This file is encrypted.";
  if (name.find(".server") != Text::npos) {
    Text out;
    int64_t lines = RandomBetween(1, 5);
    for (int64_t k = 1; k <= lines; ++k)
      out += (k % 2 ? RandomExistingIp(tables) : RandomExistingHostname(tables)) + "\r\n";
    return out;
  }
  switch (RandomBetween(1, 5)) {
    case 1: {
      Text who = RandomFullName(tables);
      return "Note to self - remember to write to " + who + " about you know what. (" + RandomWord(tables) +
             ")";
    }
    case 2: return "blank file";
    case 3:
      return "Thank you for registering at " + RandomExistingHostname(tables) +
             "\r\n\r\nFor security, your account details have been sent to your email account.";
    case 4: {
      Text out = RandomFullName(tables);
      for (int i = 0; i < 4; ++i) out += "\r\n" + RandomFullName(tables);
      return out;
    }
    default:
      return "Word on the street is that the server " + RandomExistingIp(tables) +
             " may be carrying information about an account with a lot of cash. Distribute "
             "this message to hackers only.";
  }
}

GameFile NewRandomFile(const GameTables& tables, std::string_view topicalKeywords) {
  Text name = RandomKeyword(topicalKeywords);
  if (RandomBetween(0, 2) == 1) {
    char number[8];
    // A draw of 7 prints as "007", so "alpha" becomes "alpha-007", and its dash later sets the
    // extension to "data".
    std::snprintf(number, sizeof number, "%03d", static_cast<int>(RandomBetween(0, 99)));
    name += Text("-") + number;
  }
  struct Affix {
    const char* text;
    bool prefix;
  };
  static constexpr Affix kAffixes[] = {
      {"xxx", false},  {"sys", false}, {"s", false}, {"0", false},    {"-int", false},
      {"lock", false}, {"a", false},   {"1", false}, {"about", true}, {"1", true},
      {"", false},     {"rem-", true}, {"i", false}, {"file", true},
  };
  int64_t draw = RandomBetween(0, 19);
  // Only draws below the table's 14 entries pick an affix; higher draws, like the empty entry,
  // leave the name as it is. For example "rem-" turns "alpha" into "rem-alpha".
  if (draw < static_cast<int64_t>(std::size(kAffixes))) {
    const Affix& a = kAffixes[draw];
    name = a.prefix ? a.text + name : name + a.text;
  }
  name += "." + RandomFileExtension(name);
  GameFile file;
  // The contents are built from the name before it is moved into the file.
  file.Data = RandomFileContents(tables, name);
  file.Name = std::move(name);
  return file;
}

}  // namespace zel
