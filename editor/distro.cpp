#include "editor/distro.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <unordered_map>

#include "core/dynamic_record.h"
#include "core/element_row.h"
#include "core/files.h"
#include "core/folder_walk.h"
#include "core/fonts.h"
#include "core/model.h"
#include "core/scrambler.h"
#include "core/settings.h"
#include "editor/distro_folder.h"
#include "editor/session.h"
#include "editor/world_generation.h"
#include "editor/write_failure.h"
#include "platform/elf_file.h"
#include "platform/system.h"
#include "script/script_resources.h"

namespace zel {

namespace {

constexpr char kGameProgram[] = "trevix";
// How many entries of the project's "`"- and ":"-separated lists the build looks at.
constexpr int kFontsLooked = 50;
constexpr int kGameTracksLooked = 25;
constexpr int kImageBaseLooked = 250;

// The bytes of every file below the folder, links not followed.
int64_t FolderBytes(const Text& folder) {
  int64_t total = 0;
  WalkFolder(NativePath(folder), [&](const FolderEntry& e) {
    struct stat st;
    if (e.kind == EntryKind::File && ::fstatat(e.folder, e.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode))
      total += static_cast<int64_t>(st.st_size);
    return WalkStep::Into;
  });
  return total;
}

// A copied library or plugin looks for its own dependencies in the game's
// lib/; one without a run path leaves that to the program's DT_RPATH, which
// the loader searches for every object that carries no DT_RUNPATH.
bool PointRunPath(const Text& file, std::string_view path) {
  const auto current = ReadElfRunPath(NativePath(file));
  if (!current || current->Path.empty()) return true;
  return SetElfRunPath(NativePath(file), path);
}

bool HasScrambledMarker(std::string_view text) {
  for (const Text& line : SplitLines(text))
    if (IsScrambledMarker(line)) return true;
  return false;
}

class Builder {
 public:
  Builder(EditorSession& session, const DistroOptions& options, DistroUi& ui)
      : session_(session), project_(session.Project), options_(options), ui_(ui) {}

  DistroResult Run();

 private:
  // The file-name part of a setting inside a folder of the distribution;
  // empty when it names no file.
  Text Destination(std::string_view sub, std::string_view name) const {
    Text part = FileNameOfPath(Trim(name));
    if (!IsSafeFileComponent(part)) return {};
    return JoinPath(JoinPath(distro_, sub), part);
  }
  enum class Copy { Done, NoSource, NotWritten };
  Copy CopyResource(std::string_view folder, std::string_view name) {
    const Text source = ResourceFile(folder, Trim(name));
    const Text target = Destination(Text("Res/") + Text(folder), name);
    if (source.empty() || target.empty() || !FileExists(source)) return Copy::NoSource;
    return ShipFile(source, target) ? Copy::Done : Copy::NotWritten;
  }
  // A file named twice (a picture that is menu and game background, a sound
  // of many scripts) is copied once and told once.
  bool ShipFile(const Text& source, const Text& target) {
    auto [it, fresh] = shipped_.try_emplace(target, false);
    if (fresh) it->second = Wrote(target, CopyAFile(source, target));
    return it->second;
  }
  // A copy whose failure ends the build.
  bool Required(std::string_view folder, std::string_view name, std::string_view line = "Copying file: ") {
    const Text shown = Trim(name);
    ui_.ShowProgress(Text(line) + shown);
    switch (CopyResource(folder, shown)) {
      case Copy::Done: return true;
      case Copy::NoSource: return Stop(shown.empty() ? Text("(no file named)") : shown);
      case Copy::NotWritten: break;
    }
    return StopUnwritten();
  }
  // A copy left out when its source is missing; one that cannot be written
  // is told all the same.
  void Optional(std::string_view folder, std::string_view name, std::string_view line) {
    ui_.ShowProgress(Text(line) + Trim(name));
    CopyResource(folder, name);
  }
  bool Stop(const Text& file) {
    ui_.ShowProgress("STOPPED - could not copy: " + file);
    ui_.ErrorBox("The file \"" + file + "\" could not be copied, so the distribution is not complete." +
                 UnwrittenList("\r\n\r\nNor could these files be written:"));
    return false;
  }

