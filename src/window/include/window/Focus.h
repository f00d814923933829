#pragma once
// Where the keyboard focus goes back to once a dialog or a box closes.
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace flashwright::window {

/// Puts the focus back, when it goes, on the control that had it when it was made: a modal
/// window closed by a typed path and Enter may leave no control with the focus. A control
/// disabled meanwhile gets it back from whoever enables it again.
class FocusReturn {
 public:
  FocusReturn() : control_(QApplication::focusWidget()) {}
  ~FocusReturn() {
    if (control_ == nullptr || !control_->isEnabled() || !control_->isVisible()) return;
    control_->window()->activateWindow();
    control_->setFocus(Qt::OtherFocusReason);
  }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> control_;
};

}  // namespace flashwright::window
