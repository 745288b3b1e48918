#pragma once
// Widgets of the game's forms keep their place in twips, as the model gives
// it; the pixel geometry is derived from it. Reading back gives the twips
// exactly, so layout rules work on the values they were given.
#include <QWidget>

namespace zel {

struct TwipRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

TwipRect Twips(const QWidget* w);
void SetTwips(QWidget* w, const TwipRect& r);
void MoveTwips(QWidget* w, double left, double top);
void ResizeTwips(QWidget* w, double width, double height);
void SetTwipLeft(QWidget* w, double left);
void SetTwipTop(QWidget* w, double top);
// The widget's own pixel size taken as its size in twips (after adjustSize
// or a picture), keeping its place.
void FitTwipsToPixels(QWidget* w, QSize pixels);

// Where a widget stands, to put it back there exactly after a move that is
// taken back: its twips where it is placed in twips, else its pixels.
struct WidgetPlace {
  QPoint Pixels;
  bool InTwips = false;
  TwipRect Twips;
};
WidgetPlace PlaceOf(const QWidget* w);
void PutBack(QWidget* w, const WidgetPlace& place);

// A widget under its form's control name, placed in twips; the widget is
// made with whatever its constructor needs.
template <typename W>
W* PlaceNamed(W* w, const QString& name, const TwipRect& where) {
  w->setObjectName(name);
  SetTwips(w, where);
  return w;
}
template <typename W>
W* PlaceNamed(W* w, const char* name, const TwipRect& where) {
  return PlaceNamed(w, QString::fromLatin1(name), where);
}
// A child widget made and placed the same way.
template <typename W>
W* MakeTwips(QWidget* parent, const char* name, const TwipRect& where) {
  return PlaceNamed(new W(parent), name, where);
}
// The same with its caption or text.
template <typename W>
W* MakeTwips(QWidget* parent, const char* name, const QString& text, const TwipRect& where) {
  W* w = MakeTwips<W>(parent, name, where);
  w->setText(text);
  return w;
}
template <typename W>
W* MakeTwips(QWidget* parent, const char* name, const char* text, const TwipRect& where) {
  return MakeTwips<W>(parent, name, QString::fromLatin1(text), where);
}

}  // namespace zel
