#pragma once
// The scalar keys of settings.dat, one row per key, in the order the writer
// writes them. The project's reader and writer are both driven by this list,
// so for them a key is added here and nowhere else. The game's menu screen
// reads the file again for its own "mymenu*" and "menulabel*" lines
// (game/main_menu_settings.cpp): a menu key that screen shows is added there
// too. Spellings are the file's own, odd ones included ("mysideexludelist",
// "myqlistForeColor1").
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/font_look.h"
#include "core/text.h"

namespace zel {

// Where a key's line stands in a written file: before the menu-screen
// images and labels, between them and the tool lines, or after the server
// fields.
enum class KeyGroup : uint8_t { First, Second, Third };

// How the writer renders a value.
enum class WriteCode : uint8_t {
  Text,         // unchanged
  TextBreaks,   // CR LF pairs as "//"
  Number,       // plain decimal
  Boolean,      // "True" / "False"
  ProjectName,  // the open project's name
  CanvasWidth,  // the menu-screen canvas size
  CanvasHeight,
};

// How the reader turns a line's value back into the setting.
enum class ReadCode : uint8_t {
  T,            // text as it stands
  Tt,           // text, blanks around removed
  TBreaks,      // "//" as CR LF, then trimmed
  Nl,           // lenient number: the number at the start, 0 when none
  Ns,           // strict number: the whole field must be a number
  Nt,           // lenient number kept as decimal text
  B,            // strict Boolean: True/False in any case, or a number
  Bt,           // B after trimming
  HiddenTools,  // the whole line, lower case, key removed
  Ignored,      // the line has no effect
  NotRead,      // written for the main menu's own reader only
};

// X(key, group, type, setting, written, read) for a key with its own setting;
// F(key, group, type, look, field, written, read) for a key held in a field of
// one of the font groups, `type` being the width the file gives it; S(key,
// group, written, read) for the three keys without a setting.
#define ZEL_SETTING_KEYS(X, F, S) \
  S("myprojectname", First, ProjectName, Ignored) \
  X("myprojectauthor", First, Text, ProjectAuthor, Text, T) \
  X("myprojectwebsite", First, Text, ProjectWebsite, Text, T) \
  X("myprojectemail", First, Text, ProjectEmail, Text, T) \
  X("myprojectimages", First, Text, ImageBaseList, Text, T) \
  X("myprojectdescription", First, Text, ProjectDescription, TextBreaks, TBreaks) \
  X("myprojectkeywords", First, Text, ProjectKeywords, Text, Tt) \
  X("myprojectdescriptionlong", First, Text, ProjectDescriptionLong, TextBreaks, TBreaks) \
  X("myprojectdescriptionshort", First, Text, ProjectDescriptionShort, TextBreaks, TBreaks) \
  X("myprojectdescriptionmedium", First, Text, ProjectDescriptionMedium, TextBreaks, TBreaks) \
  X("myhiddentools", First, Text, HiddenTools, Text, HiddenTools) \
  X("myforcecentermenu", First, bool, ForceCenterMenu, Boolean, Bt) \
  X("mymainsubload", First, Text, MainLoadScript, Text, T) \
  X("originwidth", First, Text, OriginWidth, Text, T) \
  X("originheight", First, Text, OriginHeight, Text, T) \
  X("myqlist", First, bool, QuickListOn, Boolean, Bt) \
  X("myqselcolor", First, int32_t, QuickListSelColor, Number, Nl) \
  F("myqlistbackcolor", First, int32_t, QuickListLook, BackColor, Number, Nl) \
  X("myqlistbordercolor", First, int32_t, QuickListBorderColor, Number, Nl) \
  X("myqlistForeColor1", First, int32_t, QuickListForeColor1, Number, Nl) \
  X("myqlistForeColor2", First, int32_t, QuickListForeColor2, Number, Nl) \
  X("myqlistbackcolor1", First, int32_t, QuickListBackColor1, Number, Nl) \
  X("myqlistbackcolor2", First, int32_t, QuickListBackColor2, Number, Nl) \
  F("myqfontname", First, Text, QuickListLook, Name, Text, Tt) \
  F("myqisbold", First, bool, QuickListLook, Bold, Boolean, Bt) \
  F("myqisitalic", First, bool, QuickListLook, Italic, Boolean, Bt) \
  F("myqisunderline", First, bool, QuickListLook, Underline, Boolean, Bt) \
  F("myqforecolor", First, int32_t, QuickListLook, ForeColor, Number, Nl) \
  F("myqfontsize", First, int32_t, QuickListLook, Size, Number, Nl) \
  X("myclock", First, bool, ClockOn, Boolean, Bt) \
  X("helpon", First, bool, HelpOn, Boolean, Bt) \
  X("mytopmenu", First, Text, TopMenuDefinition, Text, T) \
  X("mytopmenuforecolor", First, int32_t, TopMenuForeColor, Number, Nl) \
  X("mytopmenubackcolor", First, int32_t, TopMenuBackColor, Number, Nl) \
  X("mytopmenuforecolorsel", First, int32_t, TopMenuForeColorSel, Number, Nl) \
  X("mytopmenubackcolorsel", First, int32_t, TopMenuBackColorSel, Number, Nl) \
  S("mymenufullwidth", First, CanvasWidth, NotRead) \
  S("mymenufullheight", First, CanvasHeight, NotRead) \
  X("mymenutransparent", First, bool, MenuTransparent, Boolean, B) \
  X("mymenubackground", First, Text, MenuBackground, Text, T) \
  X("mygamebackground", First, Text, GameBackground, Text, T) \
  X("mymenuboxleft", First, int16_t, MenuBoxLeft, Number, Nl) \
  X("mymenuboxtop", First, int16_t, MenuBoxTop, Number, Nl) \
  X("mymenustringnew", First, Text, MenuStringNew, Text, T) \
  X("mymenustringload", First, Text, MenuStringLoad, Text, T) \
  X("mymenustringoptions", First, Text, MenuStringOptions, Text, T) \
  X("mymenustringexit", First, Text, MenuStringExit, Text, T) \
  X("mymenuhighscores", First, bool, MenuHighScores, Boolean, Bt) \
  X("mymenuhelp", First, bool, MenuHelp, Boolean, Bt) \
  X("mymenucredits", First, bool, MenuCredits, Boolean, Bt) \
  X("mymenuwebsite", First, bool, MenuWebsite, Boolean, Bt) \
  X("myimagemenu", First, bool, ImageMenuOn, Boolean, Bt) \
  X("myimbackcolor", First, int32_t, ImageMenuBackColor, Number, Nl) \
  X("myimspacing", First, Text, ImageMenuSpacing, Text, Tt) \
  X("myimleft", First, Text, ImageMenuLeft, Text, Tt) \
  X("myimtop", First, Text, ImageMenuTop, Text, Tt) \
  X("therealmenuwidth", First, int16_t, RealMenuWidth, Number, Nl) \
  X("therealmenuheight", First, int16_t, RealMenuHeight, Number, Nl) \
  X("myimnewgame", First, Text, ImageMenuNewGame, Text, Tt) \
  X("myimloadgame", First, Text, ImageMenuLoadGame, Text, Tt) \
  X("myimoptions", First, Text, ImageMenuOptions, Text, Tt) \
  X("myimhighscores", First, Text, ImageMenuHighScores, Text, Tt) \
  X("myimopenwebsite", First, Text, ImageMenuOpenWebsite, Text, Tt) \
  X("myimcredits", First, Text, ImageMenuCredits, Text, Tt) \
  X("myimhelp", First, Text, ImageMenuHelp, Text, Tt) \
  X("myimexitgame", First, Text, ImageMenuExitGame, Text, Tt) \
  X("myimnewgames", First, Text, ImageMenuNewGameSel, Text, Tt) \
  X("myimloadgames", First, Text, ImageMenuLoadGameSel, Text, Tt) \
  X("myimoptionss", First, Text, ImageMenuOptionsSel, Text, Tt) \
  X("myimhighscoress", First, Text, ImageMenuHighScoresSel, Text, Tt) \
  X("myimopenwebsites", First, Text, ImageMenuOpenWebsiteSel, Text, Tt) \
  X("myimcreditss", First, Text, ImageMenuCreditsSel, Text, Tt) \
  X("myimhelps", First, Text, ImageMenuHelpSel, Text, Tt) \
  X("myimexitgames", First, Text, ImageMenuExitGameSel, Text, Tt) \
  X("mymenuborder", First, bool, MenuBorder, Boolean, Bt) \
  X("mymenubordercolor", First, int32_t, MenuBorderColor, Number, Ns) \
  X("mymenuborderwidth", First, int16_t, MenuBorderWidth, Number, Ns) \
  X("mymenucenter", First, bool, MenuCenter, Boolean, Bt) \
  F("mymenubackcolor", First, int32_t, TextMenuLook, BackColor, Number, Ns) \
  F("mymenuforecolor", First, int32_t, TextMenuLook, ForeColor, Number, Ns) \
  X("mymenuselbackcolor", First, int32_t, MenuSelBackColor, Number, Ns) \
  X("mymenuselforecolor", First, int32_t, MenuSelForeColor, Number, Ns) \
  F("mymenufontsize", First, int32_t, TextMenuLook, Size, Number, Ns) \
  F("mymenufont", First, Text, TextMenuLook, Name, Text, T) \
  F("mymenubold", First, bool, TextMenuLook, Bold, Boolean, Bt) \
  F("mymenuitalic", First, bool, TextMenuLook, Italic, Boolean, Bt) \
  X("mysideexludelist", First, Text, SideExcludeList, Text, Tt) \
  X("myserversrandom", First, Text, RandomServerCount, Text, Nt) \
  X("mytoolsicon", First, bool, ToolsIconOn, Boolean, B) \
  X("mytoolsiconfile", First, Text, ToolsIconFile, Text, T) \
  X("mytoolslockfile", First, Text, ToolsLockFile, Text, T) \
  X("mytoolstitleleft", First, int16_t, ToolsTitleLeft, Number, Nl) \
  X("mytoolstitletop", First, int16_t, ToolsTitleTop, Number, Nl) \
  X("mytoolsdividerleft", First, int16_t, ToolsDividerLeft, Number, Nl) \
  X("mytoolsminreverseleft", First, int16_t, ToolsMinReverseLeft, Number, Nl) \
  X("mytoolsmintop", First, int16_t, ToolsMinTop, Number, Nl) \
  X("mytoolsexitreverseleft", First, int16_t, ToolsExitReverseLeft, Number, Nl) \
  X("mytoolsexittop", First, int16_t, ToolsExitTop, Number, Nl) \
  X("mytoolsbackcolor", First, int32_t, ToolsBackColor, Number, Ns) \
  X("mytoolsborder", First, bool, ToolsBorder, Boolean, B) \
  X("mytoolsborderwidth", First, int16_t, ToolsBorderWidth, Number, Ns) \
  X("mytoolsbordercolor", First, int32_t, ToolsBorderColor, Number, Ns) \
  X("mytoolsimagebg", First, Text, ToolsImageBg, Text, T) \
  X("mytoolsimagestretcher", First, Text, ToolsImageStretcher, Text, T) \
  X("qkeywords", First, Text, TopicalKeywords, TextBreaks, TBreaks) \
  X("mysidemenucaption", First, Text, SideMenuCaption, Text, T) \
  X("mymenump3track", First, Text, MenuMusicTrack, Text, T) \
  X("mygamemp3tracks", First, Text, GameMusicTracks, Text, T) \
  X("mymenucreditstrack", First, Text, CreditsMusicTrack, Text, T) \
  X("mycredits", First, Text, CreditsText, Text, T) \
  F("mycreditsfontname", First, Text, CreditsLook, Name, Text, T) \
  F("mycreditsfontsize", First, int16_t, CreditsLook, Size, Number, Ns) \
  F("mycreditsforecolor", First, int32_t, CreditsLook, ForeColor, Number, Ns) \
  F("mycreditsbold", First, bool, CreditsLook, Bold, Boolean, B) \
  F("mycreditsitalic", First, bool, CreditsLook, Italic, Boolean, B) \
  F("mycreditsunderline", First, bool, CreditsLook, Underline, Boolean, B) \
  F("mycreditsalignment", First, int16_t, CreditsLook, Alignment, Number, Ns) \
  X("mycreditsbackground", First, Text, CreditsBackground, Text, T) \
  X("mytoolsmenusidemenu", Second, bool, SideMenuOn, Boolean, B) \
  X("mytoolsmenutopmenu", Second, bool, TopMenuOn, Boolean, B) \
  X("mytoolsmenubuttonmenu", Second, bool, ButtonMenuOn, Boolean, B) \
  F("mytoolsmfontname", Third, Text, SideMenuLook, Name, Text, T) \
  F("mytoolsmfontsize", Third, int16_t, SideMenuLook, Size, Number, Ns) \
  F("mytoolsmforecolor", Third, int32_t, SideMenuLook, ForeColor, Number, Ns) \
  F("mytoolsmbackcolor", Third, int32_t, SideMenuLook, BackColor, Number, Ns) \
  F("mytoolsmbold", Third, bool, SideMenuLook, Bold, Boolean, B) \
  F("mytoolsmitalic", Third, bool, SideMenuLook, Italic, Boolean, B) \
  F("mytoolsmunderline", Third, bool, SideMenuLook, Underline, Boolean, B) \
  X("mytoolsmalign", Third, Text, SideMenuAlign, Text, T) \
  F("mtdefstylelistfontname", Third, Text, DefStyleList, Name, Text, T) \
  F("mtdefstylelistfontsize", Third, int16_t, DefStyleList, Size, Number, Ns) \
  F("mtdefstylelistforecolor", Third, int32_t, DefStyleList, ForeColor, Number, Ns) \
  F("mtdefstylelistbackcolor", Third, int32_t, DefStyleList, BackColor, Number, Ns) \
  F("mtdefstylelistbold", Third, bool, DefStyleList, Bold, Boolean, B) \
  F("mtdefstylelistitalic", Third, bool, DefStyleList, Italic, Boolean, B) \
  F("mtdefstylelistunderline", Third, bool, DefStyleList, Underline, Boolean, B) \
  F("mtdefstyleqonsolefontname", Third, Text, DefStyleQonsole, Name, Text, T) \
  F("mtdefstyleqonsolefontsize", Third, int16_t, DefStyleQonsole, Size, Number, Ns) \
  F("mtdefstyleqonsoleforecolor", Third, int32_t, DefStyleQonsole, ForeColor, Number, Ns) \
  F("mtdefstyleqonsolebackcolor", Third, int32_t, DefStyleQonsole, BackColor, Number, Ns) \
  F("mtdefstyleqonsolebold", Third, bool, DefStyleQonsole, Bold, Boolean, B) \
  F("mtdefstyleqonsoleitalic", Third, bool, DefStyleQonsole, Italic, Boolean, B) \
  F("mtdefstyleqonsoleunderline", Third, bool, DefStyleQonsole, Underline, Boolean, B) \
  F("mtdefstylelabelfontname", Third, Text, DefStyleLabel, Name, Text, T) \
  F("mtdefstylelabelfontsize", Third, int16_t, DefStyleLabel, Size, Number, Ns) \
  F("mtdefstylelabelforecolor", Third, int32_t, DefStyleLabel, ForeColor, Number, Ns) \
  F("mtdefstylelabelbackcolor", Third, int32_t, DefStyleLabel, BackColor, Number, Ns) \
  F("mtdefstylelabelbold", Third, bool, DefStyleLabel, Bold, Boolean, B) \
  F("mtdefstylelabelitalic", Third, bool, DefStyleLabel, Italic, Boolean, B) \
  F("mtdefstylelabelunderline", Third, bool, DefStyleLabel, Underline, Boolean, B) \
  F("mtdefstylelabelalignment", Third, int16_t, DefStyleLabel, Alignment, Number, Ns) \
  F("mtdefstyletextfontname", Third, Text, DefStyleText, Name, Text, T) \
  F("mtdefstyletextfontsize", Third, int16_t, DefStyleText, Size, Number, Ns) \
  F("mtdefstyletextforecolor", Third, int32_t, DefStyleText, ForeColor, Number, Ns) \
  F("mtdefstyletextbackcolor", Third, int32_t, DefStyleText, BackColor, Number, Ns) \
  F("mtdefstyletextbold", Third, bool, DefStyleText, Bold, Boolean, B) \
  F("mtdefstyletextitalic", Third, bool, DefStyleText, Italic, Boolean, B) \
  F("mtdefstyletextunderline", Third, bool, DefStyleText, Underline, Boolean, B) \
  F("mtdefstyletextalignment", Third, int16_t, DefStyleText, Alignment, Number, Ns) \
  F("mtdefstylebuttonfontname", Third, Text, DefStyleButton, Name, Text, T) \
  F("mtdefstylebuttonfontsize", Third, int16_t, DefStyleButton, Size, Number, Ns) \
  F("mtdefstylebuttonforecolor", Third, int32_t, DefStyleButton, ForeColor, Number, Ns) \
  X("mtdefstylebuttonbackcolor2", Third, int32_t, DefStyleButtonBackColor2, Number, Ns) \
  F("mtdefstylebuttonbackcolor", Third, int32_t, DefStyleButton, BackColor, Number, Ns) \
  F("mtdefstylebuttonbold", Third, bool, DefStyleButton, Bold, Boolean, B) \
  F("mtdefstylebuttonitalic", Third, bool, DefStyleButton, Italic, Boolean, B) \
  F("mtdefstylebuttonunderline", Third, bool, DefStyleButton, Underline, Boolean, B) \
  F("mtdefstylebuttonalignment", Third, int16_t, DefStyleButton, Alignment, Number, Ns)

struct ProjectSettings {
#define ZEL_SETTING_MEMBER(key, group, type, name, written, read) type name{};
#define ZEL_SETTING_NONE(key, group, written, read)
#define ZEL_SETTING_IN_LOOK(key, group, type, look, field, written, read)
  ZEL_SETTING_KEYS(ZEL_SETTING_MEMBER, ZEL_SETTING_IN_LOOK, ZEL_SETTING_NONE)
#undef ZEL_SETTING_MEMBER
#undef ZEL_SETTING_NONE
#undef ZEL_SETTING_IN_LOOK

