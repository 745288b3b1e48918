/*
 * Tests world generation and lookup. GenerateWorld writes one server file per first octet plus
 * dns.dat. Field definitions shape each random server record, and separate functions pick random
 * words and names. The loaders read a saved world back into GameTables, where host, address and
 * property lookups use it. WorldTest works in an empty temp folder. LookupTest first writes and
 * loads a small hand-made world, malformed lines included, so each lookup case runs against those
 * rows.
 */
#include "script/world.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/script/world_fixture.h"

namespace zel {
namespace {
namespace fs = std::filesystem;
using testing::TempAppFolder;

// Splits a record on ':' and each field at its first '='. A field without '=' fails the test and
// is skipped, and a repeated key keeps its last value.
std::map<Text, Text> Fields(const Text& record) {
  std::map<Text, Text> out;
  for (const Text& f : SplitAll(record, ":")) {
    size_t eq = f.find('=');
    EXPECT_NE(eq, Text::npos) << "field without '=' in " << record;
    if (eq != Text::npos) out[f.substr(0, eq)] = f.substr(eq + 1);
  }
  return out;
}

// Accepts one to three digits worth 1..255 with no leading zero, because the number must print
// back as the same text: "07" and "0" fail.
bool IsAddressPart(const Text& s) {
  if (s.empty() || s.size() > 3 || s.find_first_not_of("0123456789") != Text::npos) return false;
  int v = std::stoi(s);
  return v >= 1 && v <= 255 && std::to_string(v) == s;
}

// The host before its top-level domain.
Text HostStem(const Text& host) {
  // The first matching domain in list order is stripped. With no match the whole host is returned
  // after recording a failure.
  for (const char* tld : {".com", ".net", ".org", ".gov", ".mil", ".info", ".biz"})
    if (EndsWith(host, tld)) return host.substr(0, host.size() - std::string_view(tld).size());
  ADD_FAILURE() << "no known domain: " << host;
  return host;
}

class WorldTest : public TempAppFolder {};

// 2550 servers over 255 octets give ten records per file. 255 server files plus dns.dat make the
// 256 directory entries, which only holds once the stale and half-written files are gone.
TEST_F(WorldTest, GeneratedWorldHasOneFilePerOctetAndOneDnsLinePerServer) {
  UseShippedLists();
  ProjectModel model;
  model.ProjectName = "Demo";
  model.RandomServerProperties[1] = "OS (RANDOM:WORD)*";
  model.RandomServerProperties[2] = "PORT (RANDOM:1-1000)*";
  model.RandomServerProperties[3] = "OWNER (Big Corp)*";
  model.RandomServerProperties[4] = "USER (RANDOM:NAME)*";
  model.RandomServerProperties[5] = "SERVER (RANDOM:EXISTINGIP)*";
  GameTables tables;
  std::vector<int> octetsSeen;
  // Files of an earlier run, one in other letter case, and what a killed
  // run left while it put its files must not survive.
  PutRaw(app_ / "Data" / "S" / "DNS.dat", "9.9.9.9:stale.com\r\n");
  PutRaw(app_ / "Data" / "S" / "_7_.DAT", "ip=7.7.7.7:hostname=stale.com\r\n");
  PutRaw(app_ / "Data" / "S" / "._7_.dat.zelvorn-put-Ab3dEf6hIj9L", "ip=7.7");
  PutRaw(app_ / "Data" / "S" / ".dns.dat.zelvorn-put-Zb3dEf6hIj9L", "");
  // The callback receives each octet as its file is done, so 255 calls are expected.
  GenerateWorld(app_.string(), model, tables, "2550", [&](int n) { octetsSeen.push_back(n); });

  ASSERT_EQ(octetsSeen.size(), 255u);
  EXPECT_EQ(std::distance(fs::directory_iterator(app_ / "Data" / "S"), fs::directory_iterator()), 256);
  EXPECT_TRUE(fs::is_directory(app_ / "Data" / "Demo"));
  std::set<Text> dnsFromRecords;
  for (int n = 1; n <= 255; ++n) {
    Text raw = Raw(app_ / "Data" / "S" / ("_" + std::to_string(n) + "_.dat"));
    // Ten records, each with its line end, then the writer's own line end.
    ASSERT_TRUE(EndsWith(raw, "\r\n\r\n")) << n;
    // Dropping the last four bytes removes the final record's CRLF and the writer's extra one.
    std::vector<Text> lines = SplitLines(raw.substr(0, raw.size() - 4));
    ASSERT_EQ(lines.size(), 10u) << n;
    for (const Text& record : lines) {
      auto f = Fields(record);
      // Eight fields: ip, hostname and admin, followed by one field per starred definition. Values
      // are stored in small letters, so "Big Corp" reads "big corp", and EXISTINGIP stays the
      // literal word "existingip".
      ASSERT_EQ(f.size(), 8u) << record;
      std::vector<Text> parts = SplitAll(f["ip"], ".");
      ASSERT_EQ(parts.size(), 4u);
      EXPECT_EQ(parts[0], std::to_string(n));
      for (int i = 1; i < 4; ++i) EXPECT_TRUE(IsAddressPart(parts[i])) << f["ip"];
      EXPECT_LE(HostStem(f["hostname"]).size(), 14u);
      EXPECT_EQ(f["hostname"], LowerCase(f["hostname"]));
      EXPECT_NE(f["admin"].find(' '), Text::npos);
      EXPECT_FALSE(f["os"].empty());
      int port = std::stoi(f["port"]);
      EXPECT_TRUE(port >= 1 && port <= 1000) << port;
      EXPECT_EQ(f["owner"], "big corp");
      EXPECT_NE(f["user"].find(' '), Text::npos);
      EXPECT_EQ(f["server"], "existingip");
      EXPECT_TRUE(StartsWith(record, "ip=" + f["ip"] + ":hostname=" + f["hostname"] + ":admin="));
      dnsFromRecords.insert(f["ip"] + ":" + f["hostname"]);
    }
  }
  std::vector<Text> dnsLines;
  for (const Text& line : SplitLines(Raw(app_ / "Data" / "S" / "dns.dat")))
    if (!line.empty()) dnsLines.push_back(line);
  ASSERT_EQ(dnsLines.size(), 2550u);
  // Every dns.dat line must be an ip:hostname pair that also appears in a server record.
  for (const Text& line : dnsLines) EXPECT_EQ(dnsFromRecords.count(line), 1u) << line;
}

TEST_F(WorldTest, TooFewServersForOneFilePerOctetOnlyDeletesDns) {
  PutRaw(app_ / "Data" / "S" / "dns.dat", "9.9.9.9:old.com\r\n");
  PutRaw(app_ / "Data" / "S" / "_9_.dat", "ip=9.9.9.9:hostname=old.com\r\n");
  ProjectModel model;
  GameTables tables;
  // Counts that give fewer than one server per octet generate nothing, but dns.dat is still
  // deleted and the old server files stay.
  for (const char* count : {"254", "", "lots", "-3000"}) GenerateWorld(app_.string(), model, tables, count);
  EXPECT_FALSE(fs::exists(app_ / "Data" / "S" / "dns.dat"));
  EXPECT_TRUE(fs::exists(app_ / "Data" / "S" / "_9_.dat"));
  // The count is divided by 255 and truncated: 5000 / 255 gives 19, and "12 servers" reads as 12,
  // which gives 0. The result is clipped to 32767.
  EXPECT_EQ(ServersPerOctet("5000"), 19);
  EXPECT_EQ(ServersPerOctet("12 servers"), 0);
  EXPECT_EQ(ServersPerOctet("99999999"), 32767);
}

// Fills both lists so word and name draws always find an entry.
TEST_F(WorldTest, FieldDefinitionsAddTheirFieldsInRange) {
  GameTables tables;
  for (int i = 1; i <= 19999; ++i) tables.WordList[i] = "w" + std::to_string(i);
  for (int i = 1; i <= 13399; ++i) tables.NameList[i] = "N" + std::to_string(i);
  struct Case {
    const char* definition;
    const char* field;
    int low, high;        // a whole number in this range, when low <= high
    const char* exactly;  // else this value; nullptr: the field is absent
  } cases[] = {
      {"OS (RANDOM:WORD)*", "os", 1, 0, ""},
      {"OWNER (Big Corp)*", "owner", 1, 0, "big corp"},
      {"HIDDEN (RANDOM:WORD)", "hidden", 1, 0, nullptr},
      {"PORT (RANDOM:1-1000)*", "port", 1, 1000, nullptr},
      {"FIVE (RANDOM:5-5)*", "five", 5, 5, nullptr},
      {"BACKWARDS (RANDOM:9-2)*", "backwards", 1, 0, nullptr},
      {"MOTTO (random thoughts)*", "motto", 1, 0, nullptr},
      {"SERVER (RANDOM:EXISTINGIP)*", "server", 1, 0, "existingip"},
      {"HOST (RANDOM:EXISTINGHOSTNAME)*", "host", 1, 0, "existinghostname"},
      {"COLOUR (RANDOM:COLOUR)*", "colour", 1, 0, nullptr},
      {"NOPAREN RANDOM:WORD*", "noparen random", 1, 0, nullptr},
      {"HUGE (RANDOM:1-40000)*", "huge", 1, 0, nullptr},
      {"EDGE (RANDOM:1-32767)*", "edge", 1, 0, nullptr},
  };
  ProjectModel model;
  int slot = 0;
  for (const Case& c : cases) model.RandomServerProperties[++slot] = c.definition;
  // Slot 100 holds a valid definition, yet no "late" field appears.
  model.RandomServerProperties[100] = "LATE (fixed)*";  // beyond the used definitions

  for (int draw = 0; draw < 200; ++draw) {
    Text dns;
    // With first octet 42, the generator also fills dns with the record's "ip:hostname" line
    // ending in CRLF.
    Text record = GenerateRandomServer(model, tables, 42, dns);
    auto f = Fields(record);
    EXPECT_EQ(dns, f["ip"] + ":" + f["hostname"] + "\r\n");
    EXPECT_EQ(f.count("late"), 0u);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.definition);
      if (c.low <= c.high) {
        ASSERT_EQ(f.count(c.field), 1u);
        int v = std::stoi(f[c.field]);
        EXPECT_TRUE(v >= c.low && v <= c.high) << v;
      } else if (!c.exactly) {
        EXPECT_EQ(f.count(c.field), 0u);
      } else if (*c.exactly) {
        EXPECT_EQ(f[c.field], c.exactly);
      } else {
        EXPECT_TRUE(StartsWith(f[c.field], "w")) << f[c.field];
      }
    }
  }
  Text dns;
  // Zero servers give an empty result and leave dns untouched.
  EXPECT_EQ(GenerateServers(model, tables, 0, 1, dns), "");
  EXPECT_EQ(dns, "");
}

