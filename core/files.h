#pragma once
// Whole-file text I/O and the application's folder layout. Every failure is
// contained here: reading gives an empty text, writing reports false.
#include <functional>
#include <string>
#include <string_view>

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
// Writes the text and one CR LF through a temporary file renamed over the
// target, so an interrupted write never leaves a truncated file. The
// temporary is created anew beside the target under a name no one can guess
// (never through a link), reaches the disk before the rename, and takes the
// replaced file's permissions; a read-only target is not replaced (false).
// A good save removes the target's temporaries that killed saves left.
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
// Copies a regular file. The copy is a new file put in place by a rename, so
// whatever stands at `to` (a link, a file with other names, a FIFO) is
// replaced, never written through; it keeps the source's permissions and
// is always its owner's to read and write. `to` being the source itself,
// or a read-only file holding the source's bytes, is done already; any
// other read-only file at `to` is left as it is (false).
bool CopyFileTo(std::string_view from, std::string_view to);
// A file made at `target` by `make`, which is given a path of its own to
// write (in a private folder beside the target), then put in place as
// CopyFileTo puts its copy; a read-only file at `target` stays (false).
bool MakeFileAt(std::string_view target, const std::function<bool(const Text& path)>& make);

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
