#pragma once
// A one-line box holds one line. Qt's line edit keeps the line breaks of a
// pasted, dropped or set text, and a break in a name or caption would reach
// the files as a record of its own; here every break becomes a blank.
class QObject;
class QString;

namespace zel {

// From now on every line edit of the application (combo boxes' and input
// boxes' included) folds breaks as it is polished. Returns the rule, owned
// by the application; deleting it ends the rule for boxes polished later.
QObject* KeepLineEditsOnOneLine(QObject* application);
// CR LF, a lone CR and a lone LF each become one blank; pos follows.
// False when the text held no break.
bool FoldLineBreaks(QString& text, int& pos);

}  // namespace zel
