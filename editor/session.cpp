/*
 * Holds the editor's session state and the project rules that need no widget: it owns or borrows
 * the sound device, runs a game inside the editor, writes the project's settings and fills in a
 * new project's defaults. StartGame makes a GameRun whose host callback releases it. EndGame
 * releases the run too, and Release defers each run's deletion exactly once, while runs_ keeps
 * weak pointers so the destructor can delete whatever is still pending. Saves go through Write,
 * which skips projects it must not write and passes the caption on only after a successful write.
 * CheckContinue, ApplyContinue and LoadOne decide and apply the wizard's Continue and Load steps.
 */
#include "editor/session.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <variant>

#include "core/files.h"
#include "editor/run_simulation.h"
#include "game/game_app.h"
#include "platform/sdl_media.h"
#include "play/game_screens.h"

namespace zel {

namespace {

// Passes reads and yields through and holds the caption back until the save
// is known to have written.
class CaptionAfterWrite : public SettingsObserver {
 public:
  // inner may be null; every forward checks it, so a session with no observer saves without
  // reporting anything.
  explicit CaptionAfterWrite(SettingsObserver* inner) : inner_(inner) {}
  void WizardBusy() override {
    if (inner_) inner_->WizardBusy();
  }
  // Only stores the caption; a later caption replaces an earlier one, so only the last one reaches
  // the inner observer, and only through Deliver.
  void MainCaption(const Text& caption) override { caption_ = caption; }
  void YieldEvents() override {
    if (inner_) inner_->YieldEvents();
  }
  // An empty caption is dropped, so a save that set no caption leaves the shown caption as it was.
  void Deliver() {
    if (inner_ && !caption_.empty()) inner_->MainCaption(caption_);
  }

 private:
  SettingsObserver* inner_;
  Text caption_;
};

// llround rounds halves away from zero: 1234.5 twips gives "1235".
Text WholeTwips(double twips) { return NumberText(static_cast<int64_t>(std::llround(twips))); }

bool NamesNoFolder(std::string_view name) { return ProjectFolderName(name).empty(); }

}  // namespace

// With no device given, the session makes its own and keeps it in ownSound_; otherwise it borrows
// the caller's device through the pointer. Media is built over whichever device results, and the
// popups are pointed at Project, whose address stays fixed because the session cannot be copied.
EditorSession::EditorSession(MediaCommandSink* sound) {
  if (!sound) {
    ownSound_ = std::make_unique<SdlMediaDevice>();
    sound = ownSound_.get();
  }
  sound_ = sound;
  media_ = std::make_unique<Media>(*sound_);
  Popups.SetProject(&Project);
}

// The body runs before the members are destroyed, so each run still pending goes while ownSound_
// and media_ exist; runs already deleted leave a null QPointer, and deleting null does nothing.
EditorSession::~EditorSession() {
  // The runtimes play on this session's sound device.
  for (QPointer<GameRun>& run : runs_) delete run.data();
}

// run_ is a QPointer, so this is also null once the run's object has been deleted.
GameRuntime* EditorSession::Game() const { return run_ ? run_->Runtime.get() : nullptr; }

// Any standing run is ended before a new one starts, so at most one run is current.
GameRuntime& EditorSession::StartGame(GameRuntimeSetup setup, std::function<void()> ended) {
  EndGame();
  // The editor's own previews stop before the game takes the device.
  media_->StopChannelA();
  media_->StopChannelB();
  media_->StopChannelC();
  // Drops the entries of runs already deleted, so runs_ does not grow from one run to the next.
  runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](const QPointer<GameRun>& r) { return !r; }),
              runs_.end());
  // Not held by a smart pointer: Release hands it to deleteLater, and runs_ only watches it.
  auto* run = new GameRun;
  // Only the standing run may bring the editor back, never an older one.
  run->Host.Ended = [this, run, ended = std::move(ended)] {
    // Checked before Release, because Release clears run_ for this run and a later test would
    // always be false.
    const bool current = run == run_;
    Release(run);
    if (current && ended) ended();
  };
  // Sound and project name always come from the session, overriding whatever the caller put in
  // setup.
  setup.Sound = sound_;
  setup.ProjectName = Project.ProjectName;
  run->Runtime = std::make_unique<GameRuntime>(run->Host, std::move(setup));
  AttachGameScreens(*run->Runtime);
  // run_ is set before Start, so if the game ends inside Start its Ended callback finds it current
  // and calls ended.
  run_ = run;
  runs_.push_back(run);
  run->Runtime->Start();
  return *run->Runtime;
}

