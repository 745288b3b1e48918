#pragma once
// A qonsole element (vqonsole): a box on which the newest lines of its
// screen buffer are painted, then the line being typed and "_". It paints
// straight from the play state, so a change costs one coalesced repaint.
#include <QWidget>

namespace zel {

class PlayState;

class QonsoleScreen : public QWidget {
 public:
  QonsoleScreen(const PlayState& state, int index, QWidget* parent);
  int Index() const { return index_; }
  // The first buffer line the box shows at its height and font.
  int FirstLine() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const PlayState& state_;
  int index_;
};

}  // namespace zel
