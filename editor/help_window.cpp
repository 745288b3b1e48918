#include "editor/help_window.h"

#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/main_window.h"
#include "platform/guarded.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

EditorHelpWindow::EditorHelpWindow(EditorMainWindow&) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("Help"));
  ResizeTwips(this, 8655, 4815);
  setFixedSize(size());
  List1 = new QListWidget(this);
  SetTwips(List1, {120, 120, 2775, 4095});
  rt = new QPlainTextEdit(this);
  rt->setReadOnly(true);
  rt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetTwips(rt, {3000, 120, 5535, 4095});
  Command1 = new QPushButton(QStringLiteral("Close Help"), this);
  SetTwips(Command1, {6960, 4320, 1575, 375});

  // Load.
  List1->addItem(QString::fromLatin1(kHelpChangeName));
  List1->addItem(QString::fromLatin1(kHelpOptionalButtons));
  connect(List1, &QListWidget::itemClicked, this, [this] { Guarded([this] { TopicClicked(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
      else close();
    });
  });
}

void EditorHelpWindow::TopicClicked() {
  QListWidgetItem* item = List1->currentItem();
  if (item && item->text() == QString::fromLatin1(kHelpChangeName))
    rt->setPlainText(ToQt(ReplaceAll(kHelpChangeNameText, "\r\n", "\n")));
}

}  // namespace zel
