// Message, sound, flash and background: MESSAGE, PLAY_SOUND, PLAY_MUSIC,
// FLASH_ON, FLASH_OFF, SET_BACKGROUND_IMAGE and its reset.
#include "core/files.h"
#include "script/commands.h"
#include "script/variables.h"

namespace zel {

namespace {

// The background keeps its picture when the new one is not there.
void LoadBackground(GameSession& s, std::string_view name) {
  const Text path = ResourceFile("uimages", name);
  if (!path.empty() && FileExists(path)) s.Screen.BackgroundPicture = path;
  s.View()->ResetPic();
}

}  // namespace

void CmdMessage(GameSession& s, Arg title, Arg text) {
  const Text body = SubstituteVariables(s, text, false);
  const Text heading = SubstituteVariables(s, title, false);
  MessageBox& box = s.Screen.Message;
  box.Left = s.Screen.ScreenWidth / 2 - box.Width / 2;
  box.Top = s.Screen.ScreenHeight / 2 - box.Height / 2 - 480;
  box.Text_ = body;
  box.Title = ReplaceAll(heading, "//", "\r\n");
  box.Visible = true;
}

void CmdPlaySound(GameSession& s, Arg file) {
  if (s.Option(kSoundOption) == kOptionOff) return;
  const Text path = ResourceFile("uimages", Trim(SubstituteVariables(s, file, false)));
  if (!path.empty()) s.Channels().PlayChannelC(path);
}

// A track of Res/mp3 on the music channel, where the game's own tracks play.
void CmdPlayMusic(GameSession& s, Arg file) {
  const Text name = Trim(SubstituteVariables(s, file, false));
  if (s.Option(kMusicOption) == kOptionOff) return;
  const Text path = ResourceFile("mp3", name);
  if (!path.empty()) s.Channels().PlayChannelA(path);
}

// The element is found by its name among all loaded tools; the tool is not used.
void CmdFlashOn(GameSession& s, int, Arg element, int32_t interval) {
  const int slot = s.Screen.LoadSlotOf(LowerTrim(element));
  if (slot != 0) s.Screen.StartElementTimer(slot, "flash", interval);
}

void CmdFlashOff(GameSession& s, int, Arg element) {
  const int slot = s.Screen.LoadSlotOf(LowerTrim(element));
  s.Screen.StopElementTimer("flash:" + NumberText(slot));
}

void CmdSetBackgroundImage(GameSession& s, Arg file) { LoadBackground(s, LowerTrim(file)); }

void CmdSetBackgroundImageReset(GameSession& s) { LoadBackground(s, s.Project.GameBackground); }

}  // namespace zel
