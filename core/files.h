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
// WriteTextFile, WriteTextFileAt, CopyFileTo and MakeFileAt put a file in
// place one way: made beside its target as "<name>.tmp-" and twelve random
// letters or digits, which no one can guess, created exclusively (for
// MakeFileAt's maker, a private folder so named, where no one can plant
// anything), flushed to disk with its folder unless told not to,
// always its owner's to read and write, and renamed over whatever stands at
// the target (a link, a file with other names, a FIFO), never written
// through. A folder or a read-only file at the target stays (false). A good
// put removes what killed puts of the same target left.
//
// Writes the text and one CR LF; the file takes the replaced file's
// permissions, else those of any new file.
bool WriteTextFile(std::string_view path, std::string_view text);
// The same for a path already resolved on disk (no case matching). Files
// made anew on every run may skip the flush to disk (Flush::No): a flush per
// file turns a folder of hundreds from milliseconds into seconds.
enum class Flush { ToDisk, No };
bool WriteTextFileAt(std::string_view exactPath, std::string_view text, Flush flush = Flush::ToDisk);
bool AppendTextFile(std::string_view path, std::string_view text);
void KillFile(std::string_view path);
bool MakeFolder(std::string_view path);  // parents too; true when it exists after
// True when `path` is a file no one may write. Such a file is never
// replaced, even where the system would let it be (as root).
bool IsReadOnlyFile(std::string_view path);
// Copies a regular file, with the source's permissions. `to` being the
// source itself, or a read-only file holding the source's bytes, is done
// already.
bool CopyFileTo(std::string_view from, std::string_view to);
// A file made at `target` by `make`, which is given a path of its own to
// write (in the private folder, so what the maker leaves there goes too).
// It takes the permissions of `permissionsOf` when one is named (the file it
// is made from), else those it was made with.
bool MakeFileAt(std::string_view target, const std::function<bool(const Text& path)>& make,
                std::string_view permissionsOf = {});
// Removes below `root`, links not followed, whatever killed puts left
// there (their temporaries, whole, by their names); every other file stays.
// Each removed is added to `removed`; false, with the one in `failed`, when
// one cannot be removed. A folder that cannot be read is passed over.
bool RemoveLeftoverTemporaries(std::string_view root, std::vector<Text>& removed, Text& failed);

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
