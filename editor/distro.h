#pragma once
// The distribution builder without its window: the open project turned into
// a folder ready to ship (the game program under the project's name, the
// scrambled settings, a fresh server world, the resources the project uses,
// its fonts and the libraries the game needs), and the PAD file beside it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "platform/shared_libraries.h"

namespace zel {

class DiskFlush;
class EditorSession;
struct ProjectModel;

// What the build asks of its dialog.
class DistroUi {
 public:
  virtual ~DistroUi() = default;
  // "Create..." and "Close" enabled or not.
  virtual void Buttons(bool createEnabled, bool closeEnabled) = 0;
  // Adds a progress line as the list's last, selected entry.
  virtual void ShowProgress(const Text& text) = 0;
  virtual void YieldEvents() = 0;
  // The information box titled "Fonts".
  virtual void FontsMessage(const Text& text) = 0;
  // Shows the font-file picker modally on the session's FontFileChoice.
  virtual void PickFontFile() = 0;
  // The critical box titled "Error" that ends a build.
  virtual void ErrorBox(const Text& text) = 0;
  virtual void OpenFolder(const Text& path) = 0;
  // The last word of a finished build: where the game is and how it starts.
  virtual void DoneMessage(const Text& text) = 0;
  // The libraries a program or plugin loads and the folder of Qt's plugins;
  // the real ones unless a test says otherwise (an empty folder: no plugins).
  virtual std::vector<SharedLibrary> GameLibraries(const Text& program) { return ProgramLibraries(program); }
  virtual Text QtPlugins() { return QtPluginsFolder(); }
  // Every file the build put, on disk: empty when done, else what the
  // system said. The real flush unless a test says otherwise.
  virtual Text FlushToDisk(DiskFlush& flush);
};

// What the dialog holds beside the project: the PAD check box and the price.
struct DistroOptions {
  bool Pad = false;
  Text Cost = "14.95";
};

inline constexpr char kPadNotSaved[] = "The project could not be saved, so no distribution was made.";
inline constexpr char kFontsTitle[] = "Fonts";
inline constexpr char kBuildUnderWayLine[] = "STOPPED - another build of this project is under way";
inline constexpr char kBuildUnderWay[] =
    "Another build of this project's distribution is under way (in this editor or another), so no "
    "distribution was made. Try again when it is done.";

// DataPath/<project folder>/Distro.
Text DistroFolder(std::string_view projectName);

// The plugins the shipped game opens, below Qt's plugin folder: the xcb
// window system, the compose input context xcb starts with, and the picture
// formats beyond the built-in bmp and png that the editor's pickers accept.
inline constexpr std::string_view kGamePlugins[] = {
    "platforms/libqxcb.so", "platforminputcontexts/libcomposeplatforminputcontextplugin.so",
    "imageformats/libqgif.so", "imageformats/libqjpeg.so", "imageformats/libqico.so"};

// The libraries every desktop provides and a distribution must not ship.
const std::vector<Text>& DesktopLibraries();

// The whole build, in its steps. Files already in the folder stay (an
// earlier build's or the author's) unless this build writes them anew;
// lib/ and plugins/ are this build's alone, links in the folder go, as does
// whatever a stopped build left while it put a file in place, and players'
// profiles and worlds in Saved are moved to the project's Test plays. A build holds its project for its whole run;
// another build of it meanwhile stops at once and writes nothing. Its files
// are put without a flush each, and reach the disk in one flush before the
// build is done; a flush that fails ends it as a failed write does.
// Returns the package size, the bytes the folder holds, for the PAD file;
// the build ends early (error box, "Close" enabled) when a required file is
// missing or cannot be written. Any other file that cannot be written is
// told as it happens, and the build ends the same way before the PAD file,
// its last word naming each such file and what stands in the way.
struct DistroResult {
  bool Completed = false;
  int64_t PadSizeBytes = 0;
};
DistroResult BuildDistribution(EditorSession& session, const DistroOptions& options, DistroUi& ui);

// Copies one file as CopyFileTo does (whatever stands at the destination is
// replaced, never written through; a read-only file there stays), without a
// flush of its own: the build flushes once. An equal copy an earlier build
// left stays. False on any failure. Both paths trimmed.
bool CopyAFile(std::string_view source, std::string_view destination);

// ---- PAD file ----
struct PadDate {
  int Day = 1, Month = 1, Year = 2000;
};
PadDate Today();
struct PadFields {
  Text ProjectName, Cost, Keywords, ShortDescription, MediumDescription, LongDescription;
  int64_t SizeBytes = 0;
};
// "my_game" for "My Game!".
Text PadBaseName(std::string_view projectName);
// The sixteen "$pad-" variables replaced, each value once and XML-escaped.
Text ReplacePadVars(std::string_view templateText, const PadFields& fields, const PadDate& date);
// The dialog's opening: empty descriptions take the project's description,
// empty keywords "hacking, hackers".
void PadDefaults(ProjectModel& project);

// ---- Font files ----
struct FontFile {
  Text Name;  // file name with its extension
  Text Path;
};
// The *.ttf files (any case) of the application's Fonts folder and of the
// system's font folders, searched recursively, sorted by name without case.
std::vector<FontFile> FontFileList();
// The picker's preselection: prefixes of 7 down to 3 characters, the first
// listed name wins; 0 when nothing matches; -1 for an empty list.
int AutoSelectFont(const std::vector<Text>& names, std::string_view fontName);

}  // namespace zel
