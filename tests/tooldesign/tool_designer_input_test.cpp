// The tool designer offscreen given input at awkward moments: keys that come
// while a new tool or a Qombo group is being added.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "editor/session.h"
#include "fakes.h"
#include "person_input.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "tooldesign/qombo_dialog.h"
#include "tooldesign/tool_designer_window.h"

namespace zel::testing {
namespace {

// A label row of the tool Scanner at these bounds.
void PutInputLabel(ProjectModel& p, int row, int left, int top) {
  ElementRow& r = p.ElementTable[row];
  r[kElementNameColumn] = "labele" + std::to_string(row);
  r[kElementOwnerColumn] = "atool:Scanner";
  r[kElementKindColumn] = "label:" + std::to_string(row);
  r[11] = "caption:Label " + std::to_string(row);
  r[13] = "left:" + std::to_string(left);
  r[14] = "top:" + std::to_string(top);
  r[15] = "width:1500";
  r[16] = "height:255";
}

class DesignerInput : public ::testing::Test {
 protected:
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  std::unique_ptr<ToolDesignerWindow> window;

  void SetUp() override {
    ProjectModel& p = session.Project;
    p.ProjectName = "Test";
    p.ToolTable[1] = "Scanner";
    p.ToolTable[2] = "Mail";
    p.ToolsBackColor = 0xE0E0E0;
    p.ToolsTitleLeft = 240;
    p.ToolsTitleTop = 100;
    p.ToolsDividerLeft = 1800;
    PutInputLabel(p, 1, 600, 760);
    PutInputLabel(p, 2, 600, 2000);
  }
  void TearDown() override { window.reset(); }

  // With the program's own questions when `realQuestions`, else scripted ones.
  ToolDesignerWindow& Open(bool realQuestions = false) {
    ToolDesignerSetup s;
    if (!realQuestions) s.Boxes = &boxes;
    window = std::make_unique<ToolDesignerWindow>(session, s);
    ShowActive(window.get());
    return *window;
  }
  Text Place(int row) const {
    const ElementRow& r = session.Project.ElementTable[row];
    return r[13] + " " + r[14];
  }
  static QPoint At(double left, double top) { return TwipsToPixelRect(left, top, 1, 1).topLeft(); }
};

TEST_F(DesignerInput, KeysTypedWhileAToolIsAddedStartTheNextName) {
  ToolDesignerWindow& w = Open();
  Click(w.newToolName);
  Type(QStringLiteral("Ping"));
  // The machine is busy: the next name is typed while the add lets events
  // run, once the new tool stands in the list.
  QTimer typist;
  typist.setInterval(0);
  bool typed = false;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    if (typed || w.toolList->count() < 3) return;
    typed = true;
    Type(QStringLiteral("Trace"));
    Key(Qt::Key_Return);
  });
  typist.start();
  Key(Qt::Key_Return);
  typist.stop();
  ASSERT_TRUE(typed);
  EXPECT_EQ(session.Project.ToolTable[3], "Ping");
  EXPECT_EQ(session.Project.ToolTable[4], "Trace");
  EXPECT_EQ(w.toolList->count(), 4);
  EXPECT_TRUE(w.newToolName->text().isEmpty());
  EXPECT_EQ(Focused(), w.newToolName);
}

// Enter in the Qombo dialog's left box adds the group; keys typed after it,
// on a busy machine, come too late for the place.
TEST_F(DesignerInput, TheQomboPlaceIsTakenBeforeKeysTypedAfterEnter) {
  ToolDesignerWindow& w = Open();
  QomboDialog qombo(w.Designer());
  ShowActive(&qombo);
  ClickBox(qombo.typeOptions[4]);  // type 5, which adds nothing
  Click(qombo.leftBox);
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QStringLiteral("600"));
  QTimer typist;
  typist.setInterval(0);
  bool typed = false;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    if (typed || qombo.addButton->text() != QStringLiteral("Creating...")) return;
    typed = true;
    Type(QStringLiteral("0"));
  });
  typist.start();
  Key(Qt::Key_Return);
  typist.stop();
  ASSERT_TRUE(typed) << "Enter added no group";
  EXPECT_EQ(w.Designer().QomboLeft, 600);
  EXPECT_EQ(w.Designer().QomboTop, 120);
}

}  // namespace
}  // namespace zel::testing
