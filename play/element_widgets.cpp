/*
 * Keeps one View per element index in views_, and Sync walks the loaded elements, creating a
 * widget when one is missing or its family has changed. Sync then calls Apply only when the
 * element differs from the View's snapshot in shown. Apply restyles and refills just the parts
 * that changed, unless the View is fresh, and then copies the element into shown. While applying_
 * is set, widget signals do not write back into the state, so Sync's own writes are not echoed;
 * typing and list choices do write back, and they update shown as well, so the next Sync finds
 * nothing to do. An event filter on the element widgets, together with the application's focus
 * signal, turns mouse, focus and key events into popups, script runs and the qonsole key focus,
 * passing each piece of work through run_.
 */
#include "play/element_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "core/files.h"
#include "platform/caption_layout.h"
#include "platform/clipboard.h"
#include "platform/element_button.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/element_model.h"
#include "play/qonsole_screen.h"
#include "popup/popup_menus.h"
#include "script/commands.h"
#include "script/engine.h"

namespace zel {

namespace {

// The dynamic property each element widget carries with its index; IndexOf finds it by walking up
// from a child such as a viewport.
constexpr const char* kIndex = "zelElement";

// What a widget takes: far beyond any screen, yet within Qt's widget sizes.
double Position(int32_t twips) { return std::clamp<double>(twips, -1e8, 1e8); }
// Negative widths and heights become 0.
double Size(int32_t twips) { return std::clamp<double>(twips, 0, 1e8); }

// Skips SetTwips when the rectangle is already in place, so an unchanged element gets no move or
// resize on each Apply.
void PlaceElement(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height) {
  const TwipRect want{Position(left), Position(top), Size(width), Size(height)};
  const TwipRect r = Twips(w);
  if (r.Left == want.Left && r.Top == want.Top && r.Width == want.Width && r.Height == want.Height) return;
  SetTwips(w, want);
}

QFont ElementFont(const ElementControl& c) { return LookFont(c.Look, ElementFontTemplate(c.Kind)); }

// Model texts break lines with CR LF; the widgets with LF.
QString Shown(const Text& text) { return ToQt(ReplaceAll(text, "\r\n", "\n")); }
// The inverse of Shown: Unicode line separators and LF become CR LF, so a widget's text can be
// compared with the model's. Example: "a\nb" becomes "a\r\nb".
Text Typed(const QString& text) {
  QString t = text;
  t.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return ReplaceAll(FromQt(t), "\n", "\r\n");
}

// Only these fields decide whether Apply restyles; captions, texts and positions are compared on
// their own.
bool SameLook(const ElementControl& a, const ElementControl& b) {
  return a.Look == b.Look && a.BackStyle == b.BackStyle && a.BackColorOnMouse == b.BackColorOnMouse &&
         a.ForeColorOnMouse == b.ForeColorOnMouse && a.ForeColorOnFocus == b.ForeColorOnFocus;
}

// The element's script, from its row.
Text ScriptOf(const GameSession& s, int index) {
  if (index < 1 || index > kElementRows) return {};
  return s.Project.ElementTable[index][kElementScriptColumn];
}

// A script of blanks alone counts as none, and an image without one ignores clicks.
bool HasScript(const GameSession& s, int index) { return !Trim(ScriptOf(s, index)).empty(); }

// A text element: multi-line for every element; single-line ones take no
// Enter, and have no bars, which the scroll-bar rule gives tall ones.
class TextBox : public QPlainTextEdit {
 public:
  // Starts with both bars off; ApplyScrollBarRule later turns the vertical one on for tall texts
  // only. The context menu is off so that right clicks reach the element popup.
  explicit TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameStyle(QFrame::NoFrame);
    setContextMenuPolicy(Qt::NoContextMenu);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
  }
};

// The frame of a text or list element: a box in the element's back colour.
class ElementFrame : public QWidget {
 public:
  // Mouse events pass through the frame to what lies under it. Create makes the frame before its
  // widget, so the widget stacks above it.
  explicit ElementFrame(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
};

}  // namespace

ElementViews::ElementViews(GameSession& session, QWidget* screen, PopupMenuHost& popups,
                           std::vector<QWidget*>& widgets, std::function<void(std::function<void()>)> run)
    : session_(session), screen_(screen), popups_(popups), widgets_(widgets), run_(std::move(run)) {
  // Member 0 is unused, so element indexes 1 to kElementRows index directly.
  views_.resize(kElementRows + 1);
  // A one-pixel widget placed off the visible area, so it can hold the focus without being seen.
  focusSink = new QWidget(screen);
  focusSink->setObjectName(QStringLiteral("killsel"));
  focusSink->setFocusPolicy(Qt::StrongFocus);
  focusSink->setGeometry(-10, -10, 1, 1);
  focusSink->show();
  // The keys go to a qonsole exactly while it has the focus, however the
  // focus came there (a click, a pointer over it, Tab) or went away.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Focus moving to nothing, or to a widget outside the screen, leaves QonsoleFocusIndex as it
    // was.
    if (!now || (now != screen_ && !screen_->isAncestorOf(now))) return;
    const int index = IndexOf(now);
    const bool qonsole = index >= 1 && index <= kElementRows && views_[index].kind == Family::Qonsole;
    session_.Screen.QonsoleFocusIndex = qonsole ? index : 0;
  });
}

