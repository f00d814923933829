#pragma once
// Answers the modal dialogs and boxes that the window opens, in the order they come,
// and records what each one showed.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace flashwright::test {

/// What a file dialog or a message box showed when it came up.
struct Shown {
  QString name;                ///< the dialog's object name; empty for a message box
  QString title;               ///< the window title
  QString text;                ///< a box's text; a file dialog's file name field
  QString informative;         ///< a box's informative text
  QString folder;              ///< a file dialog's folder
  QString filter;              ///< a file dialog's selected filter
  int icon = -1;               ///< a box's icon (QMessageBox::Icon)
  int buttons = 0;             ///< a box's buttons
  QString defaultButton;       ///< the text of a box's default button
  QString focused;             ///< the text of the box's button that has the focus
  bool extractEnabled = true;  ///< "Extract firmwares" while it was up
};

class ModalScript {
 public:
  using Answer = std::function<void(QWidget*)>;
  explicit ModalScript(std::vector<Answer> answers);
  ~ModalScript();

  /// Confirms a file dialog with `path`.
  static Answer Confirm(const QString& path);
  /// Cancels a file dialog, or closes a box.
  static Answer Cancel();
  /// Presses a box's standard button (QMessageBox::StandardButton); a window without it is cancelled.
  static Answer Press(int button);
  /// Closes a box with its OK button.
  static Answer Ok();
  /// Answers a question with its Yes or its No button.
  static Answer Yes();
  static Answer No();
  /// Chooses a file type in a file dialog's list by its caption, as a user clicks one.
  static void ChooseFileType(QWidget* dialog, const QString& caption);

  const std::vector<Shown>& shown() const { return shown_; }
  /// Modal windows that came up with no answer left (each was cancelled).
  int unexpected() const { return unexpected_; }

 private:
  void Tick();
  std::vector<Answer> answers_;
  std::size_t next_ = 0;
  std::vector<Shown> shown_;
  int unexpected_ = 0;
  QPointer<QWidget> waitedFor_;  ///< the modal window waited for until it has the keyboard
  QElapsedTimer waited_;
  QTimer timer_;
};

}  // namespace flashwright::test
