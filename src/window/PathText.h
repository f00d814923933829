#pragma once
// Where the window's texts and the core's paths meet: the core takes a path as UTF-8 on
// every system, Qt holds it as UTF-16. Every conversion of a path, either way, goes through
// here, so that no name is ever passed through a system code page.
#include <QString>
#include <string>

class QLineEdit;

namespace flashwright::window {

/// A path as Qt holds it, as the core takes it.
[[nodiscard]] std::string CorePath(const QString& path);
/// A path the core gives back, as Qt shows it.
[[nodiscard]] QString PathText(const std::string& path);
/// The path in a field, as the core takes it.
[[nodiscard]] std::string PathOf(const QLineEdit* field);

}  // namespace flashwright::window
