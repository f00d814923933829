// Drawn here rather than taken from the style: the style looks it up in the desktop's icon
// theme, which costs the start several milliseconds and a megabyte.
#include "window/WarningSign.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace flashwright::window {

QIcon WarningIcon(int size, qreal pixelRatio) {
  const int side = static_cast<int>(std::ceil(size * pixelRatio));
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = side;
  const QPointF corners[] = {{s / 2, s * 0.06}, {s * 0.97, s * 0.92}, {s * 0.03, s * 0.92}};
  painter.setPen(QPen(QColor(0x80, 0x5a, 0x00), std::max(1.0, s / 16)));
  painter.setBrush(QColor(0xf5, 0xc2, 0x11));
  painter.drawPolygon(corners, 3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRect(QRectF(s * 0.45, s * 0.34, s * 0.1, s * 0.32));
  painter.drawRect(QRectF(s * 0.45, s * 0.72, s * 0.1, s * 0.1));
  painter.end();
  pixmap.setDevicePixelRatio(pixelRatio);
  return QIcon(pixmap);
}

QLabel* MakeWarningSign(QWidget* parent, const char* name) {
  const int side = QFontMetrics(parent->font()).height();
  auto* sign = new QLabel(parent);
  sign->setObjectName(name);
  sign->setPixmap(WarningIcon(side, parent->devicePixelRatioF()).pixmap(side, side));
  sign->resize(side, side);
  return sign;
}

}  // namespace flashwright::window
