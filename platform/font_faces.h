#pragma once
// The face list of every font dialog: the faces this machine offers, and the
// face a text stores even where the machine lacks it, so that a dialog opened
// and saved hands back the stored face, not the one Qt draws in its place.
#include <QString>

class QListWidget;
class QListWidgetItem;

namespace zel {

// Fills the list afresh with the installed faces, sorted without regard to
// case, and selects `face` as the file spells it. A face no installed one
// matches exactly is listed as an entry of its own; a blank face selects
// nothing. Returns the selected entry, nullptr for none.
QListWidgetItem* ListFaces(QListWidget* list, const QString& face);

}  // namespace zel
