#include "window/FocusStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace flashwright::window {

namespace {

// The thickness of the focus mark, in the window's pixels.
constexpr int kFocusWidth = 2;
// The thickness of a radio button's circle.
constexpr double kOutlineWidth = 2;
// WCAG's least contrast for a focus mark and the outline of a control.
constexpr double kLeastContrast = 3.0;

double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// In whole steps of 255, as the colour is painted, so that its contrast is the one measured.
QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

// A ring `width` thick just inside `rect`.
void Ring(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
  const int across = std::min(width, rect.width() / 2), down = std::min(width, rect.height() / 2);
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), down), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom() - down + 1, rect.width(), down), colour);
  painter.fillRect(QRect(rect.left(), rect.top(), across, rect.height()), colour);
  painter.fillRect(QRect(rect.right() - across + 1, rect.top(), across, rect.height()), colour);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = Luminance(a), second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Contrasting(const QColor& preferred, const QColor& fallback, std::initializer_list<QColor> against,
                   double ratio) {
  return Contrasting(preferred, fallback, std::vector<QColor>(against), ratio);
}

QColor Contrasting(const QColor& preferred, const QColor& fallback, const std::vector<QColor>& against, double ratio) {
  for (int step = 0; step <= 20; ++step) {
    const QColor candidate = Mix(preferred, fallback, step / 20.0);
    if (std::all_of(against.begin(), against.end(),
                    [&](const QColor& other) { return ContrastRatio(candidate, other) >= ratio; }))
      return candidate;
  }
  return fallback;
}

QColor FocusColour(const QPalette& palette) {
  return Contrasting(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                     {palette.color(QPalette::Window), palette.color(QPalette::Button), palette.color(QPalette::Base)},
                     kLeastContrast);
}

QColor OutlineColour(const QPalette& palette) {
  // Fusion's own outline, darkened or lightened as far as the window needs.
  return Contrasting(palette.color(QPalette::Window).darker(140), palette.color(QPalette::WindowText),
                     {palette.color(QPalette::Window)}, kLeastContrast);
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  switch (element) {
    case PE_FrameFocusRect:
      Ring(*painter, option->rect, kFocusWidth, FocusColour(option->palette));
      return;
    case PE_FrameLineEdit:
      Ring(*painter, option->rect, 1, OutlineColour(option->palette));
      if ((option->state & State_HasFocus) != 0)
        Ring(*painter, option->rect.adjusted(1, 1, -1, -1), kFocusWidth, FocusColour(option->palette));
      return;
    case PE_PanelButtonCommand:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      // A style may mark a push button's focus on its panel alone, too faintly to be seen.
      if ((option->state & State_HasFocus) != 0 && (option->state & State_KeyboardFocusChange) != 0) {
        const QRect ring = subElementRect(SE_PushButtonFocusRect, option, widget);
        Ring(*painter, ring, kFocusWidth, RingColour(*option, ring, widget));
      }
      return;
    case PE_IndicatorRadioButton: {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing, true);
      // Thick enough that the smoothed circle keeps pixels of the full colour all round.
      painter->setPen(QPen(OutlineColour(option->palette), kOutlineWidth));
      painter->setBrush(Qt::NoBrush);
      const double inset = kOutlineWidth / 2;
      painter->drawEllipse(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
      painter->restore();
      return;
    }
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

// The ring stands out from the pixels it covers and those beside it, as the button looks
// without the focus: a style paints a button's face lighter or darker than the palette's
// button colour (Fusion lightens a dark one), so the panel is painted aside and read back.
QColor FocusStyle::RingColour(const QStyleOption& option, const QRect& ring, const QWidget* widget) const {
  QImage panel(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
  panel.fill(option.palette.color(QPalette::Window));
  {
    QPainter painter(&panel);
    // A button's option whole where it is one (a style may read its features); QStyleOption's
    // destructor is not virtual, so each is a value of its own type.
    const auto paint = [&](auto unfocused) {
      unfocused.rect = QRect(QPoint(0, 0), option.rect.size());
      unfocused.state &= ~(State_HasFocus | State_KeyboardFocusChange);
      QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &unfocused, &painter, widget);
    };
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option))
      paint(QStyleOptionButton(*button));
    else
      paint(QStyleOption(option));
  }
  std::vector<QColor> beside = {option.palette.color(QPalette::Window), option.palette.color(QPalette::Button)};
  const QRect inside = ring.translated(-option.rect.topLeft()).adjusted(-1, -1, 1, 1).intersected(panel.rect());
  const auto take = [&](int x, int y) {
    const QColor colour = panel.pixelColor(x, y);
    if (std::find(beside.begin(), beside.end(), colour) == beside.end()) beside.push_back(colour);
  };
  // The pixels of the ring's band and one on either side of it, down the middle of each edge and across.
  for (int depth = 0; depth < kFocusWidth + 2; ++depth)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      take(x, std::min(inside.top() + depth, inside.bottom()));
      take(x, std::max(inside.bottom() - depth, inside.top()));
    }
  for (int depth = 0; depth < kFocusWidth + 2; ++depth)
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      take(std::min(inside.left() + depth, inside.right()), y);
      take(std::max(inside.right() - depth, inside.left()), y);
    }
  return Contrasting(option.palette.color(QPalette::Highlight), option.palette.color(QPalette::ButtonText), beside,
                     kLeastContrast);
}

QRect FocusStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  switch (element) {
    case SE_PushButtonFocusRect:
      // Along the button's edge, clear of its caption.
      return option->rect.adjusted(1, 1, -1, -1);
    case SE_RadioButtonFocusRect:
      // Round the circle of a radio button with no caption, not over it.
      if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
          button != nullptr && button->text.isEmpty() && button->icon.isNull())
        return QProxyStyle::subElementRect(SE_RadioButtonIndicator, option, widget)
            .adjusted(-kFocusWidth - 1, -kFocusWidth - 1, kFocusWidth + 1, kFocusWidth + 1)
            .intersected(option->rect);
      return QProxyStyle::subElementRect(element, option, widget);
    default:
      return QProxyStyle::subElementRect(element, option, widget);
  }
}

QColor TooltipTextColour(const QColor& themed, const QPalette& tips) {
  return Contrasting(themed, tips.color(QPalette::ToolTipText), {tips.color(QPalette::ToolTipBase)}, 4.5);
}

void FocusStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  // Windows' visual styles give tooltips a text colour of their theme's, which some themes
  // make too faint to read on the tip's white.
  if (widget == nullptr || !widget->inherits("QTipLabel")) return;
  QPalette palette = widget->palette();
  const QColor text = TooltipTextColour(palette.color(QPalette::Inactive, QPalette::ToolTipText), QToolTip::palette());
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    for (const auto role : {QPalette::ToolTipText, QPalette::WindowText}) palette.setColor(group, role, text);
  widget->setPalette(palette);
}

void UseStyle(const QString& name) { QApplication::setStyle(new FocusStyle(QStyleFactory::create(name))); }

}  // namespace flashwright::window
