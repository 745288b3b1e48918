/*
 * Paints one host screen's DynamicScene with Qt and drives its animation. ScreenDynamics owns the
 * scene, a transparent DynamicsLayer child that covers the host, and QTimers parented to itself.
 * Each tick calls a scene step that returns the twip box it changed, and Changed repaints only
 * that area of the layer. A pass runs LoadDynamics and then ApplyQuantumLocks for each slot, after
 * a Reset, and the layer paints items in build order. MenuScreenDynamics keeps one ScreenDynamics
 * for the current main menu and recreates it when the menu changes or is destroyed.
 */
#include "dynamics/screen_dynamics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/dynamic_record.h"
#include "game/main_menu.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "script/session.h"

namespace zel {

namespace {

// Divides twips by twips per pixel, rounds, and clamps to ±1,000,000 pixels; for example, 1440
// twips at 15 per pixel gives 96.
int Px(double twips, double perPixel) {
  // Far off-screen places still paint (nothing) instead of overflowing.
  if (!std::isfinite(twips)) return 0;
  return static_cast<int>(std::clamp(std::lround(twips / perPixel), -1000000L, 1000000L));
}

}  // namespace

QFont DynamicQFont(const DynamicFont& f) {
  FontLook look;
  look.Name = f.Name;
  look.Size = LookPoints(f.Size);
  look.Bold = f.Bold;
  look.Italic = f.Italic;
  look.Underline = f.Underline;
  // The fallback passed to LookFont uses an empty name with DynamicFont's default size.
  return LookFont(look, {"", DynamicFont{}.Size});
}

QString FontKey(const DynamicFont& f) {
  // Keys fonts by every field that changes their look, for example "Sans|10|b-u" for bold and
  // underlined at size 10.
  return ToQt(f.Name) + QChar('|') + QString::number(f.Size) + QChar('|') + QChar(f.Bold ? 'b' : '-') +
         QChar(f.Italic ? 'i' : '-') + QChar(f.Underline ? 'u' : '-');
}

DynBox QtDynamicsMeasurer::TextSize(const DynamicFont& font, std::string_view text) {
  QString key = FontKey(font);
  // Only the last font's metrics are kept, so metrics are rebuilt only when the font key changes
  // between calls.
  if (!metrics_ || key != lastFont_) {
    metrics_ = std::make_unique<QFontMetricsF>(DynamicQFont(font));
    lastFont_ = key;
  }
  // The result has left and top at 0, with the pixel advance and line height converted to twips.
  return {0, 0, metrics_->horizontalAdvance(ToQt(text)) * TwipsPerPixelX(),
          metrics_->height() * TwipsPerPixelY()};
}

// Round-trips the value through QColor, which resolves it to a concrete colour.
int32_t QtDynamicsMeasurer::ResolveColor(int32_t color) { return FromQColor(ToQColor(color)); }

// ---------------------------------------------------------------- layer

DynamicsLayer::DynamicsLayer(QWidget* host, ScreenDynamics& owner) : QWidget(host), owner_(owner) {
  // Clicks pass through to the host's own widgets, and the unpainted background lets the host show
  // through.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(host->rect());
}

QRect DynamicPixelArea(const DynBox& b) {
  const double x = TwipsPerPixelX(), y = TwipsPerPixelY();
  int left = Px(b.Left, x), top = Px(b.Top, y);
  int right = Px(b.Left + b.Width, x), bottom = Px(b.Top + b.Height, y);
  // QRect's two-point form is inclusive, hence the -1. For example, left 0 and width 150 twips at
  // 15 per pixel gives right 10, so the corners are (0,0)-(9,9), which is 10 pixels.
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void PaintBoxRow(QPainter& painter, const std::vector<DynBox>& boxes, const std::vector<int32_t>& colors) {
  painter.setPen(QPen(Qt::black, 1));
  // Boxes and colours are paired by index, and painting stops at the shorter list.
  for (size_t j = 0; j < boxes.size() && j < colors.size(); ++j) {
    painter.setBrush(ToQColor(colors[j]));
    // Shrinking by one pixel keeps the 1-pixel pen outline inside the box's area.
    painter.drawRect(DynamicPixelArea(boxes[j]).adjusted(0, 0, -1, -1));
  }
}

void PaintShape(QPainter& painter, const DynBox& box, int32_t figure, int32_t color) {
  QRect r = DynamicPixelArea(box);
  // Figures 1, 3 and 5 are squared on the shorter side around the centre; a 60×30 area becomes
  // 30×30.
  if (figure == 1 || figure == 3 || figure == 5) {
    int side = std::min(r.width(), r.height());
    r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, figure >= 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(color));
  // The corner radius is a sixth of the shorter side and at least 1 pixel; for example, 30 gives
  // 5.
  const int round = std::max(1, std::min(r.width(), r.height()) / 6);
  switch (figure) {
    case 2:
    case 3: painter.drawEllipse(r); break;
    case 4:
    case 5: painter.drawRoundedRect(r, round, round); break;
    default: painter.drawRect(r); break;
  }
  painter.restore();
}

void PaintShifterGrid(QPainter& painter, const ShifterGrid& g) {
  painter.fillRect(DynamicPixelArea(g.Box), ToQColor(g.BoxColor));
  // Cell numbers are 1-based, so vector index n paints cell n + 1 over the grid's background.
  for (size_t n = 0; n < g.Cells.size(); ++n)
    painter.fillRect(DynamicPixelArea(g.Cell(static_cast<int>(n) + 1)), ToQColor(g.Cells[n]));
}

const QFont& FlowPainter::FontOf(const DynamicFont& font) {
  const QString key = FontKey(font);
  auto it = fonts_.find(key);
  // Each distinct font key builds its QFont once and then reuses it from the cache.
  if (it == fonts_.end()) it = fonts_.insert(key, DynamicQFont(font));
  return *it;
}

const QStaticText& FlowPainter::Glyph(const QString& fontKey, const QFont& font, const Text& character) {
  // Laid out once; a flow repaints the same characters on every tick.
  const QString key = fontKey + QChar('\n') + ToQt(character);
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) {
    QStaticText text(ToQt(character));
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font);
    it = glyphs_.insert(key, text);
  }
  return *it;
}

