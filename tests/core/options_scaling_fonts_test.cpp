/*
 * Tests option storage through an in-memory OptionStore, the rounding and range rules of the
 * ScaleTo family, and how required font names are gathered, both from settings text and from a
 * project's settings.dat under the app folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "core/files.h"
#include "core/fonts.h"
#include "core/options.h"
#include "core/scaling.h"

namespace zel {
namespace {

// Stores each value under the (project, section, key) triple exactly as passed, so the test sees
// what trimming GetOption and SetOption apply before calling it.
class MapStore : public OptionStore {
 public:
  std::map<std::tuple<Text, Text, Text>, Text> values;
  std::optional<Text> Read(std::string_view a, std::string_view s, std::string_view k) override {
    auto it = values.find({Text(a), Text(s), Text(k)});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void Write(std::string_view a, std::string_view s, std::string_view k, std::string_view v) override {
    values[{Text(a), Text(s), Text(k)}] = Text(v);
  }
};

// SetOption trims the key and stores it under section Settings for that project only. Values come
// back trimmed, and a missing value gives the default, also trimmed, so " 1 " reads as "1".
TEST(Options, DefaultTrimmedKeyAndSeparateProjects) {
  MapStore store;
  EXPECT_EQ(GetOption(store, "Alpha", kMusicOption, kOptionOn), "1");
  SetOption(store, "Alpha", "  Music ", "0");
  SetOption(store, "Beta", "Sound", " 0 ");
  EXPECT_EQ(store.values.count({"Alpha", "Settings", "Music"}), 1u);
  EXPECT_EQ(GetOption(store, "Alpha", "Music", "1"), "0");
  EXPECT_EQ(GetOption(store, "Beta", "Music", "1"), "1");
  EXPECT_EQ(GetOption(store, "Beta", " Sound", "1"), "0");
  EXPECT_EQ(GetOption(store, "Alpha", "Sound", " 1 "), "1");
}

// ScaleTo computes v*a/b with half to even rounding. So 7/2 = 3.5 gives 4, 5/2 = 2.5 gives 2, 10/4
// = 2.5 gives 2 and 14/4 = 3.5 gives 4.
TEST(Scaling, RoundsHalfToEven) {
  struct Case {
    int16_t v;
    int32_t a, b;
    int16_t to;
  };
  for (Case c :
       {Case{100, 3, 2, 150}, Case{10, 1, 4, 2}, Case{14, 1, 4, 4}, Case{7, 1, 2, 4}, Case{5, 1, 2, 2}}) {
    EXPECT_EQ(ScaleTo(c.v, c.a, c.b), c.to) << c.v << " " << c.a << "/" << c.b;
  }
  EXPECT_EQ(ScaleFrom(150, 3, 2), 100);
  EXPECT_EQ(ScaleFrom(5, 2, 1), 2);  // 2.5
  // ScaleRatio takes the value last: 100*3/2 = 150, and 10*1/4 = 2.5 rounds to 2.
  EXPECT_EQ(ScaleRatio(3, 2, 100), 150);
  EXPECT_EQ(ScaleRatio(1, 4, 10), 2);
  // Out of range saturates; a zero size keeps the value.
  EXPECT_EQ(ScaleTo(30000, 2, 1), INT16_MAX);
  EXPECT_EQ(ScaleTo(120, 5, 0), 120);
  EXPECT_EQ(ScaleFrom(120, 0, 5), 120);
  // The wide form goes past 16 bits and gives nothing it cannot place.
  EXPECT_EQ(ScaleToWide(30000, 2, 1), 60000);
  // ScaleToWide returns an optional and rounds like ScaleTo: 5/2 = 2.5 gives 2.
  EXPECT_EQ(ScaleToWide(5, 1, 2), 2);
  EXPECT_EQ(ScaleToWide(120, 5, 0), std::nullopt);
  EXPECT_EQ(ScaleToWide(3e9, 1, 1), std::nullopt);
}

// Duplicates are kept in file order, and each name is trimmed and ended with CR LF. Nothing is
// taken from the textflow line whose field before the name is 12, from Arial Black or Georgia, or
// from a mymenufont of 0.
TEST(Fonts, RequiredFontsFromSettingsLines) {
  Text settings =
      "element:5:fontname:Tahoma\r\n"
      "element:6:fontname:Tahoma\r\n"
      "mymenufont:0\r\n"
      "element:7:fontname:Arial Black\r\n"
      "menulabel:fontname:3:Impact\r\n"
      "menudynamic:textflow:a:b:c:d:e:f:tx: Comic Neue :z\r\n"
      "menudynamic:textflow:a:b:c:d:e:f:12:Skipped:z\r\n"
      "  mymenufont: Lobster \r\n"
      "mymenufont:Georgia\r\n"
      "element:8:fontname:Tahoma\r\n";
  EXPECT_EQ(RequiredFontsFromSettings(settings),
            "Tahoma\r\nTahoma\r\nImpact\r\nComic Neue\r\nLobster\r\nTahoma\r\n");
}

// The project folder is found whatever its letter case, so MyGame reads mygame. A project with no
// folder gives an empty list.
TEST(Fonts, RequiredFontsListReadsTheProjectSettings) {
  auto root = std::filesystem::temp_directory_path() / ("zel_fonts_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Data" / "mygame");
  SetAppFolder(root.string());
  WriteTextFile((root / "Data" / "mygame" / "settings.dat").string(), "a:fontname:Tahoma");
  EXPECT_EQ(RequiredFontsList("MyGame"), "Tahoma\r\n");
  EXPECT_EQ(RequiredFontsList("Nothing"), "");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace zel
