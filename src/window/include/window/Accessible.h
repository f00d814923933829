#pragma once
// The window as assistive technology meets it, beyond what each control says of itself.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QLineEdit;
class QWidget;

namespace flashwright::window {

/// The main window to assistive technology: a window (not a pane, a "filler", as Qt makes a
/// plain widget), with a notification beside its controls, in the accessibility tree only,
/// by which it says what changed where the focus is not.
class AccessibleWindow : public QAccessibleWidget {
 public:
  explicit AccessibleWindow(QWidget* window);
  ~AccessibleWindow() override;
  AccessibleWindow(const AccessibleWindow&) = delete;
  AccessibleWindow& operator=(const AccessibleWindow&) = delete;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  /// Says `text`, then `detail`, to a screen reader now: the notification takes them and is
  /// shown again, which a screen reader speaks wherever the focus is.
  void Announce(const QString& text, const QString& detail);

 private:
  QAccessible::Id notice_;  ///< the cache owns the notification
};

/// Lets a screen reader hear `field` when the Tab key brings the focus to it. A line edit
/// selects its text as Tab brings it the focus, and Qt tells that before the focus: Orca 43
/// then takes the field for its focus silently. The text is selected after the focus is told.
void TellFocusFirst(QLineEdit* field);

/// Gives each window of the class named `className` an AccessibleWindow.
void MakeWindowsAccessible(const char* className);

/// Says `text`, then `detail`, to a screen reader now, through `window`'s AccessibleWindow;
/// nothing where no assistive technology listens.
void Announce(QWidget* window, const QString& text, const QString& detail);

}  // namespace flashwright::window