TEST_F(WorldTest, WordClassesFitTheirLengthOrFallBackToCapitals) {
  GameTables empty;
  // With empty lists, plain and short words come back empty, while long and average words fall
  // back to 12 and 8 random capitals.
  EXPECT_EQ(RandomWord(empty), "");
  EXPECT_EQ(RandomShortWord(empty), "");
  for (const Text& w : {RandomLongWord(empty), RandomAverageWord(empty)}) {
    EXPECT_TRUE(w.size() == 12 || w.size() == 8) << w;
    EXPECT_EQ(w.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), Text::npos) << w;
  }
  EXPECT_EQ(RandomLongWord(empty).size(), 12u);
  EXPECT_EQ(RandomAverageWord(empty).size(), 8u);

  GameTables tables;
  const char* pool[] = {"cat", "tables", "transmission"};
  // The pool holds words of 3, 6 and 12 letters, and each class is expected to pick only its own
  // length.
  for (int i = 1; i <= 19999; ++i) tables.WordList[i] = pool[i % 3];
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(RandomShortWord(tables), "cat");
    EXPECT_EQ(RandomAverageWord(tables), "tables");
    EXPECT_EQ(RandomLongWord(tables), "transmission");
  }
}

TEST_F(WorldTest, ListsAreEmptiedAndReadAsTheyStand) {
  GameTables tables;
  PutRaw(app_ / "Data" / "names.dat", " Ann Lee \r\nBo Ng\r\n");
  std::string words;
  for (int i = 1; i <= 20005; ++i) words += "w" + std::to_string(i) + "\r\n";
  PutRaw(app_ / "Data" / "words.dat", words);
  LoadNames(tables);
  LoadWords(tables);
  // Names keep their surrounding spaces, and the word list reads past entry 19999 to at least
  // 20000.
  EXPECT_EQ(tables.NameList[1], " Ann Lee ");
  EXPECT_EQ(tables.NameList[2], "Bo Ng");
  EXPECT_EQ(tables.WordList[20000], "w20000");

  fs::remove(app_ / "Data" / "names.dat");
  PutRaw(app_ / "Data" / "words.dat", "");
  LoadNames(tables);
  LoadWords(tables);
  // A missing or empty file still empties the lists, and a full name from the empty list is a
  // single space.
  EXPECT_EQ(tables.NameList[1], "");
  EXPECT_EQ(tables.WordList[1], "");
  EXPECT_EQ(RandomFullName(tables), " ");
}