void FlowPainter::Paint(QPainter& painter, const DynamicFont& flowFont, const std::vector<FlowChar>& chars,
                        const QRect& dirty) {
  const QFont& font = FontOf(flowFont);
  const QString fontKey = FontKey(flowFont);
  painter.setFont(font);
  for (const FlowChar& c : chars) {
    QRect r = DynamicPixelArea(c.Box);
    // The two-pixel margin matches the margin Changed adds to its update area, so a glyph reaching
    // past its box is still repainted.
    if (!r.adjusted(-2, -2, 2, 2).intersects(dirty)) continue;
    painter.setPen(ToQColor(c.Color));
    painter.drawStaticText(r.topLeft(), Glyph(fontKey, font, c.Character));
  }
}

void DynamicsLayer::paintEvent(QPaintEvent* event) {
  // Guarded keeps a failure in one paint from leaving the event handler.
  Guarded([&] {
    QPainter painter(this);
    const QRect dirty = event->rect();
    DynamicScene& scene = owner_.Scene();
    auto visible = [&](const DynBox& b) {
      if (b.Empty()) return false;
      return PixelArea(b).intersects(dirty);
    };
    // Items are painted in build order, so a later item covers an earlier one.
    for (const DynamicItem& d : scene.Items) {
      if (!visible(scene.Extent(d))) continue;
      switch (d.Kind) {
        case DynamicKind::Boxes: PaintBoxRow(painter, d.Boxes, d.BoxColors); break;
        case DynamicKind::Image: {
          const QPixmap& picture = owner_.PictureOf(d.Picture);
          if (picture.isNull()) break;  // a missing picture leaves an empty area
          QRect area = PixelArea(d.Box);
          painter.save();
          painter.setClipRect(area);
          painter.drawPixmap(area.topLeft(), picture);
          painter.restore();
          break;
        }
        case DynamicKind::Text: {
          QRect frame = PixelArea(d.Box);
          painter.fillRect(frame, ToQColor(d.BackColor));
          painter.save();
          painter.setClipRect(frame);
          painter.setFont(flows_.FontOf(d.Font));
          painter.setPen(ToQColor(d.ForeColor));
          // The text area is offset inside the frame by TextLeft and TextTop, with one twip of
          // slack each way.
          QRect text = PixelArea(
              {d.Box.Left + d.TextLeft, d.Box.Top + d.TextTop, d.TextWidth + 1, d.TextHeight + 1});
          // The extra 16 pixels keep the last glyph from being cut by the text rectangle, while
          // the clip still holds the text to the frame.
          painter.drawText(text.adjusted(0, 0, 16, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                           ToQt(d.Caption));
          painter.restore();
          break;
        }
        case DynamicKind::Shape:
          if (d.Visible) PaintShape(painter, d.Box, d.Figure, d.FillColor);
          break;
        case DynamicKind::Shifters: PaintShifterGrid(painter, scene.Shifter); break;
        case DynamicKind::TextFlow: {
          // Flow slots are valid from 1 to size-1, so index 0 of Flows is never painted.
          if (d.Slot < 1 || d.Slot >= static_cast<int>(scene.Flows.size())) break;
          const FlowLabels& flow = scene.Flows[static_cast<size_t>(d.Slot)];
          flows_.Paint(painter, flow.Font, flow.Chars, dirty);
          break;
        }
        case DynamicKind::None: break;
      }
    }
  });
}

// ---------------------------------------------------------------- screen

ScreenDynamics::ScreenDynamics(QWidget* host, ProjectModel& project, bool menuScreen,
                               std::function<bool()> menuClosing)
    : QObject(host),
      host_(host),
      scene_(project, measure_, menuScreen),
      menuClosing_(std::move(menuClosing)) {
  // The layer is a child of the host, shown and raised above the host's other children.
  layer_ = new DynamicsLayer(host, *this);
  layer_->show();
  layer_->raise();
  // The layer lets the mouse through; a move over a picture is seen here.
  qApp->installEventFilter(this);
}

ScreenDynamics::~ScreenDynamics() { qApp->removeEventFilter(this); }

void ScreenDynamics::SetScreen(double width, double height, double topLimit) {
  scene_.SetScreen(width, height, topLimit);
  layer_->setGeometry(host_->rect());
}

void ScreenDynamics::Reset() {
  // Item and shifter timers are deleted here, but flow timers are kept so that flows survive a new
  // pass.
  for (auto& [k, t] : itemTimers_) delete t;
  itemTimers_.clear();
  delete shifterTimer_;
  shifterTimer_ = nullptr;
  scene_.Reset();
  // Dropping the lock index makes the next ApplyQuantumLocks read the table again.
  locks_.reset();
  pictures_.clear();
  layer_->update();
}

QTimer* ScreenDynamics::MakeTimer(int32_t interval, std::function<void()> tick) {
  // Parenting the timer to this object lets Stop find it and ties its lifetime to the screen;
  // Guarded keeps a failing tick from escaping the timer slot.
  auto* timer = new QTimer(this);
  timer->setInterval(interval);
  connect(timer, &QTimer::timeout, this, [tick = std::move(tick)] { Guarded(tick); });
  timer->start();
  return timer;
}

void ScreenDynamics::StartTimers(int k) {
  DynamicItem* d = scene_.Item(k);
  if (!d) return;
  // An item animates only with a positive interval and a non-empty tag.
  if (d->Interval > 0 && !d->Tag.empty())
    itemTimers_[k] = MakeTimer(d->Interval, [this, k] { Changed(scene_.Tick(k)); });
  // All shifters share one timer, created by the first shifter item.
  if (d->Kind == DynamicKind::Shifters && scene_.Shifter.Interval > 0 && !shifterTimer_)
    shifterTimer_ = MakeTimer(scene_.Shifter.Interval, [this] { Changed(scene_.ShiftCells()); });
  if (d->Kind == DynamicKind::TextFlow) StartFlowTimer(d->Slot);
}

void ScreenDynamics::StartFlowTimer(int slot) {
  auto old = flowTimers_.find(slot);
  // Any earlier timer of the slot is deleted first, so each slot has at most one flow timer.
  if (old != flowTimers_.end()) {
    delete old->second;
    flowTimers_.erase(old);
  }
  const FlowLabels& flow = scene_.Flows[static_cast<size_t>(slot)];
  if (flow.Interval <= 0) return;  // a still gradient
  QTimer* timer = nullptr;
  timer = MakeTimer(flow.Interval, [this, slot] {
    const bool closing = menuClosing_ && menuClosing_();
    Changed(scene_.FlowStep(slot, closing));
    // When the flow stops running, its timer is stopped but kept in flowTimers_.
    if (!scene_.Flows[static_cast<size_t>(slot)].Running) {
      auto it = flowTimers_.find(slot);
      if (it != flowTimers_.end()) it->second->stop();
    }
  });
  flowTimers_[slot] = timer;
}

void ScreenDynamics::Changed(const DynBox& box) {
  if (box.Empty() || !layer_->isVisible()) return;  // hidden: the steps go on unpainted
  // A raised flow character or a glyph may reach a little past its box.
  layer_->update(DynamicsLayer::PixelArea(box).adjusted(-2, -2, 2, 2));
}

void ScreenDynamics::LoadDynamics(int slot) {
  const int before = scene_.DynamicCounter;
  scene_.LoadDynamics(slot);
  // An unchanged counter means the slot added no item. Otherwise the new item's build number is
  // the counter.
  if (scene_.DynamicCounter == before) return;
  DynamicItem* d = scene_.Item(scene_.DynamicCounter);
  // Loading the picture now caches it before the first paint needs it.
  if (d && d->Kind == DynamicKind::Image) PictureOf(d->Picture);
  StartTimers(scene_.DynamicCounter);
  layer_->raise();
  layer_->update();
}

void ScreenDynamics::ApplyQuantumLocks(int slot) {
  // The index is built only once for each pass, on the first call after a Reset.
  if (!locks_) locks_.emplace(scene_.Project().QuantumLockTable);
  scene_.ApplyQuantumLocks(slot, *locks_);
  layer_->update();
}

void ScreenDynamics::LockPosition(std::string_view spec, int slot, std::string_view kind) {
  scene_.LockPosition(spec, slot, kind);
  layer_->update();
}

void ScreenDynamics::ClearTextFlows() {
  for (auto& [s, t] : flowTimers_) delete t;
  flowTimers_.clear();
  scene_.ClearTextFlows();
  layer_->update();
}

void ScreenDynamics::Stop() {
  // Timers are only stopped, not deleted, so the maps still point to live timers.
  for (QTimer* t : findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) t->stop();
}

void ScreenDynamics::BuildPass(std::string_view tag) {
  Reset();
  for (int slot : DynamicSlotsOfScreen(scene_.Project().DynamicTable, tag)) {
    // Each slot is guarded separately, so a slot that fails does not stop the rest of the pass.
    Guarded([&] {
      LoadDynamics(slot);
      ApplyQuantumLocks(slot);
    });
  }
}

void ScreenDynamics::StepAll() {
  for (auto& [k, t] : itemTimers_) Changed(scene_.Tick(k));
  if (shifterTimer_) Changed(scene_.ShiftCells());
  // Flows step here with closing false, without consulting menuClosing_.
  for (auto& [s, t] : flowTimers_) Changed(scene_.FlowStep(s, false));
}

const QPixmap& ScreenDynamics::PictureOf(const Text& path) {
  const QString key = ToQtPath(path);
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    QPixmap picture;
    // An empty path or a failed load caches a null pixmap, so the same path is never tried again.
    if (!path.empty()) picture.load(key);
    it = pictures_.insert(key, picture);
  }
  return *it;
}

