#pragma once
// Where the window's texts and the core's meet: the core holds every text, a path or a
// sentence, as UTF-8 on every system, Qt holds it as UTF-16. Every conversion, either way,
// goes through here, so that no name is ever passed through a system code page. A name the
// system gave as bytes that are not UTF-8 (a FAT card mounted with a Latin-1 character set)
// has no text that gives them back: Qt shows each such byte as U+FFFD, so the window keeps the
// bytes beside the text it shows and hands the core the bytes.
#include <QString>
#include <cstdio>
#include <string>
#include <string_view>

class QLineEdit;
class QUrl;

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

/// A file's name as the window holds it: the text it shows (with the system's separators, and
/// U+FFFD for each byte that is not UTF-8) and the path the core takes, the system's own bytes.
struct PathName {
  QString shown;
  std::string path;
  friend bool operator==(const PathName&, const PathName&) = default;
};
/// A name the system gave as bytes (a POSIX program's arguments, a local file URL's path).
[[nodiscard]] PathName NameOfBytes(std::string bytes);
/// A name Qt gave as text (a file dialog's answer, a typed name): the text and its UTF-8.
[[nodiscard]] PathName NameOfText(const QString& text);
/// Whether a name Qt gave as text has lost the bytes the system names its file by: it holds
/// U+FFFD and no file has its UTF-8 for a name. (Qt's file dialog lists no name that is not
/// UTF-8, but a name proposed to it or pasted into it may show the U+FFFD of one.)
[[nodiscard]] bool LostBytes(const QString& text);

/// Shows `name` in `field` and keeps its path with it, which PathOf gives for as long as the
/// field shows that text; typed over, the field holds what was typed.
void ShowPath(QLineEdit* field, const PathName& name);
/// The path in a field, as the core takes it: the path of the name ShowPath put there while the
/// field still shows it, else as typed, less the quotes round it on Windows.
[[nodiscard]] std::string PathOf(const QLineEdit* field);

}  // namespace flashwright::window
