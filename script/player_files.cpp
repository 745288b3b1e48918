/*
 * Builds and recognises the file names of a player's saved game. Profile names are made from
 * player names and read back, server file names are made from octets, and a check tells whether a
 * Saved subfolder is a player's world. Every comparison lowercases both sides, so letter case
 * never matters.
 */
#include "script/player_files.h"

#include <algorithm>

namespace zel {

Text ProfileFileName(std::string_view playerName) { return Text(playerName) + Text(kProfileEnding); }

Text ProfilePlayer(std::string_view fileName) {
  // The name must be longer than the ending, so ".vqx" alone gives empty text. The ending is
  // matched lowercased, but the returned name keeps its case: "Bob.VQX" gives "Bob".
  if (fileName.size() <= kProfileEnding.size() || !EndsWith(LowerCase(fileName), kProfileEnding)) return {};
  return Text(fileName.substr(0, fileName.size() - kProfileEnding.size()));
}

Text ServerFileName(int octet) { return "_" + std::to_string(octet) + "_.dat"; }

bool IsWorldFileName(std::string_view fileName) {
  const Text lower = LowerCase(fileName);
  if (lower == kDnsFileName) return true;
  // "_<n>_.dat" with n written as the game writes it: no sign, no leading 0.
  if (lower.size() < 7 || lower.size() > 9 || lower[0] != '_' || lower[1] == '0' || !EndsWith(lower, "_.dat"))
    return false;
  // The length check allows one to three digits: "_1_.dat" has 7 characters and "_255_.dat" has 9.
  // For "_25_.dat" (8 characters), substr(1, 2) gives "25".
  const std::string_view digits = std::string_view(lower).substr(1, lower.size() - 6);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const int octet = std::stoi(Text(digits));
  // "_256_.dat" passes the digit test but fails here; "_0_.dat" was already refused by its leading
  // '0'.
  return octet >= 1 && octet <= kWorldOctets;
}

bool SamePlayerName(std::string_view a, std::string_view b) { return LowerCase(a) == LowerCase(b); }

bool IsPlayerWorld(std::string_view folderName, const std::vector<Text>& players,
                   const std::vector<FolderEntry>& contents) {
  // A folder named after any profile player is a world, whatever it holds.
  if (std::any_of(players.begin(), players.end(),
                  [&](const Text& player) { return SamePlayerName(player, folderName); }))
    return true;
  // Otherwise the folder must be non-empty and hold only files with world names; a single
  // subfolder or other file rules it out.
  return !contents.empty() && std::all_of(contents.begin(), contents.end(), [](const FolderEntry& e) {
    return e.kind == EntryKind::File && IsWorldFileName(e.name);
  });
}

}  // namespace zel
