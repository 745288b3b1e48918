#pragma once
// What scripts read and change on the play screen, held as plain data. The
// Qt play screen draws this state and writes the player's input back into
// it; tests assert on it directly. Indexed families keep member 0 as the
// template, so member i is entry i as the scripts count them.
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/element_row.h"
#include "core/font_look.h"
#include "core/model.h"
#include "script/profiles.h"

namespace zel {

// The most items a list holds; adds beyond it are ignored, so a script
// that adds in a loop cannot grow a list without end.
constexpr size_t kMaxListItems = 32767;

struct ElementControl {
  Family Kind = Family::None;  // None: no member at this index
  Text Tag;                    // the element's name
  bool Visible = false;
  // Font, colours and alignment (0 left, 1 right, 2 centred).
  FontLook Look;
  int16_t BackStyle = 0;  // 0 transparent, 1 opaque
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  Text Text_;          // text inputs
  Text Caption;        // buttons and labels
  Text DataField;      // images: the picture's file name
  Text Picture;        // the picture file shown, empty for none
  ListItems Items;     // lists
  int ListIndex = -1;  // lists: the selected item, -1 for none
  int32_t BackColorOnMouse = 0, ForeColorOnMouse = 0, ForeColorOnFocus = 0;
  // The frame drawn around text and list elements (vtextshape, vlistshape).
  bool HasFrame = false, FrameVisible = false;
  int32_t FrameLeft = 0, FrameTop = 0, FrameWidth = 0, FrameHeight = 0;
  int Window = 0;  // the tool window (ToolWindows member) it was built into

  bool Loaded() const { return Kind != Family::None; }
  // Text as scripts see it: a list's Text is its selected entry.
  Text GetText() const;
  // Writing a list's Text selects the entry with that text (none when no
  // entry has it).
  void SetText(std::string_view value);
  // Adds a list item after the last one; false, adding nothing, when the
  // list is full.
  bool AddItem(std::string_view item) {
    if (Items.size() >= kMaxListItems) return false;
    Items.emplace_back(item);
    return true;
  }
};

// Whether a list's "listitems" cells add their items: creating the element
// adds them, a reset keeps the items the list holds.
enum class RowItems { Added, Kept };

// Sets the design properties the row's record gives, as creating the
// element and resetting it both do: fonts, colours, back style, place and
// size, text, caption and alignment, and a list's items and selected entry
// in column order. What the record lacks, and a property the control does
// not have, is left as it is.
void ApplyElementDesign(ElementControl& c, const ElementRecord& r, RowItems items);

// The system colours of buttons (the button face and its text).
constexpr int32_t kSystemColorButtonFace = static_cast<int32_t>(0x8000000F);
constexpr int32_t kSystemColorButtonText = static_cast<int32_t>(0x80000012);

// The design a new element control starts from before its row's cells
// apply: a font, and colours by kind, so an element whose row names no
// colours is still readable.
void ApplyTemplateDesign(ElementControl& c);

// The margin and inset the play screen gives an element when it creates
// it: an opaque left-aligned label gets a blank before its caption, a
// right-aligned one a blank after it, and a text input sits inside its frame.
// A reset repeats the label margin and the text inset only, and gives the
// trailing blank only to an opaque label; frames and lists keep their place.
enum class InsetsFor { Creation, Reset };
void ApplyCreationInsets(ElementControl& c, InsetsFor when);
// A label's caption as a tool window first shows it: a blank in front when
// the label is left-aligned and opaque, behind when it is right-aligned. The
// designers' canvases show it so too.
Text LabelCaptionShown(std::string_view caption, int alignment, int backStyle);

// The size of a tool's window around its elements, as the play screen
// builds it: the rows a tool window takes (the scan ends at three rows in a
// row without an owner), their extents as their cells give them, the width
// their right edge plus their left margin and the height their bottom plus
// their top margin less the title bar and 120 more, never less than the
// title bar; a window narrower than the right title piece and 720 is
// widened to that. The tool designer's canvas draws the tool's frame at
// this size. 0 x 0 for a tool without a built element.
struct ToolWindowSize {
  int32_t Width = 0, Height = 0;
};
ToolWindowSize ToolWindowSizeFor(const ProjectModel& project, std::string_view tool, int32_t titleBarHeight,
                                 int32_t rightPieceWidth);
// The extents of the built elements (wide sums: the rows' numbers may be
// huge) and the size they give.
struct ToolExtent {
  int64_t MinLeft = 99999, MinTop = 99999, MaxRight = 0, MaxBottom = 0;
  // Folds the place and size the record set on the control into the extents.
  void Fold(const ElementRecord& r, const ElementControl& c);
  ToolWindowSize Size(int32_t titleBarHeight) const;
};
// Whether row `i` ends the play screen's scan of the element rows.
bool EndsToolScan(const ProjectModel& project, int i);
// The width a framed tool window takes at least.
inline int32_t WidenedForTitle(int32_t width, int32_t rightPieceWidth) {
  return int64_t{rightPieceWidth} + 720 > width
             ? static_cast<int32_t>(std::min<int64_t>(int64_t{rightPieceWidth} + 720, INT32_MAX))
             : width;
}

// A framed window: a tool window (ToolWindows member), the side menu or the
// help panel, with the title bar that framing gives it. Positions of the
// title-bar pieces are relative to the window.
struct ToolWindow {
  Text Tag;      // the tool's name (ToolWindows member Tag)
  Text Caption;  // captionLabel: the title, showing the tool's name
  bool Visible = false;
  int32_t BackColor = 0;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool ExiterVisible = true;  // exitMark
  bool RightVisible = true;   // rightPiece
  int32_t MidWidth = 0;       // middlePiece
  int32_t RightWidth = 0;     // rightPiece
  // Set by framing; 0 while the window has no title bar.
  int Slot = 0;
  int32_t RightLeft = 0;                    // rightPiece
  int32_t CaptionLeft = 0, CaptionTop = 0;  // captionLabel
  int32_t ExiterLeft = 0, ExiterTop = 0;    // exitMark, 375 x 375
  bool BorderVisible = false;               // borderShape
  int16_t BorderLine = 1;
  int32_t BorderWidth = 0, BorderHeight = 0;
};

struct SideMenuEntry {
  Text Caption;            // the tool's name; empty for a separator
  bool Locked = false;     // its lock icon shown
  bool Hidden = false;     // in HiddenTools: keeps its number, takes no room
  bool Separator = false;  // a "-" slot of the tool table
  // The entry, its lock icon and its tool icon, relative to the panel.
  int32_t Left = 240, Top = 360, Width = 0, Height = 0;
  int32_t LockLeft = 0, LockTop = 0;
  bool IconVisible = false;
  int32_t IconLeft = 120, IconTop = 0;
};

// What the side menu's layout needs of the loaded pictures and fonts.
struct SideMenuMeasures {
  int32_t EntryHeight = 240;  // the entry template's height in its font
  int32_t LockWidth = 240, LockHeight = 240;
  int32_t IconWidth = 240, IconHeight = 240;
};

// Which framed window a window slot holds.
enum class FramedKind { None, Tool, SideMenu, HelpPanel };
struct WindowRef {
  FramedKind Kind = FramedKind::None;
  int Index = 0;  // the tool-window number of a tool
};

// A member of the script timer families ElementTimers and QlobTimers.
struct ScriptTimer {
  Text Tag;
  int32_t Interval = 0;
  bool Enabled = false;
  // False for the gaps of QlobTimers (its member numbers go on across play
  // screens, so a new play screen's first countdown need not be member 1)
  // and for stopped members of ElementTimers, which the next timer reuses.
  bool Loaded = true;
};

struct MessageBox {
  bool Visible = false;
  int32_t Left = 0, Top = 0, Width = 5415, Height = 4335;
  Text Title, Text_;  // mtitle and mlabel captions
};

constexpr int kQonsoleSlots = 99;
constexpr int kQonsoleLines = 100;
constexpr int kQonsoleCommands = 120;
constexpr int kToolWindows = 500;

class PlayState : public ProfileScreen {
 public:
  PlayState();

