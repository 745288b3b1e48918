#pragma once
// KeywordsDialog (form zKeywords): "Set Topical Keywords", one keyword per line. Closing it any way
// stores the text as the project's topical keywords; there is no cancel.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace zel {

class EditorSession;

class KeywordsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit KeywordsDialog(EditorSession& session, QWidget* parent = nullptr, QWidget* centreOver = nullptr);
  ~KeywordsDialog() override;

  QPlainTextEdit* keywordBox = nullptr;
  QLabel* lineCountLabel = nullptr;
  QLabel* sampleKeywordsLabel = nullptr;

  void CountLines();
  void SampleClicked();
  // Unload: the box's text becomes the keywords.
  void Store();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  EditorSession& session_;
  QWidget* centreOver_ = nullptr;
  bool stored_ = false;
};

}  // namespace zel
