/*
 * Implements the play screen state. It builds tool windows and their element controls from
 * ProjectModel rows, frames windows into numbered slots, and looks up windows, elements and
 * qonsoles. It also runs element timers and the quick list. CreateToolWindow appends a window and
 * calls LoadToolElements. That scan stops where EndsToolScan says and runs template design, row
 * design, contents and creation insets on each owned element. It refits the window after every
 * element. ToolWindowSizeFor repeats the same sizing on scratch controls without touching the
 * state.
 */
#include "script/playstate.h"

#include <algorithm>

namespace zel {

Text ElementControl::GetText() const {
  if (Kind == Family::List)
    return ListIndex >= 0 && ListIndex < static_cast<int>(Items.size()) ? Items[ListIndex] : Text();
  return Text_;
}

void ElementControl::SetText(std::string_view value) {
  if (Kind != Family::List) {
    Text_ = Text(value);
    return;
  }
  // A list ignores Text_; writing its text only moves the selection.
  ListIndex = ListEntryIndex(Items, value);
}

PlayState::PlayState() {
  // Unload clears Loaded and increments UnloadCount, so a new state ends up loaded with
  // UnloadCount 1.
  Unload();
  Loaded = true;
}

void PlayState::Unload() {
  ToolWindows.assign(1, ToolWindow{});
  // CreateToolWindow copies member 0's back colour, so the settings colour must be set here.
  ToolWindows[0].BackColor = ToolBackColor;
  SelectionFrameVisible = false;
  ToolWindowRefs.assign(1, WindowRef{});
  WindowSlotCount = 0;
  OpenToolsList.clear();
  SideMenuPanel = ToolWindow{};
  HelpPanel = ToolWindow{};
  SideMenuSelVisible = false;
  SideMenuIcons = false;
  // Elements keeps one member per table row plus the unused member 0. Only ToolWindows,
  // ToolWindowRefs, QuickListRows and the timer families shrink back to member 0.
  Elements.assign(kElementRows + 1, ElementControl{});
  LoadedElementControls.clear();
  QonsoleBuffer.Clear();
  QonsoleInputLine.Clear();
  QonsolePrompt.Clear();
  QonsoleCommandTable.Clear();
  QonsoleCount = 0;
  QonsoleFocusIndex = 0;
  for (auto& e : SideMenu) e.Locked = false;
  QuickListRows.assign(1, Text());
  ElementTimers.assign(1, ScriptTimer{});
  QlobTimers.assign(1, ScriptTimer{});
  Message = MessageBox{};
  DebugPanelVisible = false;
  FirstActivationDone = false;
  Loaded = false;
  ++UnloadCount;
}

int PlayState::GetToolIndex(std::string_view name) const {
  // Brackets are stripped and both sides lowercased and trimmed, so "[MyTool]" finds a tag "mytool
  // ".
  Text key = LowerTrim(StripBrackets(name));
  if (key.empty()) return 0;
  // The search stops at member 500 or the last window, whichever comes first.
  const int last = std::min(kToolWindows, static_cast<int>(ToolWindows.size()) - 1);
  for (int i = 1; i <= last; ++i)
    if (LowerTrim(ToolWindows[i].Tag) == key) return i;
  return 0;
}

int PlayState::ToolOpen(std::string_view name) const {
  Text key = LowerTrim(name);
  // Only members 1 to 99 are searched; the first match wins.
  const int last = std::min(99, static_cast<int>(ToolWindows.size()) - 1);
  for (int i = 1; i <= last; ++i)
    if (ToolWindows[i].Tag == key) return i;
  return 0;
}

int PlayState::GetRealToolIndex(std::string_view name) const {
  // Tool windows only: a tool named like the side menu's title or the help
  // panel's never reaches those panels.
  Text key = LowerTrim(name);
  // This matches the Caption, not the Tag, and has no upper bound on members.
  for (size_t i = 1; i < ToolWindows.size(); ++i)
    if (LowerTrim(ToolWindows[i].Caption) == key) return static_cast<int>(i);
  return 999;
}

namespace {
// Colons on both sides keep names apart: ":net:" never matches inside ":network:".
Text LockedPositionMark(std::string_view tool) { return ":" + LowerTrim(tool) + ":"; }
}  // namespace

void PlayState::LockPosition(std::string_view tool, bool locked) {
  // Locking twice appends the mark twice; one unlock removes every copy because ReplaceAll removes
  // all of them.
  if (locked) LockedPositionTools += LockedPositionMark(tool);
  else LockedPositionTools = ReplaceAll(LockedPositionTools, LockedPositionMark(tool), "");
}

bool PlayState::PositionLocked(std::string_view tool) const {
  return !Trim(tool).empty() && LockedPositionTools.find(LockedPositionMark(tool)) != Text::npos;
}

ToolWindow* PlayState::SlotWindow(int slot) {
  // Slots run from 1 to the last ToolWindowRefs member.
  if (slot < 1 || slot >= static_cast<int>(ToolWindowRefs.size())) return nullptr;
  const WindowRef& r = ToolWindowRefs[slot];
  switch (r.Kind) {
    // A tool slot goes through Window, so a slot whose window index is out of range yields
    // nullptr.
    case FramedKind::Tool: return Window(r.Index);
    case FramedKind::SideMenu: return &SideMenuPanel;
    case FramedKind::HelpPanel: return &HelpPanel;
    default: return nullptr;
  }
}

int PlayState::Impose(const ProjectModel& project, ToolWindow& w, WindowRef ref, std::string_view caption) {
  // At most kToolWindows slots are ever handed out; once they are taken, framing returns 0 and
  // changes nothing.
  if (WindowSlotCount >= kToolWindows) return 0;
  const int slot = ++WindowSlotCount;
  if (static_cast<int>(ToolWindowRefs.size()) <= slot) ToolWindowRefs.resize(slot + 1);
  ToolWindowRefs[slot] = ref;
  w.Slot = slot;
  w.RightWidth = RightPieceWidth;
  // The right piece sits at the right edge: a window 3000 wide with a 720 piece gets RightLeft
  // 2280.
  w.RightLeft = AddSat32(w.Width, -int64_t{RightPieceWidth});
  w.RightVisible = true;
  w.BorderVisible = project.ToolsBorder;
  w.BorderLine = project.ToolsBorderWidth;
  w.BorderWidth = AddSat32(w.Width, -int64_t{w.BorderLine});
  w.BorderHeight = AddSat32(w.Height, -int64_t{w.BorderLine});
  w.Caption = Text(caption);
  w.CaptionLeft = project.ToolsTitleLeft;
  w.CaptionTop = project.ToolsTitleTop;
  // The close mark is placed ToolsExitReverseLeft to the left of the window's right edge.
  w.ExiterLeft = AddSat32(w.Width, -int64_t{project.ToolsExitReverseLeft});
  w.ExiterTop = project.ToolsExitTop;
  w.ExiterVisible = true;
  // A window narrower than both end pieces still gets a middle piece of at
  // least one twip: never a negative width.
  w.MidWidth = int64_t{w.Width} - RightPieceWidth > 0 ? std::max<int32_t>(AddSat32(w.Width, -1440), 1) : 1;
  return slot;
}

int PlayState::LoadSlotOf(std::string_view name) const {
  Text key = LowerTrim(name);
  for (size_t n = 0; n < LoadedElementControls.size(); ++n) {
    // A slot of an unknown kind holds no control: passed over, so it never
    // hides the elements loaded after it.
    const ElementControl& c = Elements[LoadedElementControls[n]];
    // The returned slot counts from 1: vector position n is slot n + 1.
    if (c.Loaded() && LowerTrim(c.Tag) == key) return static_cast<int>(n + 1);
  }
  return 0;
}

Text PlayState::LoadedElementTag(int64_t slot) const {
  if (slot < 1 || slot > static_cast<int64_t>(LoadedElementControls.size())) return {};
  const ElementControl& c = Elements[LoadedElementControls[slot - 1]];
  return c.Loaded() ? c.Tag : Text();
}

Text PlayState::LoadedElementValue(int64_t slot, std::string_view kind) const {
  if (slot < 1 || slot > static_cast<int64_t>(LoadedElementControls.size())) return {};
  const ElementControl& c = Elements[LoadedElementControls[slot - 1]];
  if (!c.Loaded()) return {};
  Text k = LowerTrim(kind);
  Text result;
  // Later family words override earlier ones, so a kind of "labeltext" returns the caption.
  if (k.find("text") != Text::npos) result = c.GetText();
  if (k.find("list") != Text::npos) result = c.GetText();
  if (k.find("label") != Text::npos) result = c.Caption;
  if (k.find("button") != Text::npos) result = c.Caption;
  return result;
}

int PlayState::QonsoleHistoryIndex(int64_t qonsoleIndex) const {
  Text key = NumberText(qonsoleIndex);
  // Column 0 of a qonsole slot holds its element index as text, written when LoadToolElements
  // builds it.
  for (int s = 1; s <= kQonsoleSlots; ++s)
    if (Trim(QonsoleBuffer[s][0]) == key) return s;
  return 0;
}

ElementControl* PlayState::Member(Family f, int64_t index) {
  if (index < 1 || index > kElementRows) return nullptr;
  ElementControl& c = Elements[index];
  // The control's Kind must equal f, and Family::None never matches, so an unbuilt row always
  // yields nullptr.
  return c.Kind == f && f != Family::None ? &c : nullptr;
}

const ElementControl* PlayState::Member(Family f, int64_t index) const {
  // The const overload reuses the non-const one, which only reads.
  return const_cast<PlayState*>(this)->Member(f, index);
}

ToolWindow* PlayState::Window(int64_t index) {
  if (index < 1 || index >= static_cast<int64_t>(ToolWindows.size())) return nullptr;
  return &ToolWindows[index];
}

int PlayState::CreateToolWindow(const ProjectModel& project, GameTables& tables, std::string_view toolName) {
  // The size includes template member 0, so 501 members means all 500 windows are taken.
  if (static_cast<int>(ToolWindows.size()) > kToolWindows) return 0;
  ToolWindow w;
  w.Tag = Text(toolName);
  w.Caption = Text(toolName);
  w.BackColor = ToolWindows[0].BackColor;
  w.Visible = true;
  w.Left = w.Top = 10;
  // The window is appended before LoadToolElements runs, because that call finds it through
  // Window(index).
  ToolWindows.push_back(w);
  int index = static_cast<int>(ToolWindows.size()) - 1;
  LoadToolElements(project, tables, index);
  return index;
}

void ApplyElementDesign(ElementControl& c, const ElementRecord& r, RowItems items) {
  c.Look = r.LookOver(c.Look);
  if (c.Kind == Family::Button) {
    if (r.ForeColor) c.ForeColorOnMouse = c.ForeColorOnFocus = *r.ForeColor;
    // A button's mouse-over back colour is the row's back colour plus 20, saturated at the int32
    // limit.
    if (r.BackColor) c.BackColorOnMouse = AddSat32(*r.BackColor, 20);
  }
  if (r.BackStyle) c.BackStyle = *r.BackStyle;
  if (r.Left) c.Left = ToInt32(*r.Left);
  if (r.Top) c.Top = ToInt32(*r.Top);
  if (r.Width) c.Width = ToInt32(*r.Width);
  if (r.Height) c.Height = ToInt32(*r.Height);
  if (r.TextValue && c.Kind == Family::Text) c.SetText(*r.TextValue);
  if (c.Kind == Family::List) r.ApplyListCells(c.Items, c.ListIndex, items == RowItems::Added);
  if (r.Caption && (c.Kind == Family::Button || c.Kind == Family::Label))
    c.Caption = ReplaceAll(CaptionWithBreaks(*r.Caption), "[empty]", "");
}

void ApplyTemplateDesign(ElementControl& c) {
  const FontTemplate design = ElementFontTemplate(c.Kind);
  c.Look.Name = Text(design.Face);
  c.Look.Size = design.Points;
  switch (c.Kind) {
    case Family::Text:
    case Family::List:
      c.Look.BackColor = 0xFFFFFF;
      c.Look.ForeColor = 0;
      break;
    case Family::Button:
      c.Look.BackColor = c.BackColorOnMouse = kSystemColorButtonFace;
      c.Look.ForeColor = c.ForeColorOnMouse = c.ForeColorOnFocus = kSystemColorButtonText;
      break;
    case Family::Label:
      c.Look.BackColor = kSystemColorButtonFace;
      c.Look.ForeColor = kSystemColorButtonText;
      break;
    case Family::Qonsole:
      c.Look.BackColor = 0;
      c.Look.ForeColor = 0xC0C0C0;
      break;
    default: break;
  }
}

Text LabelCaptionShown(std::string_view caption, int alignment, int backStyle) {
  // ("Hi", 0, 1) gives " Hi". ("Hi", 1, 0) gives "Hi " whatever the back style. Centred captions
  // are unchanged.
  if (alignment == 0 && backStyle == 1) return " " + Text(caption);
  if (alignment == 1) return Text(caption) + " ";
  return Text(caption);
}

void ApplyCreationInsets(ElementControl& c, InsetsFor when) {
  const bool creation = when == InsetsFor::Creation;
  switch (c.Kind) {
    case Family::Label:
      // Loading a profile pads only the transparent labels.
      if (creation || c.BackStyle == 1)
        c.Caption = LabelCaptionShown(c.Caption, c.Look.Alignment, c.BackStyle);
      break;
    case Family::Text:
      // A text input 360 high becomes 240 before its frame is measured.
      if (c.Height == 360) c.Height = 240;
      if (creation) {
        c.HasFrame = c.FrameVisible = true;
        c.FrameLeft = c.Left;
        c.FrameTop = c.Top;
        c.FrameWidth = c.Width;
        // The frame keeps the element's original place. With Left 100 and Width 1000, the frame
        // stays at 100 and 1000 wide, and the input moves to 160 with width 880.
        c.FrameHeight = AddSat32(c.Height, 120);
      }
      c.Top = AddSat32(c.Top, 60);
      c.Left = AddSat32(c.Left, 60);
      c.Width = AddSat32(c.Width, -120);
      break;
    case Family::List:
      // Lists are inset only on creation: 30 on each side and 60 narrower.
      if (!creation) break;
      c.HasFrame = c.FrameVisible = true;
      c.FrameLeft = c.Left;
      c.FrameTop = c.Top;
      c.FrameWidth = c.Width;
      c.FrameHeight = AddSat32(c.Height, 60);
      c.Top = AddSat32(c.Top, 30);
      c.Left = AddSat32(c.Left, 30);
      c.Width = AddSat32(c.Width, -60);
      break;
    default: break;
  }
}

void ToolExtent::Fold(const ElementRecord& r, const ElementControl& c) {
  // Only the sides that the record actually set take part. Right and bottom edges are summed in 64
  // bits.
  if (r.Left) MinLeft = std::min<int64_t>(MinLeft, c.Left);
  if (r.Top) MinTop = std::min<int64_t>(MinTop, c.Top);
  if (r.Width) MaxRight = std::max(MaxRight, int64_t{c.Left} + c.Width);
  if (r.Height) MaxBottom = std::max(MaxBottom, int64_t{c.Top} + c.Height);
}

ToolWindowSize ToolExtent::Size(int32_t titleBarHeight) const {
  // A top far above the other elements (-2^31) would make the height
  // negative and the window, title bar and close mark vanish.
  const int64_t height = MaxBottom + MinTop - titleBarHeight + 120;
  // Elements from 120 to 3120 across and 600 to 2000 down, with a 480 title bar, give a window
  // 3240 wide and 2000+600-480+120 = 2240 high.
  return {Saturate32(MaxRight + MinLeft), Saturate32(std::max<int64_t>(height, titleBarHeight))};
}

bool EndsToolScan(const ProjectModel& project, int i) {
  // The look-ahead past the last row counts as empty, so the last rows are
  // read like any other.
  auto ownerless = [&](int r) {
    // Rows past kElementRows count as ownerless, so the look-ahead never reads outside the table.
    return r > kElementRows || Trim(project.ElementTable[r][kElementOwnerColumn]).empty();
  };
  return ownerless(i) && ownerless(i + 1) && ownerless(i + 2);
}

ToolWindowSize ToolWindowSizeFor(const ProjectModel& project, std::string_view tool, int32_t titleBarHeight,
                                 int32_t rightPieceWidth) {
  const Text key = LowerTrim(tool);
  ToolExtent extent;
  bool built = false;
  for (int i = 1; i <= kElementRows && !EndsToolScan(project, i); ++i) {
    const ElementRow& row = project.ElementTable[i];
    if (!ProjectModel::ElementOwnedBy(row, key)) continue;
    // The same design steps as LoadToolElements, but without insets. Those run after Fold there
    // too, so both sizes agree.
    const ElementRecord record = ElementRecord::Read(row);
    ElementControl c;
    c.Kind = record.Kind;
    if (c.Kind == Family::None) continue;
    ApplyTemplateDesign(c);
    ApplyElementDesign(c, record, RowItems::Kept);
    extent.Fold(record, c);
    built = true;
  }
  // No row built gives 0 x 0 and skips the widening.
  if (!built) return {};
  ToolWindowSize size = extent.Size(titleBarHeight);
  // A width below RightPieceWidth + 720 becomes exactly that: with a 720 piece, a width of 1000
  // becomes 1440.
  size.Width = WidenedForTitle(size.Width, rightPieceWidth);
  return size;
}

void PlayState::ApplyContents(ElementControl& c, const ElementRecord& r) {
  // This relies on LoadToolElements having already counted this qonsole in QonsoleCount. Up to 120
  // backtick fields are read; blank ones are skipped, so the commands are packed from 1.
  if (r.CommandList && c.Kind == Family::Qonsole && QonsoleCount >= 1 && QonsoleCount <= 100) {
    int n = 0;
    for (int k = 1; k <= kQonsoleCommands; ++k) {
      Text e = Trim(SplitField(*r.CommandList, k, "`"));
      if (!e.empty()) QonsoleCommandTable[QonsoleCount][++n] = e;
    }
  }
  // A qonsole's DataField gets its command list; any other control gets the row's data field.
  if (c.Kind == Family::Qonsole && r.CommandList) c.DataField = *r.CommandList;
  else if (c.Kind != Family::Qonsole && r.DataField) c.DataField = *r.DataField;
  if (c.Kind == Family::Image && r.DataField) c.Picture = *r.DataField;
}

void PlayState::LoadToolElements(const ProjectModel& project, GameTables& tables, int windowIndex) {
  ToolWindow* w = Window(windowIndex);
  if (!w) return;
  const Text tool = LowerTrim(w->Tag);
  ToolExtent ext;
  const auto& rows = project.ElementTable;
  for (int i = 1; i <= kElementRows; ++i) {
    if (EndsToolScan(project, i)) break;
    // Ownership is the exact tool name: a tool "net" never takes the
    // elements of "network".
    if (!ProjectModel::ElementOwnedBy(rows[i], tool)) continue;
    // Every owned row takes a load slot, even one of unknown kind, so the slot numbers follow the
    // owned rows.
    LoadedElementControls.push_back(i);
    ElementControl& c = Elements[i];
    const ElementRecord record = ElementRecord::Read(rows[i]);
    const Family f = record.Kind;
    if (f == Family::None) {
      tables.LoadedElementNames[i] = rows[i][kElementNameColumn];
      continue;
    }
    // A control already built keeps its look; only a new one starts from the template design.
    if (!c.Loaded()) {
      c = ElementControl{};
      c.Kind = f;
      ApplyTemplateDesign(c);
    }
    c.Window = windowIndex;
    if (f == Family::Qonsole) {
      // QonsoleCount grows for every qonsole. Only the first 99 get a buffer slot, and only the
      // first 100 get a prompt.
      ++QonsoleCount;
      if (QonsoleCount <= kQonsoleSlots) QonsoleBuffer[QonsoleCount][0] = NumberText(i);
      if (QonsoleCount <= 100) {
        QonsolePrompt[QonsoleCount] = "?:\\>";
        QonsoleInputLine[QonsoleCount] = "?:\\> ";
      }
    }
    c.Tag = rows[i][kElementNameColumn];
    tables.LoadedElementNames[i] = rows[i][kElementNameColumn];
    ApplyElementDesign(c, record, RowItems::Added);
    ApplyContents(c, record);
    // The extent is folded before the insets, so the window fits the positions the row gave.
    ext.Fold(record, c);
    if (f == Family::Button) {
      c.Look.Alignment = 2;
      c.ForeColorOnFocus = c.ForeColorOnMouse = c.Look.ForeColor;
    }
    ApplyCreationInsets(c, InsetsFor::Creation);
    c.Visible = true;
    // The welcome line works only because the buffer slot was written above; QonsoleHistoryIndex
    // finds it by element index.
    if (f == Family::Qonsole) PrintToQonsole("Welcome to this console", i);
    w = Window(windowIndex);
    // The window is refit after each element, so it always fits the elements built so far.
    const ToolWindowSize size = ext.Size(TitleBarHeight);
    w->Width = size.Width;
    w->Height = size.Height;
  }
}

bool PlayState::PrintToQonsole(std::string_view line, int64_t qonsoleIndex) {
  int s = QonsoleHistoryIndex(qonsoleIndex);
  if (s == 0) return false;
  auto& buf = QonsoleBuffer[s];
  for (int k = 1; k < kQonsoleLines; ++k) buf[k] = std::move(buf[k + 1]);
  buf[kQonsoleLines] = Text(line);
  return true;
}

int PlayState::StartElementTimer(int elementSlot, std::string_view kind, int32_t interval) {
  // The tag has the form "kind:slot", for example "flash:3".
  Text tag = Text(kind) + ":" + NumberText(elementSlot);
  const Text key = LowerTrim(tag);
  size_t spare = 0;
  for (size_t m = 1; m < ElementTimers.size(); ++m) {
    if (!ElementTimers[m].Loaded) {
      if (!spare) spare = m;
    } else if (LowerTrim(ElementTimers[m].Tag) == key) {
      // An existing timer with the same tag is returned unchanged; its interval is not updated.
      return static_cast<int>(m);
    }
  }
  if (!spare) {
    spare = ElementTimers.size();
    ElementTimers.emplace_back();
  }
  // The new timer takes the first freed member, or an appended one, and starts enabled.
  ElementTimers[spare] = ScriptTimer{tag, interval, true};
  return static_cast<int>(spare);
}

void PlayState::StopElementTimer(std::string_view tag) {
  Text key = LowerTrim(tag);
  for (size_t m = 1; m < ElementTimers.size(); ++m) {
    if (!ElementTimers[m].Loaded || LowerTrim(ElementTimers[m].Tag) != key) continue;
    if (StartsWith(key, "flash:")) {
      int64_t slot = WholeOf(ColonField(key, 2));
      // Stopping a flash timer shows its element again, so a flash never leaves the element
      // hidden.
      if (slot >= 1 && slot <= static_cast<int64_t>(LoadedElementControls.size()))
        Elements[LoadedElementControls[slot - 1]].Visible = true;
    }
    // The member stays, free for the next timer: erasing it would renumber
    // the later members, whose numbers their owners hold.
    ElementTimers[m] = ScriptTimer{};
    ElementTimers[m].Loaded = false;
    return;
  }
}

void PlayState::TickMiscTimer(int m) {
  if (m < 1 || m >= static_cast<int>(ElementTimers.size()) || !ElementTimers[m].Loaded ||
      !ElementTimers[m].Enabled)
    return;
  Text tag = LowerTrim(ElementTimers[m].Tag);
  // Only flash timers act on a tick; every other kind is ignored.
  if (ColonField(tag, 1) != "flash") return;
  int64_t slot = WholeOf(ColonField(tag, 2));
  if (slot < 1 || slot > static_cast<int64_t>(LoadedElementControls.size())) return;
  ElementControl& c = Elements[LoadedElementControls[slot - 1]];
  c.Visible = !c.Visible;
}

void PlayState::AddQuickListEntry(std::string_view text) {
  // The list must hold the template and at least one row. Its size never changes: [t, a, b] plus c
  // becomes [t, c, a].
  if (QuickListRows.size() < 2) return;
  for (size_t i = QuickListRows.size() - 1; i > 1; --i) QuickListRows[i] = QuickListRows[i - 1];
  QuickListRows[1] = Text(text);
}

Text PlayState::QuickListCaption(int entry) const {
  // Entries outside 1 to QuickListCount read as empty, and setting them does nothing.
  return entry >= 1 && entry < static_cast<int>(QuickListRows.size()) ? QuickListRows[entry] : Text();
}

void PlayState::SetQuickListCaption(int entry, const Text& caption) {
  if (entry >= 1 && entry < static_cast<int>(QuickListRows.size())) QuickListRows[entry] = caption;
}

bool PlayState::LockIconShown(int entry) const {
  // Entries count from 1; entry i is SideMenu[i - 1].
  return entry >= 1 && entry <= LockIconCount() && SideMenu[entry - 1].Locked;
}

void PlayState::SetLockIconShown(int entry, bool shown) {
  if (entry >= 1 && entry <= LockIconCount()) SideMenu[entry - 1].Locked = shown;
}

}  // namespace zel
