// The tool designer's pages filled from the project, and what the tab change
// and the tool and variable lists' clicks do.
#include "tooldesign/tool_designer_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "core/text.h"
#include "editor/session.h"
#include "platform/caption_layout.h"
#include "platform/guarded.h"
#include "platform/resource_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/frame_widgets.h"
#include "script/catalogue.h"
#include "tooldesign/tool_designer_window_parts.h"
#include "tooldesign/tool_pages_view.h"
#include "tooldesign/tool_settings_pages.h"

namespace zel {

using namespace tool_designer_window_parts;

namespace {

void Ink(QWidget* w, int32_t colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, ToQColor(colour));
  w->setPalette(p);
}

// A picture of a Res folder by its stored name; a missing or unsafe name
// gives no picture.
void ShowPicture(QLabel* l, const QPixmap& pic, bool fitWidget) {
  l->setPixmap(pic);
  if (fitWidget && !pic.isNull()) l->resize(pic.size());
}

}  // namespace

void ToolDesignerWindow::Hush() {
  QObject* boxes[] = {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, chelp, Option1,
                      Option2, txtn, tname, Text1, Text2, Text3, Text4, Text5, thelp, List2, List3,
                      List4, qlist, cfunctions};
  for (QObject* o : boxes) quiet_.push_back(std::make_unique<QSignalBlocker>(o));
}

void ToolDesignerWindow::Load() {
  // The values are set with the boxes' signals blocked; what their events
  // did inside the load is called here in its place.
  Guarded([&] { SSTab1->setCurrentIndex(kToolCreatorTab); });
  Hush();
  LoadPageLists();
  FormLoading = true;
  designer_.ToolListMoving = false;
  LoadToolStyle();
  quiet_.clear();  // the tool list's click draws the first tool
  Guarded([&] { ReLoadTools(); });
  Hush();
  LoadAfterTools();
  quiet_.clear();
}

void ToolDesignerWindow::LoadPageLists() {
  ProjectModel& p = session_.Project;
  Guarded([&] {
    std::vector<Text> commands;
    FillCommandList(commands, false);
    for (const Text& c : commands) cfunctions->addItem(ToQt(c));
  });
  Guarded([&] {
    for (const char* kind : {"Label", "Text Input", "Option List", "Button", "Image", "Qonsole"})
      List2->addItem(QString::fromLatin1(kind));
    List2->setCurrentRow(0);
  });
  Guarded([&] { chelp->setChecked(p.HelpOn); });
  Guarded([&] { Text4->setPlainText(ToQt(p.HiddenTools)); });
  Guarded([&] {
    for (const char* trigger : {"open", "activate", "close", "every1second", "every2seconds", "every10seconds",
                                "every60seconds"})
      List4->addItem(QString::fromLatin1(trigger));
  });
  Guarded([&] {
    Fill(Label19, p.TopMenuBackColor);
    Ink(Label18, p.TopMenuForeColor);
    Fill(Label21, p.TopMenuBackColorSel);
    Ink(Label20, p.TopMenuForeColorSel);
  });
  Guarded([&] { Check7->setChecked(p.QuickListOn); });
  Guarded([&] {
    Fill(ql, p.QuickListBackColor);
    qlb->setStyleSheet(QStringLiteral("QFrame#qlb { border: 1px solid %1; }")
                           .arg(ToQColor(p.QuickListBorderColor).name()));
    const int border = 1;
    qlb->setGeometry(0, 0, ql->width() - border, qlb->height());
    ql->resize(ql->width(), qlb->height() - border);
    Fill(qsel, p.QuickListSelColor);
    QFont f = qlcap->font();
    if (!Trim(p.QuickListFontName).empty()) f.setFamily(ToQt(p.QuickListFontName));
    f.setBold(p.QuickListBold);
    f.setItalic(p.QuickListItalic);
    f.setUnderline(p.QuickListUnderline);
    if (p.QuickListFontSize > 0 && p.QuickListFontSize < 500) f.setPointSize(p.QuickListFontSize);
    qlcap->setFont(f);
    Ink(qlcap, p.QuickListForeColor);
  });
}

