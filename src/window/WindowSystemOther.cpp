// Window systems other than X11 and Windows: Qt's own title handling and display checks, and
// no other window of the program's to be seen.
#include "window/WindowSystem.h"

namespace flashwright::window {

void KeepEmptyTitleEmpty(QWidget&) {}

QList<QPoint> ProgramWindowCorners() { return {}; }

void PlaceAmongProgramWindows(QWidget&, const std::function<QPoint(const QList<QPoint>&)>&) {}

QString MissingDisplay() { return {}; }

NoDisplayGuard::NoDisplayGuard() = default;
NoDisplayGuard::~NoDisplayGuard() = default;

}  // namespace flashwright::window
