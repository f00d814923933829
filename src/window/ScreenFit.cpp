#include "window/ScreenFit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "window/Geometry.h"
#include "window/WindowSystem.h"

namespace flashwright::window {

namespace {

// The smallest text the form shrinks to on a small screen, in pixels high, before it scrolls.
constexpr int kSmallestTextHeight = 9;

}  // namespace

ScreenFit::ScreenFit(QWidget& window, const QWidget& controls, std::function<void()> layOut)
    : window_(window), controls_(controls), layOut_(std::move(layOut)) {}

void ScreenFit::StandAt(QPoint wanted) {
  window_.move(wanted);
  FitFrame();
  const int step = 2 * QFontMetrics(window_.font()).height();
  PlaceAmongProgramWindows(
      window_, [&](const QList<QPoint>& taken) { return Cascade(window_.frameGeometry(), taken, step, Room()); });
}

QRect ScreenFit::Room() const {
  const QScreen* where = window_.screen();
  if (where == nullptr) return {};
  QRect available = where->availableGeometry();
  // At a scale such as 150 % a logical pixel at an edge may lie half off the screen, and a
  // frame thinner than one logical pixel counts as none.
  if (window_.devicePixelRatioF() != std::floor(window_.devicePixelRatioF())) available.adjust(1, 1, -1, -1);
  return available;
}

void ScreenFit::FitFrame() {
  if (window_.screen() == nullptr) return;
  const QRect frame = window_.frameGeometry(), client = window_.geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  if (margins == fittedFrame_) return;
  fittedFrame_ = margins;
  const QRect available = Room();
  // The layout scales with its font: a smaller font lays the form out smaller, every caption
  // whole, down to the smallest legible text.
  const double floor = window_.font().pointSizeF() * kSmallestTextHeight / QFontMetricsF(window_.font()).height();
  for (int round = 0; round < 8; ++round) {
    const double shrink = ShrinkToFit(controls_.size(), margins, available.size());
    if (shrink >= 1 || window_.font().pointSizeF() <= floor) break;
    QFont smaller = window_.font();
    smaller.setPointSizeF(std::max(window_.font().pointSizeF() * shrink, floor));
    window_.setFont(smaller);
    layOut_();
  }
  // The margins a style draws round a caption do not shrink with the text, so on a small
  // enough screen no font fits: the controls then scroll in a window that takes the room
  // there is.
  room_ = available.size().shrunkBy(margins);
  FitRoom();
  const QSize framed = window_.size().grownBy(margins);
  window_.move(FitOnScreen(QRect(window_.frameGeometry().topLeft(), framed), available));
}

void ScreenFit::FitRoom() {
  const QSize controls = controls_.size();
  // Controls that must scroll one way take the whole room, so that a scroll bar across the
  // bottom takes nothing the other way could have shown.
  window_.setFixedSize(controls.width() <= room_.width() && controls.height() <= room_.height() ? controls : room_);
}

}  // namespace flashwright::window