bool ScreenDynamics::PictureAt(QPoint globalPos) const {
  if (!layer_->isVisible()) return false;
  // Item boxes are in layer pixels, so the global point is mapped into the layer first.
  const QPoint at = layer_->mapFromGlobal(globalPos);
  for (const DynamicItem& d : scene_.Items)
    if (d.Kind == DynamicKind::Image && DynamicsLayer::PixelArea(d.Box).contains(at)) return true;
  return false;
}

bool ScreenDynamics::eventFilter(QObject* watched, QEvent* event) {
  // The layer covers its host whatever the window system makes of its size.
  if (watched == host_ && event->type() == QEvent::Resize) layer_->setGeometry(host_->rect());
  // Mouse moves are checked on any widget in the host's window, because the layer itself receives
  // no mouse events.
  if (event->type() == QEvent::MouseMove && PictureHovered && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() == host_->window()) {
      auto* e = static_cast<QMouseEvent*>(event);
      if (PictureAt(e->globalPosition().toPoint())) Guarded([&] { PictureHovered(); });
    }
  }
  // The event is never consumed.
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- menu screen

ScreenDynamics& MenuScreenDynamics::For(MainMenuScreen& menu) {
  // dynamics_ is parented to the menu, so it becomes null when the menu is destroyed, and a new
  // instance is built.
  if (menu_ != &menu || !dynamics_) {
    menu_ = &menu;
    QPointer<MainMenuScreen> m(&menu);
    // The closing check also returns true once the menu is gone, which stops its flows.
    dynamics_ = new ScreenDynamics(&menu, menu.Session().Project, true, [m] { return !m || m->MenuClosing; });
  }
  TwipRect screen = Twips(&menu);
  // Every call sets the screen size again to the menu's current twip size, with a top limit of 0.
  dynamics_->SetScreen(screen.Width, screen.Height, 0);
  return *dynamics_;
}

