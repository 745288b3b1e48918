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
#include "platform/look_font.h"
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

namespace {

// Sets only the palette's text colour, so the widget's other colour roles stay as they were.
void Ink(QWidget* w, int32_t color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  w->setPalette(p);
}

// A picture of a Res folder by its stored name; a missing or unsafe name
// gives no picture.
void ShowPicture(QLabel* l, const QPixmap& pic, bool fitWidget) {
  l->setPixmap(pic);
  // A null pixmap clears the label but keeps its size. With fitWidget the label takes the
  // picture's own size, and the template picture's width then sets the close button's place, the
  // border's geometry and the frame's end pieces.
  if (fitWidget && !pic.isNull()) l->resize(pic.size());
}

}  // namespace

// Each call pushes one new blocker for each of these 24 boxes onto quiet_. They stay silent until
// quiet_ is cleared. The tool list is not among them.
void ToolDesignerWindow::BlockLoadSignals() {
  QObject* boxes[] = {actualPositionCheck, borderCheck,    startMenuCheck,  sideMenuCheck, topMenuCheck,
                      clockCheck,          quickListCheck, lazyArrayCheck,  helpCheck,     showMoversOption,
                      hideMoversOption,    newToolName,    sideMenuCaption, variableName,  variableValue,
                      topMenuText,         hiddenTools,    qlobCode,        helpText,      kindList,
                      variableList,        triggerList,    qlobList,        qlobFunctions};
  for (QObject* o : boxes) quiet_.push_back(std::make_unique<QSignalBlocker>(o));
}

// The tab is set before any blocker exists, so the tab widget's own change signal still goes out.
void ToolDesignerWindow::Load() {
  // The values are set with the boxes' signals blocked; what their events
  // did inside the load is called here in its place.
  Guarded([&] { pageTabs->setCurrentIndex(kToolCreatorTab); });
  BlockLoadSignals();
  LoadPageLists();
  // While FormLoading is set, ApplyMenuChecks returns at once. LoadAfterTools clears it and then
  // calls it again.
  FormLoading = true;
  // ToolListClick does nothing while ToolListMoving is set. Clearing it lets the first tool's
  // click during the fill draw that tool.
  designer_.ToolListMoving = false;
  LoadToolStyle();
  quiet_.clear();  // the tool list's click draws the first tool
  Guarded([&] { LoadToolList(); });
  // Blocked a second time so that the settings loaded after the tool list don't fire their boxes'
  // handlers.
  BlockLoadSignals();
  LoadAfterTools();
  quiet_.clear();
}

void ToolDesignerWindow::LoadPageLists() {
  ProjectModel& p = session_.Project;
  Guarded([&] {
    std::vector<Text> commands;
    FillCommandList(commands, false);
    for (const Text& c : commands) qlobFunctions->addItem(ToQt(c));
  });
  Guarded([&] {
    for (const char* kind : {"Label", "Text Input", "Option List", "Button", "Image", "Qonsole"})
      kindList->addItem(QString::fromLatin1(kind));
    // Selects the first kind, "Label", so a kind is always chosen before the first add.
    kindList->setCurrentRow(0);
  });
  Guarded([&] { helpCheck->setChecked(p.HelpOn); });
  Guarded([&] { hiddenTools->setPlainText(ToQt(p.HiddenTools)); });
  Guarded([&] {
    for (const char* trigger :
         {"open", "activate", "close", "every1second", "every2seconds", "every10seconds", "every60seconds"})
      triggerList->addItem(QString::fromLatin1(trigger));
  });
  Guarded([&] {
    Fill(topItem, p.TopMenuBackColor);
    Ink(topItemText, p.TopMenuForeColor);
    Fill(topItemSel, p.TopMenuBackColorSel);
    Ink(topItemSelText, p.TopMenuForeColorSel);
  });
  Guarded([&] { quickListCheck->setChecked(p.QuickListOn); });
  Guarded([&] {
    Fill(quickList, p.QuickListLook.BackColor);
    quickListBorder->setStyleSheet(
        QStringLiteral("QFrame#qlb { border: 1px solid %1; }").arg(ToQColor(p.QuickListBorderColor).name()));
    // The border frame is one pixel narrower than the quick list, and the list one pixel shorter
    // than the border frame. For example, a list 200 wide and a border 100 high give a border of
    // 199 x 100 and a list of 200 x 99.
    const int border = 1;
    quickListBorder->setGeometry(0, 0, quickList->width() - border, quickListBorder->height());
    quickList->resize(quickList->width(), quickListBorder->height() - border);
    Fill(quickListSelection, p.QuickListSelColor);
    quickListCaption->setFont(LookFont(p.QuickListLook));
    Ink(quickListCaption, p.QuickListLook.ForeColor);
  });
}

