#pragma once
// The dynamics of one screen as boxes on an editor mock-up of it: the play
// screen's on the Main Screen Settings form, the menu screen's on the menu
// designer's canvas. Boxes are made, dragged, locked and deleted here; every
// change goes to the project's tables at once and then to the save call.
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <map>

#include "core/dialogs.h"
#include "core/model.h"
#include "dynamics/placement_model.h"
#include "platform/held_drag.h"
#include "platform/messageboxes.h"
#include "popup/popup_menus.h"

class QFrame;
class QWidget;

namespace zel {

struct DynamicPlacementSetup {
  QWidget* Mockup = nullptr;                         // the boxes' parent; its current size counts
  Text Prefix;                                       // "main" or "menu"
  double ScreenWidth = 15360, ScreenHeight = 11520;  // the editor's screen, twips
  ProjectModel* Project = nullptr;
  DialogExchange* Exchange = nullptr;
  MessageBoxes* Boxes = nullptr;
  PopupMenuHost* Popups = nullptr;  // none: no popup
  int32_t BoxColor = 0xFFFF00;
  bool BoxPicture = false;  // the small picture on each box
  // The two dialogs; none: the real ones. Each answers "" when cancelled.
  std::function<Text(QWidget* parent)> DynamicsDialog;
  std::function<Text(QWidget* parent)> PositionDialog;
};

class DynamicPlacement : public QObject {
 public:
  explicit DynamicPlacement(DynamicPlacementSetup setup);
  ~DynamicPlacement() override;

  // "New Dynamic".
  void NewDynamic();
  // A box for the record of a DynamicTable slot.
  void LoadDynamic(int16_t slot);
  // The steps after box n was dropped where it stands.
  void Dropped(int16_t box);
  void BoxPressed(int16_t box, Qt::MouseButton button, QPoint global);
  // QuantumLock / QuantumLockMain, DeleteDynamic / DeleteMainDynamic: box numbers.
  void QuantumLock(int16_t box);
  void DeleteDynamic(int16_t box);
  void UnloadDynamics();
  // Box n (0: the hidden template); none when it does not stand.
  QFrame* Box(int16_t n) const;
  // The DynamicTable slot a box's tag holds; 0 for none.
  int16_t SlotOf(int16_t box) const;
  const std::map<int16_t, QPointer<QFrame>>& Boxes() const { return boxes_; }
  QWidget* Mockup() const { return mockup_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Inform(const char* text, const char* title);
  // A dragged box goes where the pointer takes it, within the mock-up.
  void FollowDrag(QFrame* box, QPoint to);
  double MockWidth() const;
  double MockHeight() const;
  PlacementMockup MockupSize() const;

  DynamicPlacementSetup setup_;
  QPointer<QWidget> mockup_;
  QPointer<QFrame> template_;
  QPixmap picture_;
  std::map<int16_t, QPointer<QFrame>> boxes_;
  HeldDrag drag_;  // the box being dragged
};

inline constexpr char kRemoveDynamic[] = "Would you like to remove this Dynamic?";
inline constexpr char kPositionCancelled[] =
    "You cancel it! Super Position was removed from this dynamic if it already existed.";
inline constexpr char kPositionSaved[] =
    "Well done! (because Quantum Positions are Qool)\r\n\r\n"
    "The new position you have set will override the visual position you see in the editor at "
    "run-time. It will not show up in the visual editor.\r\n\r\n"
    "Quantum Positions are the future!\r\n\r\n"
    "To remove the Quantum Position later, return to the Quantum Position form for the desired "
    "dynamic object and hit cancel!";

}  // namespace zel
