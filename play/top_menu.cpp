/*
 * Builds and drives the top menu bar and its drop-down as label widgets on the form. Load colours
 * and sizes the bar across the form, places the ">" and "X" marks, and lays out one label per
 * parsed caption. Hovering a caption calls SelMenu, which deletes the previous drop-down's item
 * labels, builds new ones from the caption's tag, lays them out and opens the list under the
 * caption. Hovering an item highlights it through SelSubMenu, and a release on it closes the
 * drop-down and hands its command to Run. Each selector remembers its last value, so repeated
 * hovers cost nothing.
 */
#include "play/top_menu.h"

#include <QEvent>
#include <QMouseEvent>

#include "game/dialog_frame.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// The bar is 375 twips tall, and the drop-down's top is set to the same value so it opens directly
// under the bar.
constexpr double kBarHeight = 375;

// A label sized to its caption, its place and size kept in twips.
void FitLabel(QLabel* l) {
  l->setTextFormat(Qt::PlainText);
  l->adjustSize();
  // adjustSize fits the label in pixels; FitTwipsToPixels then records the matching twips, so
  // later Twips() reads agree with the pixel size.
  FitTwipsToPixels(l, l->size());
}

}  // namespace

// TopMenu is a QObject child of the form, so it is destroyed with the form; both panels stay
// hidden until Load.
TopMenu::TopMenu(QWidget* form) : QObject(form), form_(form) {
  topmenu = new QWidget(form);
  topmenu->setObjectName(QStringLiteral("topmenu"));
  topmenu->setAutoFillBackground(true);
  topmenu->hide();
  arrowMark = new QLabel(QStringLiteral(">"), topmenu);
  arrowMark->setFont(GameFont(14.25, false));
  exitMark = new QLabel(QStringLiteral("X"), topmenu);
  exitMark->setFont(GameFont(9.75, true));
  exitMark->setAlignment(Qt::AlignCenter);
  exitMark->installEventFilter(this);
  topmenulist = new QWidget(form);
  topmenulist->setObjectName(QStringLiteral("topmenulist"));
  topmenulist->setAutoFillBackground(true);
  topmenulist->hide();
  // Slot 0 of each label vector is a null placeholder so that caption or item i sits at index i.
  captionLabels.assign(1, nullptr);
  itemLabels.assign(1, nullptr);
}

void TopMenu::Color(QLabel* l, bool selected) {
  const int32_t c = selected ? foreSel_ : fore_;
  // The last colour set is cached in the "zelFore" property, so repeat calls with the same colour
  // skip SetForeColor. The first call always sets it, because the property is still invalid.
  if (l->property("zelFore").isValid() && l->property("zelFore").toInt() == c) return;
  SetForeColor(l, c);
  l->setProperty("zelFore", c);
}

void TopMenu::Load(const ProjectModel& p, double formWidth) {
  fore_ = p.TopMenuForeColor;
  foreSel_ = p.TopMenuForeColorSel;
  SetBackColor(topmenu, p.TopMenuBackColor);
  SetBackColor(topmenulist, p.TopMenuBackColor);
  SetTwips(topmenu, {0, 0, formWidth, kBarHeight});
  FitLabel(exitMark);
  // The "X" is right-aligned: left = formWidth - its width. For example, a 9600-twip form and a
  // 200-twip mark give a left of 9400.
  MoveTwips(exitMark, formWidth - Twips(exitMark).Width, 60);
  FitLabel(arrowMark);
  MoveTwips(arrowMark, 120, 0);
  Color(exitMark, false);
  Color(arrowMark, false);
  captions_ = ParseTopMenu(p.TopMenuDefinition);
  const QFont font = GameFont(9.75, true);
  std::vector<int32_t> widths;
  for (size_t i = 0; i < captions_.size(); ++i) {
    auto* l = new QLabel(ToQt(captions_[i].Caption), topmenu);
    l->setFont(font);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    // zelCaption holds i + 1, matching the label's index in captionLabels after slot 0.
    l->setProperty("zelCaption", static_cast<int>(i + 1));
    Color(l, false);
    FitLabel(l);
    widths.push_back(static_cast<int32_t>(Twips(l).Width));
    captionLabels.push_back(l);
  }
  // CaptionLefts returns one left per width in the same order, so lefts[i] belongs to
  // captionLabels[i + 1].
  const std::vector<int32_t> lefts = CaptionLefts(widths);
  for (size_t i = 0; i < lefts.size(); ++i) {
    MoveTwips(captionLabels[i + 1], lefts[i], 60);
    captionLabels[i + 1]->show();
  }
  topmenu->show();
  topmenu->raise();
  loaded_ = true;
}

