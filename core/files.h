#pragma once
// Whole-file text I/O and the application's folder layout. Every failure is
// contained here: reading gives an empty text, writing reports false.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zel {

// The application folder: the executable's folder unless a test sets another.
const Text& AppFolder();
void SetAppFolder(std::string_view folder);

// Paths use "/" on this system; "\" in stored paths is read as a separator.
// Each component is matched without regard to case against what exists on
// disk, so projects written on Windows ("saved", "UIMAGES\X.BMP") are found.
Text NativePath(std::string_view path);

Text DataPath();
Text ResPath();
Text SavedPath();
Text FontsPath();
// The project folder key: punctuation and control characters removed,
// trimmed; "." and ".." give ""
// so a name can never point outside Data.
Text ProjectFolderName(std::string_view projectName);
// The project's folder under Data, the one every reader and writer uses: the
// existing folder of that name (case kept), else the first in byte order of
// those that match without regard to case, else the case-kept name.
Text ProjectPath(std::string_view projectName);
bool ProjectExists(std::string_view name);
void MakeProjectFolder(std::string_view projectName);
void EnsureProjectFolders(std::string_view base, std::string_view projectName);

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
Text ReadTextFile(std::string_view path);
// The same, telling a file it could not read from an empty one: false when
// the file is missing or cannot be read whole.
bool ReadTextFile(std::string_view path, Text& text);
enum class FileRead { Done, Missing, Failed };
// The file's bytes as they stand. Missing when nothing of that name exists;
// Failed when something does but cannot be read whole (no permission, not a
// file, a short read, no memory), so callers never take it for empty.
FileRead ReadFileBytes(std::string_view path, Text& bytes);
// How a put's file reaches the disk. Alone (ToDisk), it is flushed with its
// folder, and the put removes what killed puts of its target left. Files
// made anew on every run (a server world, a distribution) are put as a batch
// (Batch), with neither: a flush per file turns a folder of hundreds from
// milliseconds into seconds, and a look for leftovers per file reads the
// whole folder every time. Whoever puts the batch removes the leftovers
// once (RemoveLeftoverTemporaries) and, where its files must be on disk
// before its work is done, flushes them once (DiskFlush).
enum class Flush { ToDisk, Batch };
// What a copy does where its target is already a file of one name, this
// user's, holding the source's bytes with the permissions the copy would
// give. Rewrite puts it anew; Keep leaves it as it stands, so a folder made
// again (a distribution) writes, and waits for the disk on, only what changed.
enum class EqualCopy { Rewrite, Keep };

// WriteTextFile, WriteTextFileAt, CopyFileTo and MakeFileAt put a file in
// place one way: made beside its target under a temporary name, created
// exclusively (only MakeFileAt's maker, which is another program, gets a
// private folder of that name, where no one can plant anything), flushed to
// disk with its folder unless put as a batch, always its owner's to read and
// write, and renamed over whatever stands at the target (a link, a file with
// other names, a FIFO), never written through. A folder or a read-only file
// at the target stays (false).
//
// A temporary's name is hidden and marked as no author names a file:
// "." + the target's name + ".zelvorn-put-" + twelve random letters or
// digits (the target's name cut short where the whole would pass the file
// system's limit). The put holds an exclusive flock on it (the file, or
// the private folder) from its making until it is renamed or removed, so
// puts of one file at once all succeed and the last one stands whole.
//
// A good put removes what killed puts of the same target left (one of a
// batch leaves that to the batch), and RemoveLeftoverTemporaries all of them
// below a folder: an entry of exactly that name, this user's, that no live
// put holds, and of the kind a put makes: a regular file, or a private
// folder (mode 0700) holding only regular files named as its target or its
// target's temporaries. Links, FIFOs, other folders and every other name
// stay.
//
// Writes the text and one CR LF; the file takes the replaced file's
// permissions, else those of any new file.
bool WriteTextFile(std::string_view path, std::string_view text, Flush flush = Flush::ToDisk);
// The same for a path already resolved on disk (no case matching).
bool WriteTextFileAt(std::string_view exactPath, std::string_view text, Flush flush = Flush::ToDisk);
bool AppendTextFile(std::string_view path, std::string_view text);
void KillFile(std::string_view path);
bool MakeFolder(std::string_view path);  // parents too; true when it exists after
// True when `path` is a file no one may write. Such a file is never
// replaced, even where the system would let it be (as root).
bool IsReadOnlyFile(std::string_view path);
// Copies a regular file, with the source's permissions. `to` being the
// source itself, or a read-only file holding the source's bytes, is done
// already; so is an equal copy that `equal` keeps.
bool CopyFileTo(std::string_view from, std::string_view to, Flush flush = Flush::ToDisk,
                EqualCopy equal = EqualCopy::Rewrite);
// A file made at `target` by `make`, another program, which is given a path
// of its own to write (in the private folder, so what the maker leaves there
// goes too). It takes the permissions of `permissionsOf` when one is named
// (the file it is made from), else those it was made with.
bool MakeFileAt(std::string_view target, const std::function<bool(const Text& path)>& make,
                std::string_view permissionsOf = {}, Flush flush = Flush::ToDisk);
// Removes below `root`, links not followed, what killed puts left there
// (their temporaries, as above); every other entry stays. Each removed is
// added to `removed`; false, with the one in `failed`, when one cannot be
// removed. A folder that cannot be read is passed over.
bool RemoveLeftoverTemporaries(std::string_view root, std::vector<Text>& removed, Text& failed);

// The files put as a batch reach the disk together: one flush of the
// whole file system that holds `folder`. Made before the first such put, so
// that a write the disk failed meanwhile is told by ToDisk too.
class DiskFlush {
 public:
  explicit DiskFlush(std::string_view folder);
  ~DiskFlush();
  DiskFlush(const DiskFlush&) = delete;
  DiskFlush& operator=(const DiskFlush&) = delete;
  // Empty when every write reached the disk; else what the system said.
  Text ToDisk();

 private:
  int folder_ = -1;
  int openError_ = 0;
};

// Holds a folder for one piece of work at a time, across programs: an
// exclusive lock on the folder itself, given back when this ends (or the
// program does). Busy when another holds it. Where the folder cannot be
// opened, or its file system has no locks, the work goes on unheld.
class FolderLock {
 public:
  explicit FolderLock(std::string_view folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Busy() const { return busy_; }

 private:
  int folder_ = -1;
  bool busy_ = false;
};

// Joins folder and name with one separator.
Text JoinPath(std::string_view folder, std::string_view name);
// True when a name is usable as one file-name component: not empty after
// trimming, no separators, not "." or "..", no control characters.
bool IsSafeFileComponent(std::string_view name);
// A file of the resource folder Res/<folder> ("uimages", "mp3") named by a
// text that a script or the player gave: only its file-name part is used, so
// "..", separators and absolute paths never reach outside the folder. Empty
// when no usable name is left.
Text ResourceFile(std::string_view folder, std::string_view name);

// True when a file is a picture by its own extension: .bmp, .gif, .jp*
// or .png, any case. A folder named "x.png" on the way does not count.
bool IsPictureFile(std::string_view path);
// What every picker says of a picked file it cannot use as a picture.
inline constexpr char kTryAnotherFile[] = "Error... try another file.";

}  // namespace zel
