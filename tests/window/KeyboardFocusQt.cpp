// Where Qt's word is the window system's own: offscreen, and Windows.
#include <QWidget>

#include "KeyboardFocus.h"

namespace flashwright::test {

bool HasTheKeyboard(const QWidget& window) { return window.isActiveWindow(); }

}  // namespace flashwright::test
