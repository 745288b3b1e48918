#include "editor/distro_play_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files.h"
#include "script/player_files.h"

namespace zel {

namespace {

// The record's first field; the fields, each ended by a NUL (which no file
// name holds), follow it while a play moves. WriteTextFile ends the file
// with a CR LF.
constexpr std::string_view kRecordHeader = "zelvorn test plays 1";
constexpr std::string_view kRecordEnd = "\r\n";
// Five names of at most 255 bytes each, with room to spare.
constexpr size_t kLargestRecord = 4096;

// A name an entry of a folder can have.
bool IsEntryName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// A half as the record names it: absent, or named in both folders, a
// profile's names being profiles'.
bool IsRecordedHalf(const Text& name, const Text& aside, bool profile) {
  if (name.empty() && aside.empty()) return true;
  if (!IsEntryName(name) || !IsEntryName(aside)) return false;
  return !profile || (!ProfilePlayer(name).empty() && !ProfilePlayer(aside).empty());
}

// At most `limit` bytes of the file open as `fd`, from where it stands.
bool ReadUpTo(int fd, size_t limit, Text& bytes) {
  bytes.resize(limit);
  size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(fd, bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return true;
}

PlayRecord UnusableRecord(Text why) { return {PlayRecord::State::Unusable, {}, std::move(why)}; }

PlayRecord ParseRecord(std::string_view bytes) {
  // Emptied by the author, as a box that stops a build tells: nothing moves.
  if (bytes.empty()) return {PlayRecord::State::Idle, {}, {}};
  if (bytes.size() < kRecordEnd.size() || bytes.substr(bytes.size() - kRecordEnd.size()) != kRecordEnd)
    return UnusableRecord("it is cut short");
  bytes.remove_suffix(kRecordEnd.size());
  std::vector<Text> fields;
  for (size_t end; !bytes.empty() && (end = bytes.find('\0')) != std::string_view::npos;) {
    fields.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  if (!bytes.empty() || fields.empty() || fields[0] != kRecordHeader)
    return UnusableRecord("it is not a record of this editor's");
  if (fields.size() == 1) return {PlayRecord::State::Idle, {}, {}};
  if (fields.size() != 6) return UnusableRecord("it names no play as a build writes one");
  PlayMove m{fields[1], fields[2], fields[3], fields[4], fields[5]};
  // Both halves, where there are two, are one player's in Saved and one
  // play's in Test plays.
  const bool onePlay = m.world.empty() || m.profile.empty() ||
                       (SamePlayerName(m.world, ProfilePlayer(m.profile)) &&
                        SamePlayerName(m.worldAside, ProfilePlayer(m.profileAside)));
  if (!IsEntryName(m.saved) || !IsSavedFolderName(m.saved) || !IsRecordedHalf(m.world, m.worldAside, false) ||
      !IsRecordedHalf(m.profile, m.profileAside, true) || (m.world.empty() && m.profile.empty()) || !onePlay)
    return UnusableRecord("it names no play as a build writes one");
  return {PlayRecord::State::Moving, std::move(m), {}};
}

}  // namespace

bool IsSavedFolderName(std::string_view name) { return LowerCase(name) == "saved"; }

PlayRecord ReadPlayRecord(int testPlays) {
  const int fd = ::openat(testPlays, kPlayRecordName,
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return {};
  if (fd < 0) return UnusableRecord(errno == ELOOP ? "it is a link" : std::strerror(errno));
  struct stat st;
  Text bytes;
  PlayRecord record;
  if (::fstat(fd, &st) != 0) record = UnusableRecord(std::strerror(errno));
  else if (!S_ISREG(st.st_mode)) record = UnusableRecord("it is not a file");
  else if (!ReadUpTo(fd, kLargestRecord + 1, bytes)) record = UnusableRecord(std::strerror(errno));
  else if (bytes.size() > kLargestRecord) record = UnusableRecord("it is larger than any record");
  else record = ParseRecord(bytes);
  ::close(fd);
  return record;
}

bool WritePlayRecord(int testPlays, const std::optional<PlayMove>& move) {
  Text text(kRecordHeader);
  text += '\0';
  if (move) {
    for (const Text* field :
         {&move->saved, &move->world, &move->worldAside, &move->profile, &move->profileAside}) {
      text += *field;
      text += '\0';
    }
  }
  // The held folder by a path the put can take, which reaches that folder
  // even where a link has been swapped in for Test plays since.
  const Text folder = "/proc/self/fd/" + std::to_string(testPlays);
  return WriteTextFileAt(JoinPath(folder, kPlayRecordName), text);
}

}  // namespace zel
