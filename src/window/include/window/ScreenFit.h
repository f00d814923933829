#pragma once
// A window of a fixed layout on a screen that may be too small for it: laid out smaller, its
// text with it, down to the smallest legible text, and below that as large as the screen
// allows, its controls scrolling; where it stands, on its screen and among the program's other
// windows. The arithmetic is Geometry's; here it meets the window and its frame.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

namespace flashwright::window {

/// Fits one window to its screen: `window`, whose controls stand on `controls`, a widget inside
/// a scroll area that fills the window.
class ScreenFit {
 public:
  /// `layOut` lays the controls out again once the window's font has changed, and fits the
  /// window to them (FitRoom).
  ScreenFit(QWidget& window, const QWidget& controls, std::function<void()> layOut);

  /// Puts the window at `wanted` unless that would put part of it off the screen, or lay it
  /// exactly on another window of the program's, from which it steps down and right as a
  /// desktop cascades.
  void StandAt(QPoint wanted);
  /// Lays the window out smaller, text included, until it fits on its screen with its frame,
  /// and moves the frame onto the screen; the frame is what the window manager shows, and is
  /// not known until one is put round the window, so this is done again for each new frame.
  /// Where even the smallest legible text does not fit, the window takes the room there is
  /// and its controls scroll.
  void FitFrame();
  /// The window as large as its controls where they fit in the room it may take, else the
  /// whole room, where they scroll.
  void FitRoom();

 private:
  /// The part of its screen the window's frame may take.
  [[nodiscard]] QRect Room() const;

  QWidget& window_;
  const QWidget& controls_;
  std::function<void()> layOut_;
  QSize room_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};  ///< the most the window may take of its screen
  QMargins fittedFrame_{-1, -1, -1, -1};          ///< the frame the window was last fitted with
};

}  // namespace flashwright::window
