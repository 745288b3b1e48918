#pragma once
// The one measure of captions, shared by the game and the designers'
// canvases (the font itself comes from LookFont): how a label's
// caption breaks into lines, how wide a menu entry is and how the text menu
// stacks its entries. A caption that fits on a canvas fits in the game, and
// the reverse, because both sides ask these functions.
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QStringList>
#include <vector>

namespace zel {

// A tool window's title caption, on the play screen and on the tool
// designer's canvas: Verdana 8.25 bold, in white.
QFont ToolTitleFont();
QColor ToolTitleColor();

// The height of one caption line in pixels.
int CaptionLineHeight(const QFont& font);
// The lines a caption shows in a box `width` pixels wide: line breaks ("\n")
// kept, longer lines broken at blanks; a word wider than the box stands on a
// line of its own. A width of 0 or less breaks only at the line breaks.
QStringList WrapCaption(const QString& text, const QFont& font, int width);
// The caption unbroken: its widest line by its lines, in pixels.
QSize CaptionSize(const QString& text, const QFont& font);

// A label that draws its caption with WrapCaption (when word wrap is on) and
// sizes itself with CaptionSize (when it is off).
class CaptionLabel : public QLabel {
 public:
  explicit CaptionLabel(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The lines as they are drawn now.
  QStringList ShownLines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The text menu's box: entries one line apart from 120, 120 twips inside the
// box, each as wide as its caption; the box 120 twips below the last entry
// and 240 twips wider than the widest. Centred entries stand in the middle
// of the box, the others at 120. Twips throughout.
struct MenuEntryPlace {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};
struct MenuBoxLayout {
  std::vector<MenuEntryPlace> Entries;
  double Width = 0, Height = 0;
};
MenuBoxLayout LayOutMenuEntries(const QStringList& captions, const QFont& font, bool centre);
// An entry's left in a box of that width, centred or not.
double MenuEntryLeft(double boxWidth, double entryWidth, bool centre);

}  // namespace zel
