#pragma once
// A qonsole's command list: the entries the qonsole command editor writes,
// the play screen loads and the qonsole interpreter runs. A custom entry is
//   NAME [PARAM]... (help) = COMMAND
// its name the first word, its action the text after the first "=".
#include <array>
#include <string_view>

#include "core/text.h"

namespace zel {

// The interpreter keeps this many commands of a qonsole.
inline constexpr int kQonsoleCommandsMax = 120;
// Parameter boxes of the editor: more parameters than this are not named.
inline constexpr int kQonsoleParameterBoxes = 4;

// The built-in entries in the order DATE, HELP, NOW, TIME.
const std::array<Text, 4>& BuiltInQonsoleCommands();

// The stored cell (or a list already without its key) with every
// "commandlist:" removed, trimmed.
Text StripCommandListKey(std::string_view cell);
// The commands of a stored list: its "`"-fields 1 to 120, trimmed, the
// empty ones left out.
ListItems ReadCommandList(std::string_view cell);
// Each command trimmed and followed by "`"; the empty text for none.
Text WriteCommandList(const ListItems& commands);

// Parameter i (0-based) of a catalogue signature, brackets removed; empty
// when the signature has no such parameter. Parameters past the fourth are
// not looked at.
std::array<Text, kQonsoleParameterBoxes> SignatureParameters(std::string_view signature);
int SignatureParameterCount(std::string_view signature);
// What an entry links to: the signature's first word, or the whole
// signature when it has no blank.
Text SignatureLink(std::string_view signature);

// What the author typed for a custom command.
struct CustomQonsoleCommand {
  Text Name;
  std::array<Text, kQonsoleParameterBoxes> Parameters;  // only those the signature shows count
  Text Help;
  Text Signature;  // the catalogue line chosen, as listed
};

// The entry, part by part: the name upper-cased without blanks, " [P]" for
// each parameter the signature shows, " (help)", " = " and the link.
Text BuildQonsoleCommandEntry(const CustomQonsoleCommand& c);

// Add for a custom command, its steps in order: a signature must be
// chosen; the name and parameter boxes then lose their blanks (the editor
// shows the result, refused or not); each shown parameter and the name must
// be non-empty, names hold only letters, digits, "-" and "_", the help no
// "=" or "`", and the list must have room. Returns the refusing message, or
// the empty text with the entry in `entry`.
Text AddCustomQonsoleCommand(CustomQonsoleCommand& c, int listedCommands, Text& entry);
// The message refusing one more command on a list of this many; empty when
// it fits.
Text CheckRoomForCommand(int listedCommands);

}  // namespace zel