  // The font groups. Their sizes, and the alignments of the credits and of
  // the label, text and button styles, are whole numbers in the file. The
  // side menu's alignment is the text SideMenuAlign, written back as it was
  // read. Fields without a key are not stored and stay as a new look has
  // them: every other alignment, the text menu's underline and the credits'
  // back colour.
  FontLook QuickListLook;  // back colour: the list's
  FontLook TextMenuLook;   // the main menu's text entries; back colour: the box's
  FontLook CreditsLook;
  FontLook SideMenuLook;
  // The default element styles; the qonsole's back colour is its box's.
  FontLook DefStyleList, DefStyleQonsole, DefStyleLabel, DefStyleText, DefStyleButton;
};

// A setting held in a field of a font group.
template <typename T>
struct LookField {
  FontLook ProjectSettings::*Look;
  T FontLook::*Field;
};

using SettingRef = std::variant<std::monostate, Text ProjectSettings::*, bool ProjectSettings::*,
                                int16_t ProjectSettings::*, int32_t ProjectSettings::*, LookField<Text>,
                                LookField<bool>, LookField<int32_t>, LookField<double>>;

// The number of bits a key's whole number has in the file; 0 for the others.
enum class WholeBits : uint8_t { None = 0, Sixteen = 16, ThirtyTwo = 32 };

struct SettingKey {
  std::string_view Key;  // as written
  KeyGroup Group;
  WriteCode Written;
  ReadCode Read;
  SettingRef Setting;  // empty for ProjectName and the canvas size
  WholeBits Bits = WholeBits::None;
};

// Calls `use` with the place `ref` names in `s`, const or not; nothing for
// the keys without a setting.
template <typename Settings, typename Use>
void WithSetting(Settings& s, const SettingRef& ref, Use&& use) {
  std::visit(
      [&]<typename Ref>(const Ref& r) {
        if constexpr (std::is_member_object_pointer_v<Ref>) use(s.*r);
        else if constexpr (!std::is_same_v<Ref, std::monostate>) use((s.*r.Look).*r.Field);
      },
      ref);
}

// Every scalar key in writing order.
std::span<const SettingKey> SettingKeys();

}  // namespace zel
