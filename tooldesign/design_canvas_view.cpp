/*
 * Mirrors a DesignCanvas as widgets. Sync walks member indexes 1 to kMembers and creates, replaces
 * or deletes one preview widget per control and one small label per mover, re-applying a member
 * only when it differs from the copy stored in Applied. It then places the delete button and the
 * selection band, and Restack raises widgets in the canvas's drawing order. Preview widgets ignore
 * the mouse, so the view hit-tests through order_ and reports presses, clicks, moves and drops to
 * DesignCanvasEvents in twips. A mover drag is run by drag_, and while a mover is held Sync
 * records its new state without moving it.
 */
#include "tooldesign/design_canvas_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "platform/caption_layout.h"
#include "platform/element_button.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "script/element_lookup.h"
#include "script/playstate.h"

namespace zel {

namespace {

// Twips beyond this stand for "far off": a row may hold 1e9, a widget may not.
constexpr double kFar = 1.5e6;

// A non-finite value becomes 0, and any other value is clamped: 1e9 becomes 1.5e6.
double Clamp(double v, double low, double high) {
  if (!std::isfinite(v)) return 0;
  return std::clamp(v, low, high);
}

// Positions may be negative down to -kFar. Sizes are clamped to between 0 and kFar.
QRect PixelRect(double left, double top, double width, double height) {
  QRect r = TwipsToPixelRect(Clamp(left, -kFar, kFar), Clamp(top, -kFar, kFar), Clamp(width, 0, kFar),
                             Clamp(height, 0, kFar));
  return r;
}

// Each CRLF becomes a single LF, so Qt shows one break per line end.
QString ShownText(const Text& t) { return ToQt(ReplaceAll(t, "\r\n", "\n")); }

// The play screen's font for the same cells.
QFont FontOf(const DesignControl& c) { return LookFont(c.Look, ElementFontTemplate(c.Kind)); }

void Colors(QWidget* w, int32_t back, int32_t fore, QPalette::ColorRole backRole,
            QPalette::ColorRole foreRole) {
  QPalette p = w->palette();
  p.setColor(backRole, ToQColor(back));
  p.setColor(foreRole, ToQColor(fore));
  w->setPalette(p);
}

// A text input or an option list as a tool window shows it: a box in the
// element's back colour (vtextshape, vlistshape) with the control inset in
// it, both placed by the play screen's own insets.
class FramedPreview : public QWidget {
 public:
  // The inner control is reparented into the box and loses mouse and focus, so presses reach the
  // canvas view.
  FramedPreview(QWidget* parent, QWidget* inner) : QWidget(parent), Inner(inner) {
    setAutoFillBackground(true);
    inner->setParent(this);
    inner->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->setFocusPolicy(Qt::NoFocus);
  }
  QWidget* Inner;
};

// The frame and the control of a text or list element, in twips.
struct InsetRects {
  QRect Frame, Control;
};
// Rounds the control to whole twips, lets ApplyCreationInsets compute the frame, and returns the
// frame in canvas pixels and the control relative to the frame. For example, a frame at pixel
// (10,20) with the control at (12,22) gives a control rect at (2,2).
InsetRects PlayScreenInsets(const DesignControl& c) {
  ElementControl e;
  e.Kind = c.Kind;
  // The value is rounded and clamped before the cast, so NaN becomes 0 and huge floats stay within
  // int32 range.
  auto whole = [](float v) { return static_cast<int32_t>(Clamp(std::round(v), -kFar, kFar)); };
  e.Left = whole(c.Left);
  e.Top = whole(c.Top);
  e.Width = whole(c.Width);
  e.Height = whole(c.Height);
  ApplyCreationInsets(e, InsetsFor::Creation);
  const QRect frame = PixelRect(e.FrameLeft, e.FrameTop, e.FrameWidth, e.FrameHeight);
  const QRect inner = PixelRect(e.Left, e.Top, e.Width, e.Height);
  return {frame, inner.translated(-frame.topLeft())};
}

// The rubber band: an outline only, white dashes between black ones, so it
// shows on a black tool as on a white one.
class Outline : public QWidget {
 public:
  explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Shrinking by one keeps the one-pixel pen inside the widget. The black dashes drawn over
    // solid white leave white gaps.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(r);
  }
};

}  // namespace