// run_ is cleared first, so an Ended callback fired from End finds its run not current and does
// not call ended; a deliberate end does not bring the editor back.
void EditorSession::EndGame() {
  GameRun* run = run_;
  run_ = nullptr;
  if (!run) return;
  run->Runtime->End();
  // A game that ended before its menu stood has told no host.
  Release(run);
}

// The Released flag makes deleteLater happen once, though both the Ended callback and EndGame call
// this; the deletion waits for the event loop, so handlers on the stack return first.
void EditorSession::Release(GameRun* run) {
  if (run == run_) run_ = nullptr;
  if (run->Released) return;
  run->Released = true;
  run->deleteLater();
}

// An empty mode is the plain save; "backup" also makes the backup copy.
SaveResult EditorSession::SaveProject() { return Write(""); }

SaveResult EditorSession::SaveProjectAndBackup() { return Write("backup"); }

// A scrambled project, one whose load failed, or one whose name gives no folder is left unwritten,
// and the observer hears nothing.
SaveResult EditorSession::Write(std::string_view mode) {
  if (Project.SettingsScrambled || Project.SettingsLoadFailed ||
      ProjectFolderName(Project.ProjectName).empty())
    return SaveResult::Skipped;
  // The wrapper lives on the stack: busy and yield calls pass through during the save, and the
  // caption is held back.
  CaptionAfterWrite observer(observer_);
  // On failure the held caption is dropped with the wrapper.
  if (!SaveProjectSettings(Project, mode, &observer)) return SaveResult::Failed;
  observer.Deliver();
  return SaveResult::Written;
}

// CRLF is replaced first so a Windows break becomes one marker, not two: "a\r\nb" gives
// "a/crlf/b", and a lone \n or \r also gives one marker each.
Text DescriptionFromBox(std::string_view box) {
  Text t = ReplaceAll(box, "\r\n", "/crlf/");
  t = ReplaceAll(t, "\n", "/crlf/");
  t = ReplaceAll(t, "\r", "/crlf/");
  return Trim(t);
}

// Every marker becomes CRLF whatever break was typed, so "a\nb" comes back as "a\r\nb".
Text DescriptionToBox(std::string_view stored) { return ReplaceAll(stored, "/crlf/", "\r\n"); }

namespace {

// A font group as a new project starts it; alignment left.
struct LookDefault {
  const char* Name;
  double Size;
  bool Bold, Italic, Underline;
  int32_t ForeColor, BackColor;
  // Alignment, the last FontLook value, is always 0.
  operator FontLook() const { return {Name, Size, Bold, Italic, Underline, ForeColor, BackColor, 0}; }
};

// One setting of a new project and the value it starts with.
class SettingDefault {
 public:
  // The member pointer's type picks the constructor, so a table row compiles only for a member of
  // one of these five types.
  constexpr SettingDefault(Text ProjectSettings::*setting, const char* value)
      : assignment_(Assignment<Text, const char*>{setting, value}) {}
  constexpr SettingDefault(int32_t ProjectSettings::*setting, int32_t value)
      : assignment_(Assignment<int32_t>{setting, value}) {}
  constexpr SettingDefault(int16_t ProjectSettings::*setting, int16_t value)
      : assignment_(Assignment<int16_t>{setting, value}) {}
  constexpr SettingDefault(bool ProjectSettings::*setting, bool value)
      : assignment_(Assignment<bool>{setting, value}) {}
  constexpr SettingDefault(FontLook ProjectSettings::*setting, LookDefault value)
      : assignment_(Assignment<FontLook, LookDefault>{setting, value}) {}