void ToolDesignerWindow::LoadToolStyle() {
  ProjectModel& p = session_.Project;
  Guarded([&] { LoadQlobs(); });
  // The stored definition separates items with "//". The box shows one item per line, so
  // "File//Edit" shows as two lines.
  Guarded([&] { topMenuText->setPlainText(ToQt(ReplaceAll(p.TopMenuDefinition, "//", "\n"))); });
  Guarded([&] {
    Fill(backColorBox, p.ToolsBackColor);
    Fill(canvasView, p.ToolsBackColor);
    Fill(sideMenuExample, p.ToolsBackColor);
  });
  Guarded([&] { clockCheck->setChecked(p.ClockOn); });
  Guarded([&] {
    // Only the template fits itself to its picture. The stretch band is placed later by
    // PlaceToolFrame.
    ShowPicture(templatePicture, ResourcePicture("toolstyle", p.ToolsImageBg), true);
    ShowPicture(stretchPicture, ResourcePicture("toolstyle", p.ToolsImageStretcher), false);
  });
  Guarded([&] {
    MoveTwips(templateCaption, p.ToolsTitleLeft, p.ToolsTitleTop);
    MoveTwips(templateDivider, p.ToolsDividerLeft, 0);
    // The close button is placed from the template's right edge. For example, a template 3000
    // twips wide with ToolsExitReverseLeft 400 puts it at 2600.
    MoveTwips(templateClose, PixelsToTwipsX(templatePicture->width()) - p.ToolsExitReverseLeft,
              p.ToolsExitTop);
  });
  Guarded([&] {
    // The check is only ever turned on here. ApplyStyleChecks is called directly because the box's
    // signal is blocked, and it writes the box's state back to ToolsBorder.
    if (p.ToolsBorder) borderCheck->setChecked(true);
    ApplyStyleChecks();
  });
  Guarded([&] {
    // Clamps the line to between 1 and 50 pixels: 0 or less gives 1, 80 gives 50, and 10 stays 10.
    const int border = p.ToolsBorderWidth > 0 ? std::min<int>(p.ToolsBorderWidth, 50) : 1;
    templateBorder->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: %1px solid %2; }")
                                      .arg(border)
                                      .arg(ToQColor(p.ToolsBorderColor).name()));
    // The frame is shrunk by the line width so that its right and bottom lines stay inside the
    // template picture.
    templateBorder->setGeometry(0, 0, templatePicture->width() - border, templatePicture->height() - border);
  });
}

void ToolDesignerWindow::LoadAfterTools() {
  ProjectModel& p = session_.Project;
  Guarded([&] {
    sideMenuCheck->setChecked(p.SideMenuOn);
    topMenuCheck->setChecked(p.TopMenuOn);
    startMenuCheck->setChecked(p.ButtonMenuOn);
    ApplyMenuChecks();  // nothing while loading
  });
  Guarded([&] { LoadHelp(); });
  FormLoading = false;
  // Now that FormLoading is off, the previews and the settings pages take the three menu checks.
  Guarded([&] { ApplyMenuChecks(); });
  Guarded([&] {
    sideMenuCaption->setText(ToQt(p.SideMenuCaption));
    // The caption box stores back what it shows, trimmed; the hidden-tools
    // box did the same with its text.
    p.SideMenuCaption = Trim(FromQt(sideMenuCaption->text()));
    p.HiddenTools = FromQt(hiddenTools->toPlainText());
  });
  Guarded([&] {
    // The icon is shown only when it is switched on and its file name isn't blank. The name is
    // lowercased and trimmed before the lookup.
    if (p.ToolsIconOn && !Trim(p.ToolsIconFile).empty())
      ShowPicture(toolIcon, ResourcePicture("uimages", LowerTrim(p.ToolsIconFile)), false);
  });
  Guarded([&] {
    // Unlike the tool icon, the lock picture has no on flag; any non-blank name shows it.
    if (!Trim(p.ToolsLockFile).empty())
      ShowPicture(lockedIcon, ResourcePicture("uimages", LowerTrim(p.ToolsLockFile)), false);
  });
  Guarded([&] {
    sideMenuExample->setFont(LookFont(p.SideMenuLook));
    Ink(sideMenuExample, p.SideMenuLook.ForeColor);
  });
  Guarded([&] { ShowToolFrame(); });
  Guarded([&] { LoadVariables(); });
}

