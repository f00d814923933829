#pragma once
// The window as assistive technology meets it, beyond what each control says of itself.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <vector>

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
  QAccessibleInterface* childAt(int x, int y) const override;

  /// A member of a grouping: a control, or a grouping inside it.
  struct Member {
    QWidget* control = nullptr;
    QAccessible::Id group = 0;
  };
  /// A grouping of the window's controls named `name` and labelled by the caption `label`, in
  /// the accessibility tree only: the controls stay where they are among the window's widgets
  /// and nothing is drawn round them.
  QAccessible::Id AddGroup(const QString& name, QWidget* label);
  /// Puts `members`, in their order, in `group`, itself a child of the window or of `inside`.
  /// Once the window has a grouping, the window's children are its groupings.
  void SetGroup(QAccessible::Id group, std::vector<Member> members, QAccessible::Id inside = 0);

  /// Says `text`, then `detail`, to a screen reader now: the notification takes them and is
  /// shown again, which a screen reader speaks wherever the focus is.
  void Announce(const QString& text, const QString& detail);

 private:
  [[nodiscard]] std::vector<QAccessibleInterface*> Children() const;

  QAccessible::Id notice_;  ///< the cache owns the notification and the groupings
  std::vector<QAccessible::Id> groups_;
  std::vector<QAccessible::Id> top_;  ///< the groupings that are the window's children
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
