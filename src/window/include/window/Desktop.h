#pragma once
// What each system's desktop expects of a program beyond Qt: where its settings live and
// how it names itself to the task bar. One implementation per system, chosen by the build.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "window/PathText.h"

class QUrl;

namespace flashwright::window {

/// The folder of the program's settings: $XDG_CONFIG_HOME/flashwright (by default
/// ~/.config/flashwright) on Linux, %APPDATA%\Flashwright on Windows.
[[nodiscard]] QString SettingsFolder();

/// The style the window is drawn in, and its layout measured against: Qt's own Fusion on
/// Linux, the same on every desktop; the system's own look on Windows.
[[nodiscard]] QString StyleName();

/// A path as typed into a field, as the system names the file: on Windows, one wholly inside
/// a pair of double quotes (as Explorer's "Copy as path" gives it) without them, since no
/// Windows name holds a quote; elsewhere exactly as typed, quotes being a name's own.
[[nodiscard]] QString TypedPath(const QString& text);

/// Whether a path as typed keeps its quotes only because blanks follow the closing one
/// ("C:\GP32\fw.bin" then a space): on Windows, where the quotes then count as part of the
/// name, which no name can hold; never elsewhere, where quotes are a name's own.
[[nodiscard]] bool QuotedThenBlank(const QString& text);

/// A text shown in a box, with the places a path may break at marked for the line breaker:
/// on Windows after every backslash, and never after a drive's colon, where Unicode's
/// rules would break "C:\GP32\fw.bin" and nowhere else; elsewhere the text itself, a slash
/// being a place to break already.
[[nodiscard]] QString WithPathBreaks(const QString& text);

/// The drives a file dialog's side bar lists besides the user's folders: every drive's root
/// on Windows; none elsewhere, where one tree starts at "/".
[[nodiscard]] QStringList Drives();

/// The local file a URL names (a drop's), as the system names it: on POSIX the bytes of its
/// path, percent-encoded bytes that are not UTF-8 kept as they are; on Windows, whose names are
/// text, its text. Nothing for a URL of no local file.
[[nodiscard]] std::optional<PathName> LocalFileOf(const QUrl& url);

/// The program's arguments once Qt has taken its own, as the system gave them: argv's bytes on
/// POSIX; on Windows Qt's own, from the wide command line, where argv is in the code page.
[[nodiscard]] std::vector<PathName> ProgramArguments(int argc, char** argv);

/// Tells the desktop the application id its windows belong to, before any is shown; on
/// Windows it groups them on the task bar (the AppUserModelID). Elsewhere Qt's desktop file
/// name does this, and nothing more is needed.
void DeclareApplicationId(const QString& id);

}  // namespace flashwright::window
