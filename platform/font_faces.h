#pragma once
// The face list of every font dialog: the faces this machine offers, and the
// face a text stores even where the machine lacks it, so that a dialog opened
// and saved hands back the stored face, not the one Qt draws in its place.
#include <QString>

class QListWidget;
class QListWidgetItem;

namespace zel {

// Fills the list afresh with the installed faces, sorted without regard to
// case, and selects `face`'s entry: the installed face it names without
// regard to case (as Qt matches a family; the exact spelling first), else an
// entry of its own, set apart as not installed. That entry stands for `face`
// as the file spells it (SelectedFace). A blank face selects nothing. Returns
// the selected entry, nullptr for none.
QListWidgetItem* ListFaces(QListWidget* list, const QString& face);

// The face to save for the list's selected entry: the face ListFaces was
// given while its entry is selected, however the installed face spells it,
// else the entry's name; empty when none is selected. Picking the stored
// face's entry again keeps the stored spelling: it names the same face, and a
// file saved with no visible change stays as it was.
QString SelectedFace(const QListWidget* list);

}  // namespace zel