void ToolDesignerWindow::LoadToolStyle() {
  ProjectModel& p = session_.Project;
  Guarded([&] { LoadQlobz(); });
  Guarded([&] { Text3->setPlainText(ToQt(ReplaceAll(p.TopMenuDefinition, "//", "\n"))); });
  Guarded([&] {
    Fill(Picture4, p.ToolsBackColor);
    Fill(t, p.ToolsBackColor);
    Fill(Label7, p.ToolsBackColor);
  });
  Guarded([&] { Check6->setChecked(p.ClockOn); });
  Guarded([&] {
    ShowPicture(Picture1, ResourcePicture("toolstyle", p.ToolsImageBg), true);
    ShowPicture(Picture2, ResourcePicture("toolstyle", p.ToolsImageStretcher), false);
  });
  Guarded([&] {
    MoveTwips(pcap, p.ToolsTitleLeft, p.ToolsTitleTop);
    MoveTwips(pdiv, p.ToolsDividerLeft, 0);
    MoveTwips(px, PixelsToTwipsX(Picture1->width()) - p.ToolsExitReverseLeft, p.ToolsExitTop);
  });
  Guarded([&] {
    if (p.ToolsBorder) Check2->setChecked(true);
    SetVis();
  });
  Guarded([&] {
    const int border = p.ToolsBorderWidth > 0 ? std::min<int>(p.ToolsBorderWidth, 50) : 1;
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: %1px solid %2; }")
                              .arg(border)
                              .arg(ToQColor(p.ToolsBorderColor).name()));
    Shape1->setGeometry(0, 0, Picture1->width() - border, Picture1->height() - border);
  });
}

void ToolDesignerWindow::LoadAfterTools() {
  ProjectModel& p = session_.Project;
  Guarded([&] {
    Check4->setChecked(p.SideMenuOn);
    Check5->setChecked(p.TopMenuOn);
    Check3->setChecked(p.ButtonMenuOn);
    SetOpt();  // nothing while loading
  });
  Guarded([&] { LoadHelp(); });
  FormLoading = false;
  Guarded([&] { SetOpt(); });
  Guarded([&] {
    tname->setText(ToQt(p.SideMenuCaption));
    // The caption box stores back what it shows, trimmed; the hidden-tools
    // box did the same with its text.
    p.SideMenuCaption = Trim(FromQt(tname->text()));
    p.HiddenTools = FromQt(Text4->toPlainText());
  });
  Guarded([&] {
    if (p.ToolsIconOn && !Trim(p.ToolsIconFile).empty())
      ShowPicture(ico, ResourcePicture("uimages", LowerTrim(p.ToolsIconFile)), false);
  });
  Guarded([&] {
    if (!Trim(p.ToolsLockFile).empty()) ShowPicture(lico, ResourcePicture("uimages", LowerTrim(p.ToolsLockFile)), false);
  });
  Guarded([&] {
    QFont f = Label7->font();
    if (!Trim(p.SideMenuFontName).empty()) f.setFamily(ToQt(p.SideMenuFontName));
    if (p.SideMenuFontSize > 0 && p.SideMenuFontSize < 500) f.setPointSize(p.SideMenuFontSize);
    f.setBold(p.SideMenuBold);
    f.setItalic(p.SideMenuItalic);
    f.setUnderline(p.SideMenuUnderline);
    Label7->setFont(f);
    Ink(Label7, p.SideMenuForeColor);
  });
  Guarded([&] { SetScheme(); });
  Guarded([&] { ReLoadVars(); });
}

void ToolDesignerWindow::LoadHelp() {
  QString text = thelp->toPlainText();
  for (int i = 1; i <= session_.Project.HelpTable.Size; ++i) {
    Text entry = Trim(session_.Project.HelpTable[i]);
    if (!entry.empty()) text += ToQt(entry) + QLatin1Char('\n');
  }
  QSignalBlocker quiet(thelp);
  thelp->setPlainText(text);
}

void ToolDesignerWindow::LoadQlobz() { pages_->LoadQlobz(); }

void ToolDesignerWindow::ReLoadVars() { pages_->ReLoadVars(); }

void ToolDesignerWindow::ReLoadTools() { pages_->ReLoadTools(); }

void ToolDesignerWindow::SetScheme() {
  ims->hide();
  const QPixmap left = Picture1->pixmap();
  imleft->setPixmap(left);
  imright->setPixmap(left);
  ims->setPixmap(Picture2->pixmap());
  ltitle->setFont(ToolTitleFont());
  QPalette ink = ltitle->palette();
  ink.setColor(QPalette::WindowText, ToolTitleColour());
  ltitle->setPalette(ink);
  // Its height, and so its line, in the title's font, as the game sizes it.
  ltitle->adjustSize();
  FitTwipsToPixels(ltitle, ltitle->size());
  framedSize_ = {-1, -1};
  PlaceToolFrame();
}

ToolWindowSize ToolDesignerWindow::GameWindowSize() const {
  // The play screen's measures: the stretch picture's height stands for the
  // title bar, the template's width for its right piece.
  const QPixmap title = Picture1->pixmap(), band = Picture2->pixmap();
  const auto barHeight = static_cast<int32_t>(band.isNull() ? 480 : PixelsToTwipsY(band.height()));
  const auto rightWidth = static_cast<int32_t>(title.isNull() ? 720 : PixelsToTwipsX(title.width()));
  return ToolWindowSizeFor(session_.Project, designer_.SelectedTool, barHeight, rightWidth);
}

