// The window's scale and place as arithmetic, run without a window or an application object.
#include <gtest/gtest.h>

#include <vector>

#include "window/Geometry.h"

namespace {

using namespace flashwright::window;

// The scale is the largest of text height over 13 and each need's ratio, rounded up to a
// sixty-fourth so that nothing comes out narrower than it needs. Text of 16 gives 16 / 13 * 64 =
// 78.8, so 79 / 64; a ratio of 1.5 is exactly 96 / 64 and stays.
TEST(LayoutScale, FollowsTheTextAndTheWidestCaptionInSixtyFourths) {
  const struct {
    const char* name;
    double textHeight;
    // Each pair is the width wanted, then the room for it: {120, 100} asks for a scale of 1.2.
    std::vector<ScaleNeed> needs;
    double scale;
  } rows[] = {
      {"text as high as the layout was drawn for", 13, {}, 1.0},
      {"captions that fit", 13, {{90, 100}, {13, 17}}, 1.0},
      {"text higher than that", 16, {}, 79 / 64.0},
      {"a caption wider than its room", 13, {{120, 100}}, 77 / 64.0},
      {"the widest need wins", 13, {{50, 100}, {130, 100}, {110, 100}}, 84 / 64.0},
      {"never below the text's own", 20, {{10, 100}}, 99 / 64.0},
      {"a need already on a step stays", 13, {{150, 100}}, 1.5},
      {"smaller text still fills its captions", 10, {{95, 100}}, 61 / 64.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_DOUBLE_EQ(LayoutScale(row.textHeight, row.needs), row.scale);
  }
}

// Eight points is scale 1, and smaller text stays there. The result is not the bare ratio: 9 / 8
// is 1.125 but 1.0 is expected, and 12.5 / 8 is 1.5625 but 1.5 is.
TEST(DesktopTextScale, GrowsTheWindowWithTheDesktopsTextNeverShrinksIt) {
  const struct {
    double desktopPoints, scale;
  } rows[] = {{6, 1.0}, {8, 1.0}, {9, 1.0}, {12.5, 1.5}, {16, 2.0}, {24, 3.0}};
  for (const auto& row : rows) EXPECT_DOUBLE_EQ(DesktopTextScale(row.desktopPoints), row.scale) << row.desktopPoints;
}

// The frame comes off the available size first, and the tighter direction is rounded down to a
// sixty-fourth, since rounding up could overflow. For 1226 wide on 1024: (1024 - 2) / 1226 * 64 =
// 53.4, so 53 / 64.
TEST(ShrinkToFit, KeepsAWindowThatFitsAndShrinksOneThatDoesNot) {
  const QMargins frame(1, 20, 1, 1);  // a title bar and thin borders
  const struct {
    const char* name;
    QSize client, available;
    double factor;
  } rows[] = {
      {"fits with room to spare", {732, 252}, {1280, 1024}, 1.0},
      {"fits to the pixel", {1278, 1003}, {1280, 1024}, 1.0},
      {"one pixel too wide with its frame", {1279, 252}, {1280, 1024}, 63 / 64.0},
      {"150 % of the window on a 1024-pixel screen", {1226, 423}, {1024, 600}, 53 / 64.0},
      {"too tall, not too wide", {600, 700}, {1280, 600}, 52 / 64.0},
      {"never below one sixty-fourth", {5000, 5000}, {10, 30}, 1 / 64.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const double factor = ShrinkToFit(row.client, frame, row.available);
    EXPECT_DOUBLE_EQ(factor, row.factor);
    // At the floor of 1 / 64 the window may still not fit: 5000 / 64 is about 78, wider than the
    // 10 available.
    if (factor < 1 && factor > 1 / 64.0) {
      EXPECT_LE(row.client.width() * factor + frame.left() + frame.right(), row.available.width());
      EXPECT_LE(row.client.height() * factor + frame.top() + frame.bottom(), row.available.height());
    }
  }
}

// A place counts as taken even when a window is a pixel off it, but not when one is a whole step
// of 26 away. With two cascaded already, the farther is listed first, so one pass through the list
// would stop at (226, 204), which is taken.
TEST(Cascade, StepsDownAndRightFromEveryWindowInTheWayAsFarAsTheScreenLeavesRoom) {
  const QRect screen(0, 0, 1280, 1024);
  const struct {
    const char* name;
    QRect wanted;
    // Top left corners of the open windows, in no particular order.
    QList<QPoint> taken;
    QPoint place;
  } rows[] = {
      {"none open", {200, 178, 732, 252}, {}, {200, 178}},
      {"one elsewhere", {200, 178, 732, 252}, {{500, 300}}, {200, 178}},
      {"one on the place", {200, 178, 732, 252}, {{200, 178}}, {226, 204}},
      {"one a pixel off, as a manager may put it", {200, 178, 732, 252}, {{201, 178}}, {226, 204}},
      {"two cascaded already", {200, 178, 732, 252}, {{226, 204}, {200, 178}}, {252, 230}},
      {"one a step off only", {200, 178, 732, 252}, {{226, 204}}, {200, 178}},
      {"too wide to step right: it steps down", {200, 178, 1260, 378}, {{20, 178}}, {20, 204}},
      {"no room either way", {0, 0, 1280, 1024}, {{0, 0}}, {0, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A width of 1260 leaves x at most 1280 - 1260 = 20, so that row meets the window at (20, 178)
    // and only y can step. With no room either way the taken place is returned, so the search must
    // end there.
    EXPECT_EQ(Cascade(row.wanted, row.taken, 26, screen), row.place);
  }
}

// The right and bottom edges pull the window back, as in 1280 - 1098 = 182 and 400 - 252 = 148.
// The left and top edges take precedence, so a window larger than the area starts at its top left
// corner.
TEST(FitOnScreen, KeepsThePlaceThatFitsAndMovesJustEnoughOtherwise) {
  const struct {
    const char* name;
    QRect wanted, available;
    QPoint expected;
  } rows[] = {
      {"fits", {200, 178, 732, 252}, {0, 0, 1280, 1024}, {200, 178}},
      {"150 % on 1280x1024: moved left", {200, 178, 1098, 378}, {0, 0, 1280, 1024}, {182, 178}},
      {"runs off the bottom", {200, 178, 732, 252}, {0, 0, 1024, 400}, {200, 148}},
      {"a panel at the top", {200, 10, 732, 252}, {0, 30, 1280, 994}, {200, 30}},
      {"a second screen to the right", {200, 178, 732, 252}, {1280, 0, 1920, 1080}, {1280, 178}},
      {"wider and taller than the area", {200, 178, 900, 700}, {10, 20, 853, 682}, {10, 20}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FitOnScreen(row.wanted, row.available), row.expected);
  }
}

}  // namespace
