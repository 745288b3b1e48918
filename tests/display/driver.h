#pragma once
// Runs the real programs on a private X server and drives them as a person
// does: xdotool moves the mouse, clicks and types; screenshots and the
// windows shown are read from the server. Each Display copies the programs
// and their application folder into a temporary folder first, so a run
// never touches the build's bin/.
#include <QImage>
#include <QRect>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"

namespace zel::display {

struct ServerLink;

// ---- waiting: a scenario waits for the state it needs, never for a time.
// A state is looked at again and again, a moment apart, and a wait fails
// only at its limit; an input the program may have missed is given again.

// How long a state may take to show on a loaded machine.
inline constexpr double kPatience = 20;
// How long an input may go without its effect before it is given again.
inline constexpr double kRepeatAfter = 8;

// Looks at `state` until it holds (true) or `seconds` pass (false).
bool Until(const std::function<bool()>& state, double seconds = kPatience);

// A model colour (red in the low byte) as the pixel a screenshot holds.
QRgb ModelColor(int32_t color);
bool NearColor(QRgb a, QRgb b, int tolerance = 24);
int Luminance(QRgb c);

class Display {
 public:
  // Starts an X server of this size; `test` names the folder of the
  // screenshots under the build folder's display-shots/.
  Display(std::string test, int width, int height);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The copied application folder (programs beside Data/, Res/, Saved/ ...).
  const std::string& Folder() const { return folder_; }

  // Starts `program` (a path relative to Folder(), or absolute) in `workDir`
  // (Folder() when empty) on this display.
  void Start(const std::string& program, const std::string& workDir = {});
  bool Running();
  // Ends the running program; the X server stays for the next one.
  void EndProgram();
  // Ends the program and the X server; the destructor calls it too.
  void Stop();

  // ---- waiting with input (see Until for waiting without)
  // Gives `input`, then waits for `state`, `seconds` after the last input
  // given. While the state does not hold the input is given again every
  // `every` seconds, for `seconds` from the first, but only where a second
  // one does no harm: once the program has handled what was given, the state
  // still does not hold, and the windows shown are those the input met (a
  // window opened, closed or renamed says it landed).
  bool Repeat(const std::function<void()>& input, const std::function<bool()>& state,
              double seconds = kPatience, double every = kRepeatAfter);
  // Once the program has handled what was given before, gives `input` while
  // the program is stopped: all of it waits for the program at once, as on a
  // machine too busy to read input as it comes. False when the program never
  // handled the earlier input.
  bool GiveAtOnce(const std::function<void()>& input);

  // ---- windows, read from the server as a screenshot is: the top-level
  // windows shown (mapped), by their names, matched whole
  bool WindowShown(const std::string& name);
  // Waits until a shown window has this name; false after `seconds`.
  bool WaitWindow(const std::string& name, double seconds = kPatience);
  bool WaitWindowGone(const std::string& name, double seconds = kPatience);
  // The name of the window that has the keyboard; empty for none.
  std::string FocusName();
  // Waits until the window of this name has the keyboard: keys typed
  // before that go to the window that had it.
  bool WaitFocus(const std::string& name, double seconds = kPatience);
  QRect WindowRect(const std::string& name);
  std::vector<std::string> ShownWindowNames();
  // Whether a popup (a menu, a tooltip) is shown: Qt maps those past the
  // window manager (override-redirect), as it maps no other window.
  bool PopupShown();

  // ---- input
  void Move(QPoint p);
  void Click(QPoint p, int button = 1);
  void DoubleClick(QPoint p);
  // Presses the left button at `from`, moves to `to` and releases it there.
  void Drag(QPoint from, QPoint to);
  // The same with `button` clicked a third of the way, the left one still
  // held; `midway` runs once the program has handled that click (or has not
  // answered for kPatience), before the pointer moves on.
  void DragWithClickMidway(QPoint from, QPoint to, int button, const std::function<void()>& midway = {});
  // X key names, e.g. "Return", "ctrl+a", "F1".
  void Key(const std::string& keys);
  void Type(const std::string& text);

  // ---- twips, with the rule and the screen metrics the programs use
  int PixelsX(double twips) const;
  int PixelsY(double twips) const;
  QPoint At(QPoint origin, double leftTwips, double topTwips) const;
  QRect RectAt(QPoint origin, double left, double top, double width, double height) const;

  // ---- screenshots
  QImage Shot();
  // Saves a screenshot as NN-label.png in the step folder and returns it.
  QImage SaveShot(const std::string& label);
  // Takes screenshots until `ok` holds for one (returned), or `seconds` pass
  // (nullopt; the last one is saved as NN-label-timeout.png).
  std::optional<QImage> WaitFor(const std::string& label, const std::function<bool(const QImage&)>& ok,
                                double seconds = kPatience);
  // The same, giving `input` first and again while no screenshot shows its
  // effect (see Repeat).
  std::optional<QImage> RepeatFor(const std::string& label, const std::function<void()>& input,
                                  const std::function<bool(const QImage&)>& ok, double seconds = kPatience,
                                  double every = kRepeatAfter);
  const std::string& ShotFolder() const { return shots_; }

