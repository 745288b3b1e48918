// The dynamic record read into named fields and written back: every type's
// record comes back as the same text, odd and missing fields included, and
// each field lands under its own name; the key quantum locks match by, and
// which records each screen shows.
#include <gtest/gtest.h>

#include "core/dynamic_record.h"

namespace zel::testing {
namespace {

TEST(DynamicRecordText, EveryStoredFormWritesBackUnchanged) {
  const char* records[] = {
      // As the dialog composes them, one of each type.
      "menudynamic:boxes:4800:150:4000:3500:8:150:7864320",
      "maindynamic:image:1440:1440:0:0:relay-beacon.bmp",
      "maindynamic:text:6000:360:4800:10200:Relay traffic normal - 3 hosts:True:7920680:1969172:DejaVu "
      "Sans Mono:10:False:False:False",
      "menudynamic:shape:300:300:14400:600:1000:3:255",
      "menudynamic:shifters:1500:1500:0:0:100:16777215:12648384:4:4:375:375:8:0",
      "menudynamic:textflow:5600:420:4800:8200:2631720:7920680:SCANNING:DejaVu Sans "
      "Mono:14:True:False:False:False:110:-90",
      // Dragged: 20 fields, the added ones empty; negative places.
      "maindynamic:boxes:3000:600:-10:-20:5:100:255:::::::::::",
      "menudynamic:image:1920:1920:9:9:demo-logo.bmp::::::::::::::",
      "menudynamic:textflow:1:2:3:4:5:6:x:f:9:True:False:False:True:100:60:::",
      // Cut short, empty inside, longer than the type, blanks kept.
      "maindynamic:shape:wide:high:x:y",
      "menudynamic",
      "",
      ":",
      "menudynamic:text::::::",
      "maindynamic:shifters:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22",
      " menudynamic : Boxes :1:2: 3 :4:5:6:7",
      // Capitals in the screen tag or the type word; an unknown type.
      "Menudynamic:IMAGE:1:2:3:4:pic.bmp:extra",
      "menudynamic:nonsense:1:2:3:4:5:6:7:8",
  };
  for (const char* text : records) EXPECT_EQ(DynamicRecord::Parse(text).Format(), text) << text;
}

TEST(DynamicRecordText, FieldsLandUnderTheirNames) {
  using Member = Text DynamicRecord::*;
  struct Case {
    const char* record;
    Member field;
    const char* value;
  } cases[] = {
      {"menudynamic:boxes:4800:150:4000:3500:8:150:7864320", &DynamicRecord::Left, "4000"},
      {"menudynamic:boxes:4800:150:4000:3500:8:150:7864320", &DynamicRecord::Count, "8"},
      {"menudynamic:boxes:4800:150:4000:3500:8:150:7864320", &DynamicRecord::Interval, "150"},
      {"menudynamic:boxes:4800:150:4000:3500:8:150:7864320", &DynamicRecord::Color, "7864320"},
      {"maindynamic:image:1440:1440:0:0:relay-beacon.bmp", &DynamicRecord::Picture, "relay-beacon.bmp"},
      {"m:text:1:2:3:4:hello:True:9:10:Serif:12:True:False:True", &DynamicRecord::Caption, "hello"},
      {"m:text:1:2:3:4:hello:True:9:10:Serif:12:True:False:True", &DynamicRecord::BackColor, "10"},
      {"m:text:1:2:3:4:hello:True:9:10:Serif:12:True:False:True", &DynamicRecord::FontSize, "12"},
      {"m:text:1:2:3:4:hello:True:9:10:Serif:12:True:False:True", &DynamicRecord::Underline, "True"},
      {"m:shape:1:2:3:4:500:3:255", &DynamicRecord::Interval, "500"},
      {"m:shape:1:2:3:4:500:3:255", &DynamicRecord::Figure, "3"},
      {"m:shape:1:2:3:4:500:3:255", &DynamicRecord::Color, "255"},
      {"m:shifters:1:2:3:4:7:8:9:10:11:12:13:14:15", &DynamicRecord::Interval, "7"},
      {"m:shifters:1:2:3:4:7:8:9:10:11:12:13:14:15", &DynamicRecord::Rows, "11"},
      {"m:shifters:1:2:3:4:7:8:9:10:11:12:13:14:15", &DynamicRecord::Degree, "14"},
      {"m:shifters:1:2:3:4:7:8:9:10:11:12:13:14:15", &DynamicRecord::BoxColor, "15"},
      {"m:textflow:1:2:3:4:7:8:flow:Serif:11:12:13:14:15:16:17", &DynamicRecord::ForeColor, "7"},
      {"m:textflow:1:2:3:4:7:8:flow:Serif:11:12:13:14:15:16:17", &DynamicRecord::Caption, "flow"},
      {"m:textflow:1:2:3:4:7:8:flow:Serif:11:12:13:14:15:16:17", &DynamicRecord::Vertical, "15"},
      {"m:textflow:1:2:3:4:7:8:flow:Serif:11:12:13:14:15:16:17", &DynamicRecord::Interval, "16"},
      {"m:textflow:1:2:3:4:7:8:flow:Serif:11:12:13:14:15:16:17", &DynamicRecord::Shift, "17"},
      // The type word is read after LowerTrim; a missing field reads empty.
      {"m: Shape :1:2:3:4:500", &DynamicRecord::Figure, ""},
      {"m: Shape :1:2:3:4:500", &DynamicRecord::Interval, "500"},
      // Fields past the type's are kept apart, never read as another type's.
      {"m:nonsense:1:2:3:4:pic.bmp", &DynamicRecord::Picture, ""},
  };
  for (const Case& c : cases) {
    const DynamicRecord r = DynamicRecord::Parse(c.record);
    EXPECT_EQ(r.*c.field, c.value) << c.record << " wants " << c.value;
  }
  EXPECT_EQ(DynamicRecord::Parse("m:nonsense:1:2:3:4:pic.bmp").Extra, std::vector<Text>{"pic.bmp"});
  EXPECT_EQ(DynamicRecord::Parse("m:image:1:2:3:4:pic.bmp:a::b").Extra, (std::vector<Text>{"a", "", "b"}));
}

TEST(DynamicRecordText, WritingKeepsEveryFieldInItsPlace) {
  // A new record writes all of its type's fields, empty ones too.
  DynamicRecord image = DynamicRecord::Composed("dynamic", DynamicKind::Image);
  image.Width = "375";
  image.Height = "495";
  EXPECT_EQ(image.Format(), "dynamic:image:375:495:0:0:");
  // A field set past the stored ones writes the fields before it empty.
  DynamicRecord shape = DynamicRecord::Parse("maindynamic:shape:1:2");
  shape.Color = "255";
  EXPECT_EQ(shape.Format(), "maindynamic:shape:1:2:::::255");
  // A ":" inside a value cannot part it into two fields.
  DynamicRecord text = DynamicRecord::Parse("menudynamic:text:1:2:3:4:a:True");
  text.Caption = "10:30";
  EXPECT_EQ(text.Format(), "menudynamic:text:1:2:3:4:10-30:True");
  EXPECT_EQ(DynamicRecord::Parse(text.Format()).Moving, "True");

  // A set number of fields: more written empty, later ones dropped.
  struct Case {
    const char* record;
    int count;
    const char* expected;
  } cases[] = {
      {"m:boxes:1:2:3:4:5:6:7", 12, "m:boxes:1:2:3:4:5:6:7:::"},
      {"m:boxes:1:2:3:4:5:6:7:8:9:10", 8, "m:boxes:1:2:3:4:5:6"},
      {"m:shape:1:2:3:4", 4, "m:shape:1:2"},
      {"m:shape:1:2:3:4", 1, "m"},
      {"m:image:1:2:3:4:p.bmp:a:b:c", 0, ""},
  };
  for (const Case& c : cases) {
    DynamicRecord r = DynamicRecord::Parse(c.record);
    r.SetFieldCount(c.count);
    EXPECT_EQ(r.Format(), c.expected) << c.record << " to " << c.count;
  }
}

TEST(DynamicRecordText, KeyFoldsEmptyFieldsAndDoubledColon) {
  EXPECT_EQ(DynamicKey("a:b:c:d:e:f:1:2::4:5:6:7:x"), "1:2:4:5:6:7:");
  EXPECT_EQ(DynamicKey("a:b:c:d:e:f: 1 :2:3:4:5:6:7"), "1:2:3:4:5:6:7:");
  // Fields by place whatever the type: a boxes record's key ends in the
  // empty fields 10 to 13, with the "::" after field 12 left over.
  EXPECT_EQ(DynamicKey("menudynamic:boxes:4800:150:4000:3500:8:150:7864320"), "8:150:7864320:::");
}

TEST(DynamicsOfAScreen, FieldOneMustBeTheTagExactly) {
  struct Case {
    const char* record;
    bool menu, play;
  } cases[] = {
      {"menudynamic:shape:600:600:0:0:500:3:255", true, false},
      {"maindynamic:shape:600:600:0:0:500:3:255", false, true},
      {"  menudynamic:shape:600:600:0:0:500:3:255  ", true, false},  // the record is trimmed first
      {"Menudynamic:shape:600:600:0:0:500:3:255", false, false},
      {"MAINDYNAMIC:shape:600:600:0:0:500:3:255", false, false},
      {"menudynamic :shape:600:600:0:0:500:3:255", false, false},
      {"menu:shape:600:600:0:0:500:3:255", false, false},
      {"dynamic:shape:600:600:0:0:500:3:255", false, false},  // as the dialog composes it, untagged
      {":shape:600:600:0:0:500:3:255", false, false},
      {"menudynamic", true, false},  // a bare tag is the screen's; its builder finds no type
      {"   ", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    Table<Text, 99> table;
    table[40] = c.record;
    const std::vector<int> slot40 = {40}, none;
    EXPECT_EQ(DynamicSlotsOfScreen(table, kMenuScreenTag), c.menu ? slot40 : none) << '"' << c.record << '"';
    EXPECT_EQ(DynamicSlotsOfScreen(table, kPlayScreenTag), c.play ? slot40 : none) << '"' << c.record << '"';
  }
}

TEST(DynamicsOfAScreen, EachScreenTakesItsOwnInSlotOrder) {
  Table<Text, 99> table;
  table[1] = "maindynamic:image:1:1:0:0:a.bmp";
  table[2] = "menudynamic:image:1:1:0:0:b.bmp";
  table[5] = "maindynamic:shape:1:1:0:0:500:3:255";
  table[9] = "menudynamic:boxes:1:1:0:0:5:100:255";
  table[99] = "menudynamic:text:1:1:0:0:t:True:1:2:Serif:10:False:False:False";
  EXPECT_EQ(DynamicSlotsOfScreen(table, kMenuScreenTag), (std::vector<int>{2, 9, 99}));
  EXPECT_EQ(DynamicSlotsOfScreen(table, kPlayScreenTag), (std::vector<int>{1, 5}));
}

}  // namespace
}  // namespace zel::testing
