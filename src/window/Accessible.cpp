// What the window tells assistive technology beyond Qt's own interfaces, and where Qt 6.4 tells
// Orca 43 too little. Qt sends a change of a name or a description over AT-SPI with the object
// itself where the new text belongs, which Orca cannot speak, but it speaks the showing of a
// notification wherever the focus is: a change the focus does not show is said by a
// notification of the window's own. The panels are groupings of the window's interface, and a
// control's interface is Qt's with its grouping as parent. Nothing here is drawn.
#include "window/Accessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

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

// A grouping of controls in the accessibility tree only: no widget holds them, nothing draws it.
class Group : public QAccessibleInterface {
 public:
  Group(QWidget* window, QString name) : window_(window), name_(std::move(name)) {}

  void SetMembers(std::vector<AccessibleWindow::Member> members) { members_ = std::move(members); }
  void SetParent(QAccessible::Id parent) { parent_ = parent; }

  bool isValid() const override { return window_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ != nullptr ? window_->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* member = child(i); member != nullptr && member->rect().contains(x, y)) return member;
    return nullptr;
  }
  QAccessibleInterface* parent() const override {
    return parent_ != 0 ? QAccessible::accessibleInterface(parent_) : QAccessible::queryAccessibleInterface(window_);
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    const AccessibleWindow::Member& member = members_[static_cast<std::size_t>(index)];
    return member.control != nullptr ? QAccessible::queryAccessibleInterface(member.control)
                                     : QAccessible::accessibleInterface(member.group);
  }
  int childCount() const override { return static_cast<int>(members_.size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  // Round its members, as a frame drawn round them would be.
  QRect rect() const override {
    QRect round;
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* member = child(i)) round |= member->rect();
    return round;
  }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> window_;
  QString name_;
  std::vector<AccessibleWindow::Member> members_;
  QAccessible::Id parent_ = 0;
};

// A control as Qt tells it in every way but its parent, which is its grouping; and a line
// edit's text is one run of attributes from its start to its end, where Qt 6.4 tells a run of
// no characters at each offset, from which Orca 43 reads a path one character short.
class Control : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  Control(QAccessibleInterface* qt, QAccessible::Id group, QAccessible::Id captioned)
      : qt_(QAccessible::uniqueId(qt)), group_(group), captioned_(captioned) {}
  ~Control() override { QAccessible::deleteAccessibleInterface(qt_); }
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  bool isValid() const override { return Qt() != nullptr && Qt()->isValid(); }
  QObject* object() const override { return Qt() != nullptr ? Qt()->object() : nullptr; }
  QWindow* window() const override { return Qt()->window(); }
  // A grouping's caption labels it, so that a screen reader does not read it again as a text of its own.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto relations = Qt()->relations(match);
    if (captioned_ != 0 && (match & QAccessible::Labelled) != 0)
      relations.append({QAccessible::accessibleInterface(captioned_), QAccessible::Labelled});
    return relations;
  }
  QAccessibleInterface* focusChild() const override { return Qt()->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return Qt()->childAt(x, y); }
  QAccessibleInterface* parent() const override {
    return group_ != 0 ? QAccessible::accessibleInterface(group_) : Qt()->parent();
  }
  QAccessibleInterface* child(int index) const override { return Qt()->child(index); }
  int childCount() const override { return Qt()->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override { return Qt()->indexOfChild(child); }
  QString text(QAccessible::Text kind) const override { return Qt()->text(kind); }
  void setText(QAccessible::Text kind, const QString& text) override { Qt()->setText(kind, text); }
  QRect rect() const override { return Qt()->rect(); }
  QAccessible::Role role() const override { return Qt()->role(); }
  QAccessible::State state() const override { return Qt()->state(); }
  QColor foregroundColor() const override { return Qt()->foregroundColor(); }
  QColor backgroundColor() const override { return Qt()->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface)
      return Text() != nullptr ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    return Qt()->interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override { Text()->selection(index, start, end); }
  int selectionCount() const override { return Text()->selectionCount(); }
  void addSelection(int start, int end) override { Text()->addSelection(start, end); }
  void removeSelection(int index) override { Text()->removeSelection(index); }
  void setSelection(int index, int start, int end) override { Text()->setSelection(index, start, end); }
  int cursorPosition() const override { return Text()->cursorPosition(); }
  void setCursorPosition(int position) override { Text()->setCursorPosition(position); }
  QString text(int start, int end) const override { return Text()->text(start, end); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    return Text()->textBeforeOffset(offset, boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    return Text()->textAfterOffset(offset, boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    return Text()->textAtOffset(offset, boundary, start, end);
  }
  int characterCount() const override { return Text()->characterCount(); }
  QRect characterRect(int offset) const override { return Text()->characterRect(offset); }
  int offsetAtPoint(const QPoint& point) const override { return Text()->offsetAtPoint(point); }
  void scrollToSubstring(int start, int end) override { Text()->scrollToSubstring(start, end); }
  QString attributes(int offset, int* start, int* end) const override {
    QString attributes = Text()->attributes(offset, start, end);
    if (*start == *end && attributes.isEmpty()) {
      *start = 0;
      *end = Text()->characterCount();
    }
    return attributes;
  }

 private:
  QAccessibleInterface* Qt() const { return QAccessible::accessibleInterface(qt_); }
  QAccessibleTextInterface* Text() const { return Qt() != nullptr ? Qt()->textInterface() : nullptr; }

  QAccessible::Id qt_;  ///< Qt's own interface for the control, which the cache owns
  QAccessible::Id group_;
  QAccessible::Id captioned_;  ///< the grouping the control is the caption of, if any
};

const char* accessibleClass = nullptr;
// The grouping of each control that is in one, while its window lives.
QHash<const QObject*, QAccessible::Id>& GroupOf() {
  static QHash<const QObject*, QAccessible::Id> groups;
  return groups;
}
// The grouping each caption names.
QHash<const QObject*, QAccessible::Id>& CaptionOf() {
  static QHash<const QObject*, QAccessible::Id> captions;
  return captions;
}
// Set while Qt's own interface for a control is made, which the Control then wraps.
const QObject* making = nullptr;

QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
  if (accessibleClass != nullptr && className == QLatin1String(accessibleClass) && object->isWidgetType())
    return new AccessibleWindow(static_cast<QWidget*>(object));
  // Every line edit's text is told whole, the dialogs' too; a control in a grouping says so.
  const bool field = className == QLatin1String("QLineEdit");
  if ((!field && !GroupOf().contains(object)) || making == object) return nullptr;
  making = object;
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
  making = nullptr;
  return qt != nullptr ? new Control(qt, GroupOf().value(object), CaptionOf().value(object)) : nullptr;
}

}  // namespace