void ToolDesignerWindow::PlaceToolFrame() {
  if (!settingsPages_ || !toolBorder_ || !windowEdge_) return;
  const ToolWindowSize size = GameWindowSize();
  if (size.Width == framedSize_.Width && size.Height == framedSize_.Height) return;
  framedSize_ = size;
  // Without a drawn element the frame spans the canvas, as before any tool.
  const bool window = size.Width > 0 && size.Height > 0;
  const double width = window ? size.Width : PixelsToTwipsX(t->width());
  const QPixmap left = Picture1->pixmap();
  const double pieceWidth = left.isNull() ? 0 : PixelsToTwipsX(left.width());
  const double pieceHeight = left.isNull() ? 0 : PixelsToTwipsY(left.height());
  const SchemeLayout s = settingsPages_->Pages().SetScheme(static_cast<float>(width), static_cast<float>(pieceWidth));
  SetTwips(imleft, {s.LeftX, 0, pieceWidth, pieceHeight});
  SetTwips(imright, {s.RightX, 0, pieceWidth, pieceHeight});
  // The band keeps the stretch picture's own height, stretched only across.
  const QPixmap band = Picture2->pixmap();
  SetTwips(ims, {s.BandLeft, 0, s.BandWidth, band.isNull() ? 0 : PixelsToTwipsY(band.height())});
  ims->show();
  MoveTwips(ltitle, s.TitleLeft, s.TitleTop);
  const ProjectModel& p = session_.Project;
  auto* border = static_cast<BorderShape*>(toolBorder_);
  border->Colour = p.ToolsBorderColor;
  border->LineWidth = p.ToolsBorderWidth;
  SetTwips(border, {0, 0, std::max(0.0, width - p.ToolsBorderWidth),
                    std::max(0.0, static_cast<double>(size.Height) - p.ToolsBorderWidth)});
  border->setVisible(window && p.ToolsBorder);
  SetTwips(windowEdge_, {0, 0, width, static_cast<double>(size.Height)});
  windowEdge_->setVisible(window && !p.ToolsBorder);
  // The whole window stands on the canvas, with room below it for a mover.
  if (window && designer_.Canvas().Height < size.Height + kMoverSize) {
    designer_.Canvas().Height = static_cast<float>(size.Height) + kMoverSize;
    t->Sync();
  }
  // Under the elements, in the play screen's order of the frame's pieces.
  for (QWidget* piece : std::initializer_list<QWidget*>{windowEdge_, border, ltitle, ims, imleft, imright})
    piece->lower();
}

void ToolDesignerWindow::SetVis() {
  const bool actual = Check1->isChecked();
  pcap->setVisible(actual);
  px->setVisible(actual);
  const bool border = Check2->isChecked();
  Shape1->setVisible(border);
  session_.Project.ToolsBorder = border;
}

void ToolDesignerWindow::SetOpt() {
  if (FormLoading) return;
  i3->setVisible(Check5->isChecked());
  i2->setVisible(Check4->isChecked());
  i1->setVisible(Check3->isChecked());
  settingsPages_->Pages().SetOpt(Check3->isChecked(), Check4->isChecked(), Check5->isChecked(), FormLoading);
}

// ---------------------------------------------------------------- lists

void ToolDesignerWindow::ToolListClick() {
  if (designer_.ToolListMoving) return;
  const int row = List1->currentRow();
  if (row < 0 || row >= static_cast<int>(ToolRows.size())) return;
  Edit([&] { designer_.LoadControl(ToolRows[row].Name); });
  List1->setFocus();
}

void ToolDesignerWindow::DeleteSelectedTool() {
  const int row = List1->currentRow();
  const bool listed = row >= 0 && row < static_cast<int>(ToolRows.size());
  ToolListRow chosen = listed ? ToolRows[row] : ToolListRow{};
  if (!designer_.DeleteTool(chosen) || !listed) return;
  ToolRows.erase(ToolRows.begin() + row);
  QSignalBlocker quiet(List1);
  delete List1->takeItem(row);
}

void ToolDesignerWindow::VariableListClick() {
  QListWidgetItem* item = List3->currentItem();
  if (!item) return;
  if (auto parts = ToolDesigner::SplitVariableLine(FromQt(item->text()))) {
    Text1->setText(ToQt(parts->first));
    Text2->setText(ToQt(parts->second));
  }
}

void ToolDesignerWindow::PageChanged(int page) {
  if (page == kToolCreatorTab) SetScheme();
  if (page == 3) ReLoadVars();
}

}  // namespace zel