  // What a player profile keeps: the quick list and the side-menu locks.
  int QuickListCount() const override {
    return QuickListRows.empty() ? 0 : static_cast<int>(QuickListRows.size()) - 1;
  }
  Text QuickListCaption(int entry) const override;
  void SetQuickListCaption(int entry, const Text& caption) override;
  int LockIconCount() const override { return static_cast<int>(SideMenu.size()); }
  bool LockIconShown(int entry) const override;
  void SetLockIconShown(int entry, bool shown) override;

  // ---- Tool windows: member 0 is the template ----
  std::vector<ToolWindow> ToolWindows;
  bool SelectionFrameVisible = false;  // the selection frame
  int32_t ToolerLeft = 0, ToolerTop = 0, ToolerWidth = 0, ToolerHeight = 0;
  int LastFramedTool = 0;         // the tool window framed last
  int32_t ToolBackColor = 0;      // the template's back colour from the settings
  int32_t TitleBarHeight = 480;   // middlePiece member 0
  int32_t RightPieceWidth = 720;  // rightPiece member 0
  // Window slots in framing order; ToolWindowRefs[n] is slot n (member 0 unused).
  std::vector<WindowRef> ToolWindowRefs;
  int16_t WindowSlotCount = 0;
  // Tools whose window was built on this load, each as ":name:".
  Text OpenToolsList;

  // ---- Element controls, index = ElementTable row ----
  std::vector<ElementControl> Elements;  // kElementRows + 1 members
  // Load order of the element controls: slot n (from 1) holds an element
  // index; the link lookups work with these slot numbers.
  std::vector<int> LoadedElementControls;

  // ---- Qonsoles ----
  Table<std::array<Text, kQonsoleLines + 1>, kQonsoleSlots> QonsoleBuffer;
  Table<Text, 100> QonsoleInputLine;
  Table<Text, 100> QonsolePrompt;
  Table<Table<Text, kQonsoleCommands>, 100> QonsoleCommandTable;
  int16_t QonsoleCount = 0;
  int QonsoleFocusIndex = 0;
  // The word and parameters of the typed line being executed.
  Text QonsoleCommandWord, QonsoleCommandParams;

