// The text menu: its entries laid out in the box, the selection bar, the
// border and centring; and the free images placed over the menu screen.
#include "game/main_menu.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/files.h"
#include "core/menu_store.h"
#include "core/scaling.h"
#include "core/text.h"
#include "core/text_menu.h"
#include "game/main_menu_parts.h"
#include "platform/caption_layout.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "script/session.h"

namespace zel {

// A slot counts as a free image only when the menu designer holds an image there and its Tag, the
// picture name looked up under uimages, is not blank after trimming.
bool MainMenuScreen::FreeImageExists(int16_t index) const {
  const MenuImage* img = Session().Project.MenuDesigner.Image(index);
  return img && !Trim(img->Tag).empty();
}

void MainMenuScreen::SetAMenuBorder() {
  ProjectModel& p = Session().Project;
  if (!p.MenuBorder) return;
  border_->show();
  // A zero width is written back to the project as 1, so later reads of MenuBorderWidth see the
  // width that is drawn.
  if (p.MenuBorderWidth == 0) p.MenuBorderWidth = 1;
  double bw = p.MenuBorderWidth;
  auto* shape = static_cast<BorderShape*>(border_);
  // The pen is clamped to 1–100 for painting, but the rectangle below uses the unclamped bw; with
  // bw 2 it starts 25 twips left of and above the box and is 60 twips wider and taller than it.
  shape->PenWidth = std::clamp<int>(p.MenuBorderWidth, 1, 100);
  shape->Color = ToQColor(p.MenuBorderColor);
  TwipRect b = Twips(menuBox_);
  SetTwips(border_,
           {b.Left - bw * 10 - 5, b.Top - bw * 10 - 5, bw * 25 + b.Width + 10, bw * 25 + b.Height + 10});
  border_->update();
}
// Deletes every entry and free-image label made by an earlier build, so BuildMenu can run again
// without stacking old widgets.
void MainMenuScreen::RemoveEntriesAndImages() {
  for (auto* e : entries_) delete e;
  entries_.clear();
  for (auto* i : images_) delete i;
  images_.clear();
}

void MainMenuScreen::PlaceFreeImages() {
  const ProjectModel& p = Session().Project;
  const MenuStore& store = p.MenuDesigner;
  if (!store.HasImages()) return;
  TwipSize screen = env_.Screen->ScreenTwips();
  // Slots run from 1, and Images() is indexed by the slot number itself, so slot 0 is never
  // placed.
  for (int16_t i = 1; i <= MenuStore::kWrittenItems; ++i) {
    if (!FreeImageExists(i)) continue;
    const MenuImage& img = store.Images()[static_cast<size_t>(i)];
    auto* copy = new QLabel(this);
    copy->setProperty("index", int(i));
    // The label joins images_ before its picture loads, so one whose picture fails stays hidden
    // and is still deleted by the next rebuild.
    images_.push_back(copy);
    copy->hide();
    // A picture that cannot be loaded is left out; the rest of the menu is
    // still built, so the player can always start or leave the game.
    QPixmap pm = Picture(ResourceFile("uimages", img.Tag));
    if (pm.isNull()) continue;
    copy->setPixmap(pm);
    FitTwipsToPixels(copy, pm.size());
    // DataField holds "x:y" in design-screen twips; each part is scaled from the project's origin
    // size to this screen, and a part ScaleToWide gives no value for is left where the label
    // stands.
    double x = Whole(NumberAtStart(ColonField(img.DataField, 1)));
    double y = Whole(NumberAtStart(ColonField(img.DataField, 2)));
    if (auto v = ScaleToWide(x, Whole(screen.Width), NumberAtStart(p.OriginWidth))) SetTwipLeft(copy, *v);
    if (auto v = ScaleToWide(y, Whole(screen.Height), NumberAtStart(p.OriginHeight))) SetTwipTop(copy, *v);
    copy->show();
  }
  Restack();
}

void MainMenuScreen::BuildMenu() {
  RemoveEntriesAndImages();
  // Free images are placed even when the image menu then takes over from the text menu.
  PlaceFreeImages();
  ProjectModel& p = Session().Project;
  if (p.ImageMenuOn) {
    LoadAnImageMenuInstead();
    return;
  }
  CorrectMenuFont(p);
  entryForeColor_ = p.TextMenuLook.ForeColor;
  FontLook look = p.TextMenuLook;
  // The font size follows the window width against MenuFullWidth; with no scaled value the
  // designer's size stays.
  if (auto size = ScaleToWide(look.Size, WindowWidth(), MenuFullWidth)) look.Size = LookPoints(*size);
  // The menu designer builds and measures its preview with the same calls.
  entryFont_ = LookFont(look, kTextMenuTemplate);

  QStringList shown;
  for (const Text& caption : TextMenuCaptions(p)) shown << ToQt(caption);
  MenuBoxLayout layout = LayOutMenuEntries(shown, entryFont_, CenterItems);
  // A font too big for the screen is made smaller until the whole box fits.
  for (int tries = 0; tries < 64; ++tries) {
    // With a window 9000 wide and a layout 12000 wide, fit is 0.75 and a 20-point font becomes
    // min(19, 15) = 15; each pass drops at least one point, never below 1, and a zero-sized layout
    // gives an infinite fit and ends the loop.
    double fit = std::min(WindowWidth() / layout.Width, WindowHeight() / layout.Height);
    double size = entryFont_.pointSizeF();
    if (!(fit < 1) || size <= 1) break;
    entryFont_.setPointSizeF(std::max(1.0, std::min(size - 1, std::floor(size * fit))));
    layout = LayOutMenuEntries(shown, entryFont_, CenterItems);
  }
  entryHeight_ = PixelsToTwipsY(CaptionLineHeight(entryFont_));
  for (qsizetype i = 0; i < shown.size(); ++i) {
    auto* e = new MenuItemLabel(menuBox_);
    e->setTextFormat(Qt::PlainText);
    e->setFont(entryFont_);
    SetForeColor(e, entryForeColor_);
    e->setText(shown[i]);
    const MenuEntryPlace& at = layout.Entries[static_cast<size_t>(i)];
    SetTwips(e, {at.Left, at.Top, at.Width, at.Height});
    // Entries are numbered from 1, the numbering SetSel and OpenAMenu use.
    auto index = static_cast<int16_t>(i + 1);
    connect(e, &MenuItemLabel::hovered, this, [this, index] { Guarded([&] { SetSel(index); }); });
    // Queued, so OpenAMenu runs from the event loop after the entry's click signal has returned.
    connect(
        e, &MenuItemLabel::clicked, this, [this, index] { Guarded([&] { OpenAMenu(index, ""); }); },
        Qt::QueuedConnection);
    entries_.push_back(e);
    e->show();
  }
  // The box takes the layout's size before centring, which reads the box width.
  ResizeTwips(menuBox_, layout.Width, layout.Height);
  if (CenterItems) CenterMenu();
  else UnCenterMenu();
}

void MainMenuScreen::CenterMenu() {
  double w = Twips(menuBox_).Width;
  for (auto* e : entries_) SetTwipLeft(e, MenuEntryLeft(w, Twips(e).Width, true));
}

void MainMenuScreen::UnCenterMenu() {
  // Every entry starts 120 twips from the box's left edge.
  for (auto* e : entries_) SetTwipLeft(e, 120);
}

void MainMenuScreen::ToggleMenuCenter() {
  CenterItems = !CenterItems;
  if (CenterItems) CenterMenu();
  else UnCenterMenu();
}

void MainMenuScreen::SetSel(int16_t index) {
  // The index is stored even when no entry has it, so SetSel(999) then SetSel(1) makes the second
  // call redraw the bar; an out-of-range index changes nothing else.
  if (index == SelectedItem) return;
  SelectedItem = index;
  if (index < 1 || static_cast<size_t>(index) > entries_.size()) return;
  MenuItemLabel* entry = entries_[static_cast<size_t>(index - 1)];
  TwipRect r = Twips(entry);
  SetTwips(selectionBar_, {0, r.Top, Twips(menuBox_).Width, r.Height});
  selectionBar_->show();
  logoOverHighlight_ = false;
  Restack();
  for (size_t i = 0; i < entries_.size(); ++i)
    SetForeColor(entries_[i], i + 1 == static_cast<size_t>(index) ? SelForeColor : entryForeColor_);
}

void MainMenuScreen::MakeTransparent() {
  if (!Session().Project.MenuTransparent) return;
  menuBox_->hide();
  // Entries move from the box to the screen itself, so each is shifted by the box's left and top
  // to keep its place.
  TwipRect box = Twips(menuBox_);
  for (auto* e : entries_) {
    e->hide();
    TwipRect r = Twips(e);
    e->setParent(this);
    MoveTwips(e, box.Left + r.Left, box.Top + r.Top);
    e->show();
  }
  Restack();
  DoEvents();
}

}  // namespace zel