void ToolDesignerWindow::LoadHelp() {
  // Appends to the box's current text rather than replacing it.
  QString text = helpText->toPlainText();
  // HelpTable is read from 1 to Size inclusive. Blank entries are skipped, and each kept entry
  // ends with a newline.
  for (int i = 1; i <= session_.Project.HelpTable.Size; ++i) {
    Text entry = Trim(session_.Project.HelpTable[i]);
    if (!entry.empty()) text += ToQt(entry) + QLatin1Char('\n');
  }
  // Blocks its own box here because LoadHelp is a public step that can run outside Load's
  // blockers.
  QSignalBlocker quiet(helpText);
  helpText->setPlainText(text);
}

// The qlob, variable and tool lists are filled by the pages view, which keeps their rows.
void ToolDesignerWindow::LoadQlobs() { pages_->LoadQlobs(); }

void ToolDesignerWindow::LoadVariables() { pages_->LoadVariables(); }

void ToolDesignerWindow::LoadToolList() { pages_->LoadToolList(); }

void ToolDesignerWindow::ShowToolFrame() {
  // The band stays hidden until PlaceToolFrame has placed it and shows it again.
  frameStretch->hide();
  const QPixmap left = templatePicture->pixmap();
  // Both end pieces of the frame show the template picture.
  frameLeft->setPixmap(left);
  frameRight->setPixmap(left);
  frameStretch->setPixmap(stretchPicture->pixmap());
  titleLabel->setFont(ToolTitleFont());
  QPalette ink = titleLabel->palette();
  ink.setColor(QPalette::WindowText, ToolTitleColor());
  titleLabel->setPalette(ink);
  // Its height, and so its line, in the title's font, as the game sizes it.
  titleLabel->adjustSize();
  FitTwipsToPixels(titleLabel, titleLabel->size());
  // Resetting the cached size makes PlaceToolFrame lay the frame out again even when the window
  // size is unchanged, since the pictures and the title's font may have changed.
  framedSize_ = {-1, -1};
  PlaceToolFrame();
}

ToolWindowSize ToolDesignerWindow::GameWindowSize() const {
  // The play screen's measures: the stretch picture's height stands for the
  // title bar, the template's width for its right piece.
  const QPixmap title = templatePicture->pixmap(), band = stretchPicture->pixmap();
  // When a picture is missing, fixed twip sizes stand in for the title bar height and the right
  // piece's width.
  const auto barHeight = static_cast<int32_t>(band.isNull() ? 480 : PixelsToTwipsY(band.height()));
  const auto rightWidth = static_cast<int32_t>(title.isNull() ? 720 : PixelsToTwipsX(title.width()));
  return ToolWindowSizeFor(session_.Project, designer_.SelectedTool, barHeight, rightWidth);
}

