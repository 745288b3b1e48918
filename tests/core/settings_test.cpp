/*
 * Tests reading and writing a project's settings.dat: how each scalar key is read by its ReadCode,
 * where element cells land, label and image records, line ends and breaks inside values, scrambled
 * files, backups, and the cases where a save must write nothing. Each test points the app folder
 * at its own temp directory named after the process and the test, whose Data folder holds one
 * folder for each project. A fixed 15360 by 11520 screen knows a single picture, logo.png, at 3000
 * by 1500. Many tests compare whole models through Dump, or saved bytes against the canonical
 * fixture.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <type_traits>

#include "core/files.h"
#include "core/scrambler.h"
#include "tests/core/settings_dump.h"

namespace zel {
namespace {
namespace fs = std::filesystem;
using testing::Dump;

// Reads in binary, so CR LF pairs reach the byte comparisons unchanged.
std::string Raw(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The scalar key table's row of a key in lower case; nullptr when none.
const SettingKey* KeyTableRow(std::string_view lowerKey) {
  for (const SettingKey& k : SettingKeys())
    if (LowerCase(k.Key) == lowerKey) return &k;
  return nullptr;
}

// Counts calls of the busy and yield hooks and keeps each caption, so tests can check how often a
// load marks the wizard busy and which caption a save sets.
struct Recorder : SettingsObserver {
  int busy = 0, yields = 0;
  std::vector<Text> captions;
  void WizardBusy() override { ++busy; }
  void MainCaption(const Text& c) override { captions.push_back(c); }
  void YieldEvents() override { ++yields; }
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zel_settings_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Earlier contents are removed first, so each test starts from an empty Data folder even if a
    // previous run left files behind.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Data");
    // Project paths are built under this folder, as the ProjectPath check further down shows.
    SetAppFolder(root_.string());
    screen_.AddPicture("logo.png", {3000, 1500});
    canonical_ = Raw(fs::path(ZEL_FIXTURES) / "canonical_settings.dat");
    // An empty fixture would let the byte comparisons against it prove nothing, so setup stops
    // here.
    ASSERT_FALSE(canonical_.empty());
  }
  void TearDown() override { fs::remove_all(root_); }

  // Writes the text in binary, so whatever line ends a test chooses reach the reader unchanged.
  fs::path Put(const std::string& folder, const std::string& text) {
    fs::create_directories(root_ / "Data" / folder);
    fs::path p = root_ / "Data" / folder / "settings.dat";
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  // Parses a string rather than a file, under the project name Test. Several tests check that a
  // name of Test survives the lines they feed.
  ProjectModel Read(const std::string& text) {
    ProjectModel m;
    ReadProjectSettingsText(m, "Test", text, screen_);
    return m;
  }

  fs::path root_;
  // Only logo.png is known to this screen, so any other image tag loads without a picture.
  FixedScreen screen_{{15360, 11520}};
  std::string canonical_;
};

TEST_F(SettingsTest, CanonicalFileReadThenWrittenIsByteIdentical) {
  fs::path file = Put("Demo Game", canonical_);
  ProjectModel m;
  Recorder rec;
  // A load marks the wizard busy once.
  LoadProjectSettings(m, "Demo Game", screen_, &rec);
  EXPECT_EQ(rec.busy, 1);
  EXPECT_FALSE(m.SettingsScrambled);
  // Free texts come back whole, ":" and "=" included.
  EXPECT_EQ(m.ProjectWebsite, "http://example.org/games");
  EXPECT_EQ(m.ProjectDescription, "A heist at 12:30\r\nSecond line");
  EXPECT_EQ(m.HiddenTools, ":mail:scanner:");
  EXPECT_EQ(m.ProjectVariables[2][1], "a=b:c");
  EXPECT_EQ(m.MenuLabelTable[1].Caption, "Version 1:2");
  EXPECT_EQ(m.ElementTable[1][5], "caption:Send at 12:30");
  // Cells land by order, an action cell in column 20, the 21st after it.
  EXPECT_EQ(m.ElementTable[2][2], "qonsole:7");
  EXPECT_EQ(m.ElementTable[2][20], "action:");
  EXPECT_EQ(m.ElementTable[3][21], "last:cell");
  EXPECT_EQ(m.ElementCount, 3);
  EXPECT_EQ(m.ToolTable[2], "-");
  EXPECT_EQ(m.RandomServerProperties[1], "ADMIN (RANDOM:NAME)*");
  // The measured picture is shrunk in the canvas-to-screen ratio.
  const MenuImage* logo = m.MenuDesigner.Image(1);
  ASSERT_NE(logo, nullptr);
  EXPECT_TRUE(logo->HasPicture);
  EXPECT_FLOAT_EQ(logo->Width, 1995);  // 3000 * 10215 / 15360
  EXPECT_FLOAT_EQ(logo->Top, 360.5f);
  EXPECT_FALSE(m.MenuDesigner.Image(2)->HasPicture);

  // An empty backup argument writes only settings.dat. The bytes must equal the fixture, and the
  // caption shows the project name in lower case inside brackets.
  ASSERT_TRUE(SaveProjectSettings(m, "", &rec));
  EXPECT_EQ(Raw(file), canonical_);
  EXPECT_EQ(rec.captions, std::vector<Text>{"Zelvorn [demo game]"});
}

// A file saved by another system's editor reads as the CR LF original, and
// the next save writes CR LF again.
TEST_F(SettingsTest, LfCrAndMixedLineEndsReadLikeCrLf) {
  const std::vector<Text> lines = SplitLines(canonical_);
  // Rejoins the canonical lines with ends taken in turn from the list, so the mixed case cycles CR
  // LF, LF, CR, LF through the file.
  auto joined = [&](std::vector<const char*> ends) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += lines[i] + ends[i % ends.size()];
    return text;
  };
  ProjectModel want;
  Put("Demo Game", canonical_);
  LoadProjectSettings(want, "Demo Game", screen_);
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {{"LF", joined({"\n"})}, {"CR", joined({"\r"})}, {"mixed", joined({"\r\n", "\n", "\r", "\n"})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path file = Put("Demo Game", c.text);
    ProjectModel m;
    LoadProjectSettings(m, "Demo Game", screen_);
    // The model must match the CR LF load exactly, and the save must give back the canonical CR LF
    // bytes.
    EXPECT_EQ(Dump(m), Dump(want));
    ASSERT_TRUE(SaveProjectSettings(m, ""));
    EXPECT_EQ(Raw(file), canonical_);
  }
}

// The fixture lists all 168 scalar keys of the format, each once, in the
// order the writer must keep; a key the table lacks is lost by the write.
TEST_F(SettingsTest, FixtureHoldsEveryScalarKeyOnceAndTheyRoundTrip) {
  std::vector<Text> keys;
  for (const Text& line : SplitLines(canonical_)) {
    // Lines whose key field names no scalar key, such as element or table lines, give nullptr and
    // are skipped.
    Text key = LowerTrim(ColonField(line, 1));
    if (KeyTableRow(key)) keys.push_back(key);
  }
  EXPECT_EQ(keys.size(), 168u);
  EXPECT_EQ(std::set<Text>(keys.begin(), keys.end()).size(), keys.size());
  ASSERT_EQ(SettingKeys().size(), keys.size());
  // Comparing position by position ties the writer's table order to the fixture's line order.
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(LowerCase(SettingKeys()[i].Key), keys[i]);

  ProjectModel m = Read(canonical_);
  // Style keys read into nested fields. The fixture gives each key its own value, so a key read
  // into the wrong field, such as BackColor2 for BackColor, shows up.
  EXPECT_EQ(m.DefStyleButton.Name, "DefStyleButtonFontName value");
  EXPECT_EQ(m.DefStyleButtonBackColor2, 163007);
  EXPECT_EQ(m.DefStyleButton.BackColor, 164007);
  EXPECT_TRUE(m.DefStyleButton.Underline);
  EXPECT_EQ(m.DefStyleButton.Alignment, 268);
}

TEST_F(SettingsTest, ScrambledCopyReadsIntoTheSameModelAndIsNeverWritten) {
  fs::path plain = Put("Demo Game", canonical_);
  fs::create_directories(root_ / "Data" / "Shipped");
  fs::path scrambled = root_ / "Data" / "Shipped" / "settings.dat";
  ASSERT_TRUE(EncryptCopy(plain.string(), scrambled.string()));
  std::string bytes = Raw(scrambled);
  // The scrambled copy starts with the marker line, and no key name appears in plain text after
  // it.
  ASSERT_EQ(bytes.rfind("[revise]\r\n", 0), 0u);
  EXPECT_EQ(bytes.find("myprojectname"), std::string::npos);

  ProjectModel a, b;
  LoadProjectSettings(a, "Demo Game", screen_);
  LoadProjectSettings(b, "Shipped", screen_);
  EXPECT_TRUE(b.SettingsScrambled);
  // The project name is the name given to the load, not a line of the file, so it differs between
  // the folders and is aligned before comparing.
  b.ProjectName = a.ProjectName;
  EXPECT_EQ(Dump(b), Dump(a));

  auto stamp = fs::last_write_time(scrambled);
  // A scrambled model refuses to save even with a backup asked for. The file keeps its bytes and
  // its write time, and no backup folder appears.
  EXPECT_FALSE(SaveProjectSettings(b, "backup"));
  EXPECT_EQ(Raw(scrambled), bytes);
  EXPECT_EQ(fs::last_write_time(scrambled), stamp);
  EXPECT_FALSE(fs::exists(root_ / "_autobackup"));
  // A missing source makes EncryptCopy fail without creating the target.
  EXPECT_FALSE(EncryptCopy((root_ / "missing.dat").string(), (root_ / "out.dat").string()));
  EXPECT_FALSE(fs::exists(root_ / "out.dat"));
}

// Something at `p` that exists as a file but cannot be read: a link to
// /proc/self/mem, whose first page gives a read error even to root.
void MakeUnreadable(const fs::path& p) {
  // The existing file is removed first, because create_symlink fails when the path already exists.
  fs::remove(p);
  fs::create_symlink("/proc/self/mem", p);
}

TEST_F(SettingsTest, UnreadableFileIsNeverSavedOver) {
  fs::path file = Put("Locked", canonical_);
  MakeUnreadable(file);
  ProjectModel m;
  LoadProjectSettings(m, "Locked", screen_);
  // A failed read, unlike a missing file, sets SettingsLoadFailed. The save then refuses, so a
  // model that loaded empty cannot replace the real file or leave a backup.
  EXPECT_TRUE(m.SettingsLoadFailed);
  EXPECT_FALSE(SaveProjectSettings(m, "backup"));
  EXPECT_TRUE(fs::is_symlink(file));  // not replaced
  EXPECT_FALSE(fs::exists(root_ / "_autobackup"));

  // A missing file and a readable one load as before and may be saved.
  for (const char* name : {"Fresh", "Plain"}) {
    // Fresh has no folder at all, and Plain has the canonical file. Both load without failure and
    // save.
    if (std::string(name) == "Plain") Put(name, canonical_);
    ProjectModel ok;
    LoadProjectSettings(ok, name, screen_);
    EXPECT_FALSE(ok.SettingsLoadFailed) << name;
    EXPECT_TRUE(SaveProjectSettings(ok, "")) << name;
  }
}

TEST_F(SettingsTest, EncryptCopyOfAnUnreadableSourceWritesNothing) {
  fs::path source = root_ / "source.dat";
  std::ofstream(source) << "line";
  MakeUnreadable(source);
  fs::path out = root_ / "out.dat";
  EXPECT_FALSE(EncryptCopy(source.string(), out.string()));
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(SettingsTest, LoadAndSaveUseOneFolderWhenTwoDifferOnlyInCase) {
  fs::path mine = Put("My Game", canonical_);
  fs::path other = Put("my game", "other");
  ProjectModel m;
  // The name's "!" is dropped, and of two folders differing only in case, the one spelled like the
  // name is used. The tool saved there proves it, while the other folder's file keeps its single
  // word.
  LoadProjectSettings(m, "My Game!", screen_);
  ASSERT_FALSE(Trim(m.ToolTable[1]).empty());
  m.ToolTable[1] = "zzsavedtool";
  ASSERT_TRUE(SaveProjectSettings(m, ""));
  EXPECT_NE(Raw(mine).find("zzsavedtool"), std::string::npos);
  EXPECT_EQ(Raw(other), "other");

  // With neither the name as written: the same one of the others, each time.
  fs::rename(root_ / "Data" / "My Game", root_ / "Data" / "MY GAME");
  // After the rename the folders are MY GAME and my game, and MY GAME is the one chosen.
  // ProjectExists matches in any case.
  EXPECT_EQ(ProjectPath("My Game!"), (root_ / "Data" / "MY GAME").string());
  EXPECT_TRUE(ProjectExists("my game"));
}

TEST_F(SettingsTest, MissingFileGivesAnEmptyProjectWithDefaults) {
  Put("Demo Game", canonical_);
  ProjectModel m;
  LoadProjectSettings(m, "demo game", screen_);  // folder names match in any case
  EXPECT_EQ(m.ElementCount, 3);
  fs::create_directories(root_ / "Data" / "Odd" / "settings.dat");  // not a file
  for (const char* name : {"Nobody", "", "Odd"}) {
    // Loading into a model that already holds a project resets it. A missing project, an empty
    // name and a settings.dat that is a directory each leave no elements, tools or images, and
    // give the default origin width and top menu.
    LoadProjectSettings(m, name, screen_);
    EXPECT_EQ(m.ProjectName, name);
    EXPECT_EQ(m.ElementCount, 0);
    EXPECT_EQ(m.ToolTable[1], "");
    EXPECT_FALSE(m.MenuDesigner.HasImages());
    EXPECT_EQ(m.OriginWidth, "15360");
    EXPECT_EQ(m.TopMenuDefinition, "File//-Exit=exit//Edit//-Cut=cut//-Copy=copy//-Paste=paste");
  }
}

TEST_F(SettingsTest, ReadingTwiceGivesWhatReadingOnceGives) {
  Put("Demo Game", canonical_);
  ProjectModel once, twice;
  LoadProjectSettings(once, "Demo Game", screen_);
  LoadProjectSettings(twice, "Demo Game", screen_);
  // A second read into the same model replaces what it holds rather than adding to it. The images
  // stay at template plus two, and the free label and variable slots stay at 3.
  LoadProjectSettings(twice, "Demo Game", screen_);
  EXPECT_EQ(Dump(twice), Dump(once));
  EXPECT_EQ(twice.ElementCount, 3);
  EXPECT_EQ(twice.MenuDesigner.Images().size(), 3u);  // template + 2
  EXPECT_EQ(twice.FreeMenuLabelSlot(), 3);
  EXPECT_EQ(twice.FreeProjectVariableSlot(), 3);
}

// Every scalar key, read in upper case, through the cases of its read code.
// A case whose value is rejected leaves what the earlier line of the same key
// set (the sentinel).
TEST_F(SettingsTest, EveryKeyReadsByItsCode) {
  struct Case {
    const char* value;
    const char* want;  // nullptr: the sentinel stays
  };
  auto casesFor = [](const SettingKey& k) -> std::vector<Case> {
    const bool wide = k.Bits == WholeBits::ThirtyTwo;
    switch (k.Read) {
      // T keeps the value exactly, padding included, and accepts an empty one. Tt trims. TBreaks
      // trims and turns each "//" into CR LF.
      case ReadCode::T: return {{" a:b = c ", " a:b = c "}, {"", ""}};
      case ReadCode::Tt: return {{" a:b = c ", "a:b = c"}};
      case ReadCode::TBreaks: return {{" x//y: z ", "x\r\ny: z"}};
      // Nl takes the leading number with half to even rounding, so 12.5 gives 12 and 13.5 gives
      // 14, and no digits give 0. A value past 16 bits is taken only by a 32-bit field, and
      // 3000000000 by neither.
      case ReadCode::Nl:
        return {{"12.5", "12"},
                {"13.5", "14"},
                {" -7abc", "-7"},
                {"word", "0"},
                {"", "0"},
                {"70000", wide ? "70000" : nullptr},
                {"99999999", wide ? "99999999" : nullptr},
                {"3000000000", nullptr}};
      // Ns rounds the same way and allows padding, but turns away any value that is not wholly a
      // number, as well as an empty one.
      case ReadCode::Ns:
        return {{"12.5", "12"},
                {" 8 ", "8"},
                {"word", nullptr},
                {"", nullptr},
                {"7x", nullptr},
                {"70000", wide ? "70000" : nullptr},
                {"-99999999", wide ? "-99999999" : nullptr},
                {"-3000000000", nullptr}};
      // Nt takes the leading integer and cuts off a fraction, so 2.5 gives 2, and an empty value
      // gives 0.
      case ReadCode::Nt: return {{"12 servers", "12"}, {"", "0"}, {"2.5", "2"}};
      // B takes true and false in any case, -1 and 0, but no padding and no other word. Bt trims
      // first and then takes the same set.
      case ReadCode::B:
        return {{"true", "T"},    {"FALSE", "F"}, {"-1", "T"},       {"0", "F"},
                {"yes", nullptr}, {"", nullptr},  {" True", nullptr}};
      case ReadCode::Bt: return {{" True ", "T"}, {" 0 ", "F"}, {"maybe", nullptr}};
      default: return {};
    }
  };
  // The sentinel is a value the key's read takes. Bools get True, or False when flipped, so a
  // rejected case cannot pass by matching the default. Numbers and Nt texts get 4242, and other
  // texts get SENTINEL.
  auto sentinelFor = [](const SettingKey& k, bool flip) -> std::string {
    std::string sentinel = "4242";
    ProjectSettings probe;
    WithSetting(probe, k.Setting, [&]<typename T>(T&) {
      if constexpr (std::is_same_v<T, bool>) sentinel = flip ? "False" : "True";
      else if constexpr (std::is_same_v<T, Text>) sentinel = k.Read == ReadCode::Nt ? "4242" : "SENTINEL";
    });
    return sentinel;
  };
  int checked = 0;
  for (const SettingKey& k : SettingKeys()) {
    std::string key = UpperCase(k.Key);
    if (k.Read == ReadCode::HiddenTools) {
      // The last line replaces the first and comes back lower-cased, with the inner spaces kept.
      EXPECT_EQ(Read(key + ":X\r\n" + key + "::Mail: Scan :").HiddenTools, ":mail: scan :");
      ++checked;
      continue;
    }
    if (k.Read == ReadCode::Ignored || k.Read == ReadCode::NotRead) {
      // Neither the key's own line nor a myprojectname line changes the project name, which stays
      // the name given to the reader.
      ProjectModel m = Read(key + ":Other\r\nmyprojectname:Other");
      EXPECT_EQ(m.ProjectName, "Test");
      ++checked;
      continue;
    }
    for (const Case& c : casesFor(k))
      for (bool flip : {false, true}) {
        std::string sentinel = sentinelFor(k, flip);
        // Set the three settings that get defaults when left empty, so an
        // empty case stays empty.
        ProjectModel m = Read("originwidth:1\r\noriginheight:1\r\nmytopmenu:m\r\n" + std::string(k.Key) +
                              ":" + sentinel + "\r\n" + key + ":" + c.value);
        // An empty result is skipped for mytopmenu and the origin keys, because those fall back to
        // a default when their value is empty.
        if (c.want && !*c.want && (k.Key == "mytopmenu" || StartsWith(k.Key, "origin"))) continue;
        std::string got = testing::SettingValue(m, k);
        // A rejected case expects the sentinel, with True and False turned into the T and F that
        // SettingValue writes.
        std::string want = c.want ? c.want : sentinel == "True" ? "T" : sentinel == "False" ? "F" : sentinel;
        EXPECT_EQ(got, want) << k.Key << " <- '" << c.value << "'";
      }
    ++checked;
  }
  // Every key in the table went through one of the three branches.
  EXPECT_EQ(checked, static_cast<int>(SettingKeys().size()));

  // The codes the format gives some keys, as their lines are known to read.
  auto code = [](const char* key) { return KeyTableRow(key)->Read; };
  EXPECT_EQ(code("mymenubordercolor"), ReadCode::Ns);
  EXPECT_EQ(code("myqselcolor"), ReadCode::Nl);
  EXPECT_EQ(code("myqlistforecolor1"), ReadCode::Nl);
  EXPECT_EQ(code("myimleft"), ReadCode::Tt);
  EXPECT_EQ(code("mymenustringnew"), ReadCode::T);
  EXPECT_EQ(code("myserversrandom"), ReadCode::Nt);
  EXPECT_EQ(code("mytoolsborder"), ReadCode::B);
  EXPECT_EQ(code("mymenuborder"), ReadCode::Bt);
  EXPECT_EQ(code("qkeywords"), ReadCode::TBreaks);
}

TEST_F(SettingsTest, FreeTextsWithColonsAndEqualsSurviveSaveAndReload) {
  ProjectModel m;
  m.ProjectName = "Texts";
  m.ProjectWebsite = "http://example.org";
  m.ProjectDescription = "Starts at 12:30\r\nthen x=1";
  m.MenuStringNew = " New: game ";
  m.GameMusicTracks = "a.mp3`b:c.mp3`";
  m.TopMenuDefinition = "File//-Exit=exit";
  m.OriginWidth = "15360";
  m.OriginHeight = "11520";
  m.ProjectVariables[1] = {"$eq", "a=b=c"};
  m.ToolTable[1] = "Mail";
  // Cell 0 is the element name, cell 1 the owning tool and cell 2 the kind, and property cells
  // follow from column 3.
  m.ElementTable[1] = {"labelclock", "atool:Mail", "label:1", "caption:12:30 = noon"};
  m.ElementCount = 1;
  auto n = m.MenuDesigner.NewLabel(m.MenuLabelTable);
  ASSERT_TRUE(n);
  m.MenuLabelTable[*n].Caption = "Time: 12:30";
  m.MenuLabelTable[*n].Tag = "t=1:2";
  ASSERT_TRUE(SaveProjectSettings(m, ""));

  ProjectModel r;
  LoadProjectSettings(r, "Texts", screen_);
  EXPECT_EQ(r.ProjectWebsite, m.ProjectWebsite);
  EXPECT_EQ(r.ProjectDescription, m.ProjectDescription);
  EXPECT_EQ(r.MenuStringNew, m.MenuStringNew);
  EXPECT_EQ(r.GameMusicTracks, m.GameMusicTracks);
  EXPECT_EQ(r.ProjectVariables[1][1], "a=b=c");
  EXPECT_EQ(r.ElementTable[1][3], "caption:12:30 = noon");
  EXPECT_EQ(r.MenuLabelTable[1].Caption, "Time: 12:30");
  EXPECT_EQ(r.MenuLabelTable[1].Tag, "t=1:2");
  // The label's designer control takes the record's caption on reload too.
  EXPECT_EQ(r.MenuDesigner.Label(1)->Caption, "Time: 12:30");
}

// A multi-line box gives LF alone; every break form of a free text must come
// back as a line break, never end the record and start a line of its own.
TEST_F(SettingsTest, FreeTextLineBreaksOfEveryFormSurviveSaveAndReload) {
  // A bare LF or CR is saved the same way as CR LF, so the text after the break stays inside the
  // description. It reads back as CR LF, and the website line is not taken over.
  for (const char* brk : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(brk)));
    ProjectModel m;
    m.ProjectName = "Breaks";
    m.ProjectDescriptionMedium = std::string("first") + brk + "myprojectwebsite:evil";
    m.ProjectWebsite = "http://example.org";
    ASSERT_TRUE(SaveProjectSettings(m, ""));
    ProjectModel r;
    LoadProjectSettings(r, "Breaks", screen_);
    EXPECT_EQ(r.ProjectDescriptionMedium, "first\r\nmyprojectwebsite:evil");
    EXPECT_EQ(r.ProjectWebsite, "http://example.org");
  }
}

// The hidden-tools box takes one name a line: every name must come back.
TEST_F(SettingsTest, HiddenToolsTypedOnePerLineAllComeBack) {
  for (const char* brk : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(brk)));
    ProjectModel m;
    m.ProjectName = "Hidden";
    m.HiddenTools = std::string(":Mail:") + brk + ":net:";
    ASSERT_TRUE(SaveProjectSettings(m, ""));
    ProjectModel r;
    LoadProjectSettings(r, "Hidden", screen_);
    // Both names come back lower-cased, and the comparison ignores spaces.
    EXPECT_EQ(ReplaceAll(r.HiddenTools, " ", ""), ":mail::net:");
  }
}

// A value of any kind holding a line break stays one record: the break is
// written as "//", and nothing after it is read back as a key of its own.
TEST_F(SettingsTest, LineBreaksInAnyValueMakeNoExtraKeys) {
  using Set = std::function<void(ProjectModel&, const Text&)>;
  using Get = std::function<Text(const ProjectModel&)>;
  // Makes label 1 only once, so two setters on the same case write to the same record.
  auto label = [](ProjectModel& m) -> MenuLabel& {
    if (!m.MenuDesigner.HasLabels()) m.MenuDesigner.NewLabel(m.MenuLabelTable);
    return m.MenuLabelTable[1];
  };
  // Builds a minimal row 1 owned by the tool Mail and kind label:1, so the writer keeps the row.
  auto element = [](ProjectModel& m) -> ElementRow& {
    m.ElementTable[1][0] = "labelx";
    m.ElementTable[1][1] = "atool:Mail";
    m.ElementTable[1][2] = "label:1";
    m.ElementCount = 1;
    return m.ElementTable[1];
  };
  const struct {
    const char* kind;
    Set set;
    Get get;  // nullptr: the reader does not take the key back
  } cases[] = {
      {"project name", [](ProjectModel& m, const Text& v) { m.ProjectName = v; }, nullptr},
      {"author", [](ProjectModel& m, const Text& v) { m.ProjectAuthor = v; },
       [](const ProjectModel& r) { return r.ProjectAuthor; }},
      {"menu text", [](ProjectModel& m, const Text& v) { m.MenuStringNew = v; },
       [](const ProjectModel& r) { return r.MenuStringNew; }},
      {"top menu", [](ProjectModel& m, const Text& v) { m.TopMenuDefinition = v; },
       [](const ProjectModel& r) { return r.TopMenuDefinition; }},
      {"credits", [](ProjectModel& m, const Text& v) { m.CreditsText = v; },
       [](const ProjectModel& r) { return r.CreditsText; }},
      {"menu label", [&](ProjectModel& m, const Text& v) { label(m).Caption = v; },
       [](const ProjectModel& r) { return r.MenuLabelTable[1].Caption; }},
      {"menu label font",
       [&](ProjectModel& m, const Text& v) { label(m).Caption = "c", label(m).FontName = v; },
       [](const ProjectModel& r) { return r.MenuLabelTable[1].FontName; }},
      {"tool", [](ProjectModel& m, const Text& v) { m.ToolTable[1] = v; },
       [](const ProjectModel& r) { return r.ToolTable[1]; }},
      {"element name", [&](ProjectModel& m, const Text& v) { element(m)[0] = v; },
       [](const ProjectModel& r) { return r.ElementTable[1][0]; }},
      {"element cell", [&](ProjectModel& m, const Text& v) { element(m)[3] = "caption:" + v; },
       [](const ProjectModel& r) { return r.ElementTable[1][3]; }},
      {"element script", [&](ProjectModel& m, const Text& v) { element(m)[20] = "action:" + v; },
       [](const ProjectModel& r) { return r.ElementTable[1][20]; }},
      {"qlob", [](ProjectModel& m, const Text& v) { m.QlobTable[1] = "q " + v; },
       [](const ProjectModel& r) { return r.QlobTable[1]; }},
      {"variable name",
       [](ProjectModel& m, const Text& v) {
         m.ProjectVariables[1] = {"$" + v, "1"};
       },
       [](const ProjectModel& r) { return r.ProjectVariables[1][0]; }},
      {"variable value",
       [](ProjectModel& m, const Text& v) {
         m.ProjectVariables[1] = {"$v", v};
       },
       [](const ProjectModel& r) { return r.ProjectVariables[1][1]; }},
      {"server field", [](ProjectModel& m, const Text& v) { m.RandomServerProperties[1] = v; },
       [](const ProjectModel& r) { return r.RandomServerProperties[1]; }},
      {"custom server", [](ProjectModel& m, const Text& v) { m.CustomServers[1] = "ip=10.0.0.7:" + v; },
       [](const ProjectModel& r) { return r.CustomServers[1]; }},
      {"help text", [](ProjectModel& m, const Text& v) { m.HelpTable[1] = v; },
       [](const ProjectModel& r) { return r.HelpTable[1]; }},
      {"dynamic", [](ProjectModel& m, const Text& v) { m.DynamicTable[1] = "menudynamic:" + v; },
       [](const ProjectModel& r) { return r.DynamicTable[1]; }},
      {"service", [](ProjectModel& m, const Text& v) { m.ServiceTable[1] = v; },
       [](const ProjectModel& r) { return r.ServiceTable[1]; }},
      {"quantum lock", [](ProjectModel& m, const Text& v) { m.QuantumLockTable[1] = v; },
       [](const ProjectModel& r) { return r.QuantumLockTable[1]; }},
      {"tool trigger",
       [](ProjectModel& m, const Text& v) {
         m.ToolSubTable[1] = {"mail:open", v};
       },
       [](const ProjectModel& r) { return r.ToolSubTable[1][1]; }},
  };
  for (const char* brk : {"\r\n", "\n", "\r"}) {
    // After each break the text holds lines that would set the website, a qlob and a variable if
    // the reader took them as records of their own.
    const Text hostile = Text("x") + brk + "myprojectwebsite:evil" + brk + "qlob:forged" + brk +
                         "variable:$forged=1";
    for (const auto& c : cases) {
      SCOPED_TRACE(c.kind + ::testing::PrintToString(std::string(brk)));
      ProjectModel plain, m;
      plain.ProjectName = m.ProjectName = "Breaks";
      plain.ProjectWebsite = m.ProjectWebsite = "http://example.org";
      c.set(plain, "x");
      c.set(m, hostile);
      const Text text = BuildSettingsText(m);
      // The value with breaks must make as many lines as the plain value "x", so no break started
      // a new record.
      EXPECT_EQ(SplitLines(text).size(), SplitLines(BuildSettingsText(plain)).size());

      ProjectModel r = Read(text);
      EXPECT_EQ(r.ProjectWebsite, "http://example.org");
      // Counts any qlob or variable that a split line would have created, and it must stay 0.
      int forged = 0;
      for (int i = 1; i <= 199; ++i) forged += r.QlobTable[i] == "forged";
      for (int i = 1; i <= 2000; ++i) forged += r.ProjectVariables[i][0] == "$forged";
      EXPECT_EQ(forged, 0);
      // What followed the break stays inside the value.
      if (c.get) {
        // The break is stored as "//", so the value read back holds "x//" followed by the text
        // after the break.
        EXPECT_NE(LowerCase(c.get(r)).find("x//myprojectwebsite"), Text::npos) << c.get(r);
      }
    }
  }
}

TEST_F(SettingsTest, BackupGoesToTheTimestampedName) {
  std::regex form(".*/_autobackup/my game_\\d{8} \\d{6}_\\.dat");
  // The name is trimmed and lower-cased and loses its "!", and the time is written as 8 digits, a
  // space and 6 digits. So two saves one second apart get different files.
  EXPECT_TRUE(std::regex_match(AutoBackupFile(" My Game! ", 1700000000), form));
  EXPECT_NE(AutoBackupFile("g", 1700000000), AutoBackupFile("g", 1700000001));

  ProjectModel m;
  m.ProjectName = "My Game!";
  // The save does not return its time, so every second between before and after is tried.
  std::time_t before = std::time(nullptr);
  ASSERT_TRUE(SaveProjectSettings(m, " BACKUP "));
  std::time_t after = std::time(nullptr);
  std::string settings = Raw(fs::path(ProjectPath("My Game!")) / "settings.dat");
  ASSERT_FALSE(settings.empty());
  bool found = false;
  for (std::time_t t = before; t <= after; ++t)
    if (fs::exists(AutoBackupFile("My Game!", t))) {
      found = true;
      // The backup holds the same bytes as the settings file just written.
      EXPECT_EQ(Raw(AutoBackupFile("My Game!", t)), settings);
    }
  EXPECT_TRUE(found);
  // The project folder keeps the name's letter case.
  EXPECT_TRUE(fs::is_directory(root_ / "Data" / "My Game"));
}

