// The display driver's steps in the editor: the project wizard and the
// designer hub found on a screenshot, and the demo loaded through the wizard
// as an author loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/display/driver.h"

namespace zel::display {

namespace {

// ---- the wizard and the hub as the editor lays them out, in twips

// The hub's colour, which the wizard shares, and the hub's size.
constexpr int32_t kHubColor = 0x2E2421;
constexpr double kHubWidth = 3015, kHubHeight = 6615;

// The wizard's choice buttons stand one under another: their left, the
// first one's top, the step down to the next, their size; "LOAD" is the
// second.
constexpr int kChoiceLeft = 840, kFirstChoiceTop = 840, kChoiceStep = 960;
constexpr int kChoiceWidth = 1815, kChoiceHeight = 735;
constexpr int kLoadChoice = 1;

// The panel a choice shows lies inset in the wizard; the load panel's list
// of projects lies in it, a row as high as kProjectRowHeight.
constexpr int kPanelInset = 120;
constexpr int kProjectListLeft = 240, kProjectListTop = 720;
constexpr int kProjectListWidth = 7695, kProjectListHeight = 4935;
constexpr int kProjectRowHeight = 240;
// How far into the first row a double click on its project's name lands.
constexpr int kProjectNameInset = 2000;

// The wizard is looked for along a row this far above the screen's middle,
// which it covers wherever the work area centres it; its left edge stands
// at least kWizardLeastHalfWidth left of the middle, which no smaller box
// there reaches.
constexpr double kWizardSearchRise = 1200;
constexpr double kWizardLeastHalfWidth = 3000;

// The menu designer's button on the hub, its middle; the designer's first
// page shows the menu's background as a thumbnail, which the pages begin
// left of and above, under the tabs; the canvas's size.
constexpr double kMenuDesignerLeft = 120 + 667, kMenuDesignerTop = 1320 + 547;
constexpr double kThumbnailLeft = 3360, kThumbnailTop = 360;
constexpr double kMenuCanvasWidth = 10215, kMenuCanvasHeight = 6735;

// The work area's colour: its bottom left corner, which nothing covers.
QRgb WorkAreaColor(const QImage& s) { return s.pixel(5, s.height() - 5); }

// The middle of the wizard's choice button `row` (0 the top one).
QPoint ChoiceMiddle(const Display& d, QPoint wizard, int row) {
  return d.At(wizard, kChoiceLeft + kChoiceWidth / 2,
              kFirstChoiceTop + row * kChoiceStep + kChoiceHeight / 2);
}

QRect ProjectListRect(const Display& d, QPoint wizard) {
  return d.RectAt(wizard, kPanelInset + kProjectListLeft, kPanelInset + kProjectListTop, kProjectListWidth,
                  kProjectListHeight);
}

// On the first project's name in the list.
QPoint FirstProjectAt(const Display& d, QPoint wizard) {
  return d.At(wizard, kPanelInset + kProjectListLeft + kProjectNameInset,
              kPanelInset + kProjectListTop + kProjectRowHeight / 2);
}

// The wizard's list of projects, shown with a first entry: the list's own
// white with dark letters in its first row.
bool ProjectListFilled(const Display& d, const QImage& s, QPoint wizard) {
  const QRect list = ProjectListRect(d, wizard).adjusted(3, 3, -3, -3);
  if (CountColor(s, qRgb(255, 255, 255), list, 8) < list.width() * list.height() * 8 / 10) return false;
  const QRect firstRow(list.left(), list.top(), list.width(), d.PixelsY(kProjectRowHeight));
  return !InkLines(s, firstRow, [](QRgb c) { return Luminance(c) < 100; }).empty();
}

// The first tab not chosen over the designer's pages, where its caption
// stands: the first wide run of a tab's grey along the tabs, whose chosen one
// is as white as the window around them. `page` is the pages' top left; the
// captions stand 12 pixels above it.
std::optional<QPoint> FirstTabNotChosen(const QImage& shot, QPoint page) {
  const int y = page.y() - 18;  // above the captions' letters
  auto grey = [&](int x) {
    const int l = Luminance(shot.pixel(x, y));
    return l >= 180 && l < 235;
  };
  for (int x = std::max(0, page.x()); x < shot.width();) {
    const int left = x;
    while (x < shot.width() && grey(x)) ++x;
    if (x - left >= 20) return QPoint((left + x) / 2, page.y() - 12);
    if (x == left) ++x;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QPoint> WizardOrigin(const Display& d, const QImage& s) {
  const QRgb area = WorkAreaColor(s);
  auto isArea = [&](int x, int y) { return NearColor(s.pixel(x, y), area, 2); };
  QPoint p(s.width() / 2, s.height() / 2 - d.PixelsY(kWizardSearchRise));
  int left = p.x(), top = p.y();
  while (left > 3 && !(isArea(left - 1, p.y()) && isArea(left - 2, p.y()) && isArea(left - 3, p.y()))) --left;
  while (top > 3 && !(isArea(left + 3, top - 1) && isArea(left + 3, top - 2) && isArea(left + 3, top - 3)))
    --top;
  if (left >= s.width() / 2 - d.PixelsX(kWizardLeastHalfWidth)) return std::nullopt;
  return QPoint(left, top);
}

std::optional<QRect> HubArea(const Display& d, const QImage& s) {
  int top = 0;
  while (top < s.height() && !NearColor(s.pixel(5, top), WorkAreaColor(s), 2)) ++top;
  const auto box = ColorBox(s, ModelColor(kHubColor), QRect(0, top, s.width(), s.height() - top), 2);
  if (!box || std::abs(box->width() - d.PixelsX(kHubWidth)) > 2 ||
      std::abs(box->height() - d.PixelsY(kHubHeight)) > 2)
    return std::nullopt;
  return box;
}

bool WaitEditorFocus(Display& d) {
  return Until([&] { return d.FocusName().rfind("Zelvorn [", 0) == 0; });
}

std::optional<QRect> LoadDemoInEditor(Display& d) {
  if (!d.WaitWindow("Zelvorn []")) {
    ADD_FAILURE() << "no editor window";
    return std::nullopt;
  }
  auto shot = d.WaitFor("wizard", [&](const QImage& s) { return WizardOrigin(d, s).has_value(); });
  if (!shot) {
    ADD_FAILURE() << "no wizard on screen";
    return std::nullopt;
  }
  const QPoint wizard = *WizardOrigin(d, *shot);
  if (!d.RepeatFor(
          "project list", [&] { d.Click(ChoiceMiddle(d, wizard, kLoadChoice)); },
          [&](const QImage& s) { return ProjectListFilled(d, s, wizard); })) {
    ADD_FAILURE() << "LOAD showed no list of projects";
    return std::nullopt;
  }
  // A double click the list did not take as one loads nothing; once the
  // project loads the wizard goes and the hub shows.
  shot = d.RepeatFor(
      "hub", [&] { d.DoubleClick(FirstProjectAt(d, wizard)); },
      [&](const QImage& s) { return HubArea(d, s).has_value(); });
  if (!shot) {
    ADD_FAILURE() << "no hub after loading the project";
    return std::nullopt;
  }
  return HubArea(d, *shot);
}

std::optional<QRect> OpenMenuCanvas(Display& d, QRect hub, QRgb backdrop) {
  auto shot = d.RepeatFor(
      "designer", [&] { d.Click(d.At(hub.topLeft(), kMenuDesignerLeft, kMenuDesignerTop)); },
      [&](const QImage& s) { return ColorBox(s, backdrop, s.rect(), 2).has_value(); });
  if (!shot) {
    ADD_FAILURE() << "no menu designer showing the backdrop";
    return std::nullopt;
  }
  const QRect thumb = *ColorBox(*shot, backdrop, shot->rect(), 2);
  const QPoint page = thumb.topLeft() - QPoint(d.PixelsX(kThumbnailLeft) + 1, d.PixelsY(kThumbnailTop) + 1);
  // The canvas's tab, the second; the first is chosen.
  const std::optional<QPoint> tab = FirstTabNotChosen(*shot, page);
  if (!tab) {
    ADD_FAILURE() << "no tab to choose over the designer's pages";
    return std::nullopt;
  }
  auto canvasIn = [&](const QImage& s) -> std::optional<QRect> {
    auto box = ColorBox(s, backdrop, s.rect(), 2);
    if (!box || box->width() < d.PixelsX(kMenuCanvasWidth) * 9 / 10) return std::nullopt;
    return box;
  };
  shot = d.RepeatFor(
      "canvas", [&] { d.Click(*tab); }, [&](const QImage& s) { return canvasIn(s).has_value(); });
  if (!shot) {
    ADD_FAILURE() << "the canvas page did not open";
    return std::nullopt;
  }
  const QRect canvas = *canvasIn(*shot);
  if (std::abs(canvas.width() - d.PixelsX(kMenuCanvasWidth)) > 3 ||
      std::abs(canvas.height() - d.PixelsY(kMenuCanvasHeight)) > 3) {
    ADD_FAILURE() << "the canvas is " << canvas.width() << " x " << canvas.height() << " pixels, not "
                  << d.PixelsX(kMenuCanvasWidth) << " x " << d.PixelsY(kMenuCanvasHeight);
    return std::nullopt;
  }
  return canvas;
}

}  // namespace zel::display