AccessibleWindow::AccessibleWindow(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window),
      notice_(QAccessible::registerAccessibleInterface(new Notice(window))) {}

// At the program's end the cache may have deleted the notification already; by its id, that is no fault.
AccessibleWindow::~AccessibleWindow() {
  for (auto* table : {&GroupOf(), &CaptionOf()})
    for (auto entry = table->begin(); entry != table->end();)
      entry = std::find(groups_.begin(), groups_.end(), entry.value()) != groups_.end() ? table->erase(entry) : ++entry;
  for (const QAccessible::Id group : groups_) QAccessible::deleteAccessibleInterface(group);
  QAccessible::deleteAccessibleInterface(notice_);
}

std::vector<QAccessibleInterface*> AccessibleWindow::Children() const {
  std::vector<QAccessibleInterface*> children;
  if (top_.empty()) {
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) children.push_back(QAccessibleWidget::child(i));
  } else {
    for (const QAccessible::Id group : top_) children.push_back(QAccessible::accessibleInterface(group));
  }
  children.push_back(QAccessible::accessibleInterface(notice_));
  return children;
}

int AccessibleWindow::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* AccessibleWindow::child(int index) const {
  const auto children = Children();
  return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)] : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
  const auto children = Children();
  const auto found = std::find(children.begin(), children.end(), child);
  return found != children.end() ? static_cast<int>(found - children.begin()) : -1;
}

QAccessibleInterface* AccessibleWindow::childAt(int x, int y) const {
  for (QAccessibleInterface* child : Children())
    if (child != nullptr && child->rect().contains(x, y)) return child;
  return nullptr;
}

QAccessible::Id AccessibleWindow::AddGroup(const QString& name, QWidget* label) {
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(new Group(widget(), name));
  groups_.push_back(id);
  if (label != nullptr) CaptionOf().insert(label, id);
  return id;
}

void AccessibleWindow::SetGroup(QAccessible::Id group, std::vector<Member> members, QAccessible::Id inside) {
  auto* grouping = static_cast<Group*>(QAccessible::accessibleInterface(group));
  if (grouping == nullptr) return;
  if (inside == 0) top_.push_back(group);
  grouping->SetParent(inside);
  for (const Member& member : members) {
    if (member.control == nullptr) continue;
    // Qt's own interface, made before the control was put in its grouping, makes way for one
    // that says so.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(member.control))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    GroupOf().insert(member.control, group);
  }
  grouping->SetMembers(std::move(members));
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
