#pragma once
// What the game keeps of a player, named in one place: the profile
// "<player>.vqx" in Saved beside the player's world, the folder
// "Saved/<player>/" holding the server files "_<octet>_.dat" and "dns.dat"
// that a new game copies from Data/S. The game finds every one of these
// names without regard to letter case.
#include <array>
#include <string_view>
#include <vector>

#include "core/folder_walk.h"
#include "core/text.h"

namespace zel {

inline constexpr std::string_view kProfileEnding = ".vqx";
inline constexpr std::string_view kDnsFileName = "dns.dat";
// First octets of the world's addresses, one server file each.
inline constexpr int kWorldOctets = 255;
// The spellings of the ending that the profile box takes out of a typed name.
inline constexpr std::array<std::string_view, 3> kTypedProfileEndings{".vqx", ".Vqx", ".VQX"};

// "<player>.vqx".
Text ProfileFileName(std::string_view playerName);
// The player whose profile a file name is ("Bob" for "Bob.VQX"); empty when
// it is none's.
Text ProfilePlayer(std::string_view fileName);
// "_<octet>_.dat".
Text ServerFileName(int octet);
// A server file of an octet 1 to 255 or the DNS list, in any letter case.
bool IsWorldFileName(std::string_view fileName);
// Two names of one player, as the game matches them: letter case aside.
bool SamePlayerName(std::string_view a, std::string_view b);

// Whether the folder `folderName` of a Saved folder is a player's world:
// when a profile there is the player of its name (`players`, as
// ProfilePlayer gives them), or when `contents` are world files and
// nothing else.
bool IsPlayerWorld(std::string_view folderName, const std::vector<Text>& players,
                   const std::vector<FolderEntry>& contents);

}  // namespace zel
