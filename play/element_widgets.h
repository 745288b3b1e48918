#pragma once
// The element controls of the tool windows (vlabel, vtext, vlist, vbutton,
// vimage, vqonsole and the frames vtextshape, vlistshape): one widget per
// loaded element of the play state, inside its tool window, brought up to
// date by Sync. The widgets write the player's input back into the state
// (a text's text, a list's choice) and turn clicks, keys and right clicks
// into the element events.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <vector>

#include "script/session.h"

class QWidget;
class QPlainTextEdit;
class QKeyEvent;

namespace zel {

class PopupMenuHost;

class ElementViews : public QObject {
 public:
  // run: runs an event's work guarded and then brings the screen up to date.
  ElementViews(GameSession& session, QWidget* screen, PopupMenuHost& popups, std::vector<QWidget*>& widgets,
               std::function<void(std::function<void()>)> run);
  ~ElementViews() override;

  // Creates, places and styles the widgets of the loaded elements; windows
  // are the tool-window widgets by tool-window number (member 0 unused).
  void Sync(const std::vector<QWidget*>& windows);
  // Repaints a qonsole from its buffer (coalesced).
  void RedrawQonsole(int qonsoleIndex);

  // The element events that run scripts.
  void ButtonClick(int index);

  QWidget* Widget(int index) const;
  QWidget* Frame(int index) const;
  QWidget* focusSink = nullptr;  // takes the focus away from a clicked button

  // The form's own values of the element events.
  int LastFocusedText = 0;
  int PressedImageIndex = 0;
  int32_t PressedImageLeft = 0, PressedImageTop = 0;
  // What the top menu's Cut, Copy and Paste act on: the text or list element
  // that has the focus, else the shown text element that had it last (a
  // click on the menu or a pointer over a qonsole took it away).
  QWidget* EditTarget() const;
  // Puts a text into the text element that had the focus last: the quick
  // list's paste. Failing steps are skipped.
  void PasteIntoLastText(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct View {
    Family kind = Family::None;
    QPointer<QWidget> widget, frame;
    ElementControl shown;  // what the widget shows now
    bool fresh = true;
    bool scrollBarShown = false;
  };
  void Create(int index, View& v, QWidget* parent);
  void Apply(int index, View& v, const ElementControl& c);
  int IndexOf(QObject* watched) const;
  void RightClick(int index, QPoint globalPos);
  bool TextKey(int index, QPlainTextEdit* edit, QKeyEvent* key);
  void TextChanged(int index);
  void ApplyScrollBarRule(int index, View& v);

  GameSession& session_;
  QWidget* screen_;
  PopupMenuHost& popups_;
  std::vector<QWidget*>& widgets_;
  std::function<void(std::function<void()>)> run_;
  std::vector<View> views_;
  bool applying_ = false;  // set while Sync writes into the widgets
};

}  // namespace zel