TEST_F(SettingsTest, SaveWritesNothingWhenItMustNot) {
  ProjectModel m;
  Recorder rec;
  // Empty, blank, ".." and all-separator names are turned away before anything is created: no
  // caption, no entry under Data and no backup folder.
  for (const char* name : {"", "   ", "..", "/\\:*"}) {
    m.ProjectName = name;
    EXPECT_FALSE(SaveProjectSettings(m, "backup", &rec)) << name;
  }
  EXPECT_TRUE(rec.captions.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "Data"), fs::directory_iterator()), 0);
  EXPECT_FALSE(fs::exists(root_ / "_autobackup"));
  // A target that cannot be replaced is reported, and left as it was.
  fs::create_directories(root_ / "Data" / "Blocked" / "settings.dat");
  m.ProjectName = "Blocked";
  EXPECT_FALSE(SaveProjectSettings(m, ""));
  EXPECT_TRUE(fs::is_directory(root_ / "Data" / "Blocked" / "settings.dat"));
  fs::path readOnly = Put("Kept", "myprojectname:Kept\r\n");
  fs::permissions(readOnly, fs::perms::owner_read);
  m.ProjectName = "Kept";
  EXPECT_FALSE(SaveProjectSettings(m, ""));
  EXPECT_EQ(Raw(readOnly), "myprojectname:Kept\r\n");
}

