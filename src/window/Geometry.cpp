#include "window/Geometry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace flashwright::window {

double DesktopTextScale(double desktopPoints) {
  if (desktopPoints <= kUsualDesktopPoints) return 1.0;
  if (desktopPoints >= kDoubleDesktopPoints) return desktopPoints / kDoubleDesktopPoints * 2;
  return 1.0 + (desktopPoints - kUsualDesktopPoints) / (kDoubleDesktopPoints - kUsualDesktopPoints);
}

namespace {

constexpr double kDesignTextHeight = 13.0;
constexpr double kSteps = 64.0;

}  // namespace

ScaleNeed LabelNeed(const QLabel& label, int room) {
  return {label.sizeHint().width() + 1.0, static_cast<double>(room)};
}

std::array<ScaleNeed, 2> ButtonNeeds(const QAbstractButton& button, int width, int height, bool iconRoom) {
  // The style's contents rectangle of a large button tells the margins round the caption.
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.rect = QRect(0, 0, 1000, 1000);
  const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
  const QStyle& style = *button.style();
  const QRect contents =
      style.subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, &button);
  const QFontMetrics metrics(button.font());
  const QString& text = button.text();
  int textWidth = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
  if (iconRoom || !button.icon().isNull())
    textWidth += button.iconSize().width() + 4;  // the icon stands before the text
  // A caption in a face of taller lines than the window's own (Hangul, kana, Han) needs their height.
  const int line = std::max(metrics.height(), text.isEmpty() ? 0 : metrics.boundingRect(text).height());
  if (radio)
    return {ScaleNeed{textWidth + (text.isEmpty() ? 0 : 2) + 1000.0 - contents.width(), static_cast<double>(width)},
            ScaleNeed{static_cast<double>(std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), line)),
                      static_cast<double>(height)}};
  // A push button's caption keeps the margins the style gives it inside its frame, as the
  // button's own size hint does: a caption as wide as the contents touches the frame.
  const QSize framed = style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(1000, 1000), &button);
  return {ScaleNeed{textWidth + framed.width() - 1000.0, static_cast<double>(width)},
          ScaleNeed{line + 1000.0 - contents.height(), static_cast<double>(height)}};
}

double LayoutScale(double textHeight, std::span<const ScaleNeed> needs) {
  double scale = textHeight / kDesignTextHeight;
  // A 60 pixel caption in 40 units asks for 1.5, which outweighs a font ratio of 16 / 13.
  for (const ScaleNeed& need : needs) scale = std::max(scale, need.content / need.room);
  return std::ceil(scale * kSteps) / kSteps;
}

QPoint FitOnScreen(const QRect& wanted, const QRect& available) {
  const auto fit = [](int start, int length, int areaStart, int areaLength) {
    // Returning here also keeps the upper bound of the clamp from falling below its lower one,
    // which std::clamp does not allow.
    if (length >= areaLength) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
  };
  return {fit(wanted.left(), wanted.width(), available.left(), available.width()),
          fit(wanted.top(), wanted.height(), available.top(), available.height())};
}

QPoint Cascade(const QRect& wanted, const QList<QPoint>& taken, int step, const QRect& available) {
  // A window manager may put a frame a pixel or two from where it was asked for.
  const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 4; };
  QPoint place = FitOnScreen(wanted, available);
  for (qsizetype tries = 0; tries < taken.size(); ++tries) {
    if (std::none_of(taken.begin(), taken.end(), [&](QPoint corner) { return near(corner, place); })) break;
    const QPoint next = FitOnScreen(QRect(place + QPoint(step, step), wanted.size()), available);
    if (next == place) break;  // the screen leaves no room for a step
    place = next;
  }
  return place;
}

double ShrinkToFit(QSize client, QMargins frame, QSize available) {
  const double across = double(available.width() - frame.left() - frame.right()) / client.width();
  const double down = double(available.height() - frame.top() - frame.bottom()) / client.height();
  const double factor = std::min(across, down);
  // A factor of 0.9 is 57.6 steps and becomes 57 / 64; at least one step is kept, so the result
  // stays above zero even where the frame leaves no room.
  return factor >= 1 ? 1.0 : std::max(1.0, std::floor(factor * kSteps)) / kSteps;
}

}  // namespace flashwright::window
