#include <gtest/gtest.h>

#include "script/operands.h"
#include "script/variables.h"
#include "tests/script/harness.h"

namespace zel::test {
namespace {

class FakeWorld : public WorldLookups {
 public:
  int draws = 0;
  Text RandomFullName() override { return " Ann Lee "; }
  Text RandomShortName() override { return "Bo" + std::to_string(++draws); }
  Text RandomExistingIp() override { return "10.0.0.1"; }
  Text RandomShortWord() override { return "cat"; }
  Text RandomAverageWord() override { return "horse"; }
  Text RandomLongWord() override { return "elephant"; }
};

TEST(Variables, UserVariablesSmallLettersLongestFirst) {
  auto s = FixtureSession();
  auto& v = s->Tables.RuntimeVariables;
  v[3] = {"$a", "x"};
  v[4] = {"$ab", "y"};
  v[5] = {"$Cap", "z"};  // stored in capitals, compared in small letters
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"$ab$a", "yx"},   {"$Gold and $gold", "$Gold and 150"},
      {"_$gold", "150"}, {"$cap", "z"},
      {"$CAP", "$CAP"},  {"$nothing", "$nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceUserVariables(*s, c.in), c.out) << c.in;
}

TEST(Variables, InsertedValuesAreReplacedByLaterNames) {
  auto s = FixtureSession();
  // $longer is replaced first and brings in $gold, which a later pass replaces.
  s->Tables.RuntimeVariables[3] = {"$longer", "$gold!"};
  EXPECT_EQ(ReplaceUserVariables(*s, "$longer"), "150!");
}

TEST(Variables, GapOfThreeEmptyRowsHidesLaterVariablesFromReplacement) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[6] = {"$late", "L"};
  EXPECT_EQ(ReplaceUserVariables(*s, "$late"), "$late");
  EXPECT_EQ(GetUserVariable(*s, "$late"), "L");
  EXPECT_EQ(FindVariableSlot(*s, " $LATE "), 6);
  EXPECT_EQ(SetUserVariable(*s, "$late", " M "), 1);
  EXPECT_EQ(s->Tables.RuntimeVariables[6][1], "M");
  // Filling the gap from outside is seen at the next call.
  s->Tables.RuntimeVariables[3] = {"$x3", "1"};
  s->Tables.RuntimeVariables[4] = {"$x4", "1"};
  EXPECT_EQ(ReplaceUserVariables(*s, "$late"), "M");
}

TEST(Variables, GetSetFindRules) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[3] = {"$myvar", "1"};
  EXPECT_EQ(GetUserVariable(*s, "$my_var"), "1");
  EXPECT_EQ(SetUserVariable(*s, "$my_var", "2"), 0);
  EXPECT_EQ(SetUserVariable(*s, "_$myvar", "_$gold"), 1);
  EXPECT_EQ(GetUserVariable(*s, "$myvar"), "$gold");
  EXPECT_EQ(SetUserVariable(*s, "$none", "2"), 0);
  EXPECT_EQ(GetUserVariable(*s, "$none"), "");
  EXPECT_EQ(ArrayIndexText("list( 7 )"), "7");
  EXPECT_EQ(ArrayIndexText("a(b"), "");
  EXPECT_EQ(RandomNumber(1), "1");
}

TEST(Variables, SpecialVariables) {
  auto s = FixtureSession();
  s->PlayerName = " Neo ";
  EXPECT_EQ(SubstituteVariables(*s, "hi $playername, $PlayerName", false), "hi Neo, $PlayerName");
  for (int k = 0; k < 50; ++k) {
    int64_t a = WholeOf(SubstituteVariables(*s, "$random25", false));
    int64_t b = WholeOf(SubstituteVariables(*s, "$random1000", false));
    EXPECT_TRUE(a >= 1 && a <= 25);
    EXPECT_TRUE(b >= 1 && b <= 1000);
    Text two = SubstituteVariables(*s, "$random100 $random100", false);
    EXPECT_EQ(ColonField(ReplaceAll(two, " ", ":"), 1), ColonField(ReplaceAll(two, " ", ":"), 2));
    auto parts = SplitAll(SubstituteVariables(*s, "$randomip", false), ".");
    ASSERT_EQ(parts.size(), 4u);
    for (const auto& p : parts) EXPECT_TRUE(WholeOf(p) >= 1 && WholeOf(p) <= 255);
  }
  // Without a world the world's names stay as written; with one they are drawn.
  s->World = nullptr;
  EXPECT_EQ(SubstituteVariables(*s, "$randomname", false), "$randomname");
  FakeWorld world;
  s->World = &world;
  EXPECT_EQ(SubstituteVariables(*s, "$randomname|$randomshortname|$randompassword|$realip", false),
            "Ann Lee|Bo1|bo2|10.0.0.1");
  EXPECT_EQ(SubstituteVariables(*s, "$randomshortword $randomaverageword $randomlongword", false),
            "cat horse elephant");
  EXPECT_EQ(world.draws, 2);
}

TEST(Variables, ArrayIndexAndWholeText) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[3] = {"$i", "3"};
  s->Tables.RuntimeVariables[4] = {"$a", "A"};
  EXPECT_EQ(SubstituteVariables(*s, "$a + row($i)", false), "$a + row(3)");
  EXPECT_EQ(SubstituteVariables(*s, "$a + row($i)", true), "A + row(3)");
  EXPECT_EQ(SubstituteVariables(*s, "$a + $i", false), "A + 3");
  EXPECT_EQ(SubstituteIndexVariables(*s, "$a(_$i)"), "$a(3)");
  s->ClickedArrayIndex = " 7 ";
  EXPECT_EQ(SubstituteVariables(*s, "row(?)", false), "row(7)");
}