void TopMenu::SetVisible(bool visible) {
  if (topmenu->isVisibleTo(form_) == visible) return;
  topmenu->setVisible(visible);
  if (visible) topmenu->raise();
}

void TopMenu::SelMenu(int i) {
  // Repeating the current selection does nothing. 999 only hides the list; its item labels stay
  // until the next caption opens.
  if (i == LastTopMenuSel) return;
  LastTopMenuSel = i;
  if (i == 999) {
    topmenulist->hide();
    return;
  }
  if (i < 1 || i >= static_cast<int>(captionLabels.size())) return;
  // UnloadTCL: the items of the drop-down opened before.
  for (size_t k = 1; k < itemLabels.size(); ++k) itemLabels[k]->deleteLater();
  itemLabels.assign(1, nullptr);
  topmenulist->hide();
  // Resets the item selection to 999, so the new drop-down starts with no item highlighted and a
  // hover on item 1 is not mistaken for a stale selection.
  SelSubMenu(999);
  for (size_t c = 1; c < captionLabels.size(); ++c) Color(captionLabels[c], static_cast<int>(c) == i);

  Items = DropDownItems(captions_[i - 1].Tag);
  const QFont font = GameFont(9.75, false);
  for (size_t k = 0; k < Items.size(); ++k) {
    auto* l = new QLabel(ToQt(Items[k].Caption), topmenulist);
    l->setFont(font);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    l->setProperty("zelItem", static_cast<int>(k + 1));
    Color(l, false);
    FitLabel(l);
    itemLabels.push_back(l);
  }
  const DropDownLayout layout = LayDropDown(Items, [&](const TopMenuItem& item) {
    // The item's index comes from its address within Items (&item - Items.data() gives k; +1 gives
    // its label slot). This depends on LayDropDown passing references into Items itself.
    const TwipRect r = Twips(itemLabels[&item - Items.data() + 1]);
    return ItemSize{static_cast<int32_t>(r.Width), static_cast<int32_t>(r.Height)};
  });
  // The whole row answers the mouse; the drop-down clips it.
  const double rowWidth = std::max<double>(5000, layout.Width);
  for (size_t k = 0; k < Items.size(); ++k) {
    QLabel* l = itemLabels[k + 1];
    // Each row starts 180 twips in, and its width is rowWidth - 180, so its right edge sits at
    // rowWidth.
    SetTwips(l, {180, static_cast<double>(layout.Tops[k]), rowWidth - 180, Twips(l).Height});
    l->show();
  }
  const TwipRect caption = Twips(captionLabels[i]);
  // The list opens 120 twips left of its caption: a caption at 1000 gives a list at 880.
  SetTwips(topmenulist, {caption.Left - 120, kBarHeight, static_cast<double>(layout.Width),
                         static_cast<double>(layout.Height)});
  topmenulist->raise();
  topmenulist->show();
}

void TopMenu::SelSubMenu(int i) {
  if (i == LastTopMenuItemSel) return;
  LastTopMenuItemSel = i;
  for (size_t k = 1; k < itemLabels.size(); ++k) Color(itemLabels[k], static_cast<int>(k) == i);
}

void TopMenu::ActivateTopMenu(int i) {
  if (i < 1 || i > static_cast<int>(Items.size())) return;
  // The command is copied by value before the drop-down closes, so Run receives it whatever
  // happens to Items afterwards.
  const Text command = Items[i - 1].Command;
  SelMenu(999);
  if (Run) Run(command);
}

bool TopMenu::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
    return false;
  auto* label = qobject_cast<QLabel*>(watched);
  if (!label) return false;
  auto* e = static_cast<QMouseEvent*>(event);
  // inside is only used for releases: a press followed by a release outside the label activates
  // nothing.
  const bool inside = label->rect().contains(e->position().toPoint());
  if (label == exitMark) {
    if (type == QEvent::MouseButtonRelease && inside && Exit) Exit();
    // The "X" takes press and release so they go no further; moves pass on.
    return type != QEvent::MouseMove;
  }
  if (const QVariant c = label->property("zelCaption"); c.isValid()) {
    if (type == QEvent::MouseMove) SelMenu(c.toInt());
    // Captions take all three event types, but only a move acts; clicking a caption does no more
    // than hovering over it.
    return true;
  }
  if (const QVariant k = label->property("zelItem"); k.isValid()) {
    if (type == QEvent::MouseMove) SelSubMenu(k.toInt());
    if (type == QEvent::MouseButtonRelease && inside) ActivateTopMenu(k.toInt());
    return true;
  }
  return false;
}

}  // namespace zel