  // A write that failed is told at once with what stands in the way, and
  // again in the build's last word; no build with such a file says "Done!".
  bool Wrote(const Text& target, bool ok, PathKind wanted = PathKind::File) {
    if (ok) return true;
    const Text shown = StartsWith(target, distro_ + "/") ? target.substr(distro_.size() + 1) : target;
    unwritten_.push_back(shown + ": " + WhyNotWritten(target, wanted));
    ui_.ShowProgress("NOT WRITTEN - " + unwritten_.back());
    return false;
  }
  Text UnwrittenList(std::string_view heading) const {
    if (unwritten_.empty()) return {};
    Text out(heading);
    out += "\r\n";
    for (const Text& line : unwritten_) out += "\r\n" + line;
    return out + "\r\n\r\n(in \"" + distro_ + "\")";
  }
  bool StopUnwritten() {
    Text names;
    for (const Text& line : unwritten_) names += (names.empty() ? "" : "; ") + line;
    ui_.ShowProgress("STOPPED - could not write: " + names);
    ui_.ErrorBox(UnwrittenList("Not every file could be written, so the distribution is not complete:"));
    return false;
  }
  bool NotEmptied(const Text& folder) {
    ui_.ShowProgress("STOPPED - could not empty: " + folder);
    ui_.ErrorBox("The folder \"" + folder + "\" could not be emptied, so the distribution is not complete.");
    return false;
  }

  // The steps of a build, in their order; a step that returns false has
  // ended the build with its message.
  bool BuildSteps();
  bool PrepareFolder();
  bool OnDisk();
  bool SaveProject();
  bool ShipSettings();
  bool ShipMenuPictures();
  bool ShipProgram();
  void WriteProjectName();
  void ShipServerWorld();
  bool ShipMusic();
  bool ShipElementPictures();
  bool ShipToolFrames();
  void ShipImageMenu();
  void ShipDynamicPictures();
  void ShipScriptedFiles();
  bool ShipLibraries();
  void ShipImageBase();
  void WriteReadme();
  void ShipFonts();
  void WritePadFile();
  void Finish();

  void ShipFilesOfScript(std::string_view script);
  bool RefreshOwnFolder(std::string_view sub);
  Text Readme() const;

