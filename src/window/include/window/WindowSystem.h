#pragma once
// What the window needs from the window system beyond Qt: one implementation per
// platform, chosen by the build.
#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace flashwright::window {

/// Qt titles a window whose title is empty after the application; a box with an empty
/// caption must show an empty title. Call once the box is shown.
void KeepEmptyTitleEmpty(QWidget& window);

/// Where the frames of the program's windows on the screen have their top-left corners, in
/// Qt's coordinates: those of every process of the program, this one's included. None where
/// the window system does not tell.
[[nodiscard]] QList<QPoint> ProgramWindowCorners();

/// Puts `window`, not shown yet, where `place` says for the corners the program's other windows
/// take (none: it stays where it is): those on the screen, and those that other windows of the
/// program have been put at but do not show yet, as when several start at once. The window
/// system is asked and the window made at its place in one step that no other process of the
/// program can come between; the window holds its place until it is gone.
void PlaceAmongProgramWindows(QWidget& window, const std::function<QPoint(const QList<QPoint>& taken)>& place);

/// Why no window can be shown (no display to connect to), in one line; empty when one can.
/// Asked before the application object exists, which would abort without a display. Only
/// what costs nothing is checked here (the environment); a display that is named but
/// cannot be reached is caught by NoDisplayGuard.
QString MissingDisplay();

/// While it lives, Qt's fatal failure to start its platform (a display that cannot be
/// reached) prints one line naming the cause and ends the program with status 1, in place
/// of Qt's abort and its advice to reinstall.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

}  // namespace flashwright::window
