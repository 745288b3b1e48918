#include "play/help_panel.h"

#include <QTime>

#include "game/dialog_frame.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/panels_model.h"

namespace zel {

HelpPanel::HelpPanel(QWidget* box) : QObject(box), helper(box) {
  helper->setObjectName(QStringLiteral("helper"));
  hlistshape = new QWidget(helper);
  hlistshape->setAutoFillBackground(true);
  hlist = new QListWidget(helper);
  hlist->setObjectName(QStringLiteral("hlist"));
  hlist->setFrameShape(QFrame::NoFrame);
  hlist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  hlabel = new QLabel(QStringLiteral("help window"), helper);
  hlabel->setObjectName(QStringLiteral("hlabel"));
  hlabel->setTextFormat(Qt::PlainText);
  hlabel->setFont(GameFont(8.25, true));
  hlabel->setWordWrap(true);
  hlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A topic shows when it is clicked and when the first one is selected.
  connect(hlist, &QListWidget::currentRowChanged, this, [this] { Guarded([&] { ShowTopic(); }); });
  connect(hlist, &QListWidget::itemClicked, this, [this] { Guarded([&] { ShowTopic(); }); });
}

void HelpPanel::Load(const ProjectModel& p) {
  projectName_ = p.ProjectName;
  SetBackColour(hlist, p.DefStyleListBackColor, QPalette::Base);
  SetForeColour(hlist, p.DefStyleListForeColor, QPalette::Text);
  SetForeColour(hlabel, p.DefStyleLabelForeColor);
  // The list inset by 30, its former rectangle a margin in its own colour.
  SetTwips(hlistshape, {120, 720, 2535, 4815});
  SetBackColour(hlistshape, p.DefStyleListBackColor);
  SetTwips(hlist, {150, 750, 2475, 4755});
  SetTwips(hlabel, {2760, 720, 6015, 4815});
  hlist->clear();
  for (const Text& item : HelpListItems(p.HelpTable)) {
    auto* row = new QListWidgetItem(ToQt(HelpItemTitle(item)), hlist);
    row->setData(Qt::UserRole, ToQt(item));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{hlistshape, hlist, hlabel}) {
    w->raise();
    w->show();
  }
  if (hlist->count() > 0) hlist->setCurrentRow(0);
}

void HelpPanel::ShowTopic() {
  QListWidgetItem* row = hlist->currentItem();
  if (!row) return;
  const Text item = FromQt(row->data(Qt::UserRole).toString());
  if (Trim(item).empty()) return;
  hlabel->setText(ToQtLines(HelpTopicText(item, projectName_)));
}

PlayClock::PlayClock(QWidget* form) : QObject(form) {
  clock = new QWidget(form);
  clock->setObjectName(QStringLiteral("clock"));
  clock->setAutoFillBackground(true);
  clock->hide();
  ltime = new QLabel(clock);
  ltime->setFont(GameFont(9.75, true));
  ltime->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  tmrTime = new QTimer(this);
  tmrTime->setInterval(5000);
  connect(tmrTime, &QTimer::timeout, this, [this] { Guarded([&] { SetTime(); }); });
}

void PlayClock::Load(const ProjectModel& p, double formWidth, double formHeight) {
  constexpr double kWidth = 1335, kHeight = 375;
  SetTwips(clock, {formWidth - kWidth, formHeight - kHeight, kWidth, kHeight});
  SetTwips(ltime, {0, 60, kWidth, kHeight - 60});
  SetBackColour(clock, p.TopMenuBackColor);
  SetForeColour(ltime, p.TopMenuForeColor);
  tmrTime->start();
  SetTime();
  clock->show();
  clock->raise();
}

void PlayClock::SetTime() {
  const QTime now = QTime::currentTime();
  ltime->setText(ToQt(ClockText(now.hour(), now.minute())));
}

}  // namespace zel
