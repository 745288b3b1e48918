/*
 * Implements the two MessageBoxes kinds. QtMessageBoxes runs modal QMessageBox and QInputDialog
 * dialogs and maps Qt's results back to a MsgAnswer or an optional string. ScriptedMessageBoxes
 * records each call and replies from queues that a test fills before the code under test runs.
 * DefaultMessageBoxes hands out one shared Qt instance.
 */
#include "platform/messageboxes.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace zel {

MsgAnswer QtMessageBoxes::Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                               QWidget* parent) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  // CR LF pairs become LF on a copy, so the caller's text is left unchanged.
  box.setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // exec blocks in a local event loop until the box closes. Any result other than the three
  // buttons below falls through to the fallback after the switch.
  int r = box.exec();
  switch (r) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
  }
  // A Yes/No box closed some other way counts as No.
  return buttons == MsgButtons::Ok      ? MsgAnswer::Ok
         : buttons == MsgButtons::YesNo ? MsgAnswer::No
                                        : MsgAnswer::Cancel;
}

std::optional<QString> QtMessageBoxes::Input(const QString& prompt, const QString& title,
                                             const QString& defaultText, QWidget* parent) {
  QInputDialog box(parent);
  box.setWindowTitle(title);
  box.setLabelText(prompt);
  box.setTextValue(defaultText);
  // Wide enough to show the value whole, up to most of the screen.
  if (auto* edit = box.findChild<QLineEdit*>()) {
    const int text = edit->fontMetrics().horizontalAdvance(defaultText) + 24;
    const QRect screen = box.screen() ? box.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The dialog's width beyond its edit plus the text's width, capped at nine tenths of the
    // screen. For example, with a 600 px text (624 with margin), a 400 px box hint and a 200 px
    // edit hint, this gives 824; a 1920 px screen caps at 1728. The box is only ever widened,
    // never narrowed.
    const int wanted = std::min(box.sizeHint().width() - edit->sizeHint().width() + text,
                                screen.width() * 9 / 10);
    if (wanted > box.sizeHint().width()) box.resize(wanted, box.sizeHint().height());
  }
  // Cancel or closing gives nothing, which callers can tell apart from an accepted empty string.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

QtMessageBoxes& DefaultMessageBoxes() {
  // Built on the first call and kept until the program ends.
  static QtMessageBoxes boxes;
  return boxes;
}

MsgAnswer ScriptedMessageBoxes::Show(const QString& text, const QString& title, MsgIcon icon,
                                     MsgButtons buttons, QWidget*) {
  shown.push_back({text, title, icon, buttons});
  if (!answers.empty()) {
    MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  // With an empty queue, a YesNoCancel box also gets Yes.
  return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
}

std::optional<QString> ScriptedMessageBoxes::Input(const QString& prompt, const QString&, const QString&,
                                                   QWidget*) {
  prompts.push_back(prompt);
  if (inputs.empty()) return std::nullopt;
  // A queued nullopt stands for a cancelled box. It is consumed like a typed answer, so the inputs
  // queued after it keep their order.
  bool given = inputs.front().has_value();
  QString answer = given ? *inputs.front() : QString();
  inputs.pop_front();
  if (!given) return std::nullopt;
  return answer;
}

}  // namespace zel
