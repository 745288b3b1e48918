// The image menu: one picture per choice, stacked in its box, with a hover
// picture for the item under the pointer.
#include "game/main_menu.h"

#include <QPixmap>

#include "core/files.h"
#include "core/menu_store.h"
#include "core/scaling.h"
#include "core/text.h"
#include "game/main_menu_parts.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "script/session.h"

namespace zel {

namespace {

// Pairs the settings member holding an item's normal picture with the one holding its hover
// picture.
struct ImageItemSettings {
  Text ProjectSettings::*Normal;
  Text ProjectSettings::*Hover;
};
// Row k-1 belongs to image key k, the same keys OpenAMenu reads: key 5 opens the website and key 8
// ends the game.
constexpr ImageItemSettings kImageSettings[MainMenuScreen::kImageItems] = {
    {&ProjectSettings::ImageMenuNewGame, &ProjectSettings::ImageMenuNewGameSel},
    {&ProjectSettings::ImageMenuLoadGame, &ProjectSettings::ImageMenuLoadGameSel},
    {&ProjectSettings::ImageMenuOptions, &ProjectSettings::ImageMenuOptionsSel},
    {&ProjectSettings::ImageMenuHighScores, &ProjectSettings::ImageMenuHighScoresSel},
    {&ProjectSettings::ImageMenuOpenWebsite, &ProjectSettings::ImageMenuOpenWebsiteSel},
    {&ProjectSettings::ImageMenuCredits, &ProjectSettings::ImageMenuCreditsSel},
    {&ProjectSettings::ImageMenuHelp, &ProjectSettings::ImageMenuHelpSel},
    {&ProjectSettings::ImageMenuExitGame, &ProjectSettings::ImageMenuExitGameSel},
};

}  // namespace

// Looks the setting up under uimages; on a null picture it returns false and the item keeps the
// picture and twip size it had.
bool MainMenuScreen::LoadItemPicture(QLabel* item, const Text& setting) {
  QPixmap pm = Picture(ResourceFile("uimages", setting));
  if (pm.isNull()) return false;
  item->setPixmap(pm);
  FitTwipsToPixels(item, pm.size());
  return true;
}

void MainMenuScreen::LoadAnImageMenuInstead() {
  const ProjectModel& p = Session().Project;
  menuBox_->hide();
  TwipSize screen = env_.Screen->ScreenTwips();
  // The settings' leading numbers, made whole; when ScaleToWide gives no value, the box keeps its
  // current edge.
  double left = Whole(NumberAtStart(p.ImageMenuLeft)), top = Whole(NumberAtStart(p.ImageMenuTop));
  TwipRect box = Twips(imageBox_);
  // Stored on the designer's canvas; mapped to this screen.
  if (auto v = ScaleToWide(left, Whole(screen.Width), MenuStore::kCanvasWidth)) box.Left = *v;
  if (auto v = ScaleToWide(top, Whole(screen.Height), MenuStore::kCanvasHeight)) box.Top = *v;
  box.Height = p.RealMenuHeight;
  box.Width = p.RealMenuWidth;
  SetTwips(imageBox_, box);
  KeepInside(imageBox_, WindowWidth(), WindowHeight());
  SetBackColor(imageBox_, p.ImageMenuBackColor);
  imageBox_->show();

  // Shown items stack from the box's top. Each is placed at the running offset, and the next
  // starts below it plus the spacing: with spacing 60, a 600-twip item at 0 puts the next at 660.
  double running = 0;
  double spacing = Whole(NumberAtStart(p.ImageMenuSpacing));
  for (int k = 0; k < kImageItems; ++k) {
    MenuItemLabel* item = imageItems_[static_cast<size_t>(k)];
    LoadItemPicture(item, p.*kImageSettings[k].Normal);
    MoveTwips(item, 0, running);
    TwipRect r = Twips(item);
    // Items 480 twips wide or less are hidden and take no room, such as one still at its
    // no-picture width of 255.
    if (r.Width > 480) {
      running = r.Top + r.Height + spacing;
      item->show();
    } else {
      item->hide();
    }
  }
  // Centring uses the box's size after KeepInside and puts the box in the middle of the window.
  if (p.ForceCenterMenu) {
    TwipRect b = Twips(imageBox_);
    MoveTwips(imageBox_, WindowWidth() / 2 - b.Width / 2, WindowHeight() / 2 - b.Height / 2);
  }
}

// A repeated hover on the same key does nothing. Otherwise every item returns to its normal
// picture and only a key in 1..8 gets its hover one, so 9998 from the Down key just clears the
// hover.
void MainMenuScreen::HoverImageItem(int16_t key) {
  if (key == HoveredKey) return;
  HoveredKey = key;
  const ProjectModel& p = Session().Project;
  for (int k = 0; k < kImageItems; ++k)
    LoadItemPicture(imageItems_[static_cast<size_t>(k)], p.*kImageSettings[k].Normal);
  if (key >= 1 && key <= kImageItems)
    LoadItemPicture(imageItems_[static_cast<size_t>(key - 1)], p.*kImageSettings[key - 1].Hover);
}

}  // namespace zel