  // ---- Side menu, quick list, locks ----
  std::vector<SideMenuEntry> SideMenu;  // entry i at SideMenu[i - 1]
  ToolWindow SideMenuPanel;             // sidemenu, framed as a window
  ToolWindow HelpPanel;                 // helper, framed as a window; shown while HelpVisible
  SideMenuMeasures SideMenuSizes;
  bool SideMenuIcons = false;  // the entries show their tool icons
  // The highlight bar under the selected entry
  bool SideMenuSelVisible = false;
  int32_t SideMenuSelLeft = 60, SideMenuSelTop = 0, SideMenuSelWidth = 0, SideMenuSelHeight = 0;
  int LastSideMenuSel = 999;
  // Panels the function keys toggle: helper, topmenu, quicklist, clock.
  bool HelpVisible = false, TopMenuVisible = false, QuickListVisible = false, ClockVisible = false;
  std::vector<Text> QuickListRows;                // quick list captions; [0] the template
  int32_t QuickListLeft = 240, QuickListTop = 0;  // the panel, where it was dragged
  // Tools whose window the player cannot drag, each as ":name:".
  Text LockedPositionTools;
  // WINDOW_DISABLE_MOVE (`locked`) and WINDOW_ENABLE_MOVE: the tool's window
  // held in place or let go.
  void LockPosition(std::string_view tool, bool locked);
  // Whether a drag of the tool's window is refused; never for no name (the
  // panels carry none).
  bool PositionLocked(std::string_view tool) const;

  // ---- Script timers ----
  std::vector<ScriptTimer> ElementTimers;  // member 0 the template
  std::vector<ScriptTimer> QlobTimers;     // member 0 the template

  // ---- Message box, background, debug panel ----
  MessageBox Message;
  Text BackgroundPicture;  // the full path of the background's picture file
  bool DebugPanelVisible = false;
  // The debug panel's values beside "Queue" and "Gun".
  Text DebugDepthCaption, DebugQueueCaption;

  // The screen, which the play screen fills, in twips.
  int32_t ScreenWidth = 15360, ScreenHeight = 11520;
  bool Loaded = true;
  bool FirstActivationDone = false;
  // Counts the unloads, so a running script can tell that the screen it
  // started on has gone, even when a new one was loaded meanwhile.
  uint64_t UnloadCount = 0;

  // Removes every window, control and timer, as unloading the play screen
  // does; the side-menu entries stay, unlocked.
  void Unload();

  // ---- Lookups ----
  // Tag match over ToolWindows 1..500; 0 when none or for an empty name.
  int GetToolIndex(std::string_view name) const;
  // ToolOpen: tag match over ToolWindows 1..99; 0 when none.
  int ToolOpen(std::string_view name) const;
  // Title caption match among the tool windows; 999 when none.
  int GetRealToolIndex(std::string_view name) const;
  // The framed window of a slot, or nullptr.
  ToolWindow* SlotWindow(int slot);
  // Frames a window as the next slot (Impose): title-bar pieces, caption,
  // close mark and border from the style settings. Returns the slot.
  int Impose(const ProjectModel& project, ToolWindow& window, WindowRef ref, std::string_view caption);
  // The load slot (from 1) whose control's Tag matches; 0 when none.
  int LoadSlotOf(std::string_view name) const;
  // The Tag of the control at that load slot; empty outside the slots.
  Text LoadedElementTag(int64_t slot) const;
  // Its text (text, list) or caption (label, button) as `kind` names it.
  Text LoadedElementValue(int64_t slot, std::string_view kind) const;
  int QonsoleHistoryIndex(int64_t qonsoleIndex) const;
  // Member `index` of a family, or nullptr when there is none.
  ElementControl* Member(Family f, int64_t index);
  const ElementControl* Member(Family f, int64_t index) const;
  ToolWindow* Window(int64_t index);

  // ---- Building ----
  // Creates the next tool window for a tool (Tag and caption its name) and
  // builds its elements; returns the new window index, 0 when all are taken.
  int CreateToolWindow(const ProjectModel& project, GameTables& tables, std::string_view toolName);
  // Builds the elements that belong to exactly this tool into the window.
  void LoadToolElements(const ProjectModel& project, GameTables& tables, int windowIndex);
  // Appends a line to a qonsole's screen buffer; false when it has no slot.
  bool PrintToQonsole(std::string_view line, int64_t qonsoleIndex);

  // ---- Timers ----
  // Loads a ElementTimers member "kind:index" unless one exists, in the first
  // free member or a new one; returns its member. Member numbers never change.
  int StartElementTimer(int elementSlot, std::string_view kind, int32_t interval);
  // Frees the member with that tag.
  void StopElementTimer(std::string_view tag);
  // One tick of ElementTimers member m (a flash timer toggles its element).
  void TickMiscTimer(int m);

  // The quick list: captions move down one entry, the new text goes first.
  void AddQuickListEntry(std::string_view text);

 private:
  // The command list and picture a new element takes from its row.
  void ApplyContents(ElementControl& c, const ElementRecord& r);
};

}  // namespace zel
