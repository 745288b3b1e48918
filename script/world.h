#pragma once
// The game's world of generated servers: the name and word lists it draws
// from, the generator the editor runs into Data/S, and the lookups the game
// makes on the player's copy of that world.
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/model.h"
#include "core/text.h"

namespace zel {

// ---- Names and words (Data/names.dat, Data/words.dat) ----
// Each empties its list first, then fills entries 1, 2, ... with the file's
// lines as read; a missing file leaves the list empty.
void LoadNames(GameTables& tables);
void LoadWords(GameTables& tables);

// A whole number from low to high, every value equally likely.
int64_t RandomBetween(int64_t low, int64_t high);

Text RandomShortName(const GameTables& tables);
Text RandomFullName(const GameTables& tables);
Text RandomWord(const GameTables& tables);
Text RandomLongWord(const GameTables& tables);     // 10 or more characters
Text RandomShortWord(const GameTables& tables);    // fewer than 6
Text RandomAverageWord(const GameTables& tables);  // 6 to 9
Text RandomHostname(const GameTables& tables);

// ---- Generation ----
// One ServerRecord for a first octet; its DnsLine and CR LF are appended to
// generatedDnsText.
Text GenerateRandomServer(const ProjectModel& model, const GameTables& tables, int octet,
                          Text& generatedDnsText);
// count records, each followed by CR LF; empty when count is below 1.
Text GenerateServers(const ProjectModel& model, const GameTables& tables, int16_t count, int16_t octet,
                     Text& generatedDnsText);

// Servers per first octet for the project's random-server count: the whole
// part of the number it starts with, divided by 255.
int16_t ServersPerOctet(std::string_view randomServerCount);

// The world generation of Run Simulation and of the distribution builder:
// makes the folders of baseFolder, deletes its Data/S/dns.dat and, when the
// count per octet is above 0, loads the words and names of the application's
// Data folder and writes Data/S/_1_.dat .. _255_.dat and Data/S/dns.dat.
// onOctet (optional) is told each octet before it is generated.
void GenerateWorld(std::string_view baseFolder, const ProjectModel& model, GameTables& tables,
                   std::string_view randomServerCount, const std::function<void(int octet)>& onOctet = {});
// The same for a count of servers per octet already worked out.
void GenerateWorld(std::string_view baseFolder, const ProjectModel& model, GameTables& tables,
                   int16_t perOctet, const std::function<void(int octet)>& onOctet = {});

// ---- Lookups on the player's world ----
// Both empty their table first. A missing dns.dat leaves the DNS list empty.
void LoadServerFiles(GameTables& tables, std::string_view worldFolder);
void LoadDns(GameTables& tables, std::string_view worldFolder);

bool IsIpAddress(std::string_view text);
int64_t CountChar(std::string_view text, std::string_view part);
Text ResolveIp(const GameTables& tables, std::string_view hostOrAddress);
bool ServerExists(const GameTables& tables, std::string_view hostOrAddress);
Text ResolveHostname(const GameTables& tables, std::string_view hostOrAddress);
Text GetServerProperty(const GameTables& tables, std::string_view hostOrAddress, std::string_view property);
Text RandomExistingIp(const GameTables& tables);
Text RandomExistingHostname(const GameTables& tables);

inline constexpr std::string_view kServerNotFound = "Server Not Found";
inline constexpr std::string_view kNotFound = "Not Found";

}  // namespace zel
