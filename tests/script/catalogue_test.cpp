/*
 * Checks the command catalogue that FillCommandList builds against the dispatcher's word list, and
 * checks the special variables help box shown through a recording view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "script/catalogue.h"
#include "tests/script/harness.h"

namespace zel::test {
namespace {

TEST(Catalogue, EntriesSeparatorsAndOrder) {
  std::vector<Text> all;
  FillCommandList(all, false);
  // The full list holds 74 entries, 12 of them empty separators; index 26 is a separator, and the
  // underscore commands begin right after it.
  ASSERT_EQ(all.size(), 74u);
  EXPECT_EQ(std::count(all.begin(), all.end(), Text()), 12);
  EXPECT_EQ(all.front(), "RETURN_COMPLEX [:VALUE]");
  EXPECT_EQ(all[26], "");
  EXPECT_EQ(all[27], "_FOR [:START-VAL] [:STOP-VAL]");
  EXPECT_EQ(all.back(), "Z_WIDTH_LESS [:TOOL]");

  std::vector<Text> actions;
  // With true, only 47 entries are kept, starting at the first underscore command. A second call
  // appends rather than replacing, giving 94.
  FillCommandList(actions, true);
  ASSERT_EQ(actions.size(), 47u);
  EXPECT_EQ(actions.front(), "_FOR [:START-VAL] [:STOP-VAL]");
  FillCommandList(actions, true);
  EXPECT_EQ(actions.size(), 94u);

  // The QLOB_COUNTER signature splits on spaces into its command word plus five bracketed
  // arguments, 6 parts in all.
  EXPECT_EQ(SplitAll(all[std::find(all.begin(), all.end(),
                                   Text("QLOB_COUNTER [:QLOB-FINALE] [:QLOB-INTERVAL] "
                                        "[:START-VARIABLE] [:SPEED-MS*10] [:AUDIO]")) -
                         all.begin()],
                     " ")
                .size(),
            6u);
}

TEST(Catalogue, EveryDispatcherWordButReturnHasOneSignature) {
  std::vector<Text> all;
  FillCommandList(all, false);
  std::vector<Text> words;
  for (const auto& e : all)
    if (!e.empty() && e[0] != '_') words.push_back(LowerCase(SplitField(e, 1, " ")));
  std::vector<Text> dispatcher = CommandWords();
  // "return" has no signature of its own, so it is removed before the two sorted lists must match
  // one to one.
  dispatcher.erase(std::find(dispatcher.begin(), dispatcher.end(), "return"));
  std::sort(words.begin(), words.end());
  std::sort(dispatcher.begin(), dispatcher.end());
  EXPECT_EQ(words, dispatcher);
}

TEST(Catalogue, SpecialVariablesHelp) {
  RecordingView view;
  ShowSpecialVariablesHelp(view);
  ASSERT_EQ(view.info.size(), 1u);
  const Text& box = view.info[0];
  EXPECT_TRUE(
      StartsWith(box, "Special Variables|These work with the RETURN_COMPLEX function, and others.\r\n\r\n"));
  EXPECT_TRUE(EndsWith(box, "(?) - will be replaced with the array index of the clicked item (complex)"));
  // The box text is a title, a '|' and the body; split on CRLF it gives 18 lines.
  EXPECT_EQ(SplitAll(box, "\r\n").size(), 18u);
}

}  // namespace
}  // namespace zel::test
