#pragma once
// What the window needs from the window system beyond Qt: one implementation per
// platform, chosen by the build.
#include <QString>

class QWidget;

/// Qt titles a window whose title is empty after the application; a box with an empty
/// caption must show an empty title. Call once the box is shown.
void KeepEmptyTitleEmpty(QWidget& window);

/// Why no window can be shown (no display to connect to), in one line; empty when one can.
/// Asked before the application object exists, which would abort without a display.
QString MissingDisplay();
