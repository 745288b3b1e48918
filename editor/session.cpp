#include "editor/session.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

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
  explicit CaptionAfterWrite(SettingsObserver* inner) : inner_(inner) {}
  void WizardBusy() override {
    if (inner_) inner_->WizardBusy();
  }
  void MainCaption(const Text& caption) override { caption_ = caption; }
  void YieldEvents() override {
    if (inner_) inner_->YieldEvents();
  }
  void Deliver() {
    if (inner_ && !caption_.empty()) inner_->MainCaption(caption_);
  }

 private:
  SettingsObserver* inner_;
  Text caption_;
};

Text WholeTwips(double twips) { return NumberText(static_cast<int64_t>(std::llround(twips))); }

bool NamesNoFolder(std::string_view name) { return ProjectFolderName(name).empty(); }

}  // namespace

EditorSession::EditorSession(MediaCommandSink* sound) {
  if (!sound) {
    ownSound_ = std::make_unique<SdlMediaDevice>();
    sound = ownSound_.get();
  }
  sound_ = sound;
  media_ = std::make_unique<Media>(*sound_);
  Popups.SetProject(&Project);
}

EditorSession::~EditorSession() {
  // The runtimes play on this session's sound device.
  for (QPointer<GameRun>& run : runs_) delete run.data();
}

GameRuntime* EditorSession::Game() const { return run_ ? run_->Runtime.get() : nullptr; }

GameRuntime& EditorSession::StartGame(GameRuntimeSetup setup, std::function<void()> ended) {
  EndGame();
  // The editor's own previews stop before the game takes the device.
  media_->StopChannelA();
  media_->StopChannelB();
  media_->StopChannelC();
  runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](const QPointer<GameRun>& r) { return !r; }),
              runs_.end());
  auto* run = new GameRun;
  // Only the standing run may bring the editor back, never an older one.
  run->Host.Ended = [this, run, ended = std::move(ended)] {
    const bool current = run == run_;
    Release(run);
    if (current && ended) ended();
  };
  setup.Sound = sound_;
  setup.ProjectName = Project.ProjectName;
  run->Runtime = std::make_unique<GameRuntime>(run->Host, std::move(setup));
  AttachGameScreens(*run->Runtime);
  run_ = run;
  runs_.push_back(run);
  run->Runtime->Start();
  return *run->Runtime;
}

void EditorSession::EndGame() {
  GameRun* run = run_;
  run_ = nullptr;
  if (!run) return;
  run->Runtime->End();
  // A game that ended before its menu stood has told no host.
  Release(run);
}

void EditorSession::Release(GameRun* run) {
  if (run == run_) run_ = nullptr;
  if (run->Released) return;
  run->Released = true;
  run->deleteLater();
}

SaveResult EditorSession::Save(std::string_view mode, int16_t flag) {
  if (flag != 1 || Project.SettingsScrambled || Project.SettingsLoadFailed ||
      ProjectFolderName(Project.ProjectName).empty())
    return SaveResult::Skipped;
  CaptionAfterWrite observer(observer_);
  if (!SaveProjectSettings(Project, mode, flag, &observer)) return SaveResult::Failed;
  observer.Deliver();
  return SaveResult::Written;
}

Text DescriptionFromBox(std::string_view box) {
  Text t = ReplaceAll(box, "\r\n", "/crlf/");
  t = ReplaceAll(t, "\n", "/crlf/");
  t = ReplaceAll(t, "\r", "/crlf/");
  return Trim(t);
}

Text DescriptionToBox(std::string_view stored) { return ReplaceAll(stored, "/crlf/", "\r\n"); }

