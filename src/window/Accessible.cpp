// Qt 6.4 tells a change of a name or a description over AT-SPI with the object itself where
// the new text belongs, and Orca 43 cannot speak that; the showing of a notification it
// speaks whole, wherever the focus is. So a change the focus does not show is said by a
// notification of the window's own, which nothing draws.
#include "window/Accessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace flashwright::window {

namespace {

// A notification in the accessibility tree only, a child of the window's interface.
class Notice : public QAccessibleInterface {
 public:
  explicit Notice(QWidget* window) : window_(window) {}

  void Set(const QString& text, const QString& detail) {
    text_ = text;
    detail_ = detail;
  }

  bool isValid() const override { return window_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ != nullptr ? window_->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return text_;
    if (kind == QAccessible::Description) return detail_;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> window_;
  QString text_, detail_;
};

// A line edit that takes the focus by Tab selects its text in its FocusIn, which Qt handles
// before it tells the focus; Orca 43 then takes the caret's move for the focus, silently, and
// the focus that follows for one it has. The field takes the focus as by any other means, and
// its text is selected once the focus has been told.
class FocusTeller : public QObject {
 public:
  explicit FocusTeller(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || !QAccessible::isActive()) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
      return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) return false;
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &plain);
    if (!field->text().isEmpty() && !field->hasSelectedText())
      QTimer::singleShot(0, field, [field] {
        if (field->hasFocus()) field->selectAll();
      });
    return true;
  }
};

const char* accessibleClass = nullptr;

QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
  if (accessibleClass == nullptr || className != QLatin1String(accessibleClass) || !object->isWidgetType())
    return nullptr;
  return new AccessibleWindow(static_cast<QWidget*>(object));
}

}  // namespace

AccessibleWindow::AccessibleWindow(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window),
      notice_(QAccessible::registerAccessibleInterface(new Notice(window))) {}

// At the program's end the cache may have deleted the notification already; by its id, that is no fault.
AccessibleWindow::~AccessibleWindow() { QAccessible::deleteAccessibleInterface(notice_); }

int AccessibleWindow::childCount() const { return QAccessibleWidget::childCount() + 1; }

QAccessibleInterface* AccessibleWindow::child(int index) const {
  const int controls = QAccessibleWidget::childCount();
  return index == controls ? QAccessible::accessibleInterface(notice_) : QAccessibleWidget::child(index);
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
  if (child != nullptr && child == QAccessible::accessibleInterface(notice_)) return QAccessibleWidget::childCount();
  return QAccessibleWidget::indexOfChild(child);
}

void AccessibleWindow::Announce(const QString& text, const QString& detail) {
  auto* notice = static_cast<Notice*>(QAccessible::accessibleInterface(notice_));
  if (notice == nullptr) return;
  notice->Set(text, detail);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void TellFocusFirst(QLineEdit* field) { field->installEventFilter(new FocusTeller(field)); }

void MakeWindowsAccessible(const char* className) {
  if (accessibleClass == nullptr) QAccessible::installFactory(WindowFactory);
  accessibleClass = className;
}

void Announce(QWidget* window, const QString& text, const QString& detail) {
  if (!QAccessible::isActive()) return;
  if (auto* accessible = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(window)))
    accessible->Announce(text, detail);
}

}  // namespace flashwright::window
