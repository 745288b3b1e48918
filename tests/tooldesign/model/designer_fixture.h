#pragma once
// A tool designer on a project of hand-made element rows, with a host double
// that answers the questions and can act inside the designer's yields.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "tooldesign/model/designer.h"

namespace zel::testing {

class FakeHost : public DesignerHost {
 public:
  void DoEvents() override {
    ++yields;
    if (onYield) {
      auto f = onYield;  // one pass only: the yield may yield again
      onYield = nullptr;
      f();
    }
  }
  bool AskYesNo(std::string_view title, std::string_view text, Icon icon) override {
    questions.push_back(Text(title) + "|" + Text(text) + (icon == Icon::Critical ? "|critical" : "|info"));
    return answer;
  }
  void Inform(std::string_view title, std::string_view text) override {
    notes.push_back(Text(title) + "|" + Text(text));
  }
  // The dialogs: each records what it was given and answers from a field.
  int16_t PickFont(FontLook& choice) override {
    fontGiven = choice;
    if (fontResult == kFontChoiceOk) choice = fontReply;
    return fontResult;
  }
  Text EditText(std::string_view text) override {
    textsGiven.push_back(Text(text));
    return textReply ? *textReply : Text(text);
  }
  ListItems EditList(const ListItems& items) override {
    listGiven = items;
    return listReply ? *listReply : items;
  }
  Text EditQonsoleCommands(std::string_view cell) override {
    qonsoleGiven.push_back(Text(cell));
    return qonsoleReply;
  }
  void EditAction(ActionEditorCall& call) override {
    calls.push_back(call);
    call.ActionEditorText = actionReply;
  }
  int yields = 0;
  bool answer = true;
  std::vector<Text> questions, notes;
  std::function<void()> onYield;
  int16_t fontResult = kFontChoiceCancelled;
  FontLook fontGiven, fontReply;
  std::vector<Text> textsGiven;
  std::optional<Text> textReply;
  ListItems listGiven;
  std::optional<ListItems> listReply;
  std::vector<Text> qonsoleGiven;
  Text qonsoleReply;
  std::vector<ActionEditorCall> calls;
  Text actionReply = "cancel";
};

// Writes an element row as the designer lays it out; the bounds cells sit in
// 13 to 16 (a qonsole's in 11 to 14).
inline void PutElement(ProjectModel& p, int row, std::string_view tool, std::string_view kind, float left,
                       float top, float width, float height) {
  ElementRow& r = p.ElementTable[row];
  r[kElementNameColumn] = Text(kind) + "e" + std::to_string(row);
  r[kElementOwnerColumn] = "atool:" + Text(tool);
  r[kElementKindColumn] = Text(kind) + ":" + std::to_string(row);
  int c = kind == "qonsole" ? 11 : 13;
  r[c] = "left:" + SingleText(left);
  r[c + 1] = "top:" + SingleText(top);
  r[c + 2] = "width:" + SingleText(width);
  r[c + 3] = "height:" + SingleText(height);
}

class DesignerTest : public ::testing::Test {
 protected:
  ProjectModel project;
  FakeHost host;
  ToolDesigner designer{project, host};

  DesignControl& Control(int i) {
    DesignControl* c = designer.Canvas().Control(i);
    EXPECT_NE(c, nullptr) << "no control at " << i;
    static DesignControl none;
    return c ? *c : none;
  }
  Mover& MoverOf(int i) {
    Mover* m = designer.Canvas().MoverAt(i);
    EXPECT_NE(m, nullptr) << "no mover at " << i;
    static Mover none;
    return m ? *m : none;
  }
  const Text& Cell(int row, int col) { return project.ElementTable[row][col]; }
};

}  // namespace zel::testing