ElementViews::~ElementViews() = default;

QWidget* ElementViews::Widget(int index) const {
  // The QPointer yields null once the widget has been deleted.
  return index >= 1 && index <= kElementRows ? views_[index].widget.data() : nullptr;
}

QWidget* ElementViews::Frame(int index) const {
  return index >= 1 && index <= kElementRows ? views_[index].frame.data() : nullptr;
}

int ElementViews::IndexOf(QObject* watched) const {
  for (QObject* o = watched; o; o = o->parent()) {
    const QVariant v = o->property(kIndex);
    if (v.isValid()) return v.toInt();
    // Stops at the screen, so widgets outside it never map to an element; 0 means none.
    if (o == screen_) break;
  }
  return 0;
}

void ElementViews::Create(int index, View& v, QWidget* parent) {
  // Old widgets are hidden, not deleted, before the View is reset. The reset makes it fresh with
  // no scroll bar, so the first Apply writes everything.
  if (v.widget) v.widget->hide();
  if (v.frame) v.frame->hide();
  v = View{};
  const ElementControl& c = session_.Screen.Elements[index];
  v.kind = c.Kind;
  QWidget* w = nullptr;
  QList<QWidget*> watched;
  switch (c.Kind) {
    case Family::Label: {
      // Wrapped as the tool designer's canvas wraps it.
      auto* l = new CaptionLabel(parent);
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(true);
      l->setMouseTracking(true);
      w = l;
      watched << l;
      break;
    }
    case Family::Text: {
      v.frame = new ElementFrame(parent);
      auto* t = new TextBox(parent);
      connect(t, &QPlainTextEdit::textChanged, this, [this, index] {
        // Ignores Sync's own setPlainText; typed changes go through run_.
        if (!applying_) run_([&] { TextChanged(index); });
      });
      w = t;
      watched << t << t->viewport();
      break;
    }
    case Family::List: {
      v.frame = new ElementFrame(parent);
      auto* l = new QListWidget(parent);
      l->setFrameStyle(QFrame::NoFrame);
      l->setContextMenuPolicy(Qt::NoContextMenu);
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      l->setUniformItemSizes(true);
      // Writes the choice into the element and into shown, so Sync sees no difference and does not
      // set the row again.
      connect(l, &QListWidget::currentRowChanged, this, [this, index](int row) {
        if (applying_) return;
        if (ElementControl* c = session_.Screen.Member(Family::List, index)) {
          c->ListIndex = row;
          views_[index].shown.ListIndex = row;
        }
      });
      w = l;
      watched << l << l->viewport();
      break;
    }
    case Family::Button: {
      auto* b = new ElementButton(parent);
      connect(b, &QAbstractButton::clicked, this, [this, index] { ButtonClick(index); });
      w = b;
      break;
    }
    case Family::Image: {
      auto* l = new QLabel(parent);
      l->setScaledContents(true);
      w = l;
      watched << l;
      break;
    }
    case Family::Qonsole: {
      w = new QonsoleScreen(session_.Screen, index, parent);
      watched << w;
      break;
    }
    // An unhandled family leaves the View without a widget, and Sync then skips the element.
    default: return;
  }
  w->setProperty(kIndex, index);
  // Scroll-area widgets get the filter on their viewports too, since mouse events arrive there.
  // Buttons get none and act only through clicked.
  for (QWidget* x : watched) x->installEventFilter(this);
  v.widget = w;
  widgets_[index] = w;
  if (v.frame) v.frame->show();
  w->show();
  w->raise();
}

