// The questions and editors the tool designer asks through the window: message
// boxes, the font, text and list dialogs, qonsole commands and actions.
#include "tooldesign/tool_designer_window.h"

#include <QLabel>
#include <QListWidget>

#include "core/text.h"
#include "editor/session.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "tooldesign/qonsole_commands_dialog.h"

namespace zel {

void ToolDesignerWindow::DoEvents() {
  adjustingLabel->setVisible(designer_.AdjustingVisible);
  toolList->setEnabled(designer_.ToolListEnabled);
  // Inside a key's handling the keys typed after it wait their turn until
  // it has reached its control: let in before, they would reach the box
  // before it, and a name typed fast on a busy machine would come out
  // jumbled ("Probe" as "orPbe").
  if (keyHeld_ && !keyAtControl_) DoEventsButInput();
  else zel::DoEvents();
}

bool ToolDesignerWindow::AskYesNo(std::string_view title, std::string_view text, Icon icon) {
  return boxes_->AskYesNo(ToQt(text), ToQt(title),
                          icon == Icon::Critical ? MsgIcon::Critical : MsgIcon::Information, this);
}

void ToolDesignerWindow::FocusCanvas() { canvasView->setFocus(Qt::MouseFocusReason); }

void ToolDesignerWindow::Inform(std::string_view title, std::string_view text) {
  boxes_->Show(ToQt(text), ToQt(title), MsgIcon::Information, MsgButtons::Ok, this);
}

int16_t ToolDesignerWindow::PickFont(FontLook& choice) {
  return PickFontLook(session_.Exchange, choice, setup_.Colors, this);
}

Text ToolDesignerWindow::EditText(std::string_view text) {
  return EditTextDialog(session_.Exchange, text, this);
}

ListItems ToolDesignerWindow::EditList(const ListItems& items) {
  DialogExchange& exchange = session_.Exchange;
  exchange.ListEditorText = JoinBacktick(items);
  {
    ListEditorDialog dialog(exchange, *boxes_, this);
    RunModal(dialog);
  }
  ListItems back;
  SplitBacktick(exchange.ListEditorText, back);
  return back;
}

Text ToolDesignerWindow::EditQonsoleCommands(std::string_view cell) {
  if (setup_.EditQonsoleCommands) return setup_.EditQonsoleCommands(cell, this);
  return zel::EditQonsoleCommands(cell, *boxes_, this);
}

void ToolDesignerWindow::EditAction(ActionEditorCall& call) {
  if (!setup_.EditAction) {
    call.ActionEditorText = kActionEditorCancelled;
    return;
  }
  setup_.EditAction(call, *this);
}

}  // namespace zel
