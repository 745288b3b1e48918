#pragma once
// The play screen's top menu: the bar with its marks and captions, and the
// drop-down that pointing at a caption opens.
#include <QLabel>
#include <QObject>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/model.h"
#include "play/top_menu_model.h"

namespace zel {

class TopMenu : public QObject {
 public:
  // Both panels are children of `form`, hidden until Load.
  explicit TopMenu(QWidget* form);

  // LoadTopMenu: the bar across the form, its captions from the definition.
  void Load(const ProjectModel& project, double formWidthTwips);
  bool Loaded() const { return loaded_; }
  // The help panel's builder puts its item in front of caption 1's items.
  void AddShowHelp() { AddShowHelpItem(captions_); }
  const std::vector<TopMenuCaption>& Captions() const { return captions_; }

  void SelMenu(int i);     // 999 closes the drop-down
  void SelSubMenu(int i);  // 999: no item
  // The drop-down closes and the item's command is handed to Run.
  void ActivateTopMenu(int i);
  bool DropDownOpen() const { return topmenulist->isVisible(); }
  void SetVisible(bool visible);

  // What an item's click and the "X" mark do.
  std::function<void(const Text& command)> Run;
  std::function<void()> Exit;

  // ---- Controls, named as the form names them ----
  QWidget* topmenu;
  QLabel *exitMark, *arrowMark;
  std::vector<QLabel*> captionLabels;  // member i is caption i; 0 unused
  QWidget* topmenulist;
  std::vector<QLabel*> itemLabels;  // member k is item k of the open drop-down; 0 unused
  std::vector<TopMenuItem> Items;   // the open drop-down's items, item k at [k - 1]

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Color(QLabel* l, bool selected);

  QWidget* form_;
  std::vector<TopMenuCaption> captions_;
  int32_t fore_ = 0, foreSel_ = 0;
  int LastTopMenuSel = 0, LastTopMenuItemSel = 0;
  bool loaded_ = false;
};

}  // namespace zel