  void ApplyTo(ProjectSettings& settings) const {
    // Assigns through the member pointer; a LookDefault becomes a FontLook through its conversion
    // operator.
    std::visit([&settings](const auto& a) { settings.*a.Setting = a.Value; }, assignment_);
  }

 private:
  template <class FieldType, class ValueType = FieldType>
  struct Assignment {
    FieldType ProjectSettings::*Setting;
    ValueType Value;
  };
  std::variant<Assignment<Text, const char*>, Assignment<int32_t>, Assignment<int16_t>, Assignment<bool>,
               Assignment<FontLook, LookDefault>>
      assignment_;
};

// Applied in this order, one member per row; members that are not listed keep whatever the model
// held.
constexpr SettingDefault kNewProjectSettings[] = {
    // Main menu of the game; its text-menu box as the menu designer lays it out.
    {&ProjectSettings::MenuStringNew, "New Game"},
    {&ProjectSettings::MenuStringLoad, "Load Game"},
    {&ProjectSettings::MenuStringOptions, "Options"},
    {&ProjectSettings::MenuStringExit, "Exit Game"},
    {&ProjectSettings::ForceCenterMenu, true},
    {&ProjectSettings::ImageMenuOn, false},
    {&ProjectSettings::MenuTransparent, false},
    {&ProjectSettings::MenuBackground, "bg-default.bmp"},
    {&ProjectSettings::MenuCenter, true},
    {&ProjectSettings::MenuBorder, true},
    {&ProjectSettings::TextMenuLook, {"Verdana", 14, true, false, false, 0xFFFFFF, 0}},
    {&ProjectSettings::MenuSelBackColor, 0xFFFFFF},
    {&ProjectSettings::MenuSelForeColor, 0},
    {&ProjectSettings::MenuBorderColor, 0xFFFFFF},
    {&ProjectSettings::MenuBorderWidth, 3},
    {&ProjectSettings::MenuBoxLeft, kDesignedMenuBoxLeft},
    {&ProjectSettings::MenuBoxTop, kDesignedMenuBoxTop},
    {&ProjectSettings::CreditsLook, {"Verdana", 24, true, false, false, 0, 0}},

    // Play screen.
    {&ProjectSettings::TopMenuDefinition, "File//-Exit=exit//Edit//-Cut=cut//-Copy=copy//-Paste=paste"},
    {&ProjectSettings::TopMenuForeColor, 0},
    {&ProjectSettings::TopMenuBackColor, 0xFFFFFF},
    {&ProjectSettings::TopMenuForeColorSel, 0},
    {&ProjectSettings::TopMenuBackColorSel, 888888},
    {&ProjectSettings::TopMenuOn, true},
    {&ProjectSettings::SideMenuOn, true},
    {&ProjectSettings::ButtonMenuOn, false},
    {&ProjectSettings::ClockOn, true},
    {&ProjectSettings::HelpOn, true},
    {&ProjectSettings::QuickListOn, true},
    {&ProjectSettings::QuickListSelColor, 8286559},
    {&ProjectSettings::QuickListBorderColor, 8286559},
    {&ProjectSettings::QuickListLook, {"Verdana", 8, true, false, false, 0xFFFFFF, 6050373}},
    {&ProjectSettings::GameBackground, "vqx-def.bmp"},
    {&ProjectSettings::SideMenuCaption, "Tools"},
    {&ProjectSettings::ToolsIconOn, false},
    {&ProjectSettings::ToolsLockFile, "locked.bmp"},
    {&ProjectSettings::SideMenuLook, {"Verdana", 12, true, false, false, 0xFFFFFF, 0}},
    {&ProjectSettings::SideMenuAlign, "0"},
    {&ProjectSettings::RandomServerCount, "5000"},

    // Tool windows of the game.
    {&ProjectSettings::ToolsTitleLeft, 600},
    {&ProjectSettings::ToolsTitleTop, 120},
    {&ProjectSettings::ToolsDividerLeft, 2400},
    {&ProjectSettings::ToolsMinReverseLeft, 870},
    {&ProjectSettings::ToolsMinTop, 0},
    {&ProjectSettings::ToolsExitReverseLeft, 415},
    {&ProjectSettings::ToolsExitTop, 0},
    {&ProjectSettings::ToolsBackColor, 0},
    {&ProjectSettings::ToolsBorder, true},
    {&ProjectSettings::ToolsBorderWidth, 1},
    {&ProjectSettings::ToolsBorderColor, 0x804000},
    {&ProjectSettings::ToolsImageBg, "tool-default.bmp"},
    {&ProjectSettings::ToolsImageStretcher, "tool-default-s.bmp"},

    // Default element styles: Verdana 10, bold; each kind its colours.
    {&ProjectSettings::DefStyleList, {"Verdana", 10, true, false, false, 0, 10140341}},
    {&ProjectSettings::DefStyleQonsole, {"Verdana", 10, true, false, false, 0xFFFFFF, 4210752}},
    {&ProjectSettings::DefStyleLabel, {"Verdana", 10, true, false, false, 0xFFFFFF, 0}},
    {&ProjectSettings::DefStyleText, {"Verdana", 10, true, false, false, 0xFFFFFF, 6775098}},
    {&ProjectSettings::DefStyleButton, {"Verdana", 10, true, false, false, 0, 14990991}},
    {&ProjectSettings::DefStyleButtonBackColor2, 14990991},
};

// The help topics a new project starts with, from row 1.
constexpr const char* kStarterHelpTopics[] = {
    "Welcome:Welcome to $myprojectname!////To browse the available help information, select a "
    "topic from the list on the left.////Good luck!",
    "Quicklist:The quicklist tool allows you to quickly store and use small amounts of data like "
    "target server IP addresses or hostnames.////To add a target to the quicklist, simply right "
    "click on the IP address or hostname when you see it appear in any tool. From the small menu "
    "that appears, select 'Add to Quicklist'.////You can later retrieve this data by first "
    "clicking on the desired destination text box, and then clicking on the quicklist directly. "
    "This will cause the quicklist text to be automatically inserted into the desired "
    "field.////You can also use the mouse to highlight a specific part of the text, or to "
    "highlight a server amongst a lot of text, and then right click to add the selected item to "
    "the quicklist.",
    "Visibility:Press [F1] to hide or show help.//Press [F9] to hide or show the top "
    "menu.//Press [F10] to hide or show the quicklist.//Press [F11] to hide or show the time box.",
};

// The random-server fields a new project starts with, from row 1.
constexpr const char* kStarterServerFields[] = {"IP (RANDOM:IP)", "HOSTNAME (RANDOM:HOSTNAME)",
                                                "ADMIN (RANDOM:PERSON)"};

}  // namespace