void SetProjectDefaults(ProjectModel& p, const ProjectFields& f, const ScreenMetrics& screen) {
  p.ProjectName = Trim(f.Name);
  p.ProjectAuthor = Trim(f.Author);
  p.ProjectWebsite = Trim(f.Website);
  p.ProjectEmail = Trim(f.Email);
  p.ProjectDescription = DescriptionFromBox(f.Description);

  // Main menu of the game.
  p.MenuStringNew = "New Game";
  p.MenuStringLoad = "Load Game";
  p.MenuStringOptions = "Options";
  p.MenuStringExit = "Exit Game";
  p.ForceCenterMenu = true;
  p.ImageMenuOn = false;
  p.MenuTransparent = false;
  p.MenuBackground = "bg-default.bmp";
  p.MenuCenter = true;
  p.MenuBorder = true;
  p.MenuBackColor = 0;
  p.MenuForeColor = 0xFFFFFF;
  p.MenuSelBackColor = 0xFFFFFF;
  p.MenuSelForeColor = 0;
  p.MenuBorderColor = 0xFFFFFF;
  p.MenuBorderWidth = 3;
  p.MenuFontSize = 14;
  p.MenuFontName = "Verdana";
  p.MenuBold = true;
  p.MenuItalic = false;
  p.MenuBoxLeft = 3000;
  p.MenuBoxTop = 2000;
  p.CreditsFontName = "Verdana";
  p.CreditsFontSize = 24;
  p.CreditsForeColor = 0;
  p.CreditsBold = true;
  p.CreditsItalic = false;
  p.CreditsUnderline = false;

  // Play screen.
  p.TopMenuDefinition = "File//-Exit=exit//Edit//-Cut=cut//-Copy=copy//-Paste=paste";
  p.TopMenuForeColor = 0;
  p.TopMenuBackColor = 0xFFFFFF;
  p.TopMenuForeColorSel = 0;
  p.TopMenuBackColorSel = 888888;
  p.TopMenuOn = true;
  p.SideMenuOn = true;
  p.ButtonMenuOn = false;
  p.ClockOn = true;
  p.HelpOn = true;
  p.QuickListOn = true;
  p.QuickListSelColor = 8286559;
  p.QuickListBorderColor = 8286559;
  p.QuickListBackColor = 6050373;
  p.QuickListFontName = "Verdana";
  p.QuickListFontSize = 8;
  p.QuickListForeColor = 0xFFFFFF;
  p.QuickListBold = true;
  p.QuickListItalic = false;
  p.QuickListUnderline = false;
  p.GameBackground = "vqx-def.bmp";
  p.SideMenuCaption = "Tools";
  p.ToolsIconOn = false;
  p.ToolsLockFile = "locked.bmp";
  p.SideMenuFontName = "Verdana";
  p.SideMenuFontSize = 12;
  p.SideMenuForeColor = 0xFFFFFF;
  p.SideMenuBackColor = 0;
  p.SideMenuBold = true;
  p.SideMenuItalic = false;
  p.SideMenuUnderline = false;
  p.SideMenuAlign = "0";
  p.RandomServerCount = "5000";

  // Tool windows of the game.
  p.ToolsTitleLeft = 600;
  p.ToolsTitleTop = 120;
  p.ToolsDividerLeft = 2400;
  p.ToolsMinReverseLeft = 870;
  p.ToolsMinTop = 0;
  p.ToolsExitReverseLeft = 415;
  p.ToolsExitTop = 0;
  p.ToolsBackColor = 0;
  p.ToolsBorder = true;
  p.ToolsBorderWidth = 1;
  p.ToolsBorderColor = 0x804000;
  p.ToolsImageBg = "tool-default.bmp";
  p.ToolsImageStretcher = "tool-default-s.bmp";

  // Default element styles: Verdana 10, bold.
  p.DefStyleListFontName = p.DefStyleQonsoleFontName = p.DefStyleLabelFontName =
      p.DefStyleTextFontName = p.DefStyleButtonFontName = "Verdana";
  p.DefStyleListFontSize = p.DefStyleQonsoleFontSize = p.DefStyleLabelFontSize =
      p.DefStyleTextFontSize = p.DefStyleButtonFontSize = 10;
  p.DefStyleListBold = p.DefStyleQonsoleBold = p.DefStyleLabelBold = p.DefStyleTextBold =
      p.DefStyleButtonBold = true;
  p.DefStyleListItalic = p.DefStyleQonsoleItalic = p.DefStyleLabelItalic = p.DefStyleTextItalic =
      p.DefStyleButtonItalic = false;
  p.DefStyleListUnderline = p.DefStyleQonsoleUnderline = p.DefStyleLabelUnderline =
      p.DefStyleTextUnderline = p.DefStyleButtonUnderline = false;
  p.DefStyleListForeColor = 0;
  p.DefStyleListBackColor = 10140341;
  p.DefStyleQonsoleForeColor = 0xFFFFFF;
  p.DefStyleQonsoleBackColor = 4210752;
  p.DefStyleLabelForeColor = 0xFFFFFF;
  p.DefStyleLabelBackColor = 0;
  p.DefStyleLabelAlignment = 0;
  p.DefStyleTextForeColor = 0xFFFFFF;
  p.DefStyleTextBackColor = 6775098;
  p.DefStyleTextAlignment = 0;
  p.DefStyleButtonForeColor = 0;
  p.DefStyleButtonBackColor = 14990991;
  p.DefStyleButtonBackColor2 = 14990991;
  p.DefStyleButtonAlignment = 0;

  // The screen the project is designed on, then the text-menu box as the
  // menu designer lays it out.
  TwipSize s = screen.ScreenTwips();
  p.OriginWidth = WholeTwips(s.Width);
  p.OriginHeight = WholeTwips(s.Height);
  p.MenuBoxLeft = kDesignedMenuBoxLeft;
  p.MenuBoxTop = kDesignedMenuBoxTop;

  p.CreditsText = "[" + p.ProjectName + "]" + "//Credits";
  p.TopicalKeywords = ReplaceAll(
      "digital//hack//hacking//hacker//blind//private//autople//testfile//xdm//flyer//"
      "restricted//classification//archive//banksim//phonage//",
      "//", "\r\n");

  p.HelpTable[1] =
      "Welcome:Welcome to $myprojectname!////To browse the available help information, select a "
      "topic from the list on the left.////Good luck!";
  p.HelpTable[2] =
      "Quicklist:The quicklist tool allows you to quickly store and use small amounts of data like "
      "target server IP addresses or hostnames.////To add a target to the quicklist, simply right "
      "click on the IP address or hostname when you see it appear in any tool. From the small menu "
      "that appears, select 'Add to Quicklist'.////You can later retrieve this data by first "
      "clicking on the desired destination text box, and then clicking on the quicklist directly. "
      "This will cause the quicklist text to be automatically inserted into the desired "
      "field.////You can also use the mouse to highlight a specific part of the text, or to "
      "highlight a server amongst a lot of text, and then right click to add the selected item to "
      "the quicklist.";
  p.HelpTable[3] =
      "Visibility:Press [F1] to hide or show help.//Press [F9] to hide or show the top "
      "menu.//Press [F10] to hide or show the quicklist.//Press [F11] to hide or show the time box.";
  p.RandomServerProperties[1] = "IP (RANDOM:IP)";
  p.RandomServerProperties[2] = "HOSTNAME (RANDOM:HOSTNAME)";
  p.RandomServerProperties[3] = "ADMIN (RANDOM:PERSON)";
  p.ProjectVariables[1] = {"$score", "500"};
  p.ProjectVariables[2] = {"$player", "Player1"};
}