  EditorSession& session_;
  ProjectModel& project_;
  const DistroOptions& options_;
  DistroUi& ui_;
  Text distro_, folder_, program_;
  int64_t size_ = 0;
  int playsSetAside_ = 0;
  // "<file in the folder>: <what stands in the way>" for each failed write.
  std::vector<Text> unwritten_;
  // Each file this build copied, and whether it stands.
  std::unordered_map<Text, bool> shipped_;
  // The one flush of the build's files, from the moment the folder stands.
  std::optional<DiskFlush> flush_;
};

void Builder::ShipFilesOfScript(std::string_view script) {
  for (const ScriptResource& file : ResourcesOfScript(script)) {
    switch (file.Kind) {
      // The game plays its music tracks from Res/mp3.
      case ScriptResourceKind::Music: Optional("mp3", file.Name, "Copying file (sound/music): "); break;
      case ScriptResourceKind::Background:
        Optional("uimages", file.Name, "Copying file (background): ");
        break;
      case ScriptResourceKind::Sound:
      case ScriptResourceKind::Countdown:
        Optional("uimages", file.Name, "Copying file (sound/music): ");
        break;
    }
  }
}

// lib/ and plugins/ hold this build's libraries alone: one an earlier
// build shipped for another Qt would be loaded in their place.
bool Builder::RefreshOwnFolder(std::string_view sub) {
  const Text folder = JoinPath(distro_, sub);
  return RemoveTree(NativePath(folder)) || NotEmptied(folder);
}

bool Builder::ShipLibraries() {
  if (!RefreshOwnFolder("lib") || !RefreshOwnFolder("plugins")) return false;
  std::vector<SharedLibrary> libs = ui_.GameLibraries(program_);
  const Text plugins = ui_.QtPlugins();
  bool shippedPlugin = false;
  for (std::string_view plugin : kGamePlugins) {
    if (plugins.empty()) break;
    const Text source = JoinPath(plugins, plugin);
    const Text shown = "plugins/" + Text(plugin);
    if (!FileExists(source)) {
      ui_.ShowProgress("Not found: " + shown);
      continue;
    }
    ui_.ShowProgress("Copying file: " + shown);
    const Text target = JoinPath(distro_, shown);
    MakeFolder(target.substr(0, target.rfind('/')));
    if (!Wrote(target, CopyAFile(source, target))) continue;
    shippedPlugin = true;
    if (!PointRunPath(target, "$ORIGIN/../../lib")) ui_.ShowProgress("Run path left as it was: " + shown);
    for (SharedLibrary& l : ui_.GameLibraries(source)) libs.push_back(std::move(l));
  }
  if (shippedPlugin) {
    const Text conf = JoinPath(distro_, "qt.conf");
    Wrote(conf, WriteTextFile(conf, "[Paths]\r\nPlugins = plugins", Flush::Batch));
  }

  const std::vector<Text>& desktop = DesktopLibraries();
  std::vector<Text> done;
  for (const SharedLibrary& l : libs) {
    if (l.Path.empty() || !IsSafeFileComponent(l.Name)) continue;
    if (std::find(desktop.begin(), desktop.end(), l.Name) != desktop.end()) continue;
    if (std::find(done.begin(), done.end(), l.Name) != done.end()) continue;
    done.push_back(l.Name);
    if (!FileExists(l.Path)) {
      ui_.ShowProgress("Not found: lib/" + l.Name);
      continue;
    }
    ui_.ShowProgress("Copying file: lib/" + l.Name);
    MakeFolder(JoinPath(distro_, "lib"));
    const Text target = JoinPath(JoinPath(distro_, "lib"), l.Name);
    if (Wrote(target, CopyAFile(l.Path, target)) && !PointRunPath(target, "$ORIGIN"))
      ui_.ShowProgress("Run path left as it was: lib/" + l.Name);
  }
  return true;
}

void Builder::ShipFonts() {
  // A font named on several lines is asked for once.
  Text list;
  std::vector<Text> seen;
  for (const Text& line : SplitLines(RequiredFontsList(project_.ProjectName))) {
    const Text key = LowerTrim(line);
    if (key.empty() || std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    list += Trim(line) + "\r\n";
  }
  if (list.empty()) return;
  ui_.FontsMessage("It has been detected that the following fonts are required by your project:\r\n\r\n" +
                   list +
                   "\r\nYou will now be prompted to select the associated font .TFF file(s) for each font.");
  const Text fields = ReplaceAll(ReplaceAll(list, "\r\n", ":"), "\n", ":");
  std::vector<FontFile> files;
  bool listed = false;
  for (int i = 1; i <= kFontsLooked; ++i) {
    const Text font = Trim(ColonField(fields, i));
    if (font.empty()) continue;
    session_.FontFileChoice = font;
    ui_.PickFontFile();
    const Text choice = session_.FontFileChoice;
    ui_.ShowProgress("Copying file (font): " + choice);
    const Text target = Destination("Fonts", choice);
    if (target.empty()) continue;
    if (!listed) {
      files = FontFileList();
      listed = true;
    }
    const Text name = FileNameOfPath(Trim(choice));
    auto it = std::find_if(files.begin(), files.end(), [&](const FontFile& f) { return f.Name == name; });
    if (it != files.end()) ShipFile(it->Path, target);
  }
}

void Builder::WritePadFile() {
  const Text file = PadBaseName(project_.ProjectName) + ".xml";
  ui_.ShowProgress("Creating PAD file: " + file);
  if (!IsSafeFileComponent(file)) return;
  PadFields f{project_.ProjectName,
              options_.Cost,
              project_.ProjectKeywords,
              project_.ProjectDescriptionShort,
              project_.ProjectDescriptionMedium,
              project_.ProjectDescriptionLong,
              size_};
  const Text text = ReplacePadVars(ReadTextFile(JoinPath(DataPath(), "pad-template.xml")), f, Today());
  const Text target = JoinPath(ProjectPath(project_.ProjectName), file);
  Wrote(target, WriteTextFile(target, text));
}

Text Builder::Readme() const {
  const Text site = kWebsiteAddress;
  return "./\"" + folder_ + "\"\r\n" + "(run this in the game's folder to start the game)\r\n\r\n" +
         "Thank you for playing!\r\n\r\n" + "-===[ " + project_.ProjectName + " ]==-\r\n\r\n" + site +
         "\r\n\r\n" +
         "This game was made with Zelvorn, the system for making and playing hacking-simulation\r\n"
         "games. Make your own: build tools, write their scripts, invent a world of servers,\r\n"
         "and share it with your friends.\r\n\r\n" +
         "Support: " + site + "\r\n\r\n" + "Zelvorn - " + site;
}

DistroResult Builder::Run() {
  ui_.Buttons(false, false);
  ui_.ShowProgress("Starting...");
  size_ = 0;
  folder_ = ProjectFolderName(project_.ProjectName);
  if (folder_.empty()) {
    ui_.ErrorBox(kNoProjectOpen);
    ui_.Buttons(false, true);
    return {};
  }
  // One build of a project at a time: two at once would each remove the
  // other's server files and ship a world of both.
  MakeProjectFolder(project_.ProjectName);
  const FolderLock hold(ProjectPath(project_.ProjectName));
  if (hold.Busy()) {
    ui_.ShowProgress(kBuildUnderWayLine);
    ui_.ErrorBox(kBuildUnderWay);
    ui_.Buttons(false, true);
    return {};
  }
  bool built = false;
  try {
    built = BuildSteps();
  } catch (const std::exception& e) {
    // Whatever the system does beside the build, it ends with a word.
    ui_.ShowProgress("STOPPED - " + Text(e.what()));
    ui_.ErrorBox("The build failed (" + Text(e.what()) + "), so the distribution in \"" + distro_ +
                 "\" is not complete.");
  }
  if (!built) {
    ui_.Buttons(false, true);
    return {false, size_};
  }
  Finish();
  return {true, size_};
}

bool Builder::BuildSteps() {
  if (!PrepareFolder() || !SaveProject() || !ShipSettings() || !ShipMenuPictures() || !ShipProgram())
    return false;
  WriteProjectName();
  ShipServerWorld();
  if (!ShipMusic() || !ShipElementPictures() || !ShipToolFrames()) return false;
  ShipImageMenu();
  ShipDynamicPictures();
  ShipScriptedFiles();
  if (!ShipLibraries()) return false;
  ShipImageBase();
  WriteReadme();
  ShipFonts();
  // The package is what the folder holds, every file this build shipped.
  size_ = FolderBytes(distro_);
  if (!unwritten_.empty()) return StopUnwritten();
  if (options_.Pad) WritePadFile();
  return (unwritten_.empty() || StopUnwritten()) && OnDisk();
}

// "Done!" only when every file is on disk: the files were put without a
// flush each, which made a build of hundreds take seconds.
bool Builder::OnDisk() {
  ui_.ShowProgress("Writing the files to disk...");
  const Text failure = flush_ ? ui_.FlushToDisk(*flush_) : Text("the folder was not made");
  if (failure.empty()) return true;
  ui_.ShowProgress("STOPPED - could not write to disk: " + failure);
  ui_.ErrorBox("The files could not all be written to disk (" + failure + "), so the distribution in \"" +
               distro_ + "\" is not complete.");
  return false;
}

// The folder keeps what an earlier build or the author put there; only
// links and what a stopped build left go, and players' saves are set aside.
// (A file where the folder should be is told when the folder cannot be made.)
bool Builder::PrepareFolder() {
  distro_ = DistroFolder(project_.ProjectName);
  const FolderCleared cleared = ClearDistroFolder(distro_, TestPlaysOf(project_.ProjectName), ui_);
  if (!cleared.ready) return false;
  playsSetAside_ = cleared.playsSetAside;
  EnsureProjectFolders(distro_, project_.ProjectName);
  if (!FolderExists(distro_)) {
    Wrote(distro_, false, PathKind::Folder);
    return StopUnwritten();
  }
  flush_.emplace(distro_);
  for (const Text& sub : {Text("Data"), Text("Saved"), Text("Fonts"), Text("Data/S"), Text("Res"),
                          Text("Res/mp3"), Text("Res/uimages"), Text("Res/toolstyle"), "Data/" + folder_}) {
    const Text folder = JoinPath(distro_, sub);
    if (!FolderExists(folder)) Wrote(folder, false, PathKind::Folder);
  }
  return unwritten_.empty() || StopUnwritten();
}

// The package ships what the editor shows, not an older save.
bool Builder::SaveProject() {
  if (session_.SaveProject() != SaveResult::Failed) return true;
  ui_.ShowProgress("STOPPED - could not save: settings.dat");
  ui_.ErrorBox(kPadNotSaved);
  return false;
}

bool Builder::ShipSettings() {
  ui_.ShowProgress("Copying (and encrypting) file: settings.dat");
  const Text source = JoinPath(ProjectPath(project_.ProjectName), "settings.dat");
  const Text target = JoinPath(JoinPath(JoinPath(distro_, "Data"), folder_), "settings.dat");
  Text text;
  if (!ReadTextFile(source, text)) return Stop("settings.dat");
  // A file that is scrambled already ships as it stands.
  const bool ok = HasScrambledMarker(text) ? CopyAFile(source, target)
                                           : EncryptCopy(source, target, Flush::Batch);
  return Wrote(target, ok) || StopUnwritten();
}

// Backgrounds, the menu screen's free images and the tool icons.
bool Builder::ShipMenuPictures() {
  if (!Required("uimages", project_.MenuBackground) || !Required("uimages", project_.GameBackground))
    return false;
  if (!Trim(project_.CreditsBackground).empty() && !Required("uimages", project_.CreditsBackground))
    return false;
  MenuStore& menu = project_.MenuDesigner;
  if (menu.HasImages()) {
    for (int16_t i = 1; i <= MenuStore::kWrittenItems; ++i) {
      const MenuImage* img = menu.Image(i);
      if (!img || Trim(img->Tag).empty()) continue;
      if (!Required("uimages", img->Tag)) return false;
    }
  }
  if (!Required("uimages", project_.ToolsLockFile)) return false;
  return Trim(project_.ToolsIconFile).empty() || Required("uimages", project_.ToolsIconFile);
}

bool Builder::ShipProgram() {
  ui_.ShowProgress("Copying file: " + folder_);
  program_ = JoinPath(AppFolder(), kGameProgram);
  // The game ships without its debug information; the editor's own copy
  // keeps it.
  const Text target = JoinPath(distro_, folder_);
  if (!FileExists(program_)) return Stop(kGameProgram);
  const Text from = NativePath(program_);
  const bool ok = MakeFileAt(
      target,
      [&](const Text& made) { return StripProgram(from, made) || CopyFileTo(from, made, Flush::Batch); },
      from, Flush::Batch);
  return Wrote(target, ok) || StopUnwritten();
}

void Builder::WriteProjectName() {
  ui_.ShowProgress("Creating file: pname.dat");
  const Text pname = JoinPath(distro_, "Data/pname.dat");
  Wrote(pname, WriteTextFile(pname, folder_, Flush::Batch));
  // The play screen's names of people, with the licence they come under.
  for (const char* file : {"names.dat", "LICENSE-names.txt"}) {
    ui_.ShowProgress(Text("Copying file: ") + file);
    const Text source = JoinPath(DataPath(), file);
    const Text target = JoinPath(JoinPath(distro_, "Data"), file);
    if (FileExists(source)) ShipFile(source, target);
  }
}

void Builder::ShipServerWorld() {
  ui_.ShowProgress("GENERATING RANDOM SERVERS");
  const std::vector<Text> missing = GenerateServerWorld(
      distro_, project_, [this](const Text& line) { ui_.ShowProgress(line); }, [this] { ui_.YieldEvents(); });
  for (const Text& file : missing) Wrote(file, false);
}

bool Builder::ShipMusic() {
  for (const Text* track : {&project_.CreditsMusicTrack, &project_.MenuMusicTrack}) {
    if (Trim(*track).empty()) continue;
    if (!Required("mp3", *track, "Copying file: ")) return false;
  }
  for (int i = 1; i <= kGameTracksLooked; ++i) {
    const Text track = SplitField(project_.GameMusicTracks, i, "`");
    if (Trim(track).empty()) continue;
    if (!Required("mp3", track, "Copying file: ")) return false;
  }
  return true;
}

bool Builder::ShipElementPictures() {
  for (int row = 1; row <= kElementRows; ++row) {
    const ElementRow& el = project_.ElementTable[row];
    const ElementRecord record = ElementRecord::Read(el);
    // An image element by its name, as the designer names elements, or by
    // its kind, which is what the game shows a picture for.
    if (LowerCase(el[kElementNameColumn]).find("image") == Text::npos && record.Kind != Family::Image)
      continue;
    const Text picture = LowerTrim(record.DataField.value_or(Text()));
    if (picture.empty()) continue;
    if (!Required("uimages", picture, "Copying image file: ")) return false;
  }
  return true;
}

bool Builder::ShipToolFrames() {
  return Required("toolstyle", project_.ToolsImageBg) && Required("toolstyle", project_.ToolsImageStretcher);
}

void Builder::ShipImageMenu() {
  if (!project_.ImageMenuOn) return;
  ui_.ShowProgress("Copying menu image files: (unspecified)");
  const ProjectModel& p = project_;
  for (const Text* f :
       {&p.ImageMenuNewGame, &p.ImageMenuLoadGame, &p.ImageMenuOptions, &p.ImageMenuHighScores,
        &p.ImageMenuOpenWebsite, &p.ImageMenuCredits, &p.ImageMenuHelp, &p.ImageMenuExitGame,
        &p.ImageMenuNewGameSel, &p.ImageMenuLoadGameSel, &p.ImageMenuOptionsSel, &p.ImageMenuHighScoresSel,
        &p.ImageMenuOpenWebsiteSel, &p.ImageMenuCreditsSel, &p.ImageMenuHelpSel, &p.ImageMenuExitGameSel})
    CopyResource("uimages", *f);
}

void Builder::ShipDynamicPictures() {
  for (int i = 1; i <= project_.DynamicTable.Size; ++i) {
    const DynamicRecord record = DynamicRecord::Parse(project_.DynamicTable[i]);
    if (record.Kind() == DynamicKind::Image) Optional("uimages", record.Picture, "Copying file: ");
  }
}

void Builder::ShipScriptedFiles() {
  for (int row = 1; row <= kElementRows; ++row)
    ShipFilesOfScript(project_.ElementTable[row][kElementScriptColumn]);
  // Triggers, Qlobs and the start-up script play and show files too.
  for (int i = 1; i <= project_.ToolSubTable.Size; ++i) ShipFilesOfScript(project_.ToolSubTable[i][1]);
  for (int i = 1; i <= project_.QlobTable.Size; ++i) {
    const Text& entry = project_.QlobTable[i];
    size_t blank = entry.find(' ');
    if (blank != Text::npos) ShipFilesOfScript(std::string_view(entry).substr(blank + 1));
  }
  ShipFilesOfScript(project_.MainLoadScript);
}

void Builder::ShipImageBase() {
  for (int i = 1; i <= kImageBaseLooked; ++i) {
    const Text name = SplitField(project_.ImageBaseList, i, "`");
    if (Trim(name).empty()) continue;
    Optional("uimages", name, "Copying file (from Imagebase): ");
  }
}

void Builder::WriteReadme() {
  ui_.ShowProgress("Writing file: readme.txt");
  const Text readme = JoinPath(distro_, "readme.txt");
  Wrote(readme, WriteTextFile(readme, Readme(), Flush::Batch));
}

void Builder::Finish() {
  ui_.ShowProgress("Done!");
  const Text where = "The game is in " + JoinPath(JoinPath("Data", folder_), "Distro") +
                     " (in the editor's folder): start it there with ./\"" + folder_ + "\"";
  ui_.ShowProgress(where);
  ui_.OpenFolder(distro_);
  ui_.Buttons(false, true);
  Text message = where;
  if (playsSetAside_ > 0) {
    const bool one = playsSetAside_ == 1;
    message += "\r\n\r\n" + std::to_string(playsSetAside_) + (one ? " test play" : " test plays") +
               " found in the game's Saved " + (one ? "was" : "were") + " moved to " +
               TestPlaysOf(project_.ProjectName).shown + ", beside Distro.";
  }
  ui_.DoneMessage(message);
}

}  // namespace

Text DistroFolder(std::string_view projectName) { return JoinPath(ProjectPath(projectName), "Distro"); }

const std::vector<Text>& DesktopLibraries() {
  static const std::vector<Text> names = [] {
    // AppImageCommunity/pkg2appimage's `excludelist`, kept in excludelist.txt.
    static constexpr char kList[] =
#include "excludelist.inc"
        ;
    std::vector<Text> out;
    for (const Text& line : SplitLines(kList)) {
      const Text name = Trim(line.substr(0, line.find('#')));
      if (!name.empty()) out.push_back(name);
    }
    return out;
  }();
  return names;
}

DistroResult BuildDistribution(EditorSession& session, const DistroOptions& options, DistroUi& ui) {
  return Builder(session, options, ui).Run();
}

bool CopyAFile(std::string_view source, std::string_view destination) {
  const Text from = Trim(source), to = Trim(destination);
  return !from.empty() && !to.empty() && CopyFileTo(from, to, Flush::Batch, EqualCopy::Keep);
}

Text DistroUi::FlushToDisk(DiskFlush& flush) { return flush.ToDisk(); }

}  // namespace zel
