#pragma once
// Length limits that apply to typing only: a stored text longer than its
// box is shown and kept whole, and may be edited down, but no edit makes a
// text longer than the limit.
class QLineEdit;
class QPlainTextEdit;
class QString;

namespace zel {

void LimitTyping(QLineEdit* box, int limit);
void LimitTyping(QPlainTextEdit* box, int limit);
// Puts a stored text into a limited box whatever its length.
void PutText(QLineEdit* box, const QString& text);
void PutText(QPlainTextEdit* box, const QString& text);

}  // namespace zel