TEST_F(SettingsTest, WriterNormalisesCellsAndSkipsEmptyRows) {
  ProjectModel m;
  m.ProjectName = "W";
  // Cell 3 has an "element:" prefix and cell 4 a leading number, and the writer strips both, as
  // the expected lines show.
  m.ElementTable[2] = {"buttongo", "atool:Net", "button:2", "element:caption:Go", "7:left:120"};
  m.ElementTable[2][20] = "PRINT [x]`";
  // Row 3 has a blank owning tool, so it is dropped with all its cells. Variable 1 has an empty
  // name and goes the same way.
  m.ElementTable[3] = {"orphan", "  ", "label:3", "caption:lost"};
  m.ElementTable[4] = {"buttonb", "atool:Net", "button:4", "3", "  "};
  m.ElementTable[4][20] = "action:action:PRINT [y]`";
  m.ToolTable[1] = "Net";
  // The blank tool slot is skipped and later tools are renumbered, so Mail is written as tool 2.
  m.ToolTable[2] = "  ";
  m.ToolTable[3] = "Mail";
  m.ProjectVariables[1] = {"", "orphan value"};
  m.ProjectVariables[2] = {" $v ", " 1 "};
  m.ToolSubTable[1] = {"net:open", "action:PRINT [o]`"};
  // A label record with no designer label is not written.
  m.MenuLabelTable[1].Caption = "record without a label";
  auto i1 = m.MenuDesigner.NewImage(), i2 = m.MenuDesigner.NewImage();
  m.MenuDesigner.Image(*i1)->Tag = " ";  // removed in the designer
  m.MenuDesigner.Image(*i2)->Tag = "b.png";
  Text text = BuildSettingsText(m);

  auto has = [&](const std::string& line) { return text.find("\r\n" + line + "\r\n") != Text::npos; };
  EXPECT_TRUE(has("[newel]:button:buttongo"));
  EXPECT_TRUE(has("element:2:caption:Go"));
  EXPECT_TRUE(has("element:2:120"));  // a stale row number in front: the third field
  EXPECT_TRUE(has("element:2:action:PRINT [x]`"));
  EXPECT_TRUE(has("element:4:"));  // "3" is a number with no third field
  EXPECT_TRUE(has("element:4:action:PRINT [y]`"));
  EXPECT_EQ(text.find("orphan"), Text::npos);
  EXPECT_TRUE(has("mytoolcaption:1:Net"));
  EXPECT_TRUE(has("mytoolcaption:2:Mail"));
  EXPECT_TRUE(has("variable:$v=1"));
  // The trigger is written without its "action:" prefix, and the table keeps that form afterwards.
  EXPECT_TRUE(has("toolsub:net:open:PRINT [o]`"));
  EXPECT_EQ(text.find("menulabel"), Text::npos);  // no label exists besides the template
  EXPECT_TRUE(has("menuimagetag:1:b.png"));
  EXPECT_EQ(text.find("menuimagetag:2"), Text::npos);
  // The tables keep what the file holds.
  EXPECT_EQ(m.ElementTable[2][3], "caption:Go");
  EXPECT_EQ(m.ElementTable[2][20], "action:PRINT [x]`");
  EXPECT_EQ(m.ToolSubTable[1][1], "PRINT [o]`");
  // Each scalar key exactly once, empty texts included.
  for (const SettingKey& k : SettingKeys()) {
    std::string line = "\r\n" + std::string(k.Key) + ":";
    size_t at = ("\r\n" + text).find(line);
    EXPECT_NE(at, Text::npos) << k.Key;
    EXPECT_EQ(("\r\n" + text).find(line, at + 1), Text::npos) << k.Key;
  }
  EXPECT_TRUE(StartsWith(text, "myprojectname:W\r\n"));
  // The project name line comes first, and this model writes the full menu width as 10215.
  EXPECT_TRUE(has("mymenufullwidth:10215"));
}

