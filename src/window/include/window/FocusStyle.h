#pragma once
// The style the window is drawn in, with a focus mark and control outlines that can be seen
// in any palette: a base style's own may be too faint to find the focus by (a pale ring round
// a radio button's caption), or vanish where the window is black.
#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <initializer_list>
#include <vector>

namespace flashwright::window {

/// The contrast ratio of two colours, as WCAG measures it: 1 to 21.
[[nodiscard]] double ContrastRatio(const QColor& a, const QColor& b);

/// `preferred`, or the nearest colour between it and `fallback` that stands out `ratio` : 1
/// from each of `against`; `fallback` itself where none does.
[[nodiscard]] QColor Contrasting(const QColor& preferred, const QColor& fallback, std::initializer_list<QColor> against,
                                 double ratio);
[[nodiscard]] QColor Contrasting(const QColor& preferred, const QColor& fallback, const std::vector<QColor>& against,
                                 double ratio);

/// The colour of the focus mark in a palette: its highlight, where that stands out 3 : 1 from
/// the window, the buttons and the fields; else as near to it as does.
[[nodiscard]] QColor FocusColour(const QPalette& palette);
/// The colour of a field's and a radio button's outline: 3 : 1 from the window.
[[nodiscard]] QColor OutlineColour(const QPalette& palette);

/// A base style (Fusion, say, or the one the user chose) with a focus mark two lines thick in
/// FocusColour, just inside a push button's edge and round a radio button's caption, a field
/// framed in OutlineColour and in FocusColour when focused, and a radio button's circle drawn
/// round in OutlineColour. Sizes and margins are the base style's.
class FocusStyle : public QProxyStyle {
 public:
  explicit FocusStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
  /// Polishes as the base style does; a tooltip's text is then made to read 4.5 : 1 against
  /// the tooltips' background, where the base style took a fainter colour from a theme.
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;

 private:
  /// The colour of a push button's focus ring: its highlight, or as near to it as stands out
  /// 3 : 1 from the face the base style paints under the ring and beside it.
  [[nodiscard]] QColor RingColour(const QStyleOption& option, const QRect& ring, const QWidget* widget) const;
};

/// The colour of a tooltip's text: `themed` (what the style would draw it in), or as near to
/// it as stands out 4.5 : 1 from the tooltips' own background in `tips`.
[[nodiscard]] QColor TooltipTextColour(const QColor& themed, const QPalette& tips);

/// Draws the whole application in the style named (a name QStyleFactory knows), with FocusStyle's marks.
void UseStyle(const QString& name);

}  // namespace flashwright::window
