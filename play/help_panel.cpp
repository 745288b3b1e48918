/*
 * Builds and fills the play screen's help panel and clock. HelpPanel places a topic list, a
 * coloured outline behind it and a text label inside the framed box. Load fills the list from the
 * project's help table, each row keeping its whole item under Qt::UserRole, and selecting row 0
 * reaches ShowTopic through currentRowChanged. PlayClock sits in the form's bottom-right corner
 * and rewrites its label every five seconds once Load has started its timer.
 */
#include "play/help_panel.h"

#include <QTime>

#include "game/dialog_frame.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/panels_model.h"

namespace zel {

// helpFrame is the box itself; every widget made here is its child, and the panel object is
// destroyed with the box.
HelpPanel::HelpPanel(QWidget* box) : QObject(box), helpFrame(box) {
  helpFrame->setObjectName(QStringLiteral("helper"));
  topicListOutline = new QWidget(helpFrame);
  topicListOutline->setAutoFillBackground(true);
  topicList = new QListWidget(helpFrame);
  topicList->setObjectName(QStringLiteral("hlist"));
  topicList->setFrameShape(QFrame::NoFrame);
  topicList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  topicText = new QLabel(QStringLiteral("help window"), helpFrame);
  topicText->setObjectName(QStringLiteral("hlabel"));
  topicText->setTextFormat(Qt::PlainText);
  topicText->setFont(GameFont(8.25, true));
  topicText->setWordWrap(true);
  topicText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A topic shows when it is clicked and when the first one is selected.
  connect(topicList, &QListWidget::currentRowChanged, this, [this] { Guarded([&] { ShowTopic(); }); });
  // A click on the row that is already current changes no row, so itemClicked is what shows its
  // topic again.
  connect(topicList, &QListWidget::itemClicked, this, [this] { Guarded([&] { ShowTopic(); }); });
}

void HelpPanel::Load(const ProjectModel& p) {
  // The name is kept for ShowTopic, which substitutes it into a topic's text long after Load
  // returns.
  projectName_ = p.ProjectName;
  SetBackColor(topicList, p.DefStyleList.BackColor, QPalette::Base);
  SetForeColor(topicList, p.DefStyleList.ForeColor, QPalette::Text);
  SetForeColor(topicText, p.DefStyleLabel.ForeColor);
  // The list inset by 30, its former rectangle a margin in its own colour.
  SetTwips(topicListOutline, {120, 720, 2535, 4815});
  SetBackColor(topicListOutline, p.DefStyleList.BackColor);
  SetTwips(topicList, {150, 750, 2475, 4755});
  SetTwips(topicText, {2760, 720, 6015, 4815});
  // Clearing first lets Load run again without duplicate rows; ShowTopic returns at once while no
  // row is current.
  topicList->clear();
  for (const Text& item : HelpListItems(p.HelpTable)) {
    auto* row = new QListWidgetItem(ToQt(HelpItemTitle(item)), topicList);
    // The row shows only the title, while the whole item (title, blanks and text) rides in
    // UserRole for ShowTopic.
    row->setData(Qt::UserRole, ToQt(item));
  }
  // Raised in this order, so the list and text sit above the outline and above anything else in
  // the box.
  for (QWidget* w : std::initializer_list<QWidget*>{topicListOutline, topicList, topicText}) {
    w->raise();
    w->show();
  }
  // Selecting row 0 fires currentRowChanged, so the first topic's text appears without a click; an
  // empty table leaves the label's starting text.
  if (topicList->count() > 0) topicList->setCurrentRow(0);
}

void HelpPanel::ShowTopic() {
  QListWidgetItem* row = topicList->currentItem();
  if (!row) return;
  const Text item = FromQt(row->data(Qt::UserRole).toString());
  // A blank item leaves the label showing its previous text.
  if (Trim(item).empty()) return;
  topicText->setText(ToQtLines(HelpTopicText(item, projectName_)));
}

PlayClock::PlayClock(QWidget* form) : QObject(form) {
  clock = new QWidget(form);
  clock->setObjectName(QStringLiteral("clock"));
  clock->setAutoFillBackground(true);
  // The clock stays hidden until Load places and shows it.
  clock->hide();
  timeLabel = new QLabel(clock);
  timeLabel->setFont(GameFont(9.75, true));
  timeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  tmrTime = new QTimer(this);
  // The label shows only hours and minutes, so it can lag the real time by up to five seconds.
  tmrTime->setInterval(5000);
  connect(tmrTime, &QTimer::timeout, this, [this] { Guarded([&] { SetTime(); }); });
}

void PlayClock::Load(const ProjectModel& p, double formWidth, double formHeight) {
  constexpr double kWidth = 1335, kHeight = 375;
  // Sizes are in twips and anchor the clock's right and bottom edges to the form's; e.g. a 15360 x
  // 11520 form puts it at 14025, 11145.
  SetTwips(clock, {formWidth - kWidth, formHeight - kHeight, kWidth, kHeight});
  SetTwips(timeLabel, {0, 60, kWidth, kHeight - 60});
  SetBackColor(clock, p.TopMenuBackColor);
  SetForeColor(timeLabel, p.TopMenuForeColor);
  tmrTime->start();
  // Called directly so the time shows at once, not only after the first five-second tick.
  SetTime();
  clock->show();
  clock->raise();
}

void PlayClock::SetTime() {
  const QTime now = QTime::currentTime();
  timeLabel->setText(ToQt(ClockText(now.hour(), now.minute())));
}

}  // namespace zel