TEST_F(WorldTest, ShippedListsHoldEveryNameAndWord) {
  UseShippedLists();
  GameTables tables;
  LoadNames(tables);
  LoadWords(tables);
  EXPECT_NE(tables.NameList[13399].find(' '), Text::npos);
  EXPECT_FALSE(tables.WordList[20000].empty());
  EXPECT_NE(Raw(app_ / "Data" / "words.dat").find("\r\n"), std::string::npos);
}

TEST_F(WorldTest, ConsecutiveDrawsDiffer) {
  std::set<int64_t> seen;
  // More than 10 distinct values in 20 draws from a million rules out draws that repeat from call
  // to call.
  for (int i = 0; i < 20; ++i) seen.insert(RandomBetween(1, 1000000));
  EXPECT_GT(seen.size(), 10u);
}

// A small hand-made world in the player's folder.
class LookupTest : public TempAppFolder {
 protected:
  void SetUp() override {
    TempAppFolder::SetUp();
    world_ = app_ / "Saved" / "bob";
    // The file mixes a capitalised host, an address that begins with another address, a line
    // without a colon, a blank line and a first octet of 300.
    PutRaw(world_ / "dns.dat",
           "10.0.0.7:Vexmirrow.net\r\n10.0.0.71:gate.com\r\nno pair here\r\n\r\n"
           "20.1.1.1:lower.org\r\n300.1.1.1:broken.net\r\n");
    PutRaw(world_ / "_10_.dat",
           "ip=10.0.0.71:hostname=gate.com:admin=Al Bo:os=linux\r\n\r\n"
           "  ip=10.0.0.7:hostname=Vexmirrow.net:admin=Cy Dee:os=unix:username=root  \r\n");
    PutRaw(world_ / "_20_.dat", "ip=20.1.1.1:hostname=lower.org:admin=Ed Fu\r\nbroken line\r\n");
    LoadDns(tables_, world_.string());
    LoadServerFiles(tables_, world_.string());
  }
  fs::path world_;
  GameTables tables_;
};