TEST_F(SettingsTest, ReaderPlacesLinesByTheFormatsRules) {
  std::string cells;
  // Twenty-four property cells for one row, more than its columns hold, to show where the overflow
  // goes.
  for (int i = 1; i <= 24; ++i) cells += "element:9:k" + std::to_string(i) + ":v\r\n";
  ProjectModel m = Read(
      "element:1:lost:before any header\r\n"
      "[newel]:Button:ButtonA\r\nelement:3:atool:Net\r\nelement:3:button:3\r\n"
      "[newel]:qonsole:qonsolex\r\nelement:7:atool:Net\r\nelement:7:myaction:x\r\nelement:7:k:v\r\n"
      "[newel]:list:listmany\r\n" +
      cells +
      "mytoolcaption:5:First\r\nhelpme:see helpme:inside\r\n"
      "menulabelcaption:1:Label\r\nmenulabelleft:1:12.5\r\nmenulabelbold:1:maybe\r\n"
      "menulabeltop:1:1e300\r\nmenulabelfontsize:1:1e40\r\n"
      "menuimagetag:1:../../secret.png\r\nmenuimagetag:2:LOGO.PNG\r\n"
      "originwidth:100\r\noriginheight:\r\nmytopmenu:  \r\n"
      "plain:line\r\n[revise]\r\n" +
      ScrambleLine("myprojectauthor:Ann:B") + "\r\n");
  EXPECT_EQ(m.ElementTable[0][1], "");  // the line before any header went nowhere
  // The header's name is stored lower-cased.
  EXPECT_EQ(m.ElementTable[1][0], "buttona");
  EXPECT_EQ(m.ElementTable[1][2], "button:3");     // the file's cell replaced "button:1"
  EXPECT_EQ(m.ElementTable[2][2], "");             // qonsole: no kind cell of its own
  EXPECT_EQ(m.ElementTable[2][20], "myaction:x");  // any key holding "action"
  EXPECT_EQ(m.ElementTable[2][3], "k:v");          // the action cell used up column 2's number
  EXPECT_EQ(m.ElementTable[3][2], "k2:v");
  EXPECT_EQ(m.ElementTable[3][19], "k19:v");
  EXPECT_EQ(m.ElementTable[3][20], "");       // no script: nothing else goes there
  EXPECT_EQ(m.ElementTable[3][21], "k24:v");  // the cells past 21 overwrite 21
  EXPECT_EQ(m.ToolTable[1], "First");
  // The inner "helpme:" is taken out of the value.
  EXPECT_EQ(m.HelpTable[1], "see inside");
  // The record rounds 12.5 half to even to 12, while the designer control keeps 12.5.
  EXPECT_EQ(m.MenuLabelTable[1].Left, 12);
  EXPECT_FLOAT_EQ(m.MenuDesigner.Label(1)->Left, 12.5f);
  EXPECT_TRUE(m.MenuLabelTable[1].Bold);    // unchanged from the template
  EXPECT_EQ(m.MenuLabelTable[1].Top, 360);  // too large for either form
  EXPECT_FLOAT_EQ(m.MenuDesigner.Label(1)->Top, 360);
  EXPECT_FLOAT_EQ(m.MenuDesigner.Label(1)->Look.Size, 18);
  EXPECT_EQ(m.MenuLabelTable[1].FontSize, "1e40");  // the record keeps the text
  EXPECT_EQ(m.MenuDesigner.Image(1)->Tag, "../../secret.png");
  EXPECT_FALSE(m.MenuDesigner.Image(1)->HasPicture);  // never looked up outside uimages
  EXPECT_EQ(m.TopMenuDefinition, "File//-Exit=exit//Edit//-Cut=cut//-Copy=copy//-Paste=paste");
  // The blank origin height and top menu get their defaults, and the origin width of 100 also
  // comes out as 15360.
  EXPECT_EQ(m.OriginWidth, "15360");
  EXPECT_EQ(m.OriginHeight, "11520");
  // Lines after the marker are unscrambled before reading, and the author keeps everything after
  // the key's colon, its own colon included.
  EXPECT_TRUE(m.SettingsScrambled);
  EXPECT_EQ(m.ProjectAuthor, "Ann:B");
}

