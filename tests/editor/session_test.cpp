// The editor's model without windows: a new project's settings, the rules of
// the wizard's Continue and LoadOne, and what a save reports.
#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"

namespace zel::testing {
namespace {

// The written file's lines by key; indexed keys keep every line in order.
std::multimap<Text, Text> Lines(const std::string& text) {
  // A multimap rather than a map, so a key written on several lines (helpme, serverfield,
  // variable) keeps every value; equal keys stay in the order they were inserted, which is the
  // order of the file.
  std::multimap<Text, Text> lines;
  for (const Text& line : SplitLines(text)) {
    // Only the first colon splits, so values that hold colons stay whole: "helpme:Welcome:Welcome
    // to ..." gives key "helpme" and value "Welcome:Welcome to ...".
    size_t colon = line.find(':');
    // A line with no colon is dropped, so no lookup can ever find it.
    if (colon == Text::npos) continue;
    lines.emplace(line.substr(0, colon), line.substr(colon + 1));
  }
  return lines;
}

// Every value written under key, in file order; empty if the key never occurs. Comparing the
// result with a one-element vector checks both the value and that the key is written exactly once.
std::vector<Text> All(const std::multimap<Text, Text>& lines, const Text& key) {
  std::vector<Text> v;
  for (auto [it, end] = lines.equal_range(key); it != end; ++it) v.push_back(it->second);
  return v;
}

TEST_F(EditorTest, NewProjectWritesEveryDefault) {
  // The fields are padded and mix LF with CRLF: the expected table below wants names trimmed, both
  // break kinds stored as /crlf/, and the trailing blanks of "Third  " gone.
  ProjectFields fields{"  Night Run  ", " Ann ", " http://example.org ", "ann@example.org",
                       "First line\nSecond\r\nThird  "};
  // ApplyContinue only fills the model; the file appears only once SaveProject reports Written,
  // which the ASSERT requires before the file is read back and split by key.
  ApplyContinue(session.Project, fields, screen);
  ASSERT_EQ(session.SaveProject(), SaveResult::Written);
  auto lines = Lines(Raw(Settings("Night Run")));

  // Key and the single value expected for it. The project name also turns up inside mycredits, as
  // "[Night Run]//Credits", so the credits default is built from the name rather than fixed.
  const std::pair<const char*, const char*> expected[] = {
      {"myprojectname", "Night Run"},
      {"myprojectauthor", "Ann"},
      {"myprojectwebsite", "http://example.org"},
      {"myprojectemail", "ann@example.org"},
      {"myprojectdescription", "First line/crlf/Second/crlf/Third"},
      {"mymenustringnew", "New Game"},
      {"mymenustringload", "Load Game"},
      {"mymenustringoptions", "Options"},
      {"mymenustringexit", "Exit Game"},
      {"myforcecentermenu", "True"},
      {"myimagemenu", "False"},
      {"mymenutransparent", "False"},
      {"mymenubackground", "bg-default.bmp"},
      {"mymenucenter", "True"},
      {"mymenuborder", "True"},
      {"mymenubackcolor", "0"},
      {"mymenuforecolor", "16777215"},
      {"mymenuselbackcolor", "16777215"},
      {"mymenuselforecolor", "0"},
      {"mymenubordercolor", "16777215"},
      {"mymenuborderwidth", "3"},
      {"mymenufontsize", "14"},
      {"mymenufont", "Verdana"},
      {"mymenubold", "True"},
      {"mymenuitalic", "False"},
      {"mymenuboxleft", "3720"},
      {"mymenuboxtop", "2040"},
      {"originwidth", "15360"},
      {"originheight", "11520"},
      {"mycredits", "[Night Run]//Credits"},
      {"mycreditsfontname", "Verdana"},
      {"mycreditsfontsize", "24"},
      {"mycreditsforecolor", "0"},
      {"mycreditsbold", "True"},
      {"mycreditsitalic", "False"},
      {"mycreditsunderline", "False"},
      {"mytopmenu", "File//-Exit=exit//Edit//-Cut=cut//-Copy=copy//-Paste=paste"},
      {"mytopmenuforecolor", "0"},
      {"mytopmenubackcolor", "16777215"},
      {"mytopmenuforecolorsel", "0"},
      {"mytopmenubackcolorsel", "888888"},
      {"mytoolsmenutopmenu", "True"},
      {"mytoolsmenusidemenu", "True"},
      {"mytoolsmenubuttonmenu", "False"},
      {"myclock", "True"},
      {"helpon", "True"},
      {"myqlist", "True"},
      {"myqselcolor", "8286559"},
      {"myqlistbordercolor", "8286559"},
      {"myqlistbackcolor", "6050373"},
      {"myqfontname", "Verdana"},
      {"myqfontsize", "8"},
      {"myqforecolor", "16777215"},
      {"myqisbold", "True"},
      {"myqisitalic", "False"},
      {"myqisunderline", "False"},
      {"mygamebackground", "vqx-def.bmp"},
      {"mysidemenucaption", "Tools"},
      {"mytoolsicon", "False"},
      {"mytoolslockfile", "locked.bmp"},
      {"mytoolsmfontname", "Verdana"},
      {"mytoolsmfontsize", "12"},
      {"mytoolsmforecolor", "16777215"},
      {"mytoolsmbackcolor", "0"},
      {"mytoolsmbold", "True"},
      {"mytoolsmitalic", "False"},
      {"mytoolsmunderline", "False"},
      {"mytoolsmalign", "0"},
      {"qkeywords",
       "digital//hack//hacking//hacker//blind//private//autople//testfile//xdm//flyer//"
       "restricted//classification//archive//banksim//phonage//"},
      {"myserversrandom", "5000"},
      {"mytoolstitleleft", "600"},
      {"mytoolstitletop", "120"},
      {"mytoolsdividerleft", "2400"},
      {"mytoolsminreverseleft", "870"},
      {"mytoolsmintop", "0"},
      {"mytoolsexitreverseleft", "415"},
      {"mytoolsexittop", "0"},
      {"mytoolsbackcolor", "0"},
      {"mytoolsborder", "True"},
      {"mytoolsborderwidth", "1"},
      {"mytoolsbordercolor", "8404992"},
      {"mytoolsimagebg", "tool-default.bmp"},
      {"mytoolsimagestretcher", "tool-default-s.bmp"},
  };
  // The key is streamed into each failure, so a report names the default that differs.
  for (auto [key, value] : expected) EXPECT_EQ(All(lines, key), std::vector<Text>{value}) << key;

  // Default element styles: Verdana 10 bold, per kind its colours.
  struct Style {
    const char* kind;
    const char* fore;
    const char* back;
    // Only some kinds write an alignment line, so this is checked by count, not by value.
    bool alignment;
  };
  for (const Style& s :
       {Style{"list", "0", "10140341", false}, Style{"qonsole", "16777215", "4210752", false},
        Style{"label", "16777215", "0", true}, Style{"text", "16777215", "6775098", true},
        Style{"button", "0", "14990991", true}}) {
    // Keys are built as mtdefstyle + kind + property, e.g. "mtdefstylelist" + "forecolor".
    Text k = Text("mtdefstyle") + s.kind;
    EXPECT_EQ(All(lines, k + "fontname"), std::vector<Text>{"Verdana"}) << k;
    EXPECT_EQ(All(lines, k + "fontsize"), std::vector<Text>{"10"}) << k;
    EXPECT_EQ(All(lines, k + "forecolor"), std::vector<Text>{s.fore}) << k;
    EXPECT_EQ(All(lines, k + "backcolor"), std::vector<Text>{s.back}) << k;
    EXPECT_EQ(All(lines, k + "bold"), std::vector<Text>{"True"}) << k;
    EXPECT_EQ(All(lines, k + "italic"), std::vector<Text>{"False"}) << k;
    EXPECT_EQ(All(lines, k + "underline"), std::vector<Text>{"False"}) << k;
    // label, text and button must write one alignment line; list and qonsole must write none.
    EXPECT_EQ(All(lines, k + "alignment").size(), s.alignment ? 1u : 0u) << k;
  }
  // The button style alone has a second back colour, equal to its first.
  EXPECT_EQ(All(lines, "mtdefstylebuttonbackcolor2"), std::vector<Text>{"14990991"});

  // The table rows, and nothing else in the tables.
  std::vector<Text> help = All(lines, "helpme");
  // ASSERT, not EXPECT: the indexed reads below would run past the end if fewer than three rows
  // were written.
  ASSERT_EQ(help.size(), 3u);
  // The row keeps its topic ahead of an inner colon, since Lines splits at the first colon only.
  EXPECT_EQ(help[0],
            "Welcome:Welcome to $myprojectname!////To browse the available help information, "
            "select a topic from the list on the left.////Good luck!");
  // The long middle row is checked only at its two ends.
  EXPECT_TRUE(StartsWith(help[1], "Quicklist:The quicklist tool allows you"));
  EXPECT_TRUE(EndsWith(help[1], "right click to add the selected item to the quicklist."));
  EXPECT_EQ(help[2],
            "Visibility:Press [F1] to hide or show help.//Press [F9] to hide or show the top "
            "menu.//Press [F10] to hide or show the quicklist.//Press [F11] to hide or show "
            "the time box.");
  // The braced list is wrapped in parentheses, because the macro would otherwise split its
  // arguments at the list's commas.
  EXPECT_EQ(All(lines, "serverfield"),
            (std::vector<Text>{"IP (RANDOM:IP)", "HOSTNAME (RANDOM:HOSTNAME)", "ADMIN (RANDOM:PERSON)"}));
  EXPECT_EQ(All(lines, "variable"), (std::vector<Text>{"$score=500", "$player=Player1"}));
  // Keys that a new project must not write at all.
  for (const char* none : {"mytoolcaption", "service", "qlob", "customserver", "toolsub", "[newel]"})
    EXPECT_TRUE(All(lines, none).empty()) << none;

  // Read back, the keywords end with a line break and the description
  // shows on its three lines.
  ProjectModel back;
  // Read into a fresh model, so this checks the file alone and not what ApplyContinue left in the
  // session.
  LoadProjectSettings(back, "Night Run", screen);
  // The stored keywords end in a trailing //; after loading, the last word is followed by a CRLF.
  EXPECT_TRUE(EndsWith(back.TopicalKeywords, "phonage\r\n"));
  // DescriptionToBox turns each /crlf/ back into CRLF, giving the three lines without the blanks
  // cut off at save.
  EXPECT_EQ(DescriptionToBox(back.ProjectDescription), "First line\r\nSecond\r\nThird");
}

// The whole settings file of a new project, byte for byte as it has always
// been written: a default left out or changed shows here even where the
// key-by-key test above does not look.
TEST_F(EditorTest, NewProjectSettingsFileIsAsBefore) {
  ProjectModel project;
  // The fields are already trimmed and carry no CRLF, so the text depends on the defaults alone.
  SetProjectDefaults(project, {"Night Run", "Ann", "http://example.org", "ann@example.org", "First\nSecond"},
                     screen);
  // The built text must match the fixture file kept in ZEL_FIXTURES, byte for byte.
  EXPECT_EQ(BuildSettingsText(project), Raw(fs::path(ZEL_FIXTURES) / "new_project_settings.dat"));
}

TEST_F(EditorTest, ContinueRules) {
  // An existing project folder and the server world's S folder are both names that Continue must
  // treat as taken.
  SavedProject("Night Run");
  fs::create_directories(app.Root() / "Data" / "S");
  struct Case {
    const char* open;  // the open project, "" for none
    const char* name;
    const char* author;
    const char* message;
    WizardFocus focus;
  };
  // Clashes are found case-insensitively, after trimming and after punctuation is dropped, and
  // ahead of a blank-author check. Names made only of punctuation or dots count as blank. With
  // both boxes blank the focus goes to the name. " s " clashes with S, but "Sa" does not. With
  // Night Run open, its own name in any case is no clash.
  const Case cases[] = {
      {"", "night run", "Ann", kProjectNameTaken, WizardFocus::None},
      {"", "  Night Run ", "Ann", kProjectNameTaken, WizardFocus::None},
      {"", "Night: Run!", "Ann", kProjectNameTaken, WizardFocus::None},
      {"", "Night Run", "", kProjectNameTaken, WizardFocus::None},  // the clash comes first
      {"", "   ", "Ann", kNameAndAuthorNeeded, WizardFocus::ProjectName},
      {"", "", "   ", kNameAndAuthorNeeded, WizardFocus::ProjectName},
      {"", "Day Run", "  ", kNameAndAuthorNeeded, WizardFocus::Author},
      {"", "!!!", "Ann", kNameAndAuthorNeeded, WizardFocus::ProjectName},
      {"", "..", "Ann", kNameAndAuthorNeeded, WizardFocus::ProjectName},
      {"", "Day Run", "Ann", "", WizardFocus::None},
      {"", " s ", "Ann", kProjectNameTaken, WizardFocus::None},  // the server world's folder
      {"", "Sa", "Ann", "", WizardFocus::None},
      {"Night Run", "night run", "Bob", "", WizardFocus::None},
      {"Night Run", "Night Run", "", kNameAndAuthorNeeded, WizardFocus::Author},
  };
  // Each case starts from a fresh model whose only field set is the open project's name; "" means
  // no project is open.
  for (const Case& c : cases) {
    ProjectModel open;
    open.ProjectName = c.open;
    // Only name and author are filled; the other fields keep their defaults.
    const ProjectFields boxes{.Name = c.name, .Author = c.author};
    WizardVerdict v = CheckContinue(open, boxes);
    // The boxes are traced in brackets, so padding shows in a failure.
    SCOPED_TRACE(Text(c.open) + " / [" + boxes.Name + "] [" + boxes.Author + "]");
    // An empty expected message means accepted; any message means refused.
    EXPECT_EQ(v.Accepted, Text(c.message).empty());
    EXPECT_EQ(v.Message, c.message);
    EXPECT_EQ(v.Focus, c.focus);
  }
}

TEST_F(EditorTest, ContinueOnTheOpenProjectKeepsItsNameAndSettings) {
  SavedProject("Night Run");
  // A project must be open for Continue to treat the wizard as editing it rather than making a new
  // one.
  ASSERT_TRUE(LoadOne(session, "Night Run", screen).Accepted);
  // A blank background is set so the test can show Continue putting bg-default.gif in its place.
  session.Project.MenuBackground = " ";
  // The name box was cut to its limit or retyped; the project stays where it is.
  ApplyContinue(session.Project, {"Night Ru", "Bob", "http://b", "b@x", "one\ntwo"}, screen);
  // The name stays as loaded, while author and description come from the boxes. The font Georgia
  // and the tool table entry come from the saved project and survive Continue.
  EXPECT_EQ(session.Project.ProjectName, "Night Run");
  EXPECT_EQ(session.Project.ProjectAuthor, "Bob");
  EXPECT_EQ(session.Project.ProjectDescription, "one/crlf/two");
  EXPECT_EQ(session.Project.TextMenuLook.Name, "Georgia");
  EXPECT_EQ(session.Project.ToolTable[1], "Mail");
  EXPECT_EQ(session.Project.MenuBackground, "bg-default.gif");
  EXPECT_EQ(session.SaveProject(), SaveResult::Written);
  // The save writes under the kept name; no folder for the cut name is made.
  EXPECT_FALSE(fs::exists(app.Root() / "Data" / "Night Ru"));
}

TEST_F(EditorTest, LoadOneRules) {
  SavedProject("Night Run");
  fs::create_directories(app.Root() / "Data" / "S");
  // Locked has a settings path that cannot be read; the is_symlink check at the end shows it is
  // left as a symbolic link.
  MakeUnreadable(Settings("Locked"));
  struct Case {
    const char* selected;
    const char* message;
  };
  // A blank selection, the server world's S and a folder that does not exist are all refused as
  // invalid; only an unreadable settings file has its own message.
  const Case cases[] = {
      {"", kInvalidProjectSelected},
      {"S", kInvalidProjectSelected},
      {"Gone", kInvalidProjectSelected},
      {"Locked", kProjectUnreadable},
      {"Night Run", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    WizardVerdict v = LoadOne(session, c.selected, screen);
    EXPECT_EQ(v.Message, c.message);
    EXPECT_EQ(v.Accepted, Text(c.message).empty());
    // Every refusal is critical, and no acceptance is.
    EXPECT_EQ(v.Critical, !v.Accepted);
  }
  // The last case, Night Run, left its project loaded, with the font it was saved with.
  EXPECT_EQ(session.Project.ProjectName, "Night Run");
  EXPECT_EQ(session.Project.TextMenuLook.Name, "Georgia");

  // An unreadable project leaves the open one as it was, and never saved over.
  WizardVerdict v = LoadOne(session, "Locked", screen);
  EXPECT_FALSE(v.Accepted);
  EXPECT_EQ(session.Project.ProjectName, "Night Run");
  // The save writes the still-open Night Run; the Locked path must stay a symlink, untouched.
  EXPECT_EQ(session.SaveProject(), SaveResult::Written);
  EXPECT_TRUE(fs::is_symlink(Settings("Locked")));
}

TEST_F(EditorTest, LoadListShowsEveryProjectFolderOfDataButTheServerWorld) {
  SavedProject("night run");
  // S is the server world's folder and must be left out; Sa only starts with S, so it stays.
  for (const char* d : {"S", "Alpha", "zeta", "Sa"}) fs::create_directories(app.Root() / "Data" / d);
  // A plain file in Data is no project folder.
  app.Write("Data/names.dat", "x");
  // The expected order ignores case: Alpha, night run, Sa, zeta.
  EXPECT_EQ(ProjectFolderList(), (std::vector<Text>{"Alpha", "night run", "Sa", "zeta"}));
  // With Data gone entirely the list is empty, not an error.
  fs::remove_all(app.Root() / "Data");
  EXPECT_TRUE(ProjectFolderList().empty());
}

TEST_F(EditorTest, SaveReportsWhatItDidAndCaptionsOnlyAWrite) {
  // seen records each caption the session reports through its observer.
  SaveCounter seen;
  session.SetObserver(&seen);
  EXPECT_EQ(session.SaveProject(), SaveResult::Skipped);  // no project
  ApplyContinue(session.Project, {.Name = "Night Run", .Author = "Ann"}, screen);
  // Continue alone writes nothing.
  EXPECT_FALSE(fs::exists(Settings("Night Run")));
  // The save with backup writes and leaves exactly one file in _autobackup.
  EXPECT_EQ(session.SaveProjectAndBackup(), SaveResult::Written);
  // The caption carries the project name in lower case.
  EXPECT_EQ(seen.captions, std::vector<Text>{"Zelvorn [night run]"});
  EXPECT_EQ(FilesIn(app.Root() / "_autobackup"), 1);

  // The folder's place is taken by a file: the save fails, no caption.
  fs::remove_all(app.Root() / "Data" / "Night Run");
  // A plain file takes the project folder's place, so the folder cannot be made.
  app.Write("Data/Night Run", "in the way");
  EXPECT_EQ(session.SaveProject(), SaveResult::Failed);
  // A failed save adds no caption; there is still only the first.
  EXPECT_EQ(seen.captions.size(), 1u);

  session.Project.SettingsScrambled = true;
  // A scrambled project is never written: the result is Skipped, not Failed.
  EXPECT_EQ(session.SaveProject(), SaveResult::Skipped);
  // seen is local while the session belongs to the fixture, so the observer is cleared before seen
  // goes out of scope.
  session.SetObserver(nullptr);
}

TEST(EditorSessionSound, StopsTheMusicOnTheSharedDevice) {
  fakes::LogDevice device;
  // No fixture here: the session is built on a fake device, and SoundDevice must hand back that
  // same object.
  EditorSession session(&device);
  EXPECT_EQ(&session.SoundDevice(), &device);
  // The fake's mode is set to playing first, so stopping channel A has something to stop.
  device.mode["foo"] = "playing";
  session.Sound().StopChannelA();
  EXPECT_FALSE(device.Playing(kChannelA));
}

}  // namespace
}  // namespace zel::testing