DesignCanvasView::DesignCanvasView(const DesignCanvas& canvas, DesignCanvasEvents* events, QWidget* parent)
    : QWidget(parent), canvas_(canvas), events_(events) {
  // Mouse tracking makes mouseMoveEvent fire with no button held, which ElementMouseMove and
  // CanvasMouseMove need.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(true);
  deleteMark_ = new QPushButton(QStringLiteral("Del"), this);
  deleteMark_->setObjectName(QStringLiteral("dele"));
  deleteMark_->setFocusPolicy(Qt::NoFocus);
  deleteMark_->hide();
  // The click is guarded and ignored when no events sink was given.
  connect(deleteMark_, &QPushButton::clicked, this, [this] {
    Guarded([&] {
      if (events_) events_->DeleteButtonClicked();
    });
  });
  selectionBox_ = new Outline(this);
  selectionBox_->setObjectName(QStringLiteral("dragon"));
  selectionBox_->hide();
  // Builds the widgets for whatever the canvas already holds.
  Sync();
}

DesignCanvasView::~DesignCanvasView() = default;

// Turning following off removes the fixed size that Sync sets.
void DesignCanvasView::SetFollowCanvasSize(bool follow) {
  followSize_ = follow;
  if (!follow) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

QWidget* DesignCanvasView::ControlWidget(int index) const {
  auto it = controls_.find(index);
  return it == controls_.end() ? nullptr : it->second.Widget;
}

QWidget* DesignCanvasView::MoverWidget(int index) const {
  auto it = movers_.find(index);
  return it == movers_.end() ? nullptr : it->second.Widget;
}

// Returns nullptr for any kind not listed. Sync then keeps no entry for that index and tries again
// on the next Sync.
QWidget* DesignCanvasView::MakeControl(Family kind) {
  QWidget* w = nullptr;
  switch (kind) {
    case Family::Label: w = new CaptionLabel(this); break;
    case Family::Text: {
      // The play screen's text box: no frame of its own, a one-pixel margin.
      auto* t = new QPlainTextEdit;
      t->setReadOnly(true);
      t->setFrameStyle(QFrame::NoFrame);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      t->document()->setDocumentMargin(1);
      t->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
      w = new FramedPreview(this, t);
      break;
    }
    case Family::List: {
      auto* l = new QListWidget;
      l->setFrameStyle(QFrame::NoFrame);
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      l->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
      w = new FramedPreview(this, l);
      break;
    }
    case Family::Button: w = new ElementButton(this); break;
    case Family::Image: {
      // Stretched over its box, as a tool window shows it.
      auto* l = new QLabel(this);
      l->setScaledContents(true);
      w = l;
      break;
    }
    case Family::Qonsole: {
      // Flat in its back colour, as the play screen's qonsole.
      auto* f = new QLabel(this);
      f->setAutoFillBackground(true);
      w = f;
      break;
    }
    default: return nullptr;
  }
  // Every preview refuses focus, mouse and context menu, so the view alone handles input.
  w->setFocusPolicy(Qt::NoFocus);
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setContextMenuPolicy(Qt::NoContextMenu);
  return w;
}

// fresh means a newly made widget, so everything is applied. Otherwise the font is rebuilt only
// when a look field differs from Applied. The FramedPreview cast holds because Sync replaces the
// widget whenever the kind changes.
void DesignCanvasView::Apply(Shown& s, const DesignControl& c, bool fresh) {
  QWidget* w = s.Widget;
  const DesignControl& was = s.Applied;
  const bool fontChanged = fresh || c.Look.Name != was.Look.Name || c.Look.Size != was.Look.Size ||
                           c.Look.Bold != was.Look.Bold || c.Look.Italic != was.Look.Italic ||
                           c.Look.Underline != was.Look.Underline;
  auto* framed = c.Kind == Family::Text || c.Kind == Family::List ? static_cast<FramedPreview*>(w) : nullptr;
  if (fontChanged && c.Kind != Family::Image) (framed ? framed->Inner : w)->setFont(FontOf(c));
  switch (c.Kind) {
    case Family::Label: {
      auto* l = static_cast<QLabel*>(w);
      // With the blank a tool window adds, so it wraps where the game does.
      l->setText(ShownText(LabelCaptionShown(c.Caption, c.Look.Alignment, c.BackStyle)));
      l->setAlignment(HorizontalAlignment(c.Look.Alignment) | Qt::AlignTop);
      l->setWordWrap(!c.AutoSize);
      // Only BackStyle 1 fills the label's background. Any other value leaves it transparent.
      l->setAutoFillBackground(c.BackStyle == 1);
      Colors(l, c.Look.BackColor, c.Look.ForeColor, QPalette::Window, QPalette::WindowText);
      break;
    }
    case Family::Text: {
      auto* t = static_cast<QPlainTextEdit*>(framed->Inner);
      t->setPlainText(ShownText(c.Text_));
      t->document()->setDefaultTextOption(QTextOption(HorizontalAlignment(c.Look.Alignment)));
      Colors(t, c.Look.BackColor, c.Look.ForeColor, QPalette::Base, QPalette::Text);
      // Both the control and its frame take the back colour, so the inset margin shows in the
      // element's colour.
      Colors(w, c.Look.BackColor, c.Look.ForeColor, QPalette::Window, QPalette::WindowText);
      break;
    }
    case Family::List: {
      auto* l = static_cast<QListWidget*>(framed->Inner);
      Colors(w, c.Look.BackColor, c.Look.ForeColor, QPalette::Window, QPalette::WindowText);
      // Items are rebuilt only when they change, which keeps the selection otherwise. An
      // out-of-range ListIndex clears the selection: index 3 with two items selects row -1.
      if (fresh || c.Items != was.Items) {
        l->clear();
        for (const Text& item : c.Items) l->addItem(ToQt(item));
      }
      if (fresh || c.Items != was.Items || c.ListIndex != was.ListIndex)
        l->setCurrentRow(c.ListIndex >= 0 && c.ListIndex < l->count() ? c.ListIndex : -1);
      Colors(l, c.Look.BackColor, c.Look.ForeColor, QPalette::Base, QPalette::Text);
      break;
    }
    case Family::Button: {
      auto* b = static_cast<ElementButton*>(w);
      b->SetCaption(ShownText(c.Caption));
      b->SetAlignment(c.Look.Alignment);
      b->SetBackColor(c.Look.BackColor);
      b->SetForeColor(c.Look.ForeColor);
      b->SetBackColorOnMouse(c.BackColorOnMouse);
      b->SetForeColorOnMouse(c.ForeColorOnMouse);
      b->SetForeColorOnFocus(c.ForeColorOnFocus);
      b->update();
      break;
    }
    case Family::Image: {
      auto* l = static_cast<QLabel*>(w);
      // The picture is reloaded only when its path changes. An empty path sets a null pixmap and
      // clears the picture.
      if (fresh || c.Picture != was.Picture) {
        QPixmap pic;
        if (!c.Picture.empty()) pic.load(ToQtPath(c.Picture));
        l->setPixmap(pic);
      }
      break;
    }
    case Family::Qonsole:
      Colors(w, c.Look.BackColor, c.Look.ForeColor, QPalette::Window, QPalette::WindowText);
      break;
    default: break;
  }
  // Framed kinds use the inset frame instead of the raw box. An auto-sized label keeps its
  // position but takes its size hint.
  QRect r = PixelRect(c.Left, c.Top, c.Width, c.Height);
  if (framed) {
    const InsetRects inset = PlayScreenInsets(c);
    r = inset.Frame;
    framed->Inner->setGeometry(inset.Control);
  }
  if (c.AutoSize && c.Kind == Family::Label) {
    w->adjustSize();
    r.setSize(w->sizeHint());
  }
  w->setGeometry(r);
  w->setVisible(c.Visible);
}

// The text and colours are set only when they change, and the text is always black. Geometry and
// visibility are applied every time.
void DesignCanvasView::ApplyMover(ShownMover& s, const Mover& m, bool fresh) {
  QLabel* l = s.Widget;
  if (fresh || m.Tag != s.Applied.Tag) l->setText(ToQt(m.Tag));
  if (fresh || m.BackColor != s.Applied.BackColor) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, ToQColor(m.BackColor));
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
  }
  l->setGeometry(PixelRect(m.Left, m.Top, m.Width, m.Height));
  l->setVisible(m.Visible);
}