void ToolDesignerWindow::PlaceToolFrame() {
  // Returns while the settings pages or the frame widgets don't exist yet.
  if (!settingsPages_ || !toolBorder_ || !windowEdge_) return;
  const ToolWindowSize size = GameWindowSize();
  // framedSize_ holds the last size laid out. The same size again changes nothing, so SyncCanvas
  // can call this after every edit.
  if (size.Width == framedSize_.Width && size.Height == framedSize_.Height) return;
  framedSize_ = size;
  // Without a drawn element the frame spans the canvas, as before any tool.
  const bool window = size.Width > 0 && size.Height > 0;
  const double width = window ? size.Width : PixelsToTwipsX(canvasView->width());
  const QPixmap left = templatePicture->pixmap();
  const double pieceWidth = left.isNull() ? 0 : PixelsToTwipsX(left.width());
  const double pieceHeight = left.isNull() ? 0 : PixelsToTwipsY(left.height());
  const CanvasFrameLayout s = settingsPages_->Pages().FrameLayout(static_cast<float>(width),
                                                                  static_cast<float>(pieceWidth));
  SetTwips(frameLeft, {s.LeftX, 0, pieceWidth, pieceHeight});
  SetTwips(frameRight, {s.RightX, 0, pieceWidth, pieceHeight});
  // The band keeps the stretch picture's own height, stretched only across.
  const QPixmap band = stretchPicture->pixmap();
  SetTwips(frameStretch, {s.BandLeft, 0, s.BandWidth, band.isNull() ? 0 : PixelsToTwipsY(band.height())});
  frameStretch->show();
  MoveTwips(titleLabel, s.TitleLeft, s.TitleTop);
  const ProjectModel& p = session_.Project;
  auto* border = static_cast<BorderShape*>(toolBorder_);
  border->Color = p.ToolsBorderColor;
  border->LineWidth = p.ToolsBorderWidth;
  // The border is inset by its line width and never goes below zero. For example, a width of 3000
  // with a 15 twip line gives 2985.
  SetTwips(border, {0, 0, std::max(0.0, width - p.ToolsBorderWidth),
                    std::max(0.0, static_cast<double>(size.Height) - p.ToolsBorderWidth)});
  border->setVisible(window && p.ToolsBorder);
  SetTwips(windowEdge_, {0, 0, width, static_cast<double>(size.Height)});
  windowEdge_->setVisible(window && !p.ToolsBorder);
  // The whole window stands on the canvas, with room below it for a mover.
  if (window && designer_.Canvas().Height < size.Height + kMoverSize) {
    designer_.Canvas().Height = static_cast<float>(size.Height) + kMoverSize;
    canvasView->Sync();
  }
  // Under the elements, in the play screen's order of the frame's pieces.
  for (QWidget* piece :
       std::initializer_list<QWidget*>{windowEdge_, border, titleLabel, frameStretch, frameLeft, frameRight})
    piece->lower();
}

void ToolDesignerWindow::ApplyStyleChecks() {
  const bool actual = actualPositionCheck->isChecked();
  templateCaption->setVisible(actual);
  templateClose->setVisible(actual);
  const bool border = borderCheck->isChecked();
  templateBorder->setVisible(border);
  // The border choice goes straight into the project in memory, with no separate apply step.
  session_.Project.ToolsBorder = border;
}

void ToolDesignerWindow::ApplyMenuChecks() {
  if (FormLoading) return;
  topMenuPreview->setVisible(topMenuCheck->isChecked());
  toolsPreview->setVisible(sideMenuCheck->isChecked());
  startPreview->setVisible(startMenuCheck->isChecked());
  // FormLoading is always false here because of the early return above.
  settingsPages_->Pages().ApplyMenuChecks(startMenuCheck->isChecked(), sideMenuCheck->isChecked(),
                                          topMenuCheck->isChecked(), FormLoading);
}

// ---------------------------------------------------------------- lists

void ToolDesignerWindow::ToolListClick() {
  if (designer_.ToolListMoving) return;
  const int row = toolList->currentRow();
  // currentRow() is -1 when nothing is selected. A row outside ToolRows draws nothing.
  if (row < 0 || row >= static_cast<int>(ToolRows.size())) return;
  Edit([&] { designer_.DrawTool(ToolRows[row].Name); });
  // Focus goes back to the list so that a Delete typed next reaches eventFilter with the list as
  // its target.
  toolList->setFocus();
}

void ToolDesignerWindow::DeleteSelectedTool() {
  const int row = toolList->currentRow();
  const bool listed = row >= 0 && row < static_cast<int>(ToolRows.size());
  ToolListRow chosen = listed ? ToolRows[row] : ToolListRow{};
  // DeleteTool is asked even when no row is listed, with an empty row. The list changes only when
  // it agrees and the row exists.
  if (!designer_.DeleteTool(chosen) || !listed) return;
  // ToolRows and the list's rows are removed together so that their indexes stay aligned. The
  // blocker keeps the row change the removal causes from reaching the list's handlers.
  ToolRows.erase(ToolRows.begin() + row);
  QSignalBlocker quiet(toolList);
  delete toolList->takeItem(row);
}

void ToolDesignerWindow::VariableListClick() {
  QListWidgetItem* item = variableList->currentItem();
  if (!item) return;
  // A line that SplitVariableLine can't split leaves both boxes as they were.
  if (auto parts = ToolDesigner::SplitVariableLine(FromQt(item->text()))) {
    variableName->setText(ToQt(parts->first));
    variableValue->setText(ToQt(parts->second));
  }
}

void ToolDesignerWindow::PageChanged(int page) {
  if (page == kToolCreatorTab) ShowToolFrame();
  // Tab 3, "Custom Variables", reloads its list each time it is shown.
  if (page == 3) LoadVariables();
}

}  // namespace zel
