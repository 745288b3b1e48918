#include "script/profiles.h"

#include <utility>
#include <vector>

#include "core/files.h"
#include "core/folder_walk.h"
#include "core/scrambler.h"
#include "script/folder_listing.h"
#include "script/player_files.h"
#include "script/world.h"

namespace zel {

namespace {

constexpr size_t kMaxPlayerNameLength = 64;

bool IsPlayerNameChar(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c == ' ' || c == '-' || c == '_' || c == '.' || c == '\'') return true;
  // Windows-1252 accented letters; not the multiplication and division signs.
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

// The text after the first "=", or the whole text when it has none.
Text AfterFirstEquals(std::string_view field) {
  size_t eq = field.find('=');
  return Text(eq == std::string_view::npos ? field : field.substr(eq + 1));
}

// The first octet of a custom server record, 1 to 255, or 0 when the record
// holds no usable address.
int CustomServerOctet(std::string_view record) {
  int64_t at = InStr(record, "ip=");
  if (at == 0) return 0;
  Text octet = Trim(SplitField(Mid(record, at + 3, 5), 1, "."));
  if (octet.empty() || octet.size() > 3) return 0;
  for (char c : octet)
    if (c < '0' || c > '9') return 0;
  int value = std::stoi(octet);
  return value >= 1 && value <= kWorldOctets ? value : 0;
}

// Names a script composed may hold what would end the record ("=", a line
// break). Such a name goes into a record of its own key with those bytes
// (and "%") written as %XX; every other name is written as it always was.
constexpr std::string_view kCodedVariableKey = "user-variable-coded";

bool NeedsCoding(std::string_view name) { return name.find_first_of("=\r\n") != std::string_view::npos; }

Text CodeName(std::string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  Text out;
  for (unsigned char c : name) {
    if (c == '%' || c == '=' || c == '\r' || c == '\n') {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

Text DecodeName(std::string_view coded) {
  Text out;
  for (size_t i = 0; i < coded.size(); ++i) {
    int hi = -1, lo = -1;
    if (coded[i] == '%' && i + 2 < coded.size() && (hi = HexDigit(coded[i + 1])) >= 0 &&
        (lo = HexDigit(coded[i + 2])) >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += coded[i];
    }
  }
  return out;
}

struct ProfileContents {
  std::vector<std::pair<Text, Text>> variables;
  std::vector<Text> quickList;
  std::vector<std::pair<int64_t, bool>> locks;
};

// Parses a profile's text; false when it is not a profile at all (its first
// record is not the player name).
bool ParseProfile(const Text& data, ProfileContents& out) {
  bool first = true;
  for (const Text& raw : SplitLines(data)) {
    if (Trim(raw).empty()) continue;
    Text line = UnscrambleProfileLine(Trim(raw));
    Text key = LowerTrim(ColonField(line, 1));
    if (first) {
      if (key != "playername") return false;
      first = false;
      continue;
    }
    if (key == "user-variable" || key == kCodedVariableKey) {
      // The name ends at the first "="; the value is all that follows, so a
      // value holding "=" or "user-variable:" comes back whole.
      std::string_view body = std::string_view(line).substr(line.find(':') + 1);
      size_t eq = body.find('=');
      std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
      Text name = Trim(body.substr(0, eq));
      if (key == kCodedVariableKey) name = Trim(DecodeName(name));
      out.variables.emplace_back(std::move(name), ReplaceAll(Trim(value), "//", "\r\n"));
    } else if (key == "quicklist") {
      // The caption is all after the key: "host:port" stays whole.
      out.quickList.push_back(Trim(std::string_view(line).substr(line.find(':') + 1)));
    } else if (key == "locked" || key == "unlocked") {
      out.locks.emplace_back(WholeOf(ColonField(line, 2)), key == "locked");
    }
  }
  return !first;
}

}  // namespace

bool IsSafePlayerName(std::string_view playerName) {
  Text name = Trim(playerName);
  if (name.empty() || name.size() > kMaxPlayerNameLength) return false;
  if (name.find("..") != Text::npos || !IsSafeFileComponent(name)) return false;
  for (unsigned char c : name)
    if (!IsPlayerNameChar(c)) return false;
  return true;
}

Text ProfileFilePath(std::string_view playerName) {
  if (!IsSafePlayerName(playerName)) return {};
  return NativePath(JoinPath(SavedPath(), ProfileFileName(Trim(playerName))));
}

Text PlayerWorldFolder(std::string_view playerName) {
  if (!IsSafePlayerName(playerName)) return {};
  return NativePath(JoinPath(SavedPath(), Trim(playerName))) + "/";
}

Text ScrambleProfileLine(std::string_view line) { return Trim(ScrambleLine(line)); }
Text UnscrambleProfileLine(std::string_view line) { return Trim(UnscrambleLine(line)); }

void InitRuntimeVariables(const ProjectModel& model, GameTables& tables, std::string_view playerName) {
  tables.ClearRuntimeVariables();
  Text player = Trim(playerName);
  for (int i = 1; i <= model.ProjectVariables.Size; ++i) {
    const Row2& source = model.ProjectVariables[i];
    Row2& target = tables.RuntimeVariables[i];
    target[0] = source[0];
    Text value = source[1];
    // One draw per row: every occurrence in a value gets the same name.
    if (value.find("$randomname") != Text::npos)
      value = ReplaceAll(value, "$randomname", Trim(RandomFullName(tables)));
    if (value.find("$randomshortname") != Text::npos)
      value = ReplaceAll(value, "$randomshortname", Trim(RandomShortName(tables)));
    if (value.find("$randomplayername") != Text::npos) value = ReplaceAll(value, "$randomplayername", player);
    target[1] = std::move(value);
  }
}

bool CopyWorldToPlayer(const ProjectModel& model, std::string_view playerName) {
  Text target = PlayerWorldFolder(playerName);
  if (target.empty()) return false;
  // A world an earlier game of this name left behind (its profile deleted,
  // or that game killed) goes whole, else its custom servers would be added
  // again. A link in its place, or in it, is removed itself, never followed.
  // One that cannot go keeps what it holds.
  if (!RemoveTree(target)) return false;
  MakeFolder(target);
  FolderListing source(JoinPath(DataPath(), "S"));
  FolderListing world(target);
  // A replaced file is deleted first: the copy then makes a new file, which
  // the file system does not flush at once as it does a file replaced in place.
  auto copy = [&](const Text& file) {
    Text from = source.Find(file);
    if (from.empty()) return;
    world.Remove(file);
    CopyToNewFile(from, JoinPath(world.Folder(), file));
  };
  for (int n = 1; n <= kWorldOctets; ++n) copy(ServerFileName(n));
  copy(Text(kDnsFileName));
  Text dns = JoinPath(world.Folder(), kDnsFileName);

  for (int i = 1; i <= 500; ++i) {
    const Text& record = model.CustomServers[i];
    if (Trim(record).empty()) continue;
    // The octet names a file: only a plain number 1 to 255 may do so.
    if (const int octet = CustomServerOctet(record))
      AppendTextFile(JoinPath(target, ServerFileName(octet)), record);
    AppendTextFile(dns, Left(Trim(AfterFirstEquals(ColonField(record, 1))), 99) + ":" +
                            Left(Trim(AfterFirstEquals(ColonField(record, 2))), 99));
  }
  return true;
}

Text ProfileText(std::string_view playerName, const GameTables& tables, const ProfileScreen* screen) {
  Text out;
  auto line = [&out](std::string_view plain) {
    if (!plain.empty()) out += ScrambleProfileLine(plain);
    out += "\r\n";
  };
  line("playername:" + Trim(playerName));
  line("");
  line("[variables]");
  line("");
  for (int i = 1; i <= tables.RuntimeVariables.Size; ++i) {
    const Row2& v = tables.RuntimeVariables[i];
    Text name = Trim(v[0]);
    if (name.empty()) continue;
    Text record = NeedsCoding(name) ? Text(kCodedVariableKey) + ":" + CodeName(name)
                                    : "user-variable:" + name;
    line(record + "=" + BreaksAsSlashes(Trim(v[1])));
  }
  line("");
  line("[quicklist]");
  line("");
  if (screen)
    for (int i = 1; i <= screen->QuickListCount(); ++i)
      line("quicklist:" + BreaksAsSlashes(screen->QuickListCaption(i)));
  line("");
  line("[locked-tools]");
  line("");
  if (screen)
    for (int i = 1; i <= screen->LockIconCount(); ++i)
      line((screen->LockIconShown(i) ? "locked:" : "unlocked:") + std::to_string(i));
  return out;
}

bool SaveProfile(std::string_view profilePath, std::string_view playerName, GameTables& tables,
                 const ProfileScreen* screen) {
  if (Trim(profilePath).empty() || !IsSafePlayerName(playerName)) return false;
  if (!tables.UnreadProfilePath.empty() && NativePath(profilePath) == tables.UnreadProfilePath) return false;
  return WriteTextFile(profilePath, ProfileText(playerName, tables, screen));
}

bool LoadProfile(std::string_view profilePath, GameTables& tables, ProfileScreen* screen) {
  if (Trim(profilePath).empty()) return true;
  Text path = NativePath(profilePath);
  // A missing file holds nothing to protect; one that exists but cannot be
  // read as a profile must survive the next autosave.
  if (!FileExists(path)) return false;
  ProfileContents contents;
  if (!ParseProfile(ReadTextFile(path), contents)) {
    tables.UnreadProfilePath = path;
    return false;
  }
  if (tables.UnreadProfilePath == path) tables.UnreadProfilePath.clear();

  tables.ClearRuntimeVariables();
  for (auto& [name, value] : contents.variables) {
    Row2& row = tables.RuntimeVariables[tables.FreeRuntimeVariableSlot()];
    row[0] = std::move(name);
    row[1] = std::move(value);
  }
  if (screen) {
    int count = screen->QuickListCount();
    for (size_t k = 0; k < contents.quickList.size() && static_cast<int>(k) < count; ++k)
      screen->SetQuickListCaption(static_cast<int>(k) + 1, contents.quickList[k]);
    int icons = screen->LockIconCount();
    for (const auto& [entry, locked] : contents.locks)
      if (entry >= 1 && entry <= icons) screen->SetLockIconShown(static_cast<int>(entry), locked);
  }
  return true;
}

bool StartNewGame(std::string_view profilePath, std::string_view playerName, const ProjectModel& model,
                  GameTables& tables, const ProfileScreen* screen) {
  if (!IsSafePlayerName(playerName)) return false;
  CopyWorldToPlayer(model, playerName);
  InitRuntimeVariables(model, tables, playerName);
  tables.UnreadProfilePath.clear();
  return SaveProfile(profilePath, playerName, tables, screen);
}

}  // namespace zel
