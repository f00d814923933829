#pragma once
// The window's size and place: what each caption asks of the layout in its style, the one
// factor by which the layout, drawn in units for a font whose text is 13 pixels high, is
// scaled to the font and those captions, and where the window stands on the screen. All
// but the first is arithmetic, without a window.
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <span>

class QAbstractButton;
class QLabel;

namespace flashwright::window {

/// The size of the window's own text, in points, on a desktop whose text is the usual size.
inline constexpr double kWindowPoints = 8;
/// The desktop text size that Qt and Windows give where nothing else is set, and the one
/// at which the window's text is twice its own size, as on a screen of twice the dots per inch.
inline constexpr double kUsualDesktopPoints = 9, kDoubleDesktopPoints = 16;

/// How much larger than kWindowPoints the window's text is drawn for a desktop whose own
/// text is `desktopPoints` high: not at all up to the usual size, twice at kDoubleDesktopPoints,
/// in proportion between and beyond; never smaller.
[[nodiscard]] double DesktopTextScale(double desktopPoints);

/// What one control asks of the scale: `content` pixels (its caption and the margins its
/// style draws around it) where the layout gives it `room` units.
struct ScaleNeed {
  double content = 0;
  double room = 1;
};

/// What a label's caption asks where the layout gives it `room` units across.
[[nodiscard]] ScaleNeed LabelNeed(const QLabel& label, int room);
/// What a button's caption asks, with the margins its style draws round it and the icon
/// before it, where the layout gives it `width` x `height` units: across, then down (for a
/// radio button, the height of its indicator). `iconRoom`: room is kept for an icon of the
/// button's icon size whether it shows one now or not, so that one coming or going moves nothing.
[[nodiscard]] std::array<ScaleNeed, 2> ButtonNeeds(const QAbstractButton& button, int width, int height,
                                                   bool iconRoom = false);

/// The text height against the 13 pixels the layout was drawn for, raised to what every
/// control needs so that each caption shows whole, and rounded up to a tidy 1/64.
[[nodiscard]] double LayoutScale(double textHeight, std::span<const ScaleNeed> needs);

/// Where a window that would stand at `wanted` goes so that it lies inside `available`:
/// where it is when it fits, else moved just enough; the area's top-left corner on an axis
/// where the window is larger than the area.
[[nodiscard]] QPoint FitOnScreen(const QRect& wanted, const QRect& available);

/// Where a new window, whose frame would be `wanted`, goes so as not to lie exactly on one of
/// the program's windows already there, whose frames' corners are `taken`: as FitOnScreen
/// puts it, then a `step` down and to the right for each one in the way, as a desktop
/// cascades its windows, as far as `available` leaves room.
[[nodiscard]] QPoint Cascade(const QRect& wanted, const QList<QPoint>& taken, int step, const QRect& available);

/// How much a window's client area must shrink for it, with the frame the window manager
/// puts around it, to fit in `available`: 1 when it fits as it is, else the largest factor
/// below 1 that fits, in sixty-fourths.
[[nodiscard]] double ShrinkToFit(QSize client, QMargins frame, QSize available);

}  // namespace flashwright::window
