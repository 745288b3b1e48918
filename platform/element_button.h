#pragma once
// The button of button elements and of the runtime dialogs' look: a flat
// box in its back colour with a caption that may run over several lines,
// aligned left (0), right (1) or centred (2). While the mouse is over it,
// it takes its mouse-over back and fore colours; while it has the focus,
// its focus fore colour. Colours are model colours (red in the low byte).
#include <QAbstractButton>
#include <cstdint>

namespace zel {

class ElementButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ElementButton(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  void SetAlignment(int alignment);
  void SetBackColor(int32_t color);
  void SetForeColor(int32_t color);
  void SetBackColorOnMouse(int32_t color);
  void SetForeColorOnMouse(int32_t color);
  void SetForeColorOnFocus(int32_t color);
  int Alignment() const { return alignment_; }
  // The colours it paints with now.
  QColor PaintedBack() const;
  QColor PaintedFore() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  int alignment_ = 2;
  int32_t back_ = 0, fore_ = 0, backOnMouse_ = 0, foreOnMouse_ = 0, foreOnFocus_ = 0;
  bool mouseOver_ = false;
};

}  // namespace zel