void ElementViews::Apply(int index, View& v, const ElementControl& c) {
  QWidget* w = v.widget;
  const ElementControl& was = v.shown;
  // A fresh View has no valid snapshot, so every part is written.
  const bool all = v.fresh;
  PlaceElement(w, c.Left, c.Top, c.Width, c.Height);
  if (all || !SameLook(was, c)) {
    w->setFont(ElementFont(c));
    switch (c.Kind) {
      case Family::Label:
        static_cast<QLabel*>(w)->setAlignment(HorizontalAlignment(c.Look.Alignment) | Qt::AlignTop);
        w->setAutoFillBackground(c.BackStyle != 0);
        SetBackColor(w, c.Look.BackColor);
        SetForeColor(w, c.Look.ForeColor);
        break;
      case Family::Text:
      case Family::List:
        SetBackColor(w, c.Look.BackColor, QPalette::Base);
        SetForeColor(w, c.Look.ForeColor, QPalette::Text);
        if (c.Kind == Family::Text)
          static_cast<QPlainTextEdit*>(w)->document()->setDefaultTextOption(
              QTextOption(HorizontalAlignment(c.Look.Alignment)));
        break;
      case Family::Button: {
        auto* b = static_cast<ElementButton*>(w);
        b->SetAlignment(c.Look.Alignment);
        b->SetBackColor(c.Look.BackColor);
        b->SetForeColor(c.Look.ForeColor);
        b->SetBackColorOnMouse(c.BackColorOnMouse);
        b->SetForeColorOnMouse(c.ForeColorOnMouse);
        b->SetForeColorOnFocus(c.ForeColorOnFocus);
        break;
      }
      case Family::Qonsole:
        SetBackColor(w, c.Look.BackColor);
        SetForeColor(w, c.Look.ForeColor);
        w->update();
        break;
      default: break;
    }
  }
  switch (c.Kind) {
    case Family::Label:
      if (all || was.Caption != c.Caption) static_cast<QLabel*>(w)->setText(Shown(c.Caption));
      break;
    case Family::Button:
      if (all || was.Caption != c.Caption) static_cast<ElementButton*>(w)->SetCaption(Shown(c.Caption));
      break;
    case Family::Text: {
      auto* t = static_cast<QPlainTextEdit*>(w);
      // Rewrites only when the widget's own text differs from the model, so text that TextChanged
      // just wrote back keeps its cursor; a rewrite puts the cursor at the end.
      if ((all || was.Text_ != c.Text_) && Typed(t->toPlainText()) != c.Text_) {
        t->setPlainText(Shown(c.Text_));
        t->moveCursor(QTextCursor::End);
      }
      break;
    }
    case Family::List: {
      auto* l = static_cast<QListWidget*>(w);
      if (all || was.Items != c.Items) {
        l->clear();
        QStringList items;
        items.reserve(static_cast<int>(c.Items.size()));
        for (const Text& item : c.Items) items << ToQt(item);
        l->addItems(items);
      }
      if (all || was.Items != c.Items || was.ListIndex != c.ListIndex)
        l->setCurrentRow(c.ListIndex >= 0 && c.ListIndex < l->count() ? c.ListIndex : -1);
      break;
    }
    case Family::Image:
      if (all || was.Picture != c.Picture) {
        QPixmap picture;
        const Text path = ResourceFile("uimages", c.Picture);
        // A blank picture name or a missing resource file leaves an empty pixmap, which clears the
        // image.
        if (!Trim(c.Picture).empty() && !path.empty()) picture.load(ToQtPath(path));
        static_cast<QLabel*>(w)->setPixmap(picture);
      }
      break;
    default: break;
  }
  if (v.frame) {
    PlaceElement(v.frame, c.FrameLeft, c.FrameTop, c.FrameWidth, c.FrameHeight);
    if (all || was.Look.BackColor != c.Look.BackColor) SetBackColor(v.frame, c.Look.BackColor);
    // Compared against the parent, so a hidden tool window does not cause a setVisible call on
    // every Apply.
    if (v.frame->isVisibleTo(v.frame->parentWidget()) != c.FrameVisible) v.frame->setVisible(c.FrameVisible);
  }
  if (w->isVisibleTo(w->parentWidget()) != c.Visible) w->setVisible(c.Visible);
  if (c.Kind == Family::Text) {
    v.shown = c;  // the rule measures what is shown now
    ApplyScrollBarRule(index, v);
  }
  v.shown = c;
  // From here on, Apply writes only differences.
  v.fresh = false;
}

