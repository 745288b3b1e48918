/*
 * Shows a modal dialog that builds one condition line for the action editor. Two operand boxes are
 * filled either by typing or by picking from project lists, and the operator list offers "=", "<"
 * and ">"; an optional loop end can be given as well. Add hands these texts to BuildCondition. On
 * an error it shows a note and stays open; on success it stores the result in the caller's text,
 * appends the built run to the caller's condition list and closes. Cancel clears the result, so
 * RunConditionDialog returns empty when nothing was added.
 */
#include "actions/condition_dialog.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "actions/picker_rules.h"
#include "platform/guarded.h"
#include "platform/list_selection.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// The client size in twips, turned into pixels separately for each axis.
constexpr double kConditionClientWidth = 9030, kConditionClientHeight = 5790;

}  // namespace

Text ActionEditorHost::AddCondition(ListItems& conditions, QWidget* parent) {
  // Returns the condition text, or empty when the dialog was cancelled; the host's conditions list
  // may grow.
  return RunConditionDialog(conditions, Project(), Boxes(), parent);
}

ConditionDialog::ConditionDialog(Text& result, ListItems& conditions, const ProjectModel& project,
                                 MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), result_(result), conditions_(conditions), boxes_(boxes) {
  setModal(true);
  setWindowTitle(QLatin1String(kConditionTitle));
  setFixedSize(TwipsToPixelsX(kConditionClientWidth), TwipsToPixelsY(kConditionClientHeight));
  ifLabel = PlaceNamed(new QLabel(QStringLiteral("IF"), this), "Label1", {240, 600, 735, 495});
  QFont big = ifLabel->font();
  big.setPointSize(18);
  big.setBold(true);
  ifLabel->setFont(big);
  leftOperandEdit = PlaceNamed(new QLineEdit(this), "Text1", {1080, 720, 3255, 315});
  operatorList = PlaceNamed(new QListWidget(this), "lb", {4560, 480, 735, 735});
  rightOperandEdit = PlaceNamed(new QLineEdit(this), "Text2", {5400, 720, 3255, 315});
  leftPickList = PlaceNamed(new QListWidget(this), "List1", {1080, 1200, 3255, 3180});
  rightPickList = PlaceNamed(new QListWidget(this), "List2", {5400, 1200, 3255, 3180});
  loopCheck = PlaceNamed(new QCheckBox(QStringLiteral("Loop to"), this), "Check1", {6840, 0, 1215, 315});
  loopEndEdit = PlaceNamed(new QLineEdit(QStringLiteral("10"), this), "Text3", {8160, 0, 735, 315});
  cancelButton = PlaceNamed(new QPushButton(QStringLiteral("Cancel"), this), "Command1",
                            {5880, 4560, 1455, 495});
  addButton = PlaceNamed(new QPushButton(QStringLiteral("Add"), this), "Command2", {7440, 4560, 1455, 495});
  // With auto-default off, neither button becomes the default that Enter presses while typing in a
  // box.
  for (QPushButton* b : {cancelButton, addButton}) b->setAutoDefault(false);

  Guarded([&] {
    operatorList->addItems({QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">")});
    // "=" starts selected, so Add has an operator unless the user deselects it.
    operatorList->setCurrentRow(0);
    // Sorted once and added in one call: a sorting list would place every item.
    QStringList picks;
    const ListItems items = ConditionPickList(project);
    picks.reserve(static_cast<qsizetype>(items.size()));
    for (const Text& t : items) picks << ToQt(t);
    for (QListWidget* l : {leftPickList, rightPickList}) {
      l->setUniformItemSizes(true);
      l->addItems(picks);
    }
  });

  // Both signals copy the pick, because clicking the already-current item changes no row; an empty
  // pick leaves the box as it is.
  auto operandFrom = [this](QListWidget* list, QLineEdit* box) {
    auto put = [list, box] {
      Guarded([&] {
        const QString picked = SelectedText(list);
        if (!picked.isEmpty()) box->setText(ToQt(OperandOfPick(FromQt(picked))));
      });
    };
    connect(list, &QListWidget::itemClicked, this, put);
    connect(list, &QListWidget::currentRowChanged, this, put);
  };
  operandFrom(leftPickList, leftOperandEdit);
  operandFrom(rightPickList, rightOperandEdit);
  connect(cancelButton, &QPushButton::clicked, this, [this] { Guarded([&] { Cancel(); }); });
  connect(addButton, &QPushButton::clicked, this, [this] { Guarded([&] { Add(); }); });
  CentreOnScreen(this);
}

void ConditionDialog::Add() {
  ConditionRequest r;
  r.Left = FromQt(leftOperandEdit->text());
  r.Right = FromQt(rightOperandEdit->text());
  r.Operator = FromQt(SelectedText(operatorList));
  r.Loop = loopCheck->isChecked();
  r.LoopEnd = FromQt(loopEndEdit->text());
  ConditionOutcome out = BuildCondition(r);
  // The dialog stays open on an error, so the user can correct the values.
  if (!out.Error.empty()) {
    boxes_.Inform(ToQt(out.Error), QLatin1String(kConditionErrorTitle), MsgIcon::Information, this);
    return;
  }
  result_ = out.Result;
  // The run is appended only after validation succeeds, so the caller's list never holds a partial
  // run.
  conditions_.insert(conditions_.end(), std::make_move_iterator(out.Run.begin()),
                     std::make_move_iterator(out.Run.end()));
  accept();
}

void ConditionDialog::Cancel() {
  // Clearing the result is what tells RunConditionDialog's caller that nothing was added.
  result_.clear();
  reject();
}

Text RunConditionDialog(ListItems& conditions, const ProjectModel& project, MessageBoxes& boxes,
                        QWidget* parent) {
  Text result;
  Guarded([&] {
    // The dialog lives only for the blocking exec call; the result starts empty and stays empty
    // unless Add succeeds.
    ConditionDialog dialog(result, conditions, project, boxes, parent);
    dialog.exec();
  });
  return result;
}

}  // namespace zel
