#pragma once
// Where the keys a user types go, as the window system itself says: one implementation per
// window system, chosen by the build.
class QWidget;

namespace flashwright::test {

/// Whether `window` is the window that the keys typed now go to. Qt's word alone is not enough
/// on X: Qt may still count a window active after the server has given the keyboard to another.
[[nodiscard]] bool HasTheKeyboard(const QWidget& window);

}  // namespace flashwright::test