  // ---- files of the copied folder
  bool FileExists(const std::string& relative) const;
  std::string ReadFile(const std::string& relative) const;
  std::vector<std::string> Lines(const std::string& relative) const;
  // A profile's lines, unscrambled.
  std::vector<std::string> ProfileLines(const std::string& relative) const;
  // The modification time, nanoseconds; 0 when missing.
  long long ModifiedNs(const std::string& relative) const;

  // Steps: named in failures (with SCOPED_TRACE) and in the output, each
  // ends with a screenshot named after it.
  int NextShotNumber() { return ++shotNumber_; }

 private:
  struct TopWindow {
    uint32_t Id;
    std::string Name;
    bool Popup = false;  // override-redirect: a menu or a tooltip
    bool operator==(const TopWindow&) const = default;
  };
  std::string Xdotool(const std::vector<std::string>& args, int* status = nullptr, bool quiet = false);
  std::vector<std::string> Env() const;
  void Probe();
  // The driver's own connection to the server; null while there is none.
  ServerLink* Link();
  // The shown top-level windows, named or not yet, bottom first.
  std::vector<TopWindow> ShownWindows();
  // Whether the program has handled every input given so far; false when
  // `end` comes first.
  bool HandledInput(std::chrono::steady_clock::time_point end);
  // `held`; when false, first prints the windows shown and the one with the keyboard.
  bool Told(bool held);

  std::string test_;
  int width_, height_;
  std::string folder_, shots_;
  int displayNumber_ = -1;
  int xvfbPid_ = -1, programPid_ = -1;
  double twipsPerPixelX_ = 15, twipsPerPixelY_ = 15;
  int shotNumber_ = 0;
  std::unique_ptr<ServerLink> link_;
};

// A step of a scenario: prints "step: <name>" and adds it to every failure
// inside; at its end the screen is saved as NN-<name>.png.
class Step {
 public:
  Step(Display& d, std::string name);
  ~Step();
  const std::string& Name() const { return name_; }

 private:
  Display& d_;
  std::string name_;
};
#define ZEL_STEP(screen, name) \
  ::zel::display::Step zel_step_(screen, name); \
  SCOPED_TRACE("step: " + zel_step_.Name())

// ---- reading screenshots

// Bounding box of the pixels near `colour` inside `region`.
std::optional<QRect> ColorBox(const QImage& img, QRgb color, QRect region, int tolerance = 8);
int CountColor(const QImage& img, QRgb color, QRect region, int tolerance = 8);
// Rows of "ink" inside `region`, clustered into lines (a gap of `gap` empty
// rows parts two lines); each rectangle bounds its line's ink.
std::vector<QRect> InkLines(const QImage& img, QRect region, const std::function<bool(QRgb)>& ink,
                            int gap = 2);
// The same along a row: words or captions parted by `gap` empty columns.
std::vector<QRect> InkRuns(const QImage& img, QRect region, const std::function<bool(QRgb)>& ink,
                           int gap = 6);
std::function<bool(QRgb)> Brighter(int luminance);
// Places where `picture` shows whole and unchanged.
std::vector<QPoint> FindPicture(const QImage& img, const QImage& picture, QRect region = {});
// The framed windows of the play screen: a title bar showing the tool-style
// picture `title` (its left piece, under a one-colour border line). Each
// rectangle runs from the border's corner along the border's extent.
std::vector<QRect> FramedWindows(const QImage& img, const QImage& title);
// How many pixels differ between two shots inside `region`.
int DifferentPixels(const QImage& a, const QImage& b, QRect region, int tolerance = 8);

// ---- the project, read with the project's own reader

struct ElementPlace {
  std::string Tool, Kind;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int32_t BackColor = 0;
};
ProjectModel ReadProject(const std::string& settingsFile, const std::string& name);

// ---- the editor

// Waits until the editor's main window (named for its project, or for
// none yet) has the keyboard.
bool WaitEditorFocus(Display& d);
// The project wizard's top left on a screenshot of the editor: the box
// around the screen's centre that is not the work area's colour; none
// while no box that wide stands there.
std::optional<QPoint> WizardOrigin(const Display& d, const QImage& shot);
// The designer hub's client area: its own colour, in the work area below
// the menu bar and the status band, and the hub's size (the wizard shares
// the colour).
std::optional<QRect> HubArea(const Display& d, const QImage& shot);
// With the editor started, loads the demo as an author does: the wizard's
// LOAD, then the project, first in its list. Returns the hub's client area
// once it shows; none (with a failure) when a step never shows.
std::optional<QRect> LoadDemoInEditor(Display& d);
// From the hub's client area, opens the menu designer and its canvas page,
// the menu's background being a picture of the one colour `backdrop`.
// Returns the canvas; none (with a failure) when a step never shows.
std::optional<QRect> OpenMenuCanvas(Display& d, QRect hub, QRgb backdrop);
// The canvas shows each of the menu screen's dynamics as a box of this colour.
inline constexpr int32_t kMenuCanvasBoxColor = 0xFFFF80;

// The element named `name` (any case), its cells read as the game reads
// them; fails the test when there is none.
ElementPlace Element(const ProjectModel& p, const std::string& name);

// The demo's project, which the display tests open.
inline constexpr const char* kProject = "Grey Relay";

}  // namespace zel::display
