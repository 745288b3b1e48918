#include "script/world.h"

#include <limits>

#include "core/files.h"
#include "script/folder_listing.h"
#include "script/player_files.h"

namespace zel {

namespace {

constexpr int kMaxNames = 13399;
constexpr int kMaxWords = 20000;
constexpr int kLinesPerOctet = 200;
constexpr int kDnsPairs = 10000;
// Generated servers carry the fields of the first 99 definitions only.
constexpr int kUsedFieldDefinitions = 99;

template <typename Table>
void FillFromLines(Table& table, std::string_view path, int limit) {
  table.Clear();
  Text data = ReadTextFile(path);
  if (data.empty()) return;
  // ReadTextFile has joined the lines with CR LF.
  std::string_view rest(data);
  for (int k = 1; k <= limit && !rest.empty(); ++k) {
    size_t end = rest.find("\r\n");
    table[k] = Text(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
}

Text RandomLetters(int n) {
  Text out;
  for (int i = 0; i < n; ++i) out += static_cast<char>('A' + RandomBetween(0, 25));
  return out;
}

// Up to 35 draws for a word whose length fits; made-up capitals after that.
template <typename Fits>
Text RandomWordOfLength(const GameTables& tables, Fits fits, int fallbackLength) {
  for (int i = 0; i < 35; ++i) {
    const Text& w = tables.WordList[RandomWhole(19999)];
    if (fits(w.size())) return w;
  }
  return RandomLetters(fallbackLength);
}

bool FitsInt16(int64_t v) {
  return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

// The ":name=value" a field definition adds to a generated record; empty when
// the definition adds nothing.
Text GeneratedField(std::string_view definition, const GameTables& tables) {
  size_t open = definition.find('(');
  if (open == std::string_view::npos) return {};
  Text name = LowerTrim(definition.substr(0, open));
  Text spec = LowerTrim(ReplaceAll(definition.substr(open + 1), ")", ""));
  if (InStr(spec, "random") == 0) return ":" + name + "=" + spec;

  spec = ReplaceAll(LowerTrim(ColonField(spec, 2)), "*", "");
  if (spec.empty()) return {};
  size_t dash = spec.find('-');
  if (dash != Text::npos) {
    int64_t low = WholeOf(spec.substr(0, dash));
    int64_t high = WholeOf(spec.substr(dash + 1));
    // The bounds and the width are 16-bit numbers in the settings; a range
    // beyond them is left out rather than drawn from a wrong width.
    if (!FitsInt16(low) || !FitsInt16(high) || !FitsInt16(high + 1) || !FitsInt16(high + 1 - low)) return {};
    if (high + 1 - low <= 0) return {};
    return ":" + name + "=" + NumberText(RandomBetween(low, high));
  }
  Text value;
  if (spec == "word") value = RandomWord(tables);
  else if (spec == "shortword") value = RandomShortWord(tables);
  else if (spec == "averageword") value = RandomAverageWord(tables);
  else if (spec == "longword") value = RandomLongWord(tables);
  else if (spec == "name") value = RandomFullName(tables);
  else if (spec == "existingip") value = "[[existingip]]";
  else if (spec == "existinghostname") value = "[[existinghostname]]";
  else return {};
  return ":" + name + "=" + value;
}

}  // namespace

void LoadNames(GameTables& tables) {
  FillFromLines(tables.NameList, JoinPath(DataPath(), "names.dat"), kMaxNames);
}

void LoadWords(GameTables& tables) {
  FillFromLines(tables.WordList, JoinPath(DataPath(), "words.dat"), kMaxWords);
}

int64_t RandomBetween(int64_t low, int64_t high) {
  if (high < low) return low;
  return low + RandomWhole(high - low + 1) - 1;
}

Text RandomShortName(const GameTables& tables) { return tables.NameList[RandomBetween(2, 13301)]; }

Text RandomFullName(const GameTables& tables) {
  Text first = RandomShortName(tables);
  return first + " " + RandomShortName(tables);
}

Text RandomWord(const GameTables& tables) { return tables.WordList[RandomWhole(19999)]; }

Text RandomLongWord(const GameTables& tables) {
  return RandomWordOfLength(
      tables, [](size_t n) { return n >= 10; }, 12);
}

Text RandomShortWord(const GameTables& tables) {
  return RandomWordOfLength(
      tables, [](size_t n) { return n < 6; }, 12);
}

Text RandomAverageWord(const GameTables& tables) {
  return RandomWordOfLength(
      tables, [](size_t n) { return n >= 6 && n <= 9; }, 8);
}

Text RandomHostname(const GameTables& tables) {
  Text host = RandomWord(tables);
  if (RandomBetween(0, 2) == 1) host += RandomWord(tables);
  host = Left(host, 14);
  static constexpr const char* kDomains[] = {".com", ".net", ".org", ".gov", ".mil", ".info", ".biz"};
  return host + kDomains[RandomBetween(0, 6)];
}

Text GenerateRandomServer(const ProjectModel& model, const GameTables& tables, int octet,
                          Text& generatedDnsText) {
  Text address = std::to_string(octet);
  for (int i = 0; i < 3; ++i) address += "." + std::to_string(RandomBetween(1, 255));
  Text host = LowerCase(Trim(ReplaceAll(RandomHostname(tables), "'", "")));
  generatedDnsText += address + ":" + host + "\r\n";

  Text record = "ip=" + address + ":hostname=" + host + ":admin=" + RandomFullName(tables);
  for (int i = 1; i <= kUsedFieldDefinitions; ++i) {
    const Text& definition = model.RandomServerProperties[i];
    if (definition.find('*') == Text::npos) continue;
    record += GeneratedField(definition, tables);
  }
  return Trim(StripPunctuationKeepColon(record));
}

Text GenerateServers(const ProjectModel& model, const GameTables& tables, int16_t count, int16_t octet,
                     Text& generatedDnsText) {
  Text out;
  for (int i = 0; i < count; ++i) {
    out += GenerateRandomServer(model, tables, octet, generatedDnsText);
    out += "\r\n";
  }
  return out;
}

int16_t ServersPerOctet(std::string_view randomServerCount) {
  double n = NumberAtStart(randomServerCount);
  if (!(n > 0)) return 0;
  double perOctet = static_cast<double>(static_cast<int64_t>(n / 255.0));
  return perOctet > 32767 ? int16_t{32767} : static_cast<int16_t>(perOctet);
}

void GenerateWorld(std::string_view baseFolder, const ProjectModel& model, GameTables& tables,
                   std::string_view randomServerCount, const std::function<void(int octet)>& onOctet) {
  GenerateWorld(baseFolder, model, tables, ServersPerOctet(randomServerCount), onOctet);
}

void GenerateWorld(std::string_view baseFolder, const ProjectModel& model, GameTables& tables,
                   int16_t perOctet, const std::function<void(int octet)>& onOctet) {
  EnsureProjectFolders(baseFolder, model.ProjectName);
  // The world's files are put as a batch: what a killed generation left
  // goes here, once.
  std::vector<Text> leftovers;
  Text stuck;
  RemoveLeftoverTemporaries(JoinPath(baseFolder, "Data/S"), leftovers, stuck);
  FolderListing folder(JoinPath(baseFolder, "Data/S"));
  folder.Remove(kDnsFileName);
  if (perOctet <= 0) return;

  LoadWords(tables);
  LoadNames(tables);
  // Old files are deleted first, so each write makes a new file (replacing
  // files in place makes the file system flush every one of them at once).
  // The world is made anew for every run, so no file waits for the disk
  // (a distribution flushes its own once).
  for (int n = 1; n <= kWorldOctets; ++n) folder.Remove(ServerFileName(n));
  // dns.dat was just deleted: one write of every octet's block, each followed
  // by a line end, gives the same bytes as appending them one by one.
  Text dns;
  for (int n = 1; n <= kWorldOctets; ++n) {
    if (onOctet) onOctet(n);
    Text generatedDnsText;
    Text servers = GenerateServers(model, tables, perOctet, static_cast<int16_t>(n), generatedDnsText);
    WriteTextFileAt(JoinPath(folder.Folder(), ServerFileName(n)), servers, Flush::Batch);
    dns += generatedDnsText;
    if (n < kWorldOctets) dns += "\r\n";
  }
  WriteTextFileAt(JoinPath(folder.Folder(), kDnsFileName), dns, Flush::Batch);
}

// ---- Lookups ----

void LoadServerFiles(GameTables& tables, std::string_view worldFolder) {
  tables.ServerDataTable.Clear();
  FolderListing folder(worldFolder);
  for (int n = 1; n <= kWorldOctets; ++n) {
    Text path = folder.Find(ServerFileName(n));
    if (path.empty()) continue;
    auto& rows = tables.ServerDataTable[n];
    int k = 0;
    for (const Text& line : SplitLines(ReadTextFile(path))) {
      Text row = Trim(line);
      if (row.empty()) continue;
      if (++k > kLinesPerOctet) break;  // a hand-made file may hold more
      rows[k] = std::move(row);
    }
  }
}

void LoadDns(GameTables& tables, std::string_view worldFolder) {
  tables.DnsTable.Clear();
  tables.DnsCount = 0;
  Text path = JoinPath(worldFolder, kDnsFileName);
  if (!FileExists(path)) return;
  int k = 0;
  for (const Text& line : SplitLines(ReadTextFile(path))) {
    if (line.find(':') == Text::npos) continue;
    if (k == kDnsPairs) break;
    ++k;
    tables.DnsTable[k] = {ColonField(line, 1), ColonField(line, 2)};
  }
  tables.DnsCount = k;
}

int64_t CountChar(std::string_view text, std::string_view part) {
  Text t = LowerCase(text), p = LowerCase(Trim(part));
  if (p.empty()) return 0;
  int64_t count = 0;
  for (size_t pos = t.find(p); pos != Text::npos; pos = t.find(p, pos + 1)) ++count;
  return count;
}

bool IsIpAddress(std::string_view text) {
  Text t = LowerTrim(text);
  if (t.size() >= 17 || CountChar(t, ".") != 3) return false;
  for (const Text& part : SplitAll(t, "."))
    if (!IsNumeric(part)) return false;
  return true;
}

namespace {
// The first pair whose stored address or host equals the key exactly.
int FindPairExact(const GameTables& tables, std::string_view hostOrAddress) {
  Text key = KeyStripped(hostOrAddress);
  if (key.empty()) return 0;
  for (int i = 1; i <= kDnsPairs; ++i) {
    const Row2& pair = tables.DnsTable[i];
    if (pair[0] == key || pair[1] == key) return i;
  }
  return 0;
}
}  // namespace

Text ResolveIp(const GameTables& tables, std::string_view hostOrAddress) {
  int i = FindPairExact(tables, hostOrAddress);
  return i ? tables.DnsTable[i][0] : Text(kServerNotFound);
}

bool ServerExists(const GameTables& tables, std::string_view hostOrAddress) {
  return FindPairExact(tables, hostOrAddress) != 0;
}

Text ResolveHostname(const GameTables& tables, std::string_view hostOrAddress) {
  Text key = LowerTrim(hostOrAddress);
  if (key.empty()) return Text(kServerNotFound);
  for (int i = 1; i <= kDnsPairs; ++i) {
    const Row2& pair = tables.DnsTable[i];
    if (LowerTrim(pair[0]) == key || LowerTrim(pair[1]) == key) return pair[1];
  }
  return Text(kServerNotFound);
}

Text GetServerProperty(const GameTables& tables, std::string_view hostOrAddress, std::string_view property) {
  Text address = Trim(ResolveIp(tables, Trim(hostOrAddress)));
  Text key = LowerTrim(property);
  if (address.empty() || key.empty() || address.find('.') == Text::npos) return Text(kNotFound);
  int64_t octet = WholeOf(address.substr(0, address.find('.')));
  if (octet < 1 || octet > kWorldOctets) return Text(kNotFound);

  // Whole fields only: the server is the row whose ip field is this address,
  // and the property is the field of exactly that name.
  const auto& rows = tables.ServerDataTable[octet];
  for (int r = 1; r <= kLinesPerOctet; ++r) {
    Text row = Trim(rows[r]);
    if (row.empty()) continue;
    std::vector<Text> fields = SplitAll(row, ":");
    auto nameOf = [](const Text& f) { return LowerTrim(SplitField(f, 1, "=")); };
    auto valueOf = [](const Text& f) {
      size_t eq = f.find('=');
      return eq == Text::npos ? Text() : Trim(std::string_view(f).substr(eq + 1));
    };
    bool isServer = false;
    for (const Text& f : fields)
      if (f.find('=') != Text::npos && nameOf(f) == "ip" && valueOf(f) == address) isServer = true;
    if (!isServer) continue;
    for (const Text& f : fields)
      if (f.find('=') != Text::npos && nameOf(f) == key) return valueOf(f);
  }
  return Text(kNotFound);
}

namespace {
// Any loaded pair can be drawn, the last one included; 0 when none is loaded.
int64_t RandomPair(const GameTables& tables) {
  if (tables.DnsCount < 1 || tables.DnsCount > kDnsPairs) return 0;
  return RandomWhole(tables.DnsCount);
}
}  // namespace

Text RandomExistingIp(const GameTables& tables) {
  int64_t i = RandomPair(tables);
  return i ? tables.DnsTable[i][0] : Text("$randomexistingip");
}

Text RandomExistingHostname(const GameTables& tables) {
  int64_t i = RandomPair(tables);
  return i ? tables.DnsTable[i][1] : Text("$randomexistinghostname");
}

}  // namespace zel
