// Every script of the shipped demo opened in the action editor and saved
// without an edit, through the designer's own openings: the project, and so
// what the game shows, stays as it was.
#include <gtest/gtest.h>

#include <QPushButton>
#include <fstream>
#include <iterator>

#include "actions/action_editor.h"
#include "core/settings.h"
#include "platform/messageboxes.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"
#include "tooldesign/model/designer.h"
#include "tooldesign/model/tool_pages.h"
#include "tooldesign/model/tool_settings.h"

namespace zel::testing {
namespace {

class DemoEditorHost : public ActionEditorHost {
 public:
  explicit DemoEditorHost(const ProjectModel& project) : project_(project) {}
  const ProjectModel& Project() override { return project_; }
  MessageBoxes& Boxes() override { return boxes; }
  Text SelectedTool() override { return {}; }
  void AddNewVariable(std::string_view, std::string_view) override { ADD_FAILURE() << "no edit was asked"; }
  ScriptedMessageBoxes boxes;

 private:
  const ProjectModel& project_;
};

// The designer's openings of the editor: each runs the real window and
// presses "Save and close" with the mouse, changing nothing.
class SaveUnedited : public DesignerHost, public ToolPagesHost, public ToolSettingsHost {
 public:
  explicit SaveUnedited(const ProjectModel& project) : editorHost_(project) {}
  void EditAction(ActionEditorCall& call) override {
    opened.push_back(call.ActionEditorText);
    WhenModal<ActionEditorWindow>([](ActionEditorWindow* w) { Click(w->saveButton); });
    RunActionEditor(call, editorHost_);
    EXPECT_TRUE(editorHost_.boxes.shown.empty());
  }
  std::vector<Text> opened;

 private:
  DemoEditorHost editorHost_;
};

TEST(DemoScripts, SavedUneditedInTheActionEditorChangeNothing) {
  std::ifstream in(std::string(ZEL_BIN_DIR) + "/Data/Grey Relay/settings.dat", std::ios::binary);
  const Text file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(file.empty());
  ProjectModel demo;
  FixedScreen screen;
  ReadProjectSettingsText(demo, "Grey Relay", file, screen);
  const Text before = BuildSettingsText(demo);

  SaveUnedited host(demo);
  ToolDesigner designer(demo, host);
  std::vector<ToolListRow> rows;
  ToolPages pages(designer, rows, host);
  ToolSettings settings(demo, host);
  size_t scripts = 0;
  for (int t = 1; t <= demo.ToolTable.Size; ++t) {
    const Text tool = LowerTrim(demo.ToolTable[t]);
    if (tool.empty()) continue;
    designer.DrawTool(demo.ToolTable[t]);
    // A click on a button or an image opens its script.
    for (int i = 1; i <= demo.ElementCount; ++i) {
      if (!ProjectModel::ElementOwnedBy(demo.ElementTable[i], tool)) continue;
      const Text kind = ColonField(demo.ElementTable[i][kElementKindColumn], 1);
      if (kind != "button" && kind != "image") continue;
      SCOPED_TRACE(demo.ElementTable[i][kElementNameColumn]);
      designer.ElementClick(i);
      EXPECT_EQ(host.opened.size(), ++scripts);
    }
    for (int r = 1; r <= demo.ToolSubTable.Size; ++r) {
      const Text trigger = demo.ToolSubTable[r][0];
      if (trigger.rfind(tool + ":", 0) != 0) continue;
      SCOPED_TRACE(trigger);
      pages.OpenAnAssignments(trigger.substr(tool.size() + 1));
      EXPECT_EQ(host.opened.size(), ++scripts);
    }
  }
  pages.LoadQlobs();
  for (int q = 0; q < static_cast<int>(pages.Qlobs.size()); ++q) pages.QlobDoubleClick(q);
  scripts = host.opened.size();
  settings.AssignStartup();
  EXPECT_EQ(host.opened.size(), scripts + 1);
  EXPECT_GE(host.opened.size(), 6u) << "three element scripts, two triggers and the start-up script";

  EXPECT_EQ(BuildSettingsText(demo), before);
}

}  // namespace
}  // namespace zel::testing