void ElementViews::Sync(const std::vector<QWidget*>& windows) {
  PlayState& ps = session_.Screen;
  // Set for the whole pass; the list and text signals check it.
  applying_ = true;
  std::vector<QWidget*> created;
  for (int index : ps.LoadedElementControls) {
    if (index < 1 || index > kElementRows) continue;
    const ElementControl& c = ps.Elements[index];
    View& v = views_[index];
    // Elements that are not loaded, whose window number falls outside windows, or whose window has
    // no widget are skipped.
    if (!c.Loaded() || c.Window < 1 || c.Window >= static_cast<int>(windows.size())) continue;
    QWidget* parent = windows[c.Window];
    if (!parent) continue;
    if (!v.widget || v.kind != c.Kind) {
      Guarded([&] { Create(index, v, parent); });
      // A Create that failed inside Guarded leaves no widget, and the element is skipped.
      if (!v.widget) continue;
      created.push_back(parent);
    } else if (v.widget->parentWidget() != parent) {
      // Qt hides a widget when its parent changes, so the View is made fresh and Apply restores
      // visibility and everything else.
      v.widget->setParent(parent);
      if (v.frame) v.frame->setParent(parent);
      v.fresh = true;
    }
    // Skips Apply when every shown field still matches; the item count is compared before the
    // items themselves.
    if (!v.fresh && v.shown.Left == c.Left && v.shown.Top == c.Top && v.shown.Width == c.Width &&
        v.shown.Height == c.Height && v.shown.Visible == c.Visible && SameLook(v.shown, c) &&
        v.shown.Caption == c.Caption && v.shown.Text_ == c.Text_ && v.shown.ListIndex == c.ListIndex &&
        v.shown.Items.size() == c.Items.size() && v.shown.Items == c.Items && v.shown.Picture == c.Picture &&
        v.shown.FrameVisible == c.FrameVisible && v.shown.FrameLeft == c.FrameLeft &&
        v.shown.FrameTop == c.FrameTop && v.shown.FrameWidth == c.FrameWidth &&
        v.shown.FrameHeight == c.FrameHeight)
      continue;
    Guarded([&] { Apply(index, v, c); });
  }
  // Labels in front of the other elements of the windows that got new ones.
  for (int index = 1; index <= kElementRows && !created.empty(); ++index) {
    View& v = views_[index];
    if (v.kind == Family::Label && v.widget &&
        std::find(created.begin(), created.end(), v.widget->parentWidget()) != created.end())
      v.widget->raise();
  }
  applying_ = false;
}

void ElementViews::RedrawQonsole(int qonsoleIndex) {
  // update() only schedules a paint, so several calls before the next paint give one repaint.
  if (QWidget* w = Widget(qonsoleIndex); w && views_[qonsoleIndex].kind == Family::Qonsole) w->update();
}

// ---------------------------------------------------------------- events

void ElementViews::ButtonClick(int index) {
  run_([&] {
    // Moves the focus off the clicked button before the script runs.
    focusSink->setFocus();
    const Text script = ScriptOf(session_, index);
    RunActionScript(session_, script, static_cast<int16_t>(index), 0);
  });
}

void ElementViews::RightClick(int index, QPoint globalPos) {
  PlayState& ps = session_.Screen;
  const ElementControl* c = &ps.Elements[index];
  switch (c->Kind) {
    case Family::Label: popups_.PopupText = LabelPopupText(session_, index); break;
    case Family::List: popups_.PopupText = c->GetText(); break;
    case Family::Text: {
      auto* t = static_cast<QPlainTextEdit*>(Widget(index));
      // The text widget is disabled and re-enabled, then focused, before its selection is read for
      // the popup text.
      t->setEnabled(false);
      t->setEnabled(true);
      t->setFocus(Qt::MouseFocusReason);
      popups_.PopupText = TextPopupText(Typed(t->textCursor().selectedText()), Typed(t->toPlainText()));
      break;
    }
    // Buttons, images and qonsoles show no popup.
    default: return;
  }
  popups_.Popup(PopupMenuId::QuickList, globalPos);
}

