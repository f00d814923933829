#pragma once
// The warning sign beside a stand-in bios and a count that cannot be read.
#include <QIcon>

class QLabel;
class QWidget;

namespace flashwright::window {

/// A yellow triangle with an exclamation mark, `size` pixels a side at `pixelRatio`.
QIcon WarningIcon(int size, qreal pixelRatio);

/// A label on `parent` that shows the sign as high as `parent`'s text, named `name`.
QLabel* MakeWarningSign(QWidget* parent, const char* name);

}  // namespace flashwright::window
