#pragma once
// The window as assistive technology meets it, beyond what each control says of itself.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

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

/// Gives each window of the class named `className` an AccessibleWindow.
void MakeWindowsAccessible(const char* className);

/// Says `text`, then `detail`, to a screen reader now, through `window`'s AccessibleWindow;
/// nothing where no assistive technology listens.
void Announce(QWidget* window, const QString& text, const QString& detail);

}  // namespace flashwright::window