ScreenDynamics* MenuScreenDynamics::Of(const MainMenuScreen& menu) const {
  // This returns null for any other menu, or once the instance has been destroyed.
  return menu_ == &menu ? dynamics_.data() : nullptr;
}

void MenuScreenDynamics::LoadDynamics(MainMenuScreen& menu, int16_t index) {
  ScreenDynamics& d = For(menu);
  // The menu starts its pass by setting its count to 0.
  if (menu.MenuDynamicCount == 0 && d.Scene().DynamicCounter != 0) d.Reset();
  d.LoadDynamics(index);
  // The menu's count then follows the scene's build counter.
  menu.MenuDynamicCount = d.Scene().DynamicCounter;
}

void MenuScreenDynamics::LockPosition(MainMenuScreen& menu, std::string_view spec, int16_t index,
                                      std::string_view type) {
  For(menu).LockPosition(spec, index, type);
}

void MenuScreenDynamics::ClearTextFlows(MainMenuScreen& menu) {
  if (ScreenDynamics* d = Of(menu)) {
    d->ClearTextFlows();
    return;
  }
  // No dynamics of this menu yet: the table is cleared all the same.
  auto& flows = menu.Session().Project.FlowTable;
  // The flow table is indexed from 1 to Size inclusive.
  for (int s = 1; s <= flows.Size; ++s) {
    flows[s].Text_.clear();
    flows[s].FontName.clear();
  }
}

}  // namespace zel