// The trimmed fields come first because the credits text below is built from the trimmed name.
void SetProjectDefaults(ProjectModel& p, const ProjectFields& f, const ScreenMetrics& screen) {
  p.ProjectName = Trim(f.Name);
  p.ProjectAuthor = Trim(f.Author);
  p.ProjectWebsite = Trim(f.Website);
  p.ProjectEmail = Trim(f.Email);
  p.ProjectDescription = DescriptionFromBox(f.Description);

  for (const SettingDefault& setting : kNewProjectSettings) setting.ApplyTo(p);

  // The screen the project is designed on.
  TwipSize s = screen.ScreenTwips();
  // Twips are stored as text, rounded to whole numbers.
  p.OriginWidth = WholeTwips(s.Width);
  p.OriginHeight = WholeTwips(s.Height);

  // A project named "Quest" gets "[Quest]//Credits".
  p.CreditsText = "[" + p.ProjectName + "]" + "//Credits";
  // Each "//" becomes CRLF, the trailing one as well, so the list ends with a line break.
  p.TopicalKeywords = ReplaceAll(
      "digital//hack//hacking//hacker//blind//private//autople//testfile//xdm//flyer//"
      "restricted//classification//archive//banksim//phonage//",
      "//", "\r\n");

  int row = 0;
  // The pre-increment fills rows from 1, so row 0 is never touched.
  for (const char* topic : kStarterHelpTopics) p.HelpTable[++row] = topic;
  row = 0;
  // The counter is reset so the server fields also start at row 1.
  for (const char* field : kStarterServerFields) p.RandomServerProperties[++row] = field;
  p.ProjectVariables[1] = {"$score", "500"};
  p.ProjectVariables[2] = {"$player", "Player1"};
}

