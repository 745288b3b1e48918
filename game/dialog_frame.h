#pragma once
// The look the game's small windows share: borderless, in the project's
// tool-window colours, a title bar of two pictures with the title text over
// it, an outline, dragged by its title (the question box by its background)
// and, for the menu dialogs, closed by Esc whatever control has the focus.
#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QString>
#include <cstdint>

#include "core/model.h"
#include "platform/held_drag.h"
#include "platform/screen.h"  // PlaceTwips, used by every dialog built on this frame

class QLabel;

class QMouseEvent;

namespace zel {

// Verdana at a point size; every text of these windows uses it.
QFont GameFont(double points, bool bold = false);

// The runtime button: light grey face that turns to the button-face colour
// under the mouse, black border, Verdana bold 9.75.
QPushButton* MakeGameButton(const QString& caption, QWidget* parent);

// A rectangle that draws over its siblings without ever taking the mouse:
// an outline, or a filled rounded rectangle.
class FrameShape : public QWidget {
 public:
  explicit FrameShape(QWidget* parent);
  void SetBorder(const QColor& color, int widthPixels);
  void SetRoundedFill(const QColor& color);
  QColor BorderColor() const { return border_; }
  int BorderWidth() const { return borderWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor border_{Qt::white};
  int borderWidth_ = 3;
  QColor fill_;
  bool filled_ = false;
};

class GameDialogFrame : public QDialog {
  Q_OBJECT
 public:
  // A menu dialog (title pictures, title text, white outline, Esc closes)
  // or the question box's frame (outline in the border colour only).
  GameDialogFrame(const ProjectModel& project, double widthTwips, double heightTwips, bool menuDialog,
                  QWidget* parent = nullptr);

  QLabel* titleLeftPicture = nullptr;    // left title picture
  QLabel* titleMiddlePicture = nullptr;  // middle title picture, stretched
  QLabel* titleLabel = nullptr;          // title text
  FrameShape* outline = nullptr;

  // The window's back colour := the tool-window back colour.
  void ApplyBackColor();
  // The title pictures, the stretched middle piece laid 600 twips into the
  // left one and running the window's whole width.
  void LoadTitlePictures();
  void SetTitle(const QString& title);
  // The title text at the style's title position, in front of the pictures.
  void PlaceTitle();
  void PlaceLeftPicture();
  // The outline over the window, in front of every picture and label;
  // windowed controls stay above it.
  void PlaceOutline();
  // All of the above, in the menu dialogs' order.
  void LayoutFrame(const QString& title);

  // Enter presses this button, whatever control has the focus, unless the
  // focus is on another button (Enter then presses that one).
  void SetOkButton(QPushButton* button) { okButton_ = button; }

  // Pressing any mouse button on the widget (or, for the window itself, on
  // its background) drags the window.
  void MakeDragSurface(QWidget* surface);
  bool TitlePicturesLoaded() const { return picturesLoaded_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Windowed controls lie above the graphic ones (pictures, labels, shapes).
  void RaiseWindowedControls();

  const ProjectModel& project_;

 private:
  void StartDrag(const QMouseEvent& press);
  // Enter pressed with the focus on `target`; true when a button took it.
  bool PressOk(QObject* target);
  bool menuDialog_;
  double widthTwips_, heightTwips_;
  bool picturesLoaded_ = false;
  bool centred_ = false;
  bool backgroundDrags_ = false;
  QList<QObject*> dragSurfaces_;
  HeldDrag drag_{LostDrag::EndsWhereItStands};  // where the window system moves none
  QPushButton* okButton_ = nullptr;
};

// A picture of Res/toolstyle by the name the project stores; null when it
// is missing or unreadable.
QPixmap ToolStylePicture(const Text& name);

}  // namespace zel