void DesignCanvasView::Sync() {
  if (followSize_) {
    // While following, the view is fixed to kCanvasWidth by the canvas height, both converted from
    // twips.
    const QRect r = PixelRect(0, 0, kCanvasWidth, canvas_.Height);
    if (size() != r.size()) setFixedSize(r.size());
  }
  for (int i = 1; i <= DesignCanvas::kMembers; ++i) {
    const DesignControl* c = canvas_.Control(i);
    auto it = controls_.find(i);
    // A widget whose member is gone or whose kind changed is deleted, because Apply casts by kind.
    // A new widget is then made below.
    if (it != controls_.end() && (!c || it->second.Kind != c->Kind)) {
      delete it->second.Widget;
      controls_.erase(it);
      it = controls_.end();
    }
    if (c) {
      bool fresh = it == controls_.end();
      if (fresh) {
        QWidget* w = MakeControl(c->Kind);
        if (w) {
          created_ = true;
          w->setObjectName(ToQt("v" + Text(KindWord(c->Kind)) + NumberText(i)));
          it = controls_.emplace(i, Shown{w, c->Kind, {}}).first;
        }
      }
      // Applied is stored after Apply, and it is the reference for the next comparison.
      if (it != controls_.end() && (fresh || !(it->second.Applied == *c))) {
        Apply(it->second, *c, fresh);
        it->second.Applied = *c;
      }
    }
    const Mover* m = canvas_.MoverAt(i);
    auto mt = movers_.find(i);
    if (!m) {
      if (mt != movers_.end()) {
        delete mt->second.Widget;
        movers_.erase(mt);
      }
      continue;
    }
    bool fresh = mt == movers_.end();
    if (fresh) {
      auto* l = new QLabel(this);
      l->setObjectName(QStringLiteral("m%1").arg(i));
      l->setAttribute(Qt::WA_TransparentForMouseEvents);
      l->setAutoFillBackground(true);
      l->setAlignment(Qt::AlignCenter);
      QFont f = font();
      f.setPointSizeF(5);
      l->setFont(f);
      mt = movers_.emplace(i, ShownMover{l, {}}).first;
      created_ = true;
    }
    if (fresh || !(mt->second.Applied == *m)) {
      // A held mover is not moved, but Applied is still updated so PlaceMover puts it at the
      // latest place after the drop.
      if (!Held(i)) ApplyMover(mt->second, *m, fresh);
      mt->second.Applied = *m;
    }
  }
  const DeleteButton& d = canvas_.Delete;
  deleteMark_->setGeometry(PixelRect(d.Left, d.Top, d.Width, d.Height));
  deleteMark_->setVisible(d.Visible);
  const SelectionRectangle& r = canvas_.Selection;
  QRect band = PixelRect(r.Left, r.Top, r.Width, r.Height);
  // The band is at least 1 by 1 pixel, so an empty selection still has a widget to show.
  band.setWidth(std::max(band.width(), 1));
  band.setHeight(std::max(band.height(), 1));
  selectionBox_->setGeometry(band);
  selectionBox_->setVisible(r.Visible);
  Restack();
}

