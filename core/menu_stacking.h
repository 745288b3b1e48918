#pragma once
// How the main-menu screen's pieces lie over each other, back to front. The
// game's menu screen and the menu designer's canvas both stack their widgets
// from this one order, so the canvas shows what the player will see. No
// widget here: each side puts its widgets in their layers and brings them to
// the front in the order BackToFront gives.
#include <array>
#include <cstddef>
#include <vector>

namespace zel {

// Declared back to front. Pieces inside the text-menu box (the bar, the
// entries) only ever cover each other, so their layers order them within
// the box.
enum class MenuLayer {
  Background,  // the menu background picture over the whole screen
  FreeImages,
  // The outline drawn around the text-menu box: behind the box it frames,
  // so a wide line never covers the box's own edge.
  Border,
  TextMenuBox,
  SelectionBar,  // inside the box, behind its entries
  ImageMenuBox,
  // The game reads its free labels twice at start-up, each time in front of
  // all that stands then: the first reading before the dynamics exist...
  LabelsBeforeDynamics,
  Dynamics,
  // ...the second after them, which is what the player sees and the canvas
  // shows.
  Labels,
  // The text menu's entries: in their box, or on the screen itself when the
  // menu is transparent, in front of the labels.
  Entries,
  Logo,  // the corner logo, brought up at every activation
  // The entry highlighted last: in front of the bar and the other entries,
  // and, standing on the screen, over the logo until the logo is brought
  // up again.
  HighlightedEntry,
  // The canvas's own editing controls, over the whole screen they edit.
  LabelHandles,
  CanvasButtons,
};
inline constexpr size_t kMenuLayers = static_cast<size_t>(MenuLayer::CanvasButtons) + 1;

// Widgets by layer. Widget is left open so that this room stays without Qt.
template <class Widget>
class MenuStack {
 public:
  void Put(MenuLayer layer, Widget* w) {
    if (w) layers_[static_cast<size_t>(layer)].push_back(w);
  }
  template <class Range>
  void PutAll(MenuLayer layer, const Range& widgets) {
    for (Widget* w : widgets) Put(layer, w);
  }
  // Every widget put, back to front; within a layer in the order put.
  std::vector<Widget*> BackToFront() const {
    std::vector<Widget*> order;
    for (const std::vector<Widget*>& layer : layers_) order.insert(order.end(), layer.begin(), layer.end());
    return order;
  }

 private:
  std::array<std::vector<Widget*>, kMenuLayers> layers_;
};

}  // namespace zel
