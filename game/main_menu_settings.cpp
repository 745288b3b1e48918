// The menu keys of the project's settings.dat: the menu box's look and place,
// the background, and the free labels of the menu screen.
#include "game/main_menu.h"

#include <QFont>
#include <QLabel>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/files.h"
#include "core/scaling.h"
#include "core/scrambler.h"
#include "core/text.h"
#include "game/main_menu_parts.h"
#include "platform/caption_layout.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "script/session.h"

namespace zel {

namespace {

using sv = std::string_view;

// Where a new free label stands until its data field places it.
constexpr double kLabelLeft = 1080, kLabelTop = 360;

std::optional<int16_t> IntegerOf(sv text) {
  auto v = NumericInt32(text);
  return v ? FitInt16(*v) : std::nullopt;
}

// The box's place is a 16-bit number: one that does not fit is read as the
// project reader read it, so the game and the editor's Run Simulation (which
// plays the project as the editor saved it) put the box in the same place.
double BoxPlace(std::string_view field, int16_t asRead) {
  double v = Whole(NumberAtStart(Trim(field)));
  return v >= INT16_MIN && v <= INT16_MAX ? v : asRead;
}

// A self-sizing label's size: its caption in its font, one line high.
void FitCaption(QLabel* l) { FitTwipsToPixels(l, CaptionSize(l->text(), l->font())); }

}  // namespace

void MainMenuScreen::LoadFile(std::string_view projectName) {
  MenuClosing = false;
  ProjectModel& p = Session().Project;
  Text file = SettingsFileOf(projectName);
  Text text;
  if (!file.empty()) text = ReadTextFile(file);
  QLabel* current = labelTemplate_;
  labelLook_ = MenuLabelControl{}.Look;
  for (Text line : SplitLines(text)) {
    if (p.SettingsScrambled) line = UnscrambleLine(line);
    if (IsScrambledMarker(line)) p.SettingsScrambled = true;
    ReadMenuLine(line, current);
  }
  DoEvents();
  BuildMenu();
  if (p.ForceCenterMenu) {
    TwipRect b = Twips(menuBox_);
    MoveTwips(menuBox_, WindowWidth() / 2 - b.Width / 2, WindowHeight() / 2 - b.Height / 2);
  }
  KeepInside(p.ImageMenuOn ? imageBox_ : menuBox_, WindowWidth(), WindowHeight());
  SetAMenuBorder();
  SetSel(999);
  SetSel(1);
  if (!p.ImageMenuOn) menuBox_->show();
  if (p.MenuTransparent) MakeTransparent();
  DoEvents();
  logoOverHighlight_ = true;
  Restack();
}

void MainMenuScreen::ReadMenuLine(std::string_view line, QLabel*& current) {
  Text key = LowerTrim(ColonField(line, 1));
  if (key.size() < 10 || (key.compare(0, 6, "mymenu") != 0 && key.compare(0, 9, "menulabel") != 0)) return;
  Text f2 = ColonField(line, 2), f3 = ColonField(line, 3), f4 = ColonField(line, 4);
  const ProjectModel& p = Session().Project;
  TwipSize screen = env_.Screen->ScreenTwips();

  if (key == "mymenufullwidth") {
    MenuFullWidth = ToInt32(NumberAtStart(f2));
  } else if (key == "mymenufullheight") {
    MenuFullHeight = ToInt32(NumberAtStart(f2));
  } else if (key == "mymenubackground") {
    Text path = Trim(f2).empty() ? JoinPath(JoinPath(ResPath(), "uimages"), "bg-default.bmp")
                                 : ResourceFile("uimages", f2);
    QPixmap pm = Picture(path);
    if (!pm.isNull()) background_->setPixmap(pm);
  } else if (key == "mymenustringnew") {
    StringNew = f2;
  } else if (key == "mymenustringload") {
    StringLoad = f2;
  } else if (key == "mymenustringexit") {
    StringExit = f2;
  } else if (key == "mymenucenter") {
    if (auto b = BooleanOf(Trim(f2))) CenterItems = *b;
  } else if (key == "mymenubackcolor") {
    if (auto c = NumericInt32(f2)) SetBackColor(menuBox_, *c);
  } else if (key == "mymenuselbackcolor") {
    if (auto c = NumericInt32(f2)) SetBackColor(selectionBar_, *c);
  } else if (key == "mymenuselforecolor") {
    if (auto c = NumericInt32(f2)) SelForeColor = *c;
  } else if (key == "mymenuboxleft") {
    if (auto v = ScaleToWide(BoxPlace(f2, p.MenuBoxLeft), WindowWidth(), MenuFullWidth))
      SetTwipLeft(menuBox_, *v);
  } else if (key == "mymenuboxtop") {
    if (auto v = ScaleToWide(BoxPlace(f2, p.MenuBoxTop), WindowHeight(), MenuFullHeight))
      SetTwipTop(menuBox_, *v);
  } else if (key == "menulabelcaption") {
    current = NewFreeLabel();
    current->setText(ToQt(" " + Trim(f3) + " "));
    FitCaption(current);
  } else if (key == "menulabeltag") {
    current->setProperty("tag", ToQt(f3));
  } else if (key == "menulabeldatafield") {
    // Read wide, as the free images are: a wide design screen places
    // labels beyond 32,767 twips.
    double x = Whole(NumberAtStart(f3)), y = Whole(NumberAtStart(f4));
    if (auto v = ScaleToWide(x, Whole(screen.Width), NumberAtStart(p.OriginWidth))) SetTwipLeft(current, *v);
    if (auto v = ScaleToWide(y, Whole(screen.Height), NumberAtStart(p.OriginHeight))) SetTwipTop(current, *v);
    DoEvents();
    if (current != labelTemplate_) current->show();
  } else if (key == "menulabelbackstyle") {
    if (auto v = IntegerOf(f3)) current->setAutoFillBackground(*v == 1);
  } else if (key == "menulabelbackcolor") {
    if (auto c = NumericInt32(f3)) SetBackColor(current, *c);
  } else if (key == "menulabelforecolor") {
    if (auto c = NumericInt32(f3)) SetForeColor(current, *c);
  } else {
    ReadLabelFontLine(key, f3, current);
  }
}

// The label's font as the menu designer's canvas shows the same values.
void MainMenuScreen::ReadLabelFontLine(std::string_view key, std::string_view value, QLabel* current) {
  FontLook& look = labelLook_;
  if (key == "menulabelbold" || key == "menulabelitalic" || key == "menulabelunderline") {
    auto b = BooleanOf(value);
    if (!b) return;
    if (key == "menulabelbold") look.Bold = *b;
    else if (key == "menulabelitalic") look.Italic = *b;
    else look.Underline = *b;
  } else if (key == "menulabelfontname") {
    look.Name = Text(value);
  } else if (key == "menulabelfontsize") {
    auto size = NumericInt32(value);
    auto v = size ? ScaleToWide(*size, WindowHeight(), MenuFullHeight) : std::nullopt;
    if (!v) return;
    look.Size = LookPoints(*v);
  } else {
    return;
  }
  current->setFont(LookFont(look, kMenuLabelTemplate));
  FitCaption(current);
}

QLabel* MainMenuScreen::NewFreeLabel() {
  // A new label takes the design-time look, not what lines before the first
  // caption did to the template.
  auto* l = new QLabel(this);
  l->setTextFormat(Qt::PlainText);
  labelLook_ = MenuLabelControl{}.Look;
  l->setFont(LookFont(labelLook_, kMenuLabelTemplate));
  SetForeColor(l, labelLook_.ForeColor);
  SetBackColor(l, kSystemButtonFace);
  l->setAutoFillBackground(false);
  SetTwips(l, {kLabelLeft, kLabelTop, 0, 0});
  l->hide();
  labels_.push_back(l);
  Restack();
  return l;
}

}  // namespace zel
