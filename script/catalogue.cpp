/*
 * Holds the command catalogue as two static string tables, appends them to an editor's list on
 * request, and shows the special variables' help. Each entry is a command word followed by its
 * bracketed argument names. An empty string marks a separator between groups.
 */
#include "script/catalogue.h"

#include "script/variables.h"

namespace zel {

namespace {

// The value and file commands, offered only when FillCommandList is not asked for actions alone.
// The closing "" puts a separator between this group and the action commands appended after it.
const char* const kValueCommands[] = {
    "RETURN_COMPLEX [:VALUE]",
    "RETURN_ASK [:QUESTION] [:ANSWER-OPTION-1] [:ANSWER-OPTION-2] [:EXIT-ON-NO+CANCEL+CLOSE]",
    "RETURN_INSTR [:SOURCE-STRING] [:SUB-STRING]",
    "RETURN_MID [:SOURCE-STRING] [:INT-START-POS] [:INT-LENGTH]",
    "RETURN_LENGTH [:STRING]",
    "RETURN_RANDOM [:MIN-NUMBER] [:MAX-NUMBER]",
    "RETURN_REVERSE [:VALUE]",
    "RETURN_TIMEFORMAT [:STRING]",
    "",
    "RETURN_IP [:HOSTNAME-OR-IP]",
    "RETURN_HOSTNAME [:HOSTNAME-OR-IP]",
    "RETURN_SERVER_EXISTS [:SERVER] [:EXIT-IF-FALSE] [:QLOB-IF-FALSE]",
    "RETURN_IMAGE [:IMAGE]",
    "RETURN_SERVER_PROPERTY [:HOSTNAME-OR-IP] [:SERVER-PROPERTY]",
    "RETURN_RANDOM_IP",
    "RETURN_RANDOM_IP_EXISTING",
    "",
    "RETURN_ASC [:CHARACTER]",
    "RETURN_CHR [:ASCII-VALUE]",
    "RETURN_RANDOM_CHAR [:HOW-MANY-CHARS]",
    "RETURN_LCASE [:TEXT]",
    "RETURN_UCASE [:TEXT]",
    "",
    "RETURN_FILENEW",
    "RETURN_FILEDATA [:FILENAME]",
    "CREATE_FILE [:FILENAME] [:DATA]",
    "",
};

// The action commands, offered every time. This table ends without a separator, so the list's last
// entry is always a command.
const char* const kActionCommands[] = {
    "_FOR [:START-VAL] [:STOP-VAL]",
    "_GOTO [:TAG]",
    "CREATE_VARIABLE [:VARNAME] [:VALUE]",
    "QLOB [:QLOB]",
    "QLOB_COUNTER [:QLOB-FINALE] [:QLOB-INTERVAL] [:START-VARIABLE] [:SPEED-MS*10] [:AUDIO]",
    "QLOB_COUNTER_KILL [:QLOB] [:RUN-ANOTHER-QLOB?]",
    "",
    "AUTHORIZE [:VARIABLE-TO-CHARGE] [:COST] [:QLOB-IF-DENIED]",
    "OPEN [:TOOL]",
    "CLOSE [:TOOL]",
    "EXIT_SEQUENCE [:QLOB]",
    "",
    "CLOSE_DISABLE [:TOOL]",
    "CLOSE_ENABLE [:TOOL]",
    "CONSOLE_PRINT [:CONSOLE] [:TEXT] [:COLOR]",
    "ELEMENT_BACKCOLOR [:TOOL] [:ELEMENT] [:COLOR]",
    "ELEMENT_FORECOLOR [:TOOL] [:ELEMENT] [:COLOR]",
    "ELEMENT_HIDE [:TOOL] [:ELEMENT]",
    "ELEMENT_SHOW [:TOOL] [:ELEMENT]",
    "FLASH_ON [:TOOL] [:ELEMENT] [:INTERVAL]",
    "FLASH_OFF [:TOOL] [:ELEMENT]",
    "LIST_ADD [:LIST] [:TEXT]",
    "LIST_REMOVE [:LIST] [:TEXT]",
    "LIST_CLEAR [:LIST]",
    "",
    "MENU_LOCK_OFF [:TOOL]",
    "MENU_LOCK_ON [:TOOL]",
    "",
    "MESSAGE [:TITLE] [:TEXT]",
    "MOVE [:TOOL] [:LEFT] [:TOP] [:REVERSE-LEFT] [:REVERSE-TOP]",
    "",
    "PLAY_MUSIC [:AUDIO]",
    "PLAY_SOUND [:AUDIO]",
    "",
    "RESET_ELEMENT [:TOOL] [:ELEMENT]",
    "RESET_TOOL [:TOOL] [:ELEMENT-EXCEPTION1] [:ELEMENT-EXCEPTION2]",
    "",
    "SET_BACKGROUND_IMAGE [:FILE]",
    "SET_BACKGROUND_IMAGE_RESET",
    "SET_FOCUS [:TOOL] [:ELEMENT]",
    "TOOL_BACKCOLOR [:TOOL] [:COLOR]",
    "WAIT [:NUMBER-OF-MILLISECONDS]",
    "WINDOW_DISABLE_MOVE [:TOOL]",
    "WINDOW_ENABLE_MOVE [:TOOL]",
    "",
    "EXIT_GAME",
    "Z_WIDTH_LESS [:TOOL]",
};

}  // namespace

void FillCommandList(std::vector<Text>& list, bool actionsOnly) {
  // Entries are appended in table order after whatever the list already holds, so calling twice
  // without clearing lists every command twice.
  if (!actionsOnly) list.insert(list.end(), std::begin(kValueCommands), std::end(kValueCommands));
  list.insert(list.end(), std::begin(kActionCommands), std::end(kActionCommands));
}

void ShowSpecialVariablesHelp(ScriptView& view) {
  // The box's title is fixed, and its whole text comes from SpecialVariablesHelpText.
  view.ShowInfo("Special Variables", SpecialVariablesHelpText());
}

}  // namespace zel
