/*
 * Tests the game file commands CREATE_FILE, RETURN_FILEDATA and RETURN_FILENEW, the picture, sound
 * and background commands that must stay inside their resource folders, and the message and flash
 * commands. Game files live in the session's GameFileTable, filled from row 1 upward. The
 * Resources fixture builds on SoundSession, whose fake device logs each open command and whose
 * options switch sound and music.
 */
#include <gtest/gtest.h>

#include "script/commands.h"
#include "script/variables.h"
#include "tests/script/sound_fakes.h"

namespace zel::test {
namespace {

using Items = std::vector<std::string>;

TEST(GameFiles, CreateFileThenReadItBack) {
  auto s = FixtureSession();
  // The padded player name is stored trimmed in the file's data, so the first case reads back
  // "hello Ann".
  s->PlayerName = " Ann ";
  s->Tables.RuntimeVariables[3] = {"$d", "old"};
  struct Case {
    std::vector<const char*> lines;
    const char* data;
  } cases[] = {
      {{"CREATE_FILE [Notes.TXT] [  hello $playername  ]", "$d = RETURN_FILEDATA [notes.txt]"}, "hello Ann"},
      {{"CREATE_FILE [notes.txt] [second]", "$d = RETURN_FILEDATA [ NOTES.txt ]"}, "hello Ann"},
      {{"$d = RETURN_FILEDATA [missing.txt]"}, ""},
      {{"CREATE_FILE [$name.log] [mine]", "$D = RETURN_FILEDATA [zed.log]"}, "mine"},
  };
  // File names are trimmed and lower-cased. A second CREATE_FILE with the same name adds a new
  // row, and RETURN_FILEDATA returns the first match, so "second" is never read back. A missing
  // file stores "".
  for (const auto& c : cases) {
    // Each case runs as one two-line script joined by a backquote; a one-line case leaves the
    // second line empty.
    RunActionScript(*s, Text(c.lines[0]) + "`" + (c.lines.size() > 1 ? c.lines[1] : ""), 0, 0);
    EXPECT_EQ(GetUserVariable(*s, "$d"), c.data) << c.lines[0];
  }
  EXPECT_EQ(s->Tables.GameFileTable[1].Name, "notes.txt");
  EXPECT_EQ(s->Tables.GameFileTable[2].Data, "second");
  CmdCreateFile(*s, " ", "lost");  // a file without a name is not made
  // Rows 1 to 3 hold notes.txt twice and zed.log, so row 4 is the next free one.
  EXPECT_EQ(s->Tables.FreeGameFileSlot(), 4);
  // An array target has its index replaced.
  s->Tables.RuntimeVariables[4] = {"$i", "2"};
  s->Tables.RuntimeVariables[5] = {"$cell(2)", ""};
  RunLines(*s, {"$cell($i) = RETURN_FILEDATA [zed.log]"});
  EXPECT_EQ(GetUserVariable(*s, "$cell(2)"), "mine");

  // A target in capitals reaches no element; elements take lower-case names.
  RunLines(*s, {"TextName = RETURN_FILEDATA [zed.log]", "textname = RETURN_FILEDATA [notes.txt]"});
  // Only the lower-case target reached the element, so it holds the notes.txt data.
  EXPECT_EQ(s->Screen.Elements[3].GetText(), "hello Ann");
}

TEST(GameFiles, AFullTableTakesNoNewFile) {
  auto s = FixtureSession();
  // All 199 rows are filled, so CREATE_FILE changes nothing and RETURN_FILENEW leaves $f at "old".
  for (int r = 1; r <= 199; ++r) s->Tables.GameFileTable[r] = {"f" + std::to_string(r), "data"};
  s->Tables.RuntimeVariables[3] = {"$f", "old"};
  RunLines(*s, {"CREATE_FILE [new.txt] [x]", "$f = RETURN_FILENEW"});
  EXPECT_EQ(s->Tables.GameFileTable[199].Name, "f199");
  EXPECT_EQ(s->Tables.GameFileTable[199].Data, "data");
  EXPECT_EQ(GetUserVariable(*s, "$f"), "old");
}

TEST(GameFiles, NewRandomFileGoesToTheTableAndTheTarget) {
  auto s = FixtureSession();
  // The new file's name is built around this keyword.
  s->Project.TopicalKeywords = "secret\r\n";
  s->Tables.RuntimeVariables[3] = {"$f", ""};
  s->Screen.Elements[1].Items = {"keep"};
  // The first name goes to $f. The next two are appended to listlog after "keep", and each gets a
  // table row of its own.
  RunLines(*s, {"$f = RETURN_FILENEW", "listlog = RETURN_FILENEW", "listlog = RETURN_FILENEW"});
  const Text name = GetUserVariable(*s, "$f");
  EXPECT_NE(name.find("secret"), Text::npos);
  EXPECT_EQ(s->Tables.GameFileTable[1].Name, name);
  EXPECT_FALSE(s->Tables.GameFileTable[1].Data.empty());
  // A list gets each new name as a new entry.
  ASSERT_EQ(Log(*s).size(), 3u);
  // Log index 0 is the "keep" item, so the new names are at 1 and 2.
  EXPECT_EQ(Log(*s)[1], s->Tables.GameFileTable[2].Name);
  EXPECT_EQ(Log(*s)[2], s->Tables.GameFileTable[3].Name);
}

class Resources : public SoundSession {
 protected:
  void SetUp() override {
    SoundSession::SetUp();
    // An image element on the open tool.
    s->Project.ElementTable[8] = {"imagelogo", "atool:mail", "image:8"};
    // The mail window is unloaded and created again, so the image row added just above gets
    // loaded.
    s->Screen.Unload();
    s->Screen.CreateToolWindow(s->Project, s->Tables, "mail");
    s->Tables.RuntimeVariables[3] = {"$pic", ""};
    // $up lets the test check that a path coming from a variable is refused too.
    s->Tables.RuntimeVariables[4] = {"$up", "../../secret"};
  }
  const Text& Picture() { return s->Screen.Elements[8].Picture; }
};

TEST_F(Resources, ReturnImageShowsPicturesOfItsFolderOnly) {
  ASSERT_TRUE(s->Screen.Elements[8].Loaded());
  struct Case {
    const char* image;
    const char* picture;
  } cases[] = {
      {"logo.bmp", "logo.bmp"}, {"missing.bmp", ""},
      {"LOGO.BMP", "logo.bmp"}, {"..\\uimages\\logo.bmp", "logo.bmp"},  // only the file-name part counts
      {"../../secret.bmp", ""}, {"$up.bmp", ""},
      {"/etc/passwd", ""},      {"..", ""},
  };
  // The picture is set to "before" first, so a refusal shows up as the picture cleared to "".
  // Names are lower-cased, and a file outside the image folder or missing clears it.
  for (const auto& c : cases) {
    s->Screen.Elements[8].Picture = "before";
    const std::string line = std::string("imagelogo = RETURN_IMAGE [") + c.image + "]";
    RunLines(*s, {line.c_str()});
    EXPECT_EQ(Picture(), c.picture) << c.image;
  }
  // A variable target receives the file name.
  RunLines(*s, {"$pic = RETURN_IMAGE [logo.bmp]"});
  EXPECT_EQ(GetUserVariable(*s, "$pic"), "logo.bmp");
}

TEST_F(Resources, SoundsAndMusicPlayFromTheirFolders) {
  struct Case {
    const char* line;
    const char* alias;
    const char* file;  // under Res, empty for nothing played
  } cases[] = {
      {"PLAY_SOUND [beep.wav]", "fooc", "uimages/beep.wav"},
      {"PLAY_SOUND [ BEEP.wav ]", "fooc", "uimages/beep.wav"},
      {"PLAY_SOUND [../../secret.wav]", "fooc", ""},
      {"PLAY_SOUND [$up.wav]", "fooc", ""},
      {"PLAY_SOUND", "fooc", ""},
      {"PLAY_MUSIC [song.mp3]", "foo", "mp3/song.mp3"},
      {"PLAY_MUSIC [..\\..\\secret.wav]", "foo", ""},
      {"PLAY_MUSIC [beep.wav]", "foo", ""},  // music comes from mp3 only
  };
  // Sounds open from uimages under alias "fooc" and music from mp3 under "foo". Paths are checked
  // the same way for both, and a refused or missing file logs no open.
  for (const auto& c : cases) {
    device.log.clear();
    RunLines(*s, {c.line});
    const Text opened = device.Opened(c.alias);
    if (*c.file) {
      EXPECT_EQ(opened, "open \"" + InRes(c.file) + "\" type MPEGVideo alias " + c.alias) << c.line;
    } else {
      EXPECT_EQ(opened, "") << c.line;
    }
  }
  // The options switch each off.
  options.values["Sound"] = "0";
  options.values["Music"] = "0";
  device.log.clear();
  RunLines(*s, {"PLAY_SOUND [beep.wav]", "PLAY_MUSIC [song.mp3]"});
  // With both options set to "0", neither command reaches the device.
  EXPECT_TRUE(device.log.empty());
}

TEST_F(Resources, BackgroundPictureStaysInsideItsFolder) {
  // The project background is what SET_BACKGROUND_IMAGE_RESET restores.
  s->Project.GameBackground = "logo.bmp";
  struct Case {
    const char* line;
    const char* picture;  // under Res
  } cases[] = {
      {"SET_BACKGROUND_IMAGE [Sky.JPG]", "uimages/sky.jpg"},
      {"SET_BACKGROUND_IMAGE [missing.jpg]", "uimages/sky.jpg"},  // keeps its picture
      {"SET_BACKGROUND_IMAGE [../../secret.bmp]", "uimages/sky.jpg"},
      {"SET_BACKGROUND_IMAGE_RESET", "uimages/logo.bmp"},
  };
  // Unlike RETURN_IMAGE, a missing or escaping file keeps the previous background rather than
  // clearing it.
  for (const auto& c : cases) {
    RunLines(*s, {c.line});
    EXPECT_EQ(s->Screen.BackgroundPicture, InRes(c.picture)) << c.line;
  }
}

TEST(Messages, MessageBoxTakesTitleAndText) {
  auto s = FixtureSession();
  // The second message replaces the first. "//" in the title becomes CRLF, while in the text it
  // stays and $name is replaced.
  RunLines(*s, {"MESSAGE [First] [one]", "MESSAGE [Alarm//now] [Hi $name//there]"});
  const MessageBox& box = s->Screen.Message;
  EXPECT_TRUE(box.Visible);
  EXPECT_EQ(box.Title, "Alarm\r\nnow");
  EXPECT_EQ(box.Text_, "Hi Zed//there");
  // The box is centred across the screen, and its top is set 480 above the centred position.
  EXPECT_EQ(box.Left, s->Screen.ScreenWidth / 2 - box.Width / 2);
  EXPECT_EQ(box.Top, s->Screen.ScreenHeight / 2 - box.Height / 2 - 480);
  // A huge text is shown as it stands.
  const std::string huge(200000, 'x');
  CmdMessage(*s, "t", huge);
  EXPECT_EQ(box.Text_.size(), huge.size());
}

TEST(Messages, FlashStartsOncePerElementAndStopsVisible) {
  auto s = FixtureSession();
  RunLines(*s, {"FLASH_ON [anytool] [LabelHello] [500]", "FLASH_ON [x] [labelhello] [200]",
                "FLASH_ON [x] [nosuch] [200]", "FLASH_ON [x] [labelhello] [abc]"});
  // The first FLASH_ON adds a timer. Repeating it for the same element, naming an unknown element
  // or giving an unreadable interval adds none, so the first interval of 500 is kept.
  ASSERT_EQ(s->Screen.ElementTimers.size(), 2u);
  EXPECT_EQ(s->Screen.ElementTimers[1].Interval, 500);
  const int slot = s->Screen.LoadSlotOf("labelhello");
  // The timer's tag is "flash:" followed by the element's load slot.
  EXPECT_EQ(s->Screen.ElementTimers[1].Tag, "flash:" + std::to_string(slot));
  // One tick flips the element's visibility, hiding it.
  s->Screen.TickMiscTimer(1);
  EXPECT_FALSE(s->Screen.Elements[2].Visible);
  RunLines(*s, {"FLASH_OFF [x] [labelhello]"});
  // FLASH_OFF leaves the timer neither loaded nor enabled and always leaves the element visible.
  EXPECT_FALSE(s->Screen.ElementTimers[1].Loaded || s->Screen.ElementTimers[1].Enabled);
  EXPECT_TRUE(s->Screen.Elements[2].Visible);
}

}  // namespace
}  // namespace zel::test
