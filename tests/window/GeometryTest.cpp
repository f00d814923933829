// The window's scale as arithmetic, run without a window or an application object.
#include <gtest/gtest.h>

#include <vector>

#include "Geometry.h"

namespace {

TEST(LayoutScale, FollowsTheTextAndTheWidestCaptionInSixtyFourths) {
  const struct {
    const char* name;
    double textHeight;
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

}  // namespace
