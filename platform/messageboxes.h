#pragma once
// Message boxes and the one-line input box. Code that asks the user goes
// through a MessageBoxes object so tests can answer in place of a person.
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace zel {

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual MsgAnswer Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                         QWidget* parent = nullptr) = 0;
  // The typed answer, or nothing when the box was cancelled.
  virtual std::optional<QString> Input(const QString& prompt, const QString& title,
                                       const QString& defaultText, QWidget* parent = nullptr) = 0;

  void Inform(const QString& text, const QString& title, MsgIcon icon = MsgIcon::Information,
              QWidget* parent = nullptr) {
    Show(text, title, icon, MsgButtons::Ok, parent);
  }
  bool AskYesNo(const QString& text, const QString& title, MsgIcon icon, QWidget* parent = nullptr) {
    return Show(text, title, icon, MsgButtons::YesNo, parent) == MsgAnswer::Yes;
  }
};

// Real modal boxes; line ends in texts may be CR LF as the model writes them.
class QtMessageBoxes : public MessageBoxes {
 public:
  MsgAnswer Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                 QWidget* parent = nullptr) override;
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& defaultText,
                               QWidget* parent = nullptr) override;
};
// One shared instance for callers that have none of their own.
QtMessageBoxes& DefaultMessageBoxes();

// Records every box and answers from queues: Show answers Yes for Yes/No
// boxes and Ok otherwise when its queue is empty; Input answers "cancelled".
class ScriptedMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    QString text, title;
    MsgIcon icon;
    MsgButtons buttons;
  };
  std::vector<Shown> shown;
  std::vector<QString> prompts;
  std::deque<MsgAnswer> answers;
  std::deque<std::optional<QString>> inputs;

  MsgAnswer Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                 QWidget* parent = nullptr) override;
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& defaultText,
                               QWidget* parent = nullptr) override;
};

}  // namespace zel
