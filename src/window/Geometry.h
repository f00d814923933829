#pragma once
// The window's size and place as arithmetic, without a window: the one factor by which its
// layout, drawn in units for a font whose text is 13 pixels high, is scaled to the font and
// the captions it shows, and where it stands on the screen.
#include <QPoint>
#include <QRect>
#include <span>

/// What one control asks of the scale: `content` pixels (its caption and the margins its
/// style draws around it) where the layout gives it `room` units.
struct ScaleNeed {
  double content = 0;
  double room = 1;
};

/// The text height against the 13 pixels the layout was drawn for, raised to what every
/// control needs so that each caption shows whole, and rounded up to a tidy 1/64.
[[nodiscard]] double LayoutScale(double textHeight, std::span<const ScaleNeed> needs);

/// Where a window that would stand at `wanted` goes so that it lies inside `available`:
/// where it is when it fits, else moved just enough; the area's top-left corner on an axis
/// where the window is larger than the area.
[[nodiscard]] QPoint FitOnScreen(const QRect& wanted, const QRect& available);