TEST(Variables, ElementLinksReadTheOpenTool) {
  auto s = FixtureSession();
  s->Screen.Elements[3].Text_ = "Trinity";
  EXPECT_EQ(SubstituteVariables(*s, "hello textname", false), "hello Trinity");
  // Link tags are compared as written, in small letters.
  EXPECT_EQ(SubstituteVariables(*s, "TEXTNAME", false), "TEXTNAME");
  // An element of a tool that is not open is no link.
  EXPECT_EQ(SubstituteVariables(*s, "labelnet", false), "labelnet");
}

TEST(Variables, ALongTextReachesTheLastOfManyElements) {
  ProjectModel p = FixtureProject();
  for (int row = 10; row < 10 + 600; ++row)
    AddElement(p, row, "label" + std::to_string(row) + "x", "mail", "label",
               {"caption:v" + std::to_string(row)});
  GameSession s(std::move(p));
  s.Screen.CreateToolWindow(s.Project, s.Tables, "mail");
  // 20 KB naming the last element: 600 misses over it cost more than the
  // line's substitution work, yet the name is still replaced.
  const Text text = std::string(20'000, '.') + " label609x";
  EXPECT_EQ(SubstituteVariables(s, text, false), std::string(20'000, '.') + " v609");
}

TEST(Variables, SubstitutionStopsBeforeTheTextGrowsWithoutBound) {
  // Each variable names the next one four times: 4^12 copies of the last.
  auto s = FixtureSession();
  auto& v = s->Tables.RuntimeVariables;
  for (int k = 0; k < 13; ++k) {
    const std::string name = std::string("$") + char('a' + k);
    const std::string next = std::string("$") + char('a' + k + 1);
    v[3 + k] = {name, k < 12 ? next + next + next + next : "xy"};
  }
  const Text out = SubstituteVariables(*s, "$a", false);
  EXPECT_LE(out.size(), kMaxSubstitutedText);
  EXPECT_NE(out.find("$"), Text::npos);  // the replacement stopped part way

  // Element links: a long caption named four times.
  auto t = FixtureSession();
  t->Screen.Elements[2].Caption = std::string(300'000, 'c');
  const Text linked = SubstituteVariables(*t, "labelhello labelhello labelhello labelhello", false);
  EXPECT_LE(linked.size(), kMaxSubstitutedText);
  EXPECT_EQ(SubstituteVariables(*t, "labelhello", false).size(), 300'000u);
}

// Rows from 3 on hold a chain: $c00001 holds "$c00002", which holds
// "$c00003", and so on up to $c00998, which holds "$c00999" (no variable).
// Each link is one more pass over the whole text.
class Chain : public ::testing::Test {
 protected:
  static constexpr int kLinks = 998;
  static Text Link(int n) {
    Text id = NumberText(n);
    return "$c" + Text(5 - id.size(), '0') + id;
  }
  // The link a text made only of repeats of one link stands at; 0 otherwise.
  static int LinkOf(const Text& text) {
    if (text.size() < 7 || text.size() % 7) return 0;
    for (size_t p = 7; p < text.size(); p += 7)
      if (text.compare(p, 7, text, 0, 7)) return 0;
    return static_cast<int>(NumberAtStart(text.substr(2, 5)));
  }
  static Text Repeated(int link, size_t size) {
    Text t;
    while (t.size() + 7 <= size) t += Link(link);
    return t;
  }
  void SetUp() override {
    for (int n = 1; n <= kLinks; ++n) s->Tables.RuntimeVariables[2 + n] = {Link(n), Link(n + 1)};
  }
  std::unique_ptr<GameSession> s = FixtureSession();
};

TEST_F(Chain, ShortTextsFollowTheWholeChain) {
  EXPECT_EQ(ReplaceUserVariables(*s, "$c00001 and $c00001"), "$c00999 and $c00999");
  EXPECT_EQ(SubstituteVariables(*s, Link(500), false), Link(999));
}

TEST_F(Chain, ALongTextStopsAtThePassBound) {
  const Text big = Repeated(1, 100'000);
  const Text out = ReplaceUserVariables(*s, big);
  const int link = LinkOf(out);
  ASSERT_NE(link, 0) << "every repeat took the same passes";
  EXPECT_GT(link, 1);
  EXPECT_LT(link, kLinks + 1);
  // Each pass goes over the whole text at least once.
  EXPECT_LE(static_cast<size_t>(link - 1), kMaxSubstitutionWork / big.size());
}

TEST_F(Chain, EachLineGetsItsOwnBound) {
  const Text big = Repeated(1, 100'000);
  const int alone = LinkOf(ReplaceUserVariables(*s, big));
  s->Tables.RuntimeVariables[1] = {"$bigchaintextvalue", big};
  s->Tables.RuntimeVariables[2] = {"$out", ""};
  // RETURN_COMPLEX substitutes twice; together they get no more passes
  // than one substitution alone.
  ExecuteActionLine(*s, "$out = RETURN_COMPLEX [$bigchaintextvalue]");
  const int first = LinkOf(GetUserVariable(*s, "$out"));
  ASSERT_GT(first, 1);
  EXPECT_LE(first, alone);
  // The next line goes on from there with fresh work of its own; so does a
  // line of a script.
  ExecuteActionLine(*s, "$out = RETURN_COMPLEX [$out]");
  const int second = LinkOf(GetUserVariable(*s, "$out"));
  EXPECT_GT(second, first);
  RunActionScript(*s, "$out = RETURN_COMPLEX [$out]`$out = RETURN_COMPLEX [$out]", 0, 0);
  EXPECT_GT(LinkOf(GetUserVariable(*s, "$out")), second + 1);
}

}  // namespace
}  // namespace zel::test
