/*
 * Tests commands that can stop a script: AUTHORIZE charging a balance variable, RETURN_ASK asking
 * the view a question, and RETURN_SERVER_EXISTS looking a name up in the session's DNS table. Each
 * case runs a short script through RunLines whose last line logs "after" into listlog, so Log
 * shows whether the script went on. On a refusal the qlob named in the line runs from QlobTable
 * and logs its own word instead.
 */
#include <gtest/gtest.h>

#include "script/commands.h"
#include "script/variables.h"
#include "tests/script/sound_fakes.h"

namespace zel::test {
namespace {

using Items = std::vector<std::string>;

TEST(Authorize, GrantsRefusesAndStops) {
  struct Case {
    const char* balance;
    const char* cost;
    bool granted;
    const char* left;
  } cases[] = {
      {"100", "100", true, "0"},          {"100", "101", false, "100"},
      {"100", "$40", true, "60"},         {"100", "40000", false, "100"},  // wide numbers: never charged as 0
      {"100000", "40000", true, "60000"}, {"5000000000", "4999999999", true, "1"},
      {"100", "abc", false, "100"},  // unreadable: refused, not free
      {"100", "", false, "100"},          {"100", "1e30", false, "100"},
      {"100", "$price", true, "75"},
  };
  // A cost may be a number, a number after "$" ($40 charges 40) or a variable ($price holds 25,
  // giving 75). A cost above the balance, an unreadable or empty cost, and a cost too large to
  // read are all refused with the balance kept. 5000000000 - 4999999999 = 1 shows that balances
  // beyond 32 bits are charged exactly.
  for (const auto& c : cases) {
    // Each case takes a fresh session, so no balance carries over between cases.
    auto s = FixtureSession();
    s->Project.QlobTable[1] = "DENIED listlog = RETURN_COMPLEX [denied]";
    s->Tables.RuntimeVariables[3] = {"$money", c.balance};
    s->Tables.RuntimeVariables[4] = {"$price", "25"};
    const std::string line = std::string("AUTHORIZE [$money] [") + c.cost + "] [DENIED]";
    RunLines(*s, {line.c_str(), "listlog = RETURN_COMPLEX [after]"});
    // When granted, the balance drops and the next line runs; when refused, the DENIED qlob logs
    // "denied" and the rest of the script is skipped.
    EXPECT_EQ(Log(*s), c.granted ? Items{"after"} : Items{"denied"}) << line;
    EXPECT_EQ(GetUserVariable(*s, "$money"), c.left) << line;
  }
}

TEST(Authorize, MissingVariableIsGrantedOnlyForNothing) {
  auto s = FixtureSession();
  // A missing balance variable passes a cost of 0. A cost of 1 stops the script with nothing
  // logged, since no qlob is named, and the variable is never created.
  RunLines(*s, {"AUTHORIZE [$none] [0] [DENIED]", "listlog = RETURN_COMPLEX [free]", "AUTHORIZE [$none] [1]",
                "listlog = RETURN_COMPLEX [paid]"});
  EXPECT_EQ(Log(*s), Items({"free"}));
  EXPECT_EQ(FindVariableSlot(*s, "$none"), 0);
}

// Answers the question box with a chosen caption and keeps what it was asked.
class AskingView : public RecordingView {
 public:
  // answer is what AskQuestion returns; asked keeps the question and both button captions joined
  // by '|'.
  Text answer, asked;
  Text AskQuestion(std::string_view q, std::string_view b1, std::string_view b2) override {
    asked = Text(q) + "|" + Text(b1) + "|" + Text(b2);
    return answer;
  }
};

TEST(ReturnAsk, StoresTheAnswerOrStops) {
  struct Case {
    const char* answer;
    const char* exitSwitch;
    bool goesOn;
    const char* stored;
  } cases[] = {
      {"No", "enabled", false, "old"},
      {"Yes", "enabled", true, "Yes"},
      {"No", "", true, "No"},
      {"No", "off", true, "No"},
      {"CANCEL", " Enabled ", false, "old"},
      {"close", "enabled", false, "old"},
      {" Maybe ", "enabled", true, "Maybe"},
      {"", "enabled", true, ""},
  };
  // The script stops when the exit switch, trimmed and in any case, reads "enabled" and the answer
  // is the second button, CANCEL or close. Otherwise the trimmed answer is stored, " Maybe " as
  // "Maybe" and an empty answer as "".
  for (const auto& c : cases) {
    auto s = FixtureSession();
    AskingView view;
    view.answer = c.answer;
    s->SetView(&view);
    s->Tables.RuntimeVariables[3] = {"$a", "old"};
    const std::string line = std::string("$a = RETURN_ASK [Pay $name?] [Yes] [No] [") + c.exitSwitch + "]";
    RunLines(*s, {line.c_str(), "listlog = RETURN_COMPLEX [after]"});
    // $name in the question is replaced by the fixture's "Zed" before the view is asked. The
    // session keeps the question and the untrimmed answer.
    EXPECT_EQ(view.asked, "Pay Zed?|Yes|No");
    EXPECT_EQ(s->AskQuestion, "Pay Zed?");
    EXPECT_EQ(s->AskAnswer, c.answer);
    EXPECT_EQ(Log(*s), c.goesOn ? Items{"after"} : Items{}) << c.answer << "/" << c.exitSwitch;
    EXPECT_EQ(GetUserVariable(*s, "$a"), c.stored) << c.answer << "/" << c.exitSwitch;
  }
}

TEST(ReturnServerExists, StoresTrueOrFalseAndStopsOnFalse) {
  struct Case {
    const char* server;
    const char* qlob;
    const char* stored;
    Items log;
  } cases[] = {
      {"gate.com", "GONE", "true", {"after"}},    {"$host", "GONE", "true", {"after"}},
      {"nowhere.com", "GONE", "false", {"gone"}}, {"nowhere.com", "", "false", {}},
      {"$nothere", "GONE", "false", {"gone"}},
  };
  for (const auto& c : cases) {
    auto s = FixtureSession();
    s->Tables.DnsTable[1] = {"10.0.0.7", "gate.com"};
    // DnsCount says how many DnsTable rows are in use; here only row 1.
    s->Tables.DnsCount = 1;
    s->Project.QlobTable[1] = "GONE listlog = RETURN_COMPLEX [gone]";
    s->Tables.RuntimeVariables[3] = {"$e", ""};
    s->Tables.RuntimeVariables[4] = {"$host", "10.0.0.7"};
    const std::string line = std::string("$e = RETURN_SERVER_EXISTS [") + c.server + "] [x] [" + c.qlob + "]";
    RunLines(*s, {line.c_str(), "listlog = RETURN_COMPLEX [after]"});
    EXPECT_EQ(GetUserVariable(*s, "$e"), c.stored) << line;
    EXPECT_EQ(Log(*s), c.log) << line;
  }
}

}  // namespace
}  // namespace zel::test
