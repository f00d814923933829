#pragma once
// The warning sign beside a stand-in bios and a count that cannot be read.
#include <QIcon>

/// A yellow triangle with an exclamation mark, `size` pixels a side at `pixelRatio`.
QIcon WarningIcon(int size, qreal pixelRatio);
