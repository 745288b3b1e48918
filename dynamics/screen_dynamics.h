#pragma once
// The dynamics of one host screen on Qt: a scene, one transparent layer
// over the host that paints it in build order, and one timer per animated
// dynamic, per text flow and for the shifters. A step repaints only the area
// it changed; no widget is made per item or per character.
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStaticText>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "dynamics/dynamic_scene.h"
#include "game/menu_hooks.h"

namespace zel {

// Text sizes by the font metrics of the screen; system colours from the palette.
class QtDynamicsMeasurer : public DynamicsMeasurer {
 public:
  DynBox TextSize(const DynamicFont& font, std::string_view text) override;
  int32_t ResolveColor(int32_t color) override;

 private:
  // A flow measures each of its characters in one font.
  QString lastFont_;
  std::unique_ptr<QFontMetricsF> metrics_;
};

QFont DynamicQFont(const DynamicFont& font);
QString FontKey(const DynamicFont& font);

class ScreenDynamics;

// The drawing of each kind of dynamic, twips taken from the painted widget's
// top left corner. The screens and the dynamics dialog's previews share it.
QRect DynamicPixelArea(const DynBox& box);
void PaintBoxRow(QPainter& painter, const std::vector<DynBox>& boxes, const std::vector<int32_t>& colors);
void PaintShape(QPainter& painter, const DynBox& box, int32_t figure, int32_t color);
void PaintShifterGrid(QPainter& painter, const ShifterGrid& grid);

// Fonts and laid-out characters of the flows, kept across paints.
class FlowPainter {
 public:
  const QFont& FontOf(const DynamicFont& font);
  // The characters that touch the dirty area.
  void Paint(QPainter& painter, const DynamicFont& font, const std::vector<FlowChar>& chars,
             const QRect& dirty);

 private:
  const QStaticText& Glyph(const QString& fontKey, const QFont& font, const Text& character);
  QHash<QString, QFont> fonts_;
  QHash<QString, QStaticText> glyphs_;
};

class DynamicsLayer : public QWidget {
 public:
  DynamicsLayer(QWidget* host, ScreenDynamics& owner);
  // The twip area as pixels of the layer, clamped so that any value paints.
  static QRect PixelArea(const DynBox& box) { return DynamicPixelArea(box); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ScreenDynamics& owner_;
  FlowPainter flows_;
};

class ScreenDynamics : public QObject {
 public:
  // menuClosing tells the flows to stop (the main menu's MenuClosing).
  ScreenDynamics(QWidget* host, ProjectModel& project, bool menuScreen,
                 std::function<bool()> menuClosing = {});
  ~ScreenDynamics() override;

  // The screen's size in twips and the top limit for pictures.
  void SetScreen(double width, double height, double topLimit);
  // A new pass: items, timers and the layer's pictures go; flows stay.
  void Reset();
  void LoadDynamics(int slot);
  void ApplyQuantumLocks(int slot);
  void LockPosition(std::string_view spec, int slot, std::string_view kind);
  void ClearTextFlows();
  // Every timer of this screen stops; the scene stays as it is.
  void Stop();
  // The whole pass of a tag (the play screen's "maindynamic").
  void BuildPass(std::string_view tag);

  // One tick of every running timer (a benchmark's full step).
  void StepAll();
  // Called when the mouse moves over a picture of this screen.
  std::function<void()> PictureHovered;

  DynamicScene& Scene() { return scene_; }
  DynamicsLayer* Layer() const { return layer_; }
  const QPixmap& PictureOf(const Text& path);
  bool PictureAt(QPoint globalPos) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StartTimers(int buildNumber);
  void StartFlowTimer(int slot);
  void Changed(const DynBox& box);
  QTimer* MakeTimer(int32_t interval, std::function<void()> tick);

  QWidget* host_;
  QtDynamicsMeasurer measure_;
  DynamicScene scene_;
  std::function<bool()> menuClosing_;
  DynamicsLayer* layer_ = nullptr;
  std::map<int, QTimer*> itemTimers_;  // by build number
  std::map<int, QTimer*> flowTimers_;  // by slot
  QTimer* shifterTimer_ = nullptr;
  QHash<QString, QPixmap> pictures_;
  // The lock table does not change while the screen lives: read once a pass.
  std::optional<QuantumLockIndex> locks_;
};

// The menu screen's side of the hand-over: builds MainMenuScreen's dynamics.
class MenuScreenDynamics : public MenuDynamics {
 public:
  void LoadDynamics(MainMenuScreen& menu, int16_t index) override;
  void LockPosition(MainMenuScreen& menu, std::string_view spec, int16_t index,
                    std::string_view type) override;
  void ClearTextFlows(MainMenuScreen& menu) override;
  // The dynamics of that menu, none before its first dynamic.
  ScreenDynamics* Of(const MainMenuScreen& menu) const;

 private:
  ScreenDynamics& For(MainMenuScreen& menu);
  QPointer<MainMenuScreen> menu_;
  QPointer<ScreenDynamics> dynamics_;
};

}  // namespace zel
