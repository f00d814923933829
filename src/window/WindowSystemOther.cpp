// Window systems other than X11: Qt's own title handling, and Qt's own display checks.
#include "WindowSystem.h"

namespace flashwright::window {

void KeepEmptyTitleEmpty(QWidget&) {}

QString MissingDisplay() { return {}; }

NoDisplayGuard::NoDisplayGuard() = default;
NoDisplayGuard::~NoDisplayGuard() = default;

}  // namespace flashwright::window