// A hand-edited row's bare cell stays as written, but in the script column
// it is an empty script: never a script line named after the word.
TEST_F(SettingsTest, ABareScriptCellIsAnEmptyScript) {
  struct Case {
    const char* line;
    int column;
    const char* cell;
  } cases[] = {{"element:1:action", 20, "action:"},
               {"element:1:Action ", 20, "action:"},
               {"element:1:myaction", 20, "action:"},
               {"element:1:fill", 3, "fill"},
               {"element:1: fill ", 3, " fill "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The header, atool and kind lines fill columns 0 to 2, so a bare property lands in column 3
    // with its spaces. A bare action or myaction in any case becomes the empty script "action:" in
    // column 20.
    const std::string text = "[newel]:button:buttongo\r\nelement:1:atool:Net\r\nelement:1:button:1\r\n" +
                             std::string(c.line) + "\r\n";
    ProjectModel m = Read(text);
    EXPECT_EQ(m.ElementTable[1][c.column], c.cell);
    // Saved and read again, the cell is what it was.
    ProjectModel again = Read(BuildSettingsText(m));
    EXPECT_EQ(again.ElementTable[1][c.column], c.cell);
  }
}

// A hand-edited row with cells after its script: only the script goes to
// the script column, a cell that would reach it goes on to column 21 (the
// cells past 21 overwrite 21), and a read, a save and a read settle.
TEST_F(SettingsTest, CellsAfterTheScriptNeverTakeItsColumn) {
  // With 3 cells before the script they fill columns 3 to 5, and the three after fill 6 to 8,
  // leaving 21 empty. With 16, the after cells take 19 and then 21 twice, so tag:z stays. With 18
  // or 25, every cell past k17 lands on 21 and the last one stays.
  struct Case {
    int before;  // property cells before the script
    std::vector<const char*> after;
    const char* column21;  // "": empty
  } cases[] = {{3, {"caption:x", "tag:y", "tag:z"}, ""},
               {16, {"caption:x", "tag:y", "tag:z"}, "tag:z"},
               {17, {"caption:x"}, "caption:x"},
               {18, {"caption:x", "fill"}, "fill"},
               {25, {}, "k25:v"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    std::string text = "[newel]:button:buttongo\r\nelement:1:atool:Net\r\nelement:1:button:1\r\n";
    for (int i = 1; i <= c.before; ++i) text += "element:1:k" + std::to_string(i) + ":v\r\n";
    text += "element:1:action:PRINT [x]`\r\n";
    for (const char* cell : c.after) text += "element:1:" + std::string(cell) + "\r\n";
    ProjectModel m = Read(text);
    const ElementRow& row = m.ElementTable[1];
    EXPECT_EQ(row[kElementScriptColumn], "action:PRINT [x]`");
    EXPECT_EQ(row[kElementScriptColumn + 1], c.column21);
    EXPECT_EQ(row[kElementScriptColumn + 2], "");
    // The last cell before the script sits at column before+2, capped at 19 because cells past k17
    // go to column 21.
    EXPECT_EQ(row[std::min(c.before, 17) + 2], "k" + std::to_string(std::min(c.before, 17)) + ":v");
    // Saved and read again, the row holds the same cells in the same order
    // (a gap the script's number left closes), and a second save changes
    // nothing.
    ProjectModel again = Read(BuildSettingsText(m));
    // Compares the filled cells in order and ignores empty columns, so a closed gap does not count
    // as a change.
    auto cells = [](const ElementRow& r) {
      std::vector<Text> filled;
      for (const Text& cell : r)
        if (!cell.empty()) filled.push_back(cell);
      return filled;
    };
    EXPECT_EQ(cells(again.ElementTable[1]), cells(row));
    EXPECT_EQ(again.ElementTable[1][kElementScriptColumn], row[kElementScriptColumn]);
    EXPECT_EQ(again.ElementTable[1][kElementScriptColumn + 1], row[kElementScriptColumn + 1]);
    const Text saved = BuildSettingsText(again);
    ProjectModel third = Read(saved);
    EXPECT_EQ(BuildSettingsText(third), saved);
  }
}

TEST_F(SettingsTest, ReaderStaysInsideItsTables) {
  std::string text;
  // 1600 headers each make an element, numbered from 1, so header 1498 is row 1499. A row index of
  // 0 never writes into row 0.
  for (int i = 0; i < 1600; ++i) text += "[newel]:button:b" + std::to_string(i) + "\r\nelement:0:atool:T\r\n";
  // 260 server fields for 250 slots. Slot 250 holds F249, so the extra fields are dropped, whereas
  // extra labels and variables overwrite the last slot.
  for (int i = 0; i < 260; ++i) text += "serverfield:F" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 120; ++i)
    text += "menulabelcaption:" + std::to_string(i) + ":L" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 2100; ++i) text += "variable:$v" + std::to_string(i) + "=1\r\n";
  // A 3 MiB author value is kept whole.
  text += "myprojectauthor:" + std::string(3 << 20, 'x') + "\r\n";
  // Numbers too large to hold read as 0. The line of control bytes and empty fields is passed
  // over.
  text += "mymenuboxleft:1e999\r\nmyqfontsize:-1e999\r\n\x01\xff:\x00::\r\n";
  // Lines after the marker that do not unscramble into a record change nothing.
  text += "[revise]\r\nodd\r\n" + std::string(1001, 'z') + "\r\n\x80\x90\r\n";
  ProjectModel m = Read(text);
  EXPECT_EQ(m.ElementCount, 1600);
  EXPECT_EQ(m.ElementTable[1499][0], "b1498");
  EXPECT_EQ(m.ElementTable[0][0], "");
  EXPECT_EQ(m.RandomServerProperties[250], "F249");
  EXPECT_EQ(m.MenuLabelTable[99].Caption, "L119");  // the last label takes the rest
  EXPECT_EQ(m.ProjectVariables[2000][0], "$v2099");
  EXPECT_EQ(m.ProjectAuthor.size(), 3u << 20);
  EXPECT_EQ(m.MenuBoxLeft, 0);
  EXPECT_EQ(m.QuickListLook.Size, 0);

  // Garbage of every byte value never crashes and leaves the defaults.
  std::string junk;
  for (int i = 0; i < 20000; ++i) junk.push_back(static_cast<char>((i * 7919) & 0xFF));
  // The same 20000 bytes are built on every run, so a failure repeats. The project name stays the
  // one given to the reader.
  ProjectModel g = Read(junk);
  EXPECT_EQ(g.ProjectName, "Test");
}

}  // namespace
}  // namespace zel