WizardVerdict CheckContinue(const ProjectModel& open, const ProjectFields& boxes) {
  WizardVerdict v;
  const bool projectOpen = !Trim(open.ProjectName).empty();
  // Data/S holds the generated server world: no project may live there.
  const bool worldFolder = LowerCase(ProjectFolderName(boxes.Name)) == "s";
  if (!projectOpen && !NamesNoFolder(boxes.Name) && (ProjectExists(boxes.Name) || worldFolder)) {
    v.Message = kProjectNameTaken;
    return v;
  }
  // A name of punctuation alone ("!!!", "..") names no folder: no save
  // could ever write such a project.
  const bool noName = LowerTrim(boxes.Name).empty() || (!projectOpen && NamesNoFolder(boxes.Name));
  if (noName || LowerTrim(boxes.Author).empty()) {
    v.Message = kNameAndAuthorNeeded;
    v.Focus = noName ? WizardFocus::ProjectName : WizardFocus::Author;
    return v;
  }
  v.Accepted = true;
  return v;
}

void ApplyContinue(ProjectModel& p, const ProjectFields& boxes, const ScreenMetrics& screen) {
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
  if (LowerTrim(p.MenuBackground).empty()) p.MenuBackground = "bg-default.gif";
}

WizardVerdict LoadOne(EditorSession& session, std::string_view selected, const ScreenMetrics& screen) {
  WizardVerdict v;
  v.Critical = true;
  if (Trim(selected).empty() || !ProjectExists(selected)) {
    v.Message = kInvalidProjectSelected;
    return v;
  }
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
  for (fs::directory_iterator it(fs::path(NativePath(DataPath())), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code kind;
    if (!it->is_directory(kind)) continue;
    Text name = Trim(it->path().filename().string());
    // Data/S holds the generated server world, never a project.
    if (!name.empty() && LowerCase(name) != "s") names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const Text& a, const Text& b) {
    Text la = LowerCase(a), lb = LowerCase(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

Text EntrySettingsFile(std::string_view entry) {
  Text e = Trim(entry);
  if (e.empty()) return {};
  return JoinPath(JoinPath(DataPath(), e), "settings.dat");
}

}  // namespace zel
