/*
 * Builds the fixed-size help form, a topic list, a read-only text pane and a close button placed
 * in twips. Clicking a topic shows its text. Only the project-name topic has text, and clicking
 * the other topic leaves the pane as it was.
 */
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
  topicList = new QListWidget(this);
  SetTwips(topicList, {120, 120, 2775, 4095});
  topicText = new QPlainTextEdit(this);
  topicText->setReadOnly(true);
  topicText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetTwips(topicText, {3000, 120, 5535, 4095});
  closeButton = new QPushButton(QStringLiteral("Close Help"), this);
  SetTwips(closeButton, {6960, 4320, 1575, 375});

  // Load.
  topicList->addItem(QString::fromLatin1(kHelpChangeName));
  topicList->addItem(QString::fromLatin1(kHelpOptionalButtons));
  connect(topicList, &QListWidget::itemClicked, this, [this] { Guarded([this] { TopicClicked(); }); });
  connect(closeButton, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      // Inside the main window's work area the widget sits in a QMdiSubWindow, and closing that
      // removes the frame too; a standalone widget closes itself.
      if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
      else close();
    });
  });
}

void EditorHelpWindow::TopicClicked() {
  QListWidgetItem* item = topicList->currentItem();
  if (item && item->text() == QString::fromLatin1(kHelpChangeName))
    topicText->setPlainText(ToQt(ReplaceAll(kHelpChangeNameText, "\r\n", "\n")));
}

}  // namespace zel