void ElementViews::TextChanged(int index) {
  ElementControl* c = session_.Screen.Member(Family::Text, index);
  auto* t = qobject_cast<QPlainTextEdit*>(Widget(index));
  if (!c || !t) return;
  c->Text_ = Typed(t->toPlainText());
  View& v = views_[index];
  // Keeping shown in step means the next Sync finds no change and does not call setPlainText.
  v.shown.Text_ = c->Text_;
  if (IsTallText(*c)) ApplyScrollBarRule(index, v);
}

void ElementViews::ApplyScrollBarRule(int index, View& v) {
  const ElementControl& c = v.shown;
  if (!IsTallText(c)) return;
  auto* t = qobject_cast<QPlainTextEdit*>(v.widget.data());
  if (!t) return;
  // Explicit line breaks only: the lines as typed, not as wrapped.
  const int lines = t->document()->blockCount();
  // Example: 10 blocks measured at 2250 twips, in an element 2000 high, give 1940 < 2250, so the
  // bar shows.
  const double measured = PixelsToTwipsY(lines * QFontMetrics(t->font()).lineSpacing());
  const bool show = ScrollBarWanted(c.Height, measured);
  // The policy is set only when the answer changes.
  if (show == v.scrollBarShown) return;
  v.scrollBarShown = show;
  t->setVerticalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool ElementViews::TextKey(int index, QPlainTextEdit* edit, QKeyEvent* key) {
  const ElementControl* c = session_.Screen.Member(Family::Text, index);
  if (!c || !IsSingleLineText(*c)) return false;
  if (key->type() == QEvent::KeyPress) {
    // Only Enter is taken; other presses reach the widget.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    run_([&] {
      // Enter does nothing while a qonsole holds the keys.
      if (session_.Screen.QonsoleFocusIndex != 0) return;
      if (const int button = EnterRuleButton(session_.Screen, index)) ButtonClick(button);
    });
    return true;  // Enter inserts nothing in a single-line field
  }
  // Key release: a pasted line break goes, the caret two back.
  const QString shown = edit->toPlainText();
  if (!shown.contains(QLatin1Char('\n')) && !shown.contains(QChar::LineSeparator)) return false;
  run_([&] {
    const int position = edit->textCursor().position();
    const QString before = shown.left(position);
    // The widget counts one character per break, but the model counts CR LF as two, so each break
    // before the cursor adds one. Example: in "ab\ncd" with the cursor after c at 4, the caret is
    // 5 in "ab\r\ncd"; RemoveLineBreaks makes it 3, which is after c in "abcd".
    int64_t caret = position + before.count(QLatin1Char('\n')) + before.count(QChar::LineSeparator);
    Text text = Typed(shown);
    if (!RemoveLineBreaks(text, caret)) return;
    edit->setPlainText(ToQt(text));
    QTextCursor cursor = edit->textCursor();
    // The document count includes a final paragraph separator, hence the minus one.
    cursor.setPosition(static_cast<int>(std::min<int64_t>(caret, edit->document()->characterCount() - 1)));
    edit->setTextCursor(cursor);
  });
  // Releases are never consumed.
  return false;
}

QWidget* ElementViews::EditTarget() const {
  QWidget* focused = QApplication::focusWidget();
  // Focus outside the screen falls back to the last focused text.
  const int index = focused && screen_->isAncestorOf(focused) ? IndexOf(focused) : 0;
  if (index >= 1 && index <= kElementRows &&
      (views_[index].kind == Family::Text || views_[index].kind == Family::List))
    return Widget(index);
  QWidget* last = Widget(LastFocusedText);
  return last && last->isVisible() ? last : nullptr;
}

