#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDesignTextHeight = 13.0;
constexpr double kSteps = 64.0;

}  // namespace

double LayoutScale(double textHeight, std::span<const ScaleNeed> needs) {
  double scale = textHeight / kDesignTextHeight;
  for (const ScaleNeed& need : needs) scale = std::max(scale, need.content / need.room);
  return std::ceil(scale * kSteps) / kSteps;
}

QPoint FitOnScreen(const QRect& wanted, const QRect& available) {
  const auto fit = [](int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
  };
  return {fit(wanted.left(), wanted.width(), available.left(), available.width()),
          fit(wanted.top(), wanted.height(), available.top(), available.height())};
}

double ShrinkToFit(QSize client, QMargins frame, QSize available) {
  const double across = double(available.width() - frame.left() - frame.right()) / client.width();
  const double down = double(available.height() - frame.top() - frame.bottom()) / client.height();
  const double factor = std::min(across, down);
  return factor >= 1 ? 1.0 : std::max(1.0, std::floor(factor * kSteps)) / kSteps;
}
