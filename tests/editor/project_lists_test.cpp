// The servers editor's, the image base's and the keywords' rules on the
// project model, without widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/settings.h"
#include "editor/project_lists.h"
#include "tests/editor/editor_fixture.h"

namespace zel::testing {
namespace {

// Each case is a FieldInput of name, kind, a word-length choice, text value, lower and upper bound
// and a tick, mapped to one definition line. The name is upper-cased, and " Unix " is trimmed to
// "Unix". A tick adds the trailing "*". Choices 0 to 3 give WORD, SHORTWORD, AVERAGEWORD and
// LONGWORD. "my-field (2)" loses its parentheses and becomes "MY-FIELD 2". A name that is only
// punctuation such as "()*:_", or only spaces, gives "", meaning no definition.
TEST(ServerFieldDefinition, EveryKindWritesItsLiteral) {
  struct Case {
    FieldInput in;
    const char* want;
  } cases[] = {
      {{"os", FieldKind::SpecificText, 0, " Unix ", "1", "100", false}, "OS (Unix)"},
      {{"os", FieldKind::SpecificText, 0, "", "1", "100", true}, "OS ()*"},
      {{"pass", FieldKind::RandomWord, 0, "x", "1", "100", true}, "PASS (RANDOM:WORD)*"},
      {{"pass", FieldKind::RandomWord, 1, "", "1", "100", true}, "PASS (RANDOM:SHORTWORD)*"},
      {{"pass", FieldKind::RandomWord, 2, "", "1", "100", true}, "PASS (RANDOM:AVERAGEWORD)*"},
      {{"pass", FieldKind::RandomWord, 3, "", "1", "100", false}, "PASS (RANDOM:LONGWORD)"},
      {{"port", FieldKind::RandomNumber, 0, "", "5", "10", true}, "PORT (RANDOM:5-10)*"},
      {{"port", FieldKind::RandomNumber, 0, "", "1", "100", true}, "PORT (RANDOM:1-100)*"},
      // Bounds are stored as typed, not checked.
      {{"port", FieldKind::RandomNumber, 0, "", " z ", "-3", false}, "PORT (RANDOM:z--3)"},
      {{"location", FieldKind::RandomPersonName, 0, "", "1", "100", true}, "LOCATION (RANDOM:NAME)*"},
      {{"gw", FieldKind::RandomExistingIp, 0, "", "1", "100", true}, "GW (RANDOM:EXISTINGIP)*"},
      {{"peer", FieldKind::RandomExistingHostname, 0, "", "1", "100", true},
       "PEER (RANDOM:EXISTINGHOSTNAME)*"},
      {{"my-field (2)", FieldKind::SpecificText, 0, "", "1", "100", false}, "MY-FIELD 2 ()"},
      // A line break would split the settings line at the next save.
      {{"motd", FieldKind::SpecificText, 0, "hello\r\nthere\nyou", "1", "100", true},
       "MOTD (hello there you)*"},
      {{"()*:_", FieldKind::SpecificText, 0, "v", "1", "100", true}, ""},
      {{"   ", FieldKind::SpecificText, 0, "v", "1", "100", true}, ""},
  };
  // The field name is streamed into the failure message so a failing row names its own case.
  for (const Case& c : cases) EXPECT_EQ(ServerFieldDefinition(c.in), c.want) << c.in.Name;
  // ServerFieldNames takes the word before the definition's bracket from each non-empty slot,
  // trimmed. " OS (Unix)* " gives "OS", "PLAIN" has no bracket and is kept whole, and the empty
  // slot 2 adds nothing.
  ProjectModel p;
  p.RandomServerProperties[1] = "MY-FIELD 2 ()";
  p.RandomServerProperties[3] = " OS (Unix)* ";
  p.RandomServerProperties[4] = "PLAIN";
  EXPECT_EQ(ServerFieldNames(p), (ListItems{"MY-FIELD", "OS", "PLAIN"}));
}

// ServerFieldList reads the non-empty slots into a sorted list, and AddSorted returns the index
// where the item went in.
TEST(ServerFields, TableIsRewrittenInSortedListOrder) {
  ProjectModel p;
  p.RandomServerProperties[1] = "IP (RANDOM:IP)";
  p.RandomServerProperties[2] = "HOSTNAME (RANDOM:HOSTNAME)";
  p.RandomServerProperties[3] = "ADMIN (RANDOM:PERSON)";
  ListItems list = ServerFieldList(p);
  // ADMIN, HOSTNAME, IP are already in the list, so "ZED ()*" lands after IP, at index 3.
  EXPECT_EQ(AddSorted(list, "ZED ()*"), 3u);
  // The compare ignores case, so "alpha" sorts between ADMIN and HOSTNAME, at index 1, with its
  // own case kept.
  EXPECT_EQ(AddSorted(list, "alpha ()"), 1u);
  // SaveServerFields writes the list into slots 1 onward in list order and empties every later
  // slot.
  SaveServerFields(p, list);
  const char* want[] = {"ADMIN (RANDOM:PERSON)", "alpha ()", "HOSTNAME (RANDOM:HOSTNAME)", "IP (RANDOM:IP)",
                        "ZED ()*"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.RandomServerProperties[i], want[i - 1]);
  // Slots 6 through 250 must be cleared, not left holding older definitions.
  for (int i = 6; i <= 250; ++i) EXPECT_EQ(p.RandomServerProperties[i], "") << i;

  // Case-insensitive on the bytes, equal items in the order they came.
  ListItems sorted = {"b", "B", "a", "\xC9T\xC9", "A"};
  // The sort is stable: "a" came before "A" in the input, so it stays first, and likewise "b"
  // before "B". Byte 0xC9 is above every ASCII letter, so it sorts last.
  SortItems(sorted);
  EXPECT_EQ(sorted, (ListItems{"a", "A", "b", "B", "\xC9T\xC9"}));
}

// All 250 slots are filled by hand, past what the window lets a user add. The list and the save
// still carry every entry unchanged, and "F1001" stays first because the names sort in slot order.
TEST(ServerFields, HandEditedDefinitionsBeyondTheCapAreListedAsTheyStand) {
  ProjectModel p;
  for (int i = 1; i <= 250; ++i) p.RandomServerProperties[i] = "F" + std::to_string(1000 + i);
  ListItems list = ServerFieldList(p);
  ASSERT_EQ(list.size(), 250u);
  EXPECT_EQ(list.front(), "F1001");
  SaveServerFields(p, list);
  EXPECT_EQ(p.RandomServerProperties[250], "F1250");
  EXPECT_EQ(ServerFieldNames(p).size(), 250u);
}

// CustomServerLine puts the IP box first and HOSTNAME second whatever their box order, then the
// rest in box order. Each key is the caption lower-cased and trimmed, each pair ends with ":", a
// colon in a value becomes "-", and a CR-LF becomes one space.
TEST(CustomServers, LineTakesAddressAndHostFirstAndColonsBecomeHyphens) {
  std::vector<ServerBox> boxes = {{"ADMIN ", "Ann Lee"},
                                  {"HOSTNAME ", " relay.example "},
                                  {"IP ", "10.2.3.4"},
                                  {"OPENS ", "12:30"},
                                  {"MOTD ", "two\r\nlines"}};
  EXPECT_EQ(CustomServerLine(boxes),
            "ip=10.2.3.4:hostname=relay.example:admin=Ann Lee:opens=12-30:motd=two lines:");
  // The cleaned value is written back into the box itself, not only into the line.
  EXPECT_EQ(boxes[3].Value, "12-30");
  EXPECT_EQ(boxes[4].Value, "two lines");
  // Without an address box the line holds just the other pairs.
  std::vector<ServerBox> noAddress = {{"OS ", "unix"}};
  EXPECT_EQ(CustomServerLine(noAddress), "os=unix:");
  // FieldCaption trims the leading space and keeps the name with the space before "(", so it can
  // serve as a label. Text without a bracket is returned whole.
  EXPECT_EQ(FieldCaption(" LOCATION (RANDOM:NAME)* "), "LOCATION ");
  EXPECT_EQ(FieldCaption("PLAIN"), "PLAIN");
}

TEST(CustomServers, RemovingShiftsUpAndEditStoresUntrimmed) {
  ProjectModel p;
  p.CustomServers[1] = "ip=1.1.1.1:";
  p.CustomServers[2] = "ip=2.2.2.2:";
  p.CustomServers[3] = "no address here";
  ListItems list = CustomServerList(p);
  RemoveCustomServer(p, list, 1);
  EXPECT_EQ(p.CustomServers[1], "ip=1.1.1.1:");
  EXPECT_EQ(p.CustomServers[2], "no address here");
  EXPECT_EQ(p.CustomServers[3], "");
  EXPECT_EQ(list, (ListItems{"ip=1.1.1.1:", "no address here"}));

  // An edit turns the line break into a space but keeps the outer spaces as typed.
  EXPECT_TRUE(EditCustomServer(p, list, 0, " ip=9.9.9.9:\nhostname=x: "));
  EXPECT_EQ(p.CustomServers[1], " ip=9.9.9.9: hostname=x: ");
  // An edit that is only whitespace is refused with false and leaves the slot as it was.
  EXPECT_FALSE(EditCustomServer(p, list, 0, "   "));
  EXPECT_EQ(p.CustomServers[1], " ip=9.9.9.9: hostname=x: ");
}

// With slots 1 to 499 used, the add fills slot 500, the last one. The next add returns false and
// must not overwrite it.
TEST(CustomServers, AFullTableRefusesTheAddAndKeepsSlot500) {
  ProjectModel p;
  for (int i = 1; i <= 499; ++i) p.CustomServers[i] = "ip=10.0.0." + std::to_string(i) + ":";
  EXPECT_TRUE(AddCustomServer(p, "ip=last:"));
  EXPECT_EQ(p.CustomServers[500], "ip=last:");
  EXPECT_FALSE(AddCustomServer(p, "ip=lost:"));
  EXPECT_EQ(p.CustomServers[500], "ip=last:");
  // An edit with every slot used stores all 500 in place.
  ListItems list = CustomServerList(p);
  // List index 499 is slot 500, and the edit replaces it in place without moving slot 499.
  EXPECT_TRUE(EditCustomServer(p, list, 499, "ip=edited:"));
  EXPECT_EQ(p.CustomServers[500], "ip=edited:");
  EXPECT_EQ(p.CustomServers[499], "ip=10.0.0.499:");
}

// Only an exact match of one of the six choices gives an index: "1" is 0 and "10000" is 5. The
// trailing space in "5000 " and the unlisted "750" both give -1.
TEST(CustomServers, CountsSelectOnlyTheSixChoices) {
  EXPECT_EQ(RandomCountIndex("1"), 0);
  EXPECT_EQ(RandomCountIndex("10000"), 5);
  EXPECT_EQ(RandomCountIndex("5000 "), -1);
  EXPECT_EQ(RandomCountIndex("750"), -1);
}

class ImageBaseTest : public EditorTest {
 protected:
  // Writes a file under Root/elsewhere, outside the image folder, to act as the picture the user
  // chose.
  fs::path Outside(const char* name, const char* bytes = "picture") {
    fs::path p = app.Root() / "elsewhere" / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  // A fresh model for each test, so the image list starts empty unless a test sets it.
  ProjectModel p;
};

// AddImage copies the chosen file into Res/uimages under the given name and appends the name
// upper-cased between backticks. ImageBaseItems then returns the names sorted.
TEST_F(ImageBaseTest, AddCopiesTheFileAndAppendsTheNameUpperCase) {
  fs::path chosen = Outside("clouds.png");
  p.ImageBaseList = "`ZEBRA.GIF`";
  ASSERT_EQ(AddImage(p, chosen.string(), "clouds.png"), ImageAdd::Added);
  EXPECT_EQ(p.ImageBaseList, "`ZEBRA.GIF``CLOUDS.PNG`");
  EXPECT_EQ(Raw(app.Root() / "Res/uimages/clouds.png"), "picture");
  EXPECT_EQ(ImageBaseItems(p.ImageBaseList), (ListItems{"CLOUDS.PNG", "ZEBRA.GIF"}));
  // Twice is listed twice.
  ASSERT_EQ(AddImage(p, chosen.string(), "clouds.png"), ImageAdd::Added);
  // The same name added again is appended again, so the list reads three items.
  EXPECT_EQ(ImageBaseItems(p.ImageBaseList).size(), 3u);
  // The file already in the folder is taken as it is.
  fs::path inFolder = app.Root() / "Res/uimages/clouds.png";
  // When the source already is the file in the image folder, the add still succeeds and the file
  // keeps its bytes.
  EXPECT_EQ(AddImage(p, inFolder.string(), "clouds.png"), ImageAdd::Added);
  EXPECT_EQ(Raw(inFolder), "picture");
}

// ".txt" and a bare "png" with no dot are not picture names. A backtick is refused because it is
// the list's separator. In every refused case the list must stay "`A.PNG`".
TEST_F(ImageBaseTest, RefusedAddsLeaveTheListUnchanged) {
  p.ImageBaseList = "`A.PNG`";
  struct Case {
    const char* file;
    ImageAdd want;
  } cases[] = {
      {"notes.txt", ImageAdd::NotPicture},
      {"png", ImageAdd::NotPicture},
      {"odd`name.png", ImageAdd::NameHoldsBacktick},
  };
  for (const Case& c : cases) {
    fs::path chosen = Outside(c.file);
    EXPECT_EQ(AddImage(p, chosen.string(), c.file), c.want) << c.file;
  }
  // An empty path and empty name count as "not a picture".
  EXPECT_EQ(AddImage(p, "", ""), ImageAdd::NotPicture);
  // No image folder to copy into.
  fs::remove_all(app.Root() / "Res/uimages");
  // Without the destination folder the copy fails, and that must be reported as CopyFailed, not as
  // Added.
  EXPECT_EQ(AddImage(p, Outside("b.JPEG").string(), "b.JPEG"), ImageAdd::CopyFailed);
  EXPECT_EQ(p.ImageBaseList, "`A.PNG`");
}

// The copy is named as the model names the picture, so the stored name finds
// it, also when the chosen file's own name is spelt in other bytes.
TEST_F(ImageBaseTest, TheCopyCarriesTheNameTheListStores) {
  // The file on disk and the display name passed to AddImage spell the name in different bytes, so
  // the copy has to be named from the display name for ImageFile to find it.
  fs::path chosen = Outside("caf\xC3\xA9.png");  // the system's UTF-8 spelling
  ASSERT_EQ(AddImage(p, chosen.string(), "caf\xE9.png"), ImageAdd::Added);
  ListItems items = ImageBaseItems(p.ImageBaseList);
  ASSERT_EQ(items.size(), 1u);
  // ImageFile resolves a stored name to a path in the image folder, and an empty result means it
  // found nothing.
  Text file = ImageFile(items[0]);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(Raw(file), "picture");
}

// ImageBaseItems splits on backticks, drops empty pieces, trims spaces and sorts, so "` C.JPG `"
// gives "C.JPG".
TEST(ImageBase, ListFormsAfterRemoveAndOk) {
  // Doubled and leading "`" carry nothing.
  ListItems items = ImageBaseItems("``B.PNG```A.GIF` ` C.JPG `");
  EXPECT_EQ(items, (ListItems{"A.GIF", "B.PNG", "C.JPG"}));
  items.erase(items.begin());
  // ImageBaseFromList writes a leading backtick and one after each item, so removing "A.GIF"
  // leaves "`B.PNG`C.JPG`".
  EXPECT_EQ(ImageBaseFromList(items), "`B.PNG`C.JPG`");
  // An empty list is stored as a single backtick, which reads back as no items.
  EXPECT_EQ(ImageBaseFromList({}), "`");
  EXPECT_TRUE(ImageBaseItems("`").empty());
}

// CountLines counts '\n' characters, not lines, so "one\ntwo" is 1 and "" is 0.
TEST(Keywords, CountLinesCountsLineBreaks) {
  EXPECT_EQ(CountLines(SampleKeywords()), 10);
  EXPECT_EQ(CountLines("one\ntwo"), 1);
  EXPECT_EQ(CountLines(kKeywordDesignText), 9);
  EXPECT_EQ(CountLines(""), 0);
  Text big(100000, 'k');
  // A break goes at positions 9, 19, ... 99999 of the 100000 bytes, which makes 10000 breaks.
  for (size_t i = 9; i < big.size(); i += 10) big[i] = '\n';
  EXPECT_EQ(CountLines(big), 10000);
  // KeywordsFromBox writes each '\n' as "\r\n", one extra byte per break: 100000 + 10000 = 110000.
  EXPECT_EQ(KeywordsFromBox(big).size(), 110000u);
}

TEST(Keywords, BoxShowsLineFeedsAndTheModelKeepsCrLf) {
  // KeywordsToBox turns CR-LF into LF and keeps blank lines and spaces around words.
  EXPECT_EQ(KeywordsToBox("bank\r\n\r\n vault \r\n"), "bank\n\n vault \n");
  // A model text that is only whitespace shows the design text in the box instead, with its CR-LF
  // turned into LF.
  EXPECT_EQ(KeywordsToBox("   "), ReplaceAll(kKeywordDesignText, "\r\n", "\n"));
  EXPECT_EQ(KeywordsFromBox("bank\n\n vault "), "bank\r\n\r\n vault ");
}

}  // namespace
}  // namespace zel::testing