void ElementViews::PasteIntoLastText(const QString& text) {
  // The two steps are guarded apart, so a failing refocus still lets the paste go to whatever
  // holds the focus.
  Guarded([&] {
    if (QWidget* w = Widget(LastFocusedText)) w->setFocus(Qt::OtherFocusReason);
  });
  Guarded([&] {
    QWidget* focused = QApplication::focusWidget();
    // Pastes only into an editable widget that holds the focus.
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QLineEdit*>(focused) ||
        qobject_cast<QComboBox*>(focused))
      PasteInto(focused, text);
  });
}

bool ElementViews::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  // All other event types pass through untouched.
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove && type != QEvent::FocusIn &&
      type != QEvent::KeyPress && type != QEvent::KeyRelease)
    return false;
  const int index = IndexOf(watched);
  if (index < 1 || index > kElementRows) return false;
  PlayState& ps = session_.Screen;
  const Family family = views_[index].kind;
  const bool isMouse = type != QEvent::FocusIn && type != QEvent::KeyPress && type != QEvent::KeyRelease;
  // The mouse pointer is set only for mouse types; rightPress checks the type before it reads the
  // button.
  auto* mouse = isMouse ? static_cast<QMouseEvent*>(event) : nullptr;
  auto rightPress = [&] { return type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton; };
  bool consumed = false;
  Guarded([&] {
    switch (family) {
      case Family::Label:
        // Moving over a label takes the keys away from a qonsole.
        if (type == QEvent::MouseMove) ps.QonsoleFocusIndex = 0;
        if (type == QEvent::MouseButtonDblClick)
          Guarded([&] { SetClipboardText(ToQt(ps.Elements[index].Caption)); });
        // A label's right click is not consumed.
        if (rightPress()) run_([&] { RightClick(index, mouse->globalPosition().toPoint()); });
        break;
      case Family::List:
        if (rightPress()) {
          run_([&] { RightClick(index, mouse->globalPosition().toPoint()); });
          consumed = true;
        }
        break;
      case Family::Text:
        // Only the edit itself counts, not its viewport.
        if (type == QEvent::FocusIn && watched == Widget(index)) {
          ps.QonsoleFocusIndex = 0;
          LastFocusedText = index;
        }
        if (rightPress()) {
          run_([&] { RightClick(index, mouse->globalPosition().toPoint()); });
          consumed = true;
        }
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched == Widget(index))
          consumed = TextKey(index, static_cast<QPlainTextEdit*>(Widget(index)),
                             static_cast<QKeyEvent*>(event));
        break;
      case Family::Qonsole:
        // Hovering over a qonsole takes the focus and the keys, and the move is consumed.
        if (type == QEvent::MouseMove) {
          Widget(index)->setFocus(Qt::MouseFocusReason);
          ps.QonsoleFocusIndex = index;
          consumed = true;
        }
        // A click selects its window as a click on the window does, but the
        // keys stay with the qonsole, not with the window's first text.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
          const int window = ps.Elements[index].Window;
          run_([&] {
            SelectToolWindow(session_, window, false);
            if (QWidget* q = Widget(index)) q->setFocus(Qt::MouseFocusReason);
            session_.Screen.QonsoleFocusIndex = index;
          });
          consumed = true;
        }
        break;
      case Family::Image: {
        if (!HasScript(session_, index)) break;
        ElementControl& c = ps.Elements[index];
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
          // Press shifts the image 20 twips right and down; the position before is saved so the
          // release can put it back.
          PressedImageLeft = c.Left;
          PressedImageTop = c.Top;
          PressedImageIndex = index;
          run_([&] {
            c.Left = AddSat32(c.Left, 20);
            c.Top = AddSat32(c.Top, 20);
          });
          consumed = true;
        } else if (type == QEvent::MouseButtonRelease) {
          // The script runs only when the release lands inside the image.
          const bool click = Widget(index)->rect().contains(mouse->position().toPoint());
          // The position is restored only if this same image was the one pressed.
          if (index == PressedImageIndex) {
            run_([&] {
              c.Left = PressedImageLeft;
              c.Top = PressedImageTop;
            });
          }
          if (click)
            run_([&] {
              const Text script = ScriptOf(session_, index);
              RunActionScript(session_, script, static_cast<int16_t>(index), 0);
            });
          consumed = true;
        }
        break;
      }
      default: break;
    }
  });
  return consumed;
}

}  // namespace zel
