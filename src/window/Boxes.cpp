// Qt's message box sizes itself to its main text and offers no call to size the label of
// its informative text, so the width of that line is set on its child by the object name
// Qt gives it ("qt_msgbox_informativelabel"), and where the box would be taller than the
// screen, that label is put in a scroll area in its cell of the box's grid. This is the one
// place that reaches into the box; a Qt release that renames the child breaks this file alone.
#include "window/Boxes.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <algorithm>

#include "window/Desktop.h"
#include "window/Focus.h"
#include "window/WindowSystem.h"
#include "window/WindowTexts.h"

namespace flashwright::window {

namespace boxes {
namespace {

// How wide a box must be for a window manager to show its whole title: the title in a
// bold face somewhat larger than the window's, and room for an icon and three buttons on
// the title bar, each about as wide as the bar is high.
int TitleWidth(const QWidget& box) {
  QFont font = box.font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.25);
  const QFontMetrics metrics(font);
  const int bar = 2 * metrics.height();
  return metrics.horizontalAdvance(box.windowTitle()) + 4 * bar + metrics.averageCharWidth() * 4;
}

// A box taller than the room its screen leaves below a title bar would hide its own buttons:
// the lines below its text then scroll, in as much height as there is.
void KeepOnScreen(QMessageBox& box, QLabel& informative) {
  const QWidget* window = box.parentWidget() != nullptr ? box.parentWidget()->window() : nullptr;
  const QScreen* screen = window != nullptr ? window->screen() : box.screen();
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (screen == nullptr || grid == nullptr) return;
  // The main window's frame tells how much a title bar and borders take.
  const int frame = window != nullptr ? window->frameGeometry().height() - window->geometry().height() : 0;
  const int room = screen->availableGeometry().height() - std::max(frame, 2 * box.fontMetrics().height());
  const int excess = box.sizeHint().height() - room;
  if (excess <= 0) return;
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(grid->indexOf(&informative), &row, &column, &rows, &columns);
  auto* scroller = new QScrollArea(&box);
  scroller->setObjectName("informativeScroller");
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setWidgetResizable(true);
  scroller->viewport()->setBackgroundRole(QPalette::Window);
  const int height = informative.sizeHint().height();
  const int width = informative.sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width();
  grid->removeWidget(&informative);
  scroller->setWidget(&informative);
  grid->addWidget(scroller, row, column, rows, columns);
  scroller->setMinimumWidth(width);
  scroller->setFixedHeight(std::max(height - excess, 3 * box.fontMetrics().height()));
}

// The informative line is shown with its paths' break marks; Ctrl+C, which copies the box's
// texts as its labels hold them, copies the text itself, the marks taken out for that moment.
class PathBreaks : public QObject {
 public:
  PathBreaks(QMessageBox& box, QLabel& label) : QObject(&box), label_(label), text_(label.text()) {
    label_.setText(WithPathBreaks(text_));
    if (label_.text() != text_) box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      label_.setText(text_);
      QTimer::singleShot(0, this, [this] { label_.setText(WithPathBreaks(text_)); });
    }
    return false;
  }

 private:
  QLabel& label_;
  QString text_;
};

void BreakPathsAtSeparators(QMessageBox& box, QLabel& informative) { new PathBreaks(box, informative); }

// A box of the application: modal to all of it, no icon on its buttons, wide enough for its
// title, and no taller than its screen.
int Run(QMessageBox& box) {
  box.setWindowModality(Qt::ApplicationModal);
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  // A box sizes itself to its text; a spacer across its grid keeps it from being narrower.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid != nullptr)
    grid->addItem(new QSpacerItem(TitleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                  0, 1, grid->columnCount());
  // A line that names a file needs more room than "Done" to read as a sentence rather
  // than a column of words.
  if (auto* informative = box.findChild<QLabel*>("qt_msgbox_informativelabel"); informative != nullptr) {
    const QFontMetrics metrics(informative->font());
    informative->setMinimumWidth(
        std::min(metrics.horizontalAdvance(box.informativeText()), 50 * metrics.averageCharWidth()));
    BreakPathsAtSeparators(box, *informative);
    KeepOnScreen(box, *informative);
  }
  // The icon tells a screen reader what kind of box it is, as it tells one who sees it.
  if (auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label"); icon != nullptr) {
    if (box.icon() == QMessageBox::Critical) icon->setAccessibleName(texts::ErrorIconName());
    if (box.icon() == QMessageBox::Warning) icon->setAccessibleName(texts::WarningIconName());
  }
  // Once shown, when its platform window exists; asking for one earlier would make the box native.
  QTimer::singleShot(0, &box, [&box] { KeepEmptyTitleEmpty(box); });
  const FocusReturn focus;
  return box.exec();
}

}  // namespace

void Show(QWidget* parent, const QString& caption, const QString& text, const QString& informative) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.setInformativeText(informative);
  Run(box);
}

void ShowError(QWidget* parent, const QString& caption, const QString& text, const QString& informative) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
  box.setInformativeText(informative);
  // A screen reader says a box's name, not its icon, as the box comes up.
  box.setAccessibleName(texts::ErrorBoxName(caption));
  Run(box);
}

void ShowWarning(QWidget* parent, const QString& caption, const QString& text, const QString& informative) {
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
  box.setInformativeText(informative);
  Run(box);
}

bool ShowOffering(QWidget* parent, const QString& caption, const QString& text, const QString& informative,
                  const Offer& offer) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.setInformativeText(informative);
  QPushButton* offered = box.addButton(offer.text, QMessageBox::ActionRole);
  offered->setObjectName(offer.objectName);
  offered->setAccessibleName(offer.accessibleName);
  offered->setAccessibleDescription(offer.description);
  offered->setToolTip(offer.description);
  // Enter and Esc close the box as they close a box with OK alone.
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  Run(box);
  return box.clickedButton() == offered;
}

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text, const QString& informative) {
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setInformativeText(informative);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return Run(box) == QMessageBox::Yes;
}

}  // namespace boxes

}  // namespace flashwright::window
