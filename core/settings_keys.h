#pragma once
// The scalar keys of settings.dat, one row per key, in the order the writer
// writes them. Both the reader and the writer are driven by this list, so a
// key is added here and nowhere else. Spellings are the file's own, odd ones
// included ("mysideexludelist", "myqlistForeColor1").
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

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
// S(key, group, written, read) for the three keys without one.
#define ZEL_SETTING_KEYS(X, S) \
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
  X("myqlistbackcolor", First, int32_t, QuickListBackColor, Number, Nl) \
  X("myqlistbordercolor", First, int32_t, QuickListBorderColor, Number, Nl) \
  X("myqlistForeColor1", First, int32_t, QuickListForeColor1, Number, Nl) \
  X("myqlistForeColor2", First, int32_t, QuickListForeColor2, Number, Nl) \
  X("myqlistbackcolor1", First, int32_t, QuickListBackColor1, Number, Nl) \
  X("myqlistbackcolor2", First, int32_t, QuickListBackColor2, Number, Nl) \
  X("myqfontname", First, Text, QuickListFontName, Text, Tt) \
  X("myqisbold", First, bool, QuickListBold, Boolean, Bt) \
  X("myqisitalic", First, bool, QuickListItalic, Boolean, Bt) \
  X("myqisunderline", First, bool, QuickListUnderline, Boolean, Bt) \
  X("myqforecolor", First, int32_t, QuickListForeColor, Number, Nl) \
  X("myqfontsize", First, int32_t, QuickListFontSize, Number, Nl) \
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
  X("mymenubackcolor", First, int32_t, MenuBackColor, Number, Ns) \
  X("mymenuforecolor", First, int32_t, MenuForeColor, Number, Ns) \
  X("mymenuselbackcolor", First, int32_t, MenuSelBackColor, Number, Ns) \
  X("mymenuselforecolor", First, int32_t, MenuSelForeColor, Number, Ns) \
  X("mymenufontsize", First, int32_t, MenuFontSize, Number, Ns) \
  X("mymenufont", First, Text, MenuFontName, Text, T) \
  X("mymenubold", First, bool, MenuBold, Boolean, Bt) \
  X("mymenuitalic", First, bool, MenuItalic, Boolean, Bt) \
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
  X("mycreditsfontname", First, Text, CreditsFontName, Text, T) \
  X("mycreditsfontsize", First, int16_t, CreditsFontSize, Number, Ns) \
  X("mycreditsforecolor", First, int32_t, CreditsForeColor, Number, Ns) \
  X("mycreditsbold", First, bool, CreditsBold, Boolean, B) \
  X("mycreditsitalic", First, bool, CreditsItalic, Boolean, B) \
  X("mycreditsunderline", First, bool, CreditsUnderline, Boolean, B) \
  X("mycreditsalignment", First, int16_t, CreditsAlignment, Number, Ns) \
  X("mycreditsbackground", First, Text, CreditsBackground, Text, T) \
  X("mytoolsmenusidemenu", Second, bool, SideMenuOn, Boolean, B) \
  X("mytoolsmenutopmenu", Second, bool, TopMenuOn, Boolean, B) \
  X("mytoolsmenubuttonmenu", Second, bool, ButtonMenuOn, Boolean, B) \
  X("mytoolsmfontname", Third, Text, SideMenuFontName, Text, T) \
  X("mytoolsmfontsize", Third, int16_t, SideMenuFontSize, Number, Ns) \
  X("mytoolsmforecolor", Third, int32_t, SideMenuForeColor, Number, Ns) \
  X("mytoolsmbackcolor", Third, int32_t, SideMenuBackColor, Number, Ns) \
  X("mytoolsmbold", Third, bool, SideMenuBold, Boolean, B) \
  X("mytoolsmitalic", Third, bool, SideMenuItalic, Boolean, B) \
  X("mytoolsmunderline", Third, bool, SideMenuUnderline, Boolean, B) \
  X("mytoolsmalign", Third, Text, SideMenuAlign, Text, T) \
  X("mtdefstylelistfontname", Third, Text, DefStyleListFontName, Text, T) \
  X("mtdefstylelistfontsize", Third, int16_t, DefStyleListFontSize, Number, Ns) \
  X("mtdefstylelistforecolor", Third, int32_t, DefStyleListForeColor, Number, Ns) \
  X("mtdefstylelistbackcolor", Third, int32_t, DefStyleListBackColor, Number, Ns) \
  X("mtdefstylelistbold", Third, bool, DefStyleListBold, Boolean, B) \
  X("mtdefstylelistitalic", Third, bool, DefStyleListItalic, Boolean, B) \
  X("mtdefstylelistunderline", Third, bool, DefStyleListUnderline, Boolean, B) \
  X("mtdefstyleqonsolefontname", Third, Text, DefStyleQonsoleFontName, Text, T) \
  X("mtdefstyleqonsolefontsize", Third, int16_t, DefStyleQonsoleFontSize, Number, Ns) \
  X("mtdefstyleqonsoleforecolor", Third, int32_t, DefStyleQonsoleForeColor, Number, Ns) \
  X("mtdefstyleqonsolebackcolor", Third, int32_t, DefStyleQonsoleBackColor, Number, Ns) \
  X("mtdefstyleqonsolebold", Third, bool, DefStyleQonsoleBold, Boolean, B) \
  X("mtdefstyleqonsoleitalic", Third, bool, DefStyleQonsoleItalic, Boolean, B) \
  X("mtdefstyleqonsoleunderline", Third, bool, DefStyleQonsoleUnderline, Boolean, B) \
  X("mtdefstylelabelfontname", Third, Text, DefStyleLabelFontName, Text, T) \
  X("mtdefstylelabelfontsize", Third, int16_t, DefStyleLabelFontSize, Number, Ns) \
  X("mtdefstylelabelforecolor", Third, int32_t, DefStyleLabelForeColor, Number, Ns) \
  X("mtdefstylelabelbackcolor", Third, int32_t, DefStyleLabelBackColor, Number, Ns) \
  X("mtdefstylelabelbold", Third, bool, DefStyleLabelBold, Boolean, B) \
  X("mtdefstylelabelitalic", Third, bool, DefStyleLabelItalic, Boolean, B) \
  X("mtdefstylelabelunderline", Third, bool, DefStyleLabelUnderline, Boolean, B) \
  X("mtdefstylelabelalignment", Third, int16_t, DefStyleLabelAlignment, Number, Ns) \
  X("mtdefstyletextfontname", Third, Text, DefStyleTextFontName, Text, T) \
  X("mtdefstyletextfontsize", Third, int16_t, DefStyleTextFontSize, Number, Ns) \
  X("mtdefstyletextforecolor", Third, int32_t, DefStyleTextForeColor, Number, Ns) \
  X("mtdefstyletextbackcolor", Third, int32_t, DefStyleTextBackColor, Number, Ns) \
  X("mtdefstyletextbold", Third, bool, DefStyleTextBold, Boolean, B) \
  X("mtdefstyletextitalic", Third, bool, DefStyleTextItalic, Boolean, B) \
  X("mtdefstyletextunderline", Third, bool, DefStyleTextUnderline, Boolean, B) \
  X("mtdefstyletextalignment", Third, int16_t, DefStyleTextAlignment, Number, Ns) \
  X("mtdefstylebuttonfontname", Third, Text, DefStyleButtonFontName, Text, T) \
  X("mtdefstylebuttonfontsize", Third, int16_t, DefStyleButtonFontSize, Number, Ns) \
  X("mtdefstylebuttonforecolor", Third, int32_t, DefStyleButtonForeColor, Number, Ns) \
  X("mtdefstylebuttonbackcolor2", Third, int32_t, DefStyleButtonBackColor2, Number, Ns) \
  X("mtdefstylebuttonbackcolor", Third, int32_t, DefStyleButtonBackColor, Number, Ns) \
  X("mtdefstylebuttonbold", Third, bool, DefStyleButtonBold, Boolean, B) \
  X("mtdefstylebuttonitalic", Third, bool, DefStyleButtonItalic, Boolean, B) \
  X("mtdefstylebuttonunderline", Third, bool, DefStyleButtonUnderline, Boolean, B) \
  X("mtdefstylebuttonalignment", Third, int16_t, DefStyleButtonAlignment, Number, Ns)

struct ProjectSettings {
#define ZEL_SETTING_MEMBER(key, group, type, name, written, read) type name{};
#define ZEL_SETTING_NONE(key, group, written, read)
  ZEL_SETTING_KEYS(ZEL_SETTING_MEMBER, ZEL_SETTING_NONE)
#undef ZEL_SETTING_MEMBER
#undef ZEL_SETTING_NONE
};

using SettingRef = std::variant<std::monostate, Text ProjectSettings::*, bool ProjectSettings::*,
                                int16_t ProjectSettings::*, int32_t ProjectSettings::*>;

struct SettingKey {
  std::string_view Key;  // as written
  KeyGroup Group;
  WriteCode Written;
  ReadCode Read;
  SettingRef Setting;  // empty for ProjectName and the canvas size
};

// Every scalar key in writing order.
std::span<const SettingKey> SettingKeys();
// The row of a key already trimmed and in lower case; nullptr when none.
const SettingKey* FindSettingKey(std::string_view lowerKey);

}  // namespace zel
