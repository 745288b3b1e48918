#pragma once
// The handlers of the script commands, by family. The dispatcher calls
// them with the arguments of the line; each family lives in its own file.
#include <cstdint>
#include <optional>
#include <string_view>

#include "script/session.h"

namespace zel {

using Arg = const Text&;

// ---- Qlobs and countdowns (cmd_qlobs.cpp) ----
void RunQlob(GameSession& s, Arg name);
void CmdQlobCounter(GameSession& s, Arg finale, Arg intervalQlob, Arg startVariable, Arg speed, Arg audio);
void CmdQlobCounterKill(GameSession& s, Arg name, Arg runAnother);
// One tick of QlobTimers member `member`.
void QlobTimerTick(GameSession& s, int member);

// ---- Message, sound, flash and background (cmd_messages.cpp) ----
void CmdMessage(GameSession& s, Arg title, Arg text);
void CmdPlaySound(GameSession& s, Arg file);
void CmdPlayMusic(GameSession& s, Arg file);
void CmdFlashOn(GameSession& s, int toolIndex, Arg element, int32_t interval);
void CmdFlashOff(GameSession& s, int toolIndex, Arg element);
void CmdSetBackgroundImage(GameSession& s, Arg file);
void CmdSetBackgroundImageReset(GameSession& s);

// ---- In-game files (cmd_files.cpp) ----
void CmdReturnImage(GameSession& s, Arg image, Arg target);
void CmdReturnFileNew(GameSession& s, Arg target);
void CmdReturnFileData(GameSession& s, Arg fileName, Arg target);
void CmdCreateFile(GameSession& s, Arg fileName, Arg data);

// ---- Value commands (cmd_values.cpp) ----
void CmdReturnRandom(GameSession& s, Arg min, Arg max, Arg target);
void CmdReturnInstr(GameSession& s, Arg source, Arg sub, Arg target);
void CmdReturnMid(GameSession& s, Arg source, Arg start, Arg length, Arg target);
void CmdReturnRandomChar(GameSession& s, Arg count, Arg target);
void CmdReturnRandomIp(GameSession& s, Arg ignored, Arg target);
void CmdReturnAsc(GameSession& s, Arg character, Arg target);
void CmdReturnChr(GameSession& s, Arg code, Arg target);
void CmdReturnLength(GameSession& s, Arg text, Arg target);
void CmdReturnUcase(GameSession& s, Arg text, Arg target);
void CmdReturnLcase(GameSession& s, Arg text, Arg target);
void CmdReturnRandomIpExisting(GameSession& s, Arg target);
void CmdReturnIp(GameSession& s, Arg host, Arg target);
void CmdReturnHostname(GameSession& s, Arg host, Arg target);
void CmdReturnTimeformat(GameSession& s, Arg seconds, Arg target);
void CmdReturnServerProperty(GameSession& s, Arg host, Arg property, Arg target);
// Seconds as minutes and seconds ("1:05"); nullopt outside -32768..32767.
std::optional<Text> FormatSeconds(std::string_view text);

// ---- Assignment, arithmetic and reversal (cmd_assign.cpp) ----
void CmdReturn(GameSession& s, Arg text, Arg target);
void CmdReturnComplex(GameSession& s, Arg text, Arg target);
void CmdReturnReverse(GameSession& s, Arg text, Arg target);
void CmdCreateVariable(GameSession& s, Arg name, Arg value);

// ---- Charge, question and server check (cmd_charge.cpp); false stops the script ----
bool CmdAuthorize(GameSession& s, Arg variable, Arg cost, Arg qlobIfDenied);
bool CmdReturnAsk(GameSession& s, Arg question, Arg option1, Arg option2, Arg exitSwitch, Arg target);
bool CmdReturnServerExists(GameSession& s, Arg server, Arg exitIfFalse, Arg qlobIfFalse, Arg target);

// ---- Element commands (cmd_elements.cpp) ----
void CmdElementHide(GameSession& s, int toolIndex, Arg element);
void CmdElementShow(GameSession& s, int toolIndex, Arg element);
void CmdElementBackcolor(GameSession& s, int toolIndex, Arg element, Arg color);
void CmdElementForecolor(GameSession& s, int toolIndex, Arg element, Arg color);
void CmdSetFocus(GameSession& s, int toolIndex, Arg element);
void CmdListAdd(GameSession& s, Arg list, Arg text);
void CmdListRemove(GameSession& s, Arg list, Arg text);
void CmdListClear(GameSession& s, Arg list);
void CmdConsolePrint(GameSession& s, Arg qonsole, Arg text, Arg color);
void CmdToolBackcolor(GameSession& s, int toolIndex, Arg color);

// ---- Reset commands (cmd_reset.cpp) ----
void CmdResetElement(GameSession& s, int toolIndex, Arg element);
void CmdResetTool(GameSession& s, Arg tool, Arg exception1, Arg exception2);

// ---- Window, menu and wait (cmd_windows.cpp) ----
void CmdOpen(GameSession& s, Arg tool);
void CmdClose(GameSession& s, int toolIndex, Arg tool);
void CmdCloseDisable(GameSession& s, int windowIndex);
void CmdCloseEnable(GameSession& s, int windowIndex);
void CmdMove(GameSession& s, Arg tool, Arg left, Arg top, Arg reverseLeft, Arg reverseTop);
void CmdWindowDisableMove(GameSession& s, Arg tool);
void CmdWindowEnableMove(GameSession& s, Arg tool);
void CmdMenuLockOn(GameSession& s, Arg tool);
void CmdMenuLockOff(GameSession& s, Arg tool);
void CmdWait(GameSession& s, Arg milliseconds);

// ---- Side menu and tool windows (cmd_windows.cpp), shared with the play screen ----
// Opens the tool of side-menu entry `entry` (from 1) or brings its window
// up again, centred and framed; a locked entry opens nothing.
void OpenTool(GameSession& s, int entry);
// Opens the tool of the side-menu entry of that name (brackets, blanks and
// case ignored), hidden entries included; an unknown name opens nothing.
void OpenToolNamed(GameSession& s, std::string_view toolName);
// Selects tool window k: focus to it and, when k is not the window framed
// last or force is set, the selection frame 30 twips around it.
void SelectToolWindow(GameSession& s, int k, bool force);
// What a tool window does when it gets the focus: passes it to the tool's
// first text element; no qonsole takes keys.
void ToolWindowFocus(GameSession& s, int k);
void SetToolBoxTextFocus(GameSession& s, int k, std::string_view tool);
void ClearTextBoxesInTool(GameSession& s, std::string_view tool);
// Locks every side-menu entry of that name and closes its tool's window.
void MenuLock(GameSession& s, std::string_view toolName);
void MenuUnlock(GameSession& s, std::string_view toolName);
// What the close button of a tool window does: hides the window, runs the
// tool's "close" trigger and empties its text inputs.
void CloseToolWindow(GameSession& s, int windowIndex);
// The close mark of window slot `slot`: a tool closes as above, a panel
// only hides.
void UnloadBox(GameSession& s, int slot);
// Builds the side menu from the tool table, framed as the next window slot,
// laid out with the measured sizes in PlayState::SideMenuSizes.
void LoadSideMenu(GameSession& s);
void PlaceSideMenuLocks(GameSession& s);
// Moves the highlight bar to entry i; locked entries are never highlighted.
void SideMenuSetSel(GameSession& s, int i);
// A click and a mouse move on entry i; separators answer neither.
void SideMenuClick(GameSession& s, int i);
void SideMenuHover(GameSession& s, int i);

}  // namespace zel
