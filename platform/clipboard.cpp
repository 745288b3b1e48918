#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace zel {

namespace {

// A combo box's line edit and a scroll area's viewport hold the focus for
// the control around them; the control is the one the commands act on.
QWidget* OwningControl(QWidget* w) {
  if (!w) return nullptr;
  QWidget* parent = w->parentWidget();
  if (auto* combo = qobject_cast<QComboBox*>(parent); combo && combo->lineEdit() == w) return combo;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(parent); area && area->viewport() == w) return area;
  return w;
}

QListWidgetItem* SelectedItem(const QListWidget* list) {
  const auto selected = list->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

}  // namespace

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QWidget* FocusedControl() {
  QWidget* window = QApplication::activeWindow();
  return window ? OwningControl(window->focusWidget()) : nullptr;
}

std::optional<QString> ControlText(QWidget* control) {
  control = OwningControl(control);
  if (auto* e = qobject_cast<QLineEdit*>(control)) return e->selectedText();
  if (auto* e = qobject_cast<QPlainTextEdit*>(control)) return e->textCursor().selection().toPlainText();
  if (auto* e = qobject_cast<QTextEdit*>(control)) return e->textCursor().selection().toPlainText();
  if (auto* c = qobject_cast<QComboBox*>(control)) return c->currentText();
  if (auto* l = qobject_cast<QListWidget*>(control)) {
    QListWidgetItem* item = SelectedItem(l);
    return item ? item->text() : QString();
  }
  return std::nullopt;
}

void CopyFocused() { CopyFrom(FocusedControl()); }

void CopyFrom(QWidget* control) {
  QGuiApplication::clipboard()->clear();
  if (auto text = ControlText(control)) SetClipboardText(*text);
}

void CutFocused() { CutFrom(FocusedControl()); }

void CutFrom(QWidget* control) {
  control = OwningControl(control);
  // A drop-down list cannot lose its text, so it takes no cut at all.
  if (auto* c = qobject_cast<QComboBox*>(control); c && !c->isEditable()) return;
  const auto text = ControlText(control);
  if (!text) return;
  SetClipboardText(*text);
  if (auto* e = qobject_cast<QLineEdit*>(control)) {
    // del() without a selection would take the character after the cursor.
    if (e->hasSelectedText()) e->del();
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(control)) {
    e->textCursor().removeSelectedText();
  } else if (auto* e = qobject_cast<QTextEdit*>(control)) {
    e->textCursor().removeSelectedText();
  } else if (auto* c = qobject_cast<QComboBox*>(control)) {
    c->setEditText(QString());
  } else if (auto* l = qobject_cast<QListWidget*>(control)) {
    delete SelectedItem(l);
  }
}

void PasteFocused() {
  QWidget* control = FocusedControl();
  if (!control) return;
  PasteInto(control, ClipboardText());
}

bool PasteInto(QWidget* control, const QString& text) {
  // Nothing to paste must not delete a selection, empty a combo box or add
  // an empty list item.
  if (text.isEmpty()) return false;
  control = OwningControl(control);
  if (auto* e = qobject_cast<QLineEdit*>(control)) {
    e->insert(text);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(control)) {
    e->insertPlainText(text);
  } else if (auto* e = qobject_cast<QTextEdit*>(control)) {
    e->insertPlainText(text);
  } else if (auto* c = qobject_cast<QComboBox*>(control); c && c->isEditable()) {
    c->setEditText(text);
  } else if (auto* l = qobject_cast<QListWidget*>(control)) {
    l->addItem(text);
  } else {
    return false;
  }
  return true;
}

}  // namespace zel