TEST_F(LookupTest, LoadsPairsAndTrimmedLines) {
  EXPECT_EQ(tables_.DnsCount, 4);
  EXPECT_EQ(tables_.DnsTable[2][0], "10.0.0.71");
  EXPECT_EQ(tables_.DnsTable[3][1], "lower.org");
  // The blank line is not stored, so row 2 holds the third line with its spaces trimmed.
  EXPECT_EQ(tables_.ServerDataTable[10][2],
            "ip=10.0.0.7:hostname=Vexmirrow.net:admin=Cy Dee:os=unix:username=root");
  EXPECT_EQ(tables_.ServerDataTable[20][2], "broken line");
}

TEST_F(LookupTest, IpAddressShape) {
  struct Case {
    const char* text;
    bool want;
  } cases[] = {{"10.0.0.1", true},           {" 10.0.0.1 ", true}, {"10.0.0", false},
               {"10.0.0.1.5", false},        {"1.2.3.x", false},   {"100.100.100.1000", true},
               {"100.100.100.10000", false}, {"", false},          {"1..2.3", false}};
  for (const Case& c : cases) EXPECT_EQ(IsIpAddress(c.text), c.want) << c.text;
  // CountChar matches both b and B here, so the count is 2.
  EXPECT_EQ(CountChar("a.B.b", " b"), 2);
}