// Raising each widget in drawing order leaves the last one on top. This is done only when a widget
// was created or the order changed. The selection band and the overlays are always raised above
// everything.
void DesignCanvasView::Restack() {
  std::vector<QWidget*> order;
  for (const CanvasItem& item : canvas_.DrawingOrder()) {
    QWidget* w = item.What == CanvasItem::Type::Control ? ControlWidget(item.Index)
                 : item.What == CanvasItem::Type::Mover ? MoverWidget(item.Index)
                                                        : deleteMark_;
    if (w) order.push_back(w);
  }
  // A new widget lies on top until raised in its place.
  if (created_ || order != order_) {
    for (QWidget* w : order) w->raise();
    order_ = std::move(order);
    created_ = false;
  }
  selectionBox_->raise();
  for (QWidget* w : overlays_)
    if (w) w->raise();
}

QPointF DesignCanvasView::ToTwips(const QPoint& pos) {
  return QPointF(PixelsToTwipsX(pos.x()), PixelsToTwipsY(pos.y()));
}

// Walks order_ from top to bottom and skips the delete button, which takes its own clicks, as well
// as hidden widgets and widgets not under the point. Movers are matched before controls. An Index
// of 0 means nothing was hit.
DesignCanvasView::Hit DesignCanvasView::HitAt(const QPoint& pos) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    QWidget* w = *it;
    if (w == deleteMark_ || !w->isVisibleTo(this) || !w->geometry().contains(pos)) continue;
    for (const auto& [i, s] : movers_)
      if (s.Widget == w) return {i, true};
    for (const auto& [i, s] : controls_)
      if (s.Widget == w) return {i, false};
  }
  return {};
}

int DesignCanvasView::Dragging() {
  // A null drag widget means no drag is running, so dragging_ is reset.
  if (!drag_.Widget()) dragging_ = 0;  // none, or its mover went meanwhile
  return dragging_;
}