WizardVerdict CheckContinue(const ProjectModel& open, const ProjectFields& boxes) {
  WizardVerdict v;
  // A name of only spaces counts as no project open.
  const bool projectOpen = !Trim(open.ProjectName).empty();
  // Data/S holds the generated server world: no project may live there.
  const bool worldFolder = LowerCase(ProjectFolderName(boxes.Name)) == "s";
  // Only for a new project whose name gives a folder: an existing project, or a name whose folder
  // is "s" in any case, is refused.
  if (!projectOpen && !NamesNoFolder(boxes.Name) && (ProjectExists(boxes.Name) || worldFolder)) {
    v.Message = kProjectNameTaken;
    return v;
  }
  // A name of punctuation alone ("!!!", "..") names no folder: no save
  // could ever write such a project.
  const bool noName = LowerTrim(boxes.Name).empty() || (!projectOpen && NamesNoFolder(boxes.Name));
  if (noName || LowerTrim(boxes.Author).empty()) {
    v.Message = kNameAndAuthorNeeded;
    // When both are missing the focus goes to the name, since noName is tested first.
    v.Focus = noName ? WizardFocus::ProjectName : WizardFocus::Author;
    return v;
  }
  v.Accepted = true;
  return v;
}

void ApplyContinue(ProjectModel& p, const ProjectFields& boxes, const ScreenMetrics& screen) {
  // A name that is empty after trimming marks a new project.
  if (Trim(p.ProjectName).empty()) {
    SetProjectDefaults(p, boxes, screen);
  } else {
    // The name box may hold a cut or retyped name; the open project's name
    // decides where it is saved, so it stays.
    p.ProjectAuthor = Trim(boxes.Author);
    p.ProjectWebsite = Trim(boxes.Website);
    p.ProjectEmail = Trim(boxes.Email);
    p.ProjectDescription = DescriptionFromBox(boxes.Description);
  }
  // This runs in both branches, so an open project with no menu background gets one too.
  if (LowerTrim(p.MenuBackground).empty()) p.MenuBackground = "bg-default.gif";
}

WizardVerdict LoadOne(EditorSession& session, std::string_view selected, const ScreenMetrics& screen) {
  WizardVerdict v;
  // Set first so that every refusal carries the critical icon; it is cleared only on success.
  v.Critical = true;
  if (Trim(selected).empty() || !ProjectExists(selected)) {
    v.Message = kInvalidProjectSelected;
    return v;
  }
  // Read into a separate model, so a failed read leaves session.Project unchanged.
  auto read = std::make_unique<ProjectModel>();
  LoadProjectSettings(*read, selected, screen, session.Observer());
  if (read->SettingsLoadFailed) {
    v.Message = kProjectUnreadable;
    return v;
  }
  session.Project = std::move(*read);
  v.Accepted = true;
  v.Critical = false;
  return v;
}

std::vector<Text> ProjectFolderList() {
  namespace fs = std::filesystem;
  std::vector<Text> names;
  std::error_code ec;
  // The error_code overloads turn a missing or unreadable Data into an empty list instead of an
  // exception.
  for (fs::directory_iterator it(fs::path(NativePath(DataPath())), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code kind;
    // An entry whose type cannot be read counts as not a folder and is skipped.
    if (!it->is_directory(kind)) continue;
    Text name = Trim(it->path().filename().string());
    // Data/S holds the generated server world, never a project.
    if (!name.empty() && LowerCase(name) != "s") names.push_back(name);
  }
  // Compared case-insensitively, with exact comparison breaking ties, so names that differ only in
  // case still have a fixed order.
  std::sort(names.begin(), names.end(), [](const Text& a, const Text& b) {
    Text la = LowerCase(a), lb = LowerCase(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

// An entry "Quest " gives Data/Quest/settings.dat, the entry trimmed first.
Text EntrySettingsFile(std::string_view entry) {
  Text e = Trim(entry);
  if (e.empty()) return {};
  return JoinPath(JoinPath(DataPath(), e), "settings.dat");
}

}  // namespace zel
