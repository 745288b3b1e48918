#pragma once
// The text clipboard and the edit commands on the focused control, shared by
// the play screen's menus and the editors. The focused control is the focus
// widget of the active window. Text boxes (line, plain and rich edits),
// combo boxes and list boxes take part; any other control is left alone.
#include <QString>
#include <optional>

class QWidget;

namespace zel {

// Empty when the clipboard holds no text.
QString ClipboardText();
// Replaces the clipboard's text with exactly this, an empty text included.
void SetClipboardText(const QString& text);

// The focus widget of the active window; nullptr when there is none.
QWidget* FocusedControl();

// What copy and cut take from a control: a text box's selected text, a
// combo box's text, a list box's selected item (empty with none selected).
// Nothing for any other control.
std::optional<QString> ControlText(QWidget* control);

// Copy: the clipboard is emptied, then takes the focused control's text.
void CopyFocused();
void CopyFrom(QWidget* control);
// Cut: the clipboard takes the focused control's text, then the text box's
// selection is deleted, the editable combo box emptied or the list box's
// selected item removed. Another control leaves clipboard and control as
// they were.
void CutFocused();
void CutFrom(QWidget* control);
// Paste: the clipboard's text, read once, goes into the focused control as
// PasteInto puts it. An empty clipboard changes nothing.
void PasteFocused();
// A text box's selection is replaced by the text (inserted at the caret
// when nothing is selected); an editable combo box takes it as its whole
// text; a list box adds it as an item, in order when the list sorts itself.
// A line edit reports the paste as an edit, as it reports typing.
// False, and nothing changed, for another control or an empty text.
bool PasteInto(QWidget* control, const QString& text);

}  // namespace zel
