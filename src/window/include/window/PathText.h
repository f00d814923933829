#pragma once
// Where the window's texts and the core's meet: the core holds every text, a path or a
// sentence, as UTF-8 on every system, Qt holds it as UTF-16. Every conversion, either way,
// goes through here, so that no name is ever passed through a system code page.
#include <QString>
#include <cstdio>
#include <string>
#include <string_view>

class QLineEdit;

namespace flashwright::window {

/// A text the core gives (a path, a sentence, a caption, a language's code), as Qt shows it.
[[nodiscard]] QString Text(std::string_view text);
/// A text of Qt's (a language's code, a name from a folder's list) as the core holds texts.
[[nodiscard]] std::string CoreText(const QString& text);
/// Prints `text` on `stream` as the command line prints, UTF-8 on every system, never in a code
/// page, and flushes it: 0, or the errno of the write that failed.
[[nodiscard]] int Print(std::FILE* stream, const QString& text);
/// A path as Qt holds it, as the core takes it.
[[nodiscard]] std::string CorePath(const QString& path);
/// The path in a field, as the core takes it: as typed, less the quotes round it on Windows.
[[nodiscard]] std::string PathOf(const QLineEdit* field);

}  // namespace flashwright::window