TEST_F(LookupTest, HostAndAddressLookups) {
  // Input is matched in small letters with "_" dropped, while stored hosts are compared as
  // written. So "GATE.com" and "ga_te.com" find gate.com, but the capitalised Vexmirrow.net is
  // reachable only through its address.
  EXPECT_EQ(ResolveHostname(tables_, "vexmirrow.net"), "Vexmirrow.net");
  EXPECT_EQ(ResolveHostname(tables_, " 10.0.0.7 "), "Vexmirrow.net");
  EXPECT_EQ(ResolveIp(tables_, "vexmirrow.net"), "Server Not Found");
  EXPECT_FALSE(ServerExists(tables_, "vexmirrow.net"));
  EXPECT_EQ(ResolveIp(tables_, "GATE.com"), "10.0.0.71");
  EXPECT_EQ(ResolveIp(tables_, "ga_te.com"), "10.0.0.71");
  EXPECT_TRUE(ServerExists(tables_, "10.0.0.7"));
  for (const char* missing : {"", "  ", "_", "nowhere.com"}) {
    EXPECT_EQ(ResolveIp(tables_, missing), "Server Not Found") << missing;
    EXPECT_EQ(ResolveHostname(tables_, missing), "Server Not Found") << missing;
    EXPECT_FALSE(ServerExists(tables_, missing));
  }
}

TEST_F(LookupTest, PropertiesMatchWholeAddressAndWholeFieldName) {
  struct Case {
    const char* server;
    const char* property;
    const char* want;
  } cases[] = {
      {"10.0.0.7", "os", "unix"},  // not the 10.0.0.71 row before it
      {"10.0.0.71", "OS ", "linux"},
      {"gate.com", "hostname", "gate.com"},
      {"10.0.0.7", "username", "root"},
      {"10.0.0.7", "name", "Not Found"},  // not the hostname field
      {"10.0.0.7", "shell", "Not Found"},
      {"10.0.0.7", "", "Not Found"},
      {"nowhere.com", "os", "Not Found"},
      {"broken.net", "admin", "Not Found"},  // first number outside 1 to 255
      {"lower.org", "admin", "Ed Fu"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetServerProperty(tables_, c.server, c.property), c.want) << c.server << " / " << c.property;
}

TEST_F(LookupTest, ReloadingEmptiesTheWorldFirst) {
  fs::path other = app_ / "Saved" / "eve";
  PutRaw(other / "_20_.dat", "ip=20.9.9.9:hostname=eve.org\r\n");
  // The other folder has no dns.dat, and loading it still empties the pairs. Server rows from the
  // first load are cleared as well.
  LoadDns(tables_, other.string());
  LoadServerFiles(tables_, other.string());
  EXPECT_EQ(tables_.DnsCount, 0);
  EXPECT_EQ(ResolveIp(tables_, "gate.com"), "Server Not Found");
  EXPECT_EQ(tables_.ServerDataTable[10][1], "");
  EXPECT_EQ(tables_.ServerDataTable[20][1], "ip=20.9.9.9:hostname=eve.org");
  EXPECT_EQ(tables_.ServerDataTable[20][2], "");
  // With no pairs, the random picks return their own placeholder text.
  EXPECT_EQ(RandomExistingIp(tables_), "$randomexistingip");
  EXPECT_EQ(RandomExistingHostname(tables_), "$randomexistinghostname");
}

TEST_F(LookupTest, RandomExistingServerCanBeAnyLoadedPair) {
  std::set<Text> ips, hosts;
  // 400 draws make missing any of the four pairs practically impossible, including the last one
  // loaded.
  for (int i = 0; i < 400; ++i) {
    ips.insert(RandomExistingIp(tables_));
    hosts.insert(RandomExistingHostname(tables_));
  }
  EXPECT_EQ(ips, (std::set<Text>{"10.0.0.7", "10.0.0.71", "20.1.1.1", "300.1.1.1"}));
  EXPECT_EQ(hosts.count("broken.net"), 1u);  // the last pair loaded

  // Lowering DnsCount limits the draws to the first pair.
  tables_.DnsCount = 1;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomExistingIp(tables_), "10.0.0.7");
}

}  // namespace
}  // namespace zel