bool DesignCanvasView::Held(int index) { return Dragging() == index; }

void DesignCanvasView::PlaceMover(int index) {
  auto it = movers_.find(index);
  if (it != movers_.end() && !Held(index)) ApplyMover(it->second, it->second.Applied, false);
}

// Keeps the mover inside the canvas. With a canvas 300 pixels wide and a mover 20 wide, x stays in
// 0 to 280. The max with 0 covers a mover wider than the canvas.
void DesignCanvasView::FollowDrag(QWidget* mover, QPoint to) {
  // The mover stays inside the canvas.
  to.setX(std::clamp(to.x(), 0, std::max(0, width() - mover->width())));
  to.setY(std::clamp(to.y(), 0, std::max(0, height() - mover->height())));
  mover->move(to);
}

// MoverDropped may destroy this view, so self is checked before touching members.
void DesignCanvasView::MoverLanded(int index, QWidget* mover) {
  dragging_ = 0;
  const QPointer<DesignCanvasView> self(this);
  if (events_) {
    QPointF t = ToTwips(mover->pos());
    events_->MoverDropped(index, static_cast<float>(t.x()), static_cast<float>(t.y()));
  }
  // A drop inside its own grid cell snaps to the place the mover had:
  // the canvas is unchanged, and a sync would leave it where it was let go.
  if (self) PlaceMover(index);
}

// Puts the mover back at the place the canvas now holds for it.
void DesignCanvasView::MoverLost(int index) {
  dragging_ = 0;
  PlaceMover(index);  // where the canvas has it now, should it have changed meanwhile
}

// A mover press starts a drag, and dragging_ is set only if drag_ accepted it. On an element, a
// right press is reported at once and a left press is remembered for the click. On empty canvas
// the press is reported in twips.
void DesignCanvasView::mousePressEvent(QMouseEvent* event) {
  Guarded([&] {
    const QPoint pos = event->position().toPoint();
    Hit hit = HitAt(pos);
    pressed_ = 0;
    if (hit.Index && hit.Mover) {
      QWidget* mover = MoverWidget(hit.Index);
      const int index = hit.Index;
      // The drag has the mouse from here to the release.
      if (drag_.Begin(
              mover, *event,
              {[this, mover](QPoint to) { FollowDrag(mover, to); },
               [this, index, mover] { MoverLanded(index, mover); }, [this, index] { MoverLost(index); }}))
        dragging_ = index;
      return;
    }
    if (hit.Index) {
      if (event->button() == Qt::RightButton) {
        if (events_) events_->ElementRightPress(hit.Index, event->globalPosition().toPoint());
      } else if (event->button() == Qt::LeftButton) {
        pressed_ = hit.Index;
      }
      return;
    }
    QPointF t = ToTwips(pos);
    if (events_) events_->CanvasMouseDown(static_cast<float>(t.x()), static_cast<float>(t.y()));
  });
}

void DesignCanvasView::mouseMoveEvent(QMouseEvent* event) {
  Guarded([&] {
    const QPoint pos = event->position().toPoint();
    Hit hit = HitAt(pos);
    if (hit.Index) {
      if (!events_) return;
      if (hit.Mover) events_->MoverMouseMove(hit.Index);
      else events_->ElementMouseMove(hit.Index);
      return;
    }
    QPointF t = ToTwips(pos);
    if (events_) events_->CanvasMouseMove(static_cast<float>(t.x()), static_cast<float>(t.y()));
  });
}

void DesignCanvasView::mouseReleaseEvent(QMouseEvent* event) {
  Guarded([&] {
    // pressed_ is cleared first, so a second release cannot repeat the click.
    const int pressed = pressed_;
    pressed_ = 0;
    // A click is reported only for a left release over the same element that took the press.
    if (pressed && event->button() == Qt::LeftButton) {
      Hit hit = HitAt(event->position().toPoint());
      if (hit.Index == pressed && !hit.Mover && events_) events_->ElementClick(pressed);
    }
  });
}

// A double click on empty canvas reports CanvasDoubleClick only, with no CanvasMouseDown.
void DesignCanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
  Guarded([&] {
    Hit hit = HitAt(event->position().toPoint());
    if (hit.Index) {
      // A second press on a mover or an element acts as a press.
      mousePressEvent(event);
      return;
    }
    if (events_) events_->CanvasDoubleClick();
  });
}

}  // namespace zel
