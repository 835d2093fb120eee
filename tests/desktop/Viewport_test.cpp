#include "runtime/desktop/Viewport.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

TEST(Viewport, FitsTheStageKeepingItsAspectAndCentresIt) {
  struct Case {
    double stageW, stageH;
    int pixelW, pixelH;
    double scale;
    int left, top, width, height;
  };
  const Case cases[] = {
      {1280, 720, 1280, 720, 1.0, 0, 0, 1280, 720},       // same size
      {1280, 720, 1920, 1080, 1.5, 0, 0, 1920, 1080},     // same aspect, larger
      {1280, 720, 1280, 1024, 1.0, 0, 152, 1280, 720},    // bars above and below
      {1280, 720, 2560, 1080, 1.5, 320, 0, 1920, 1080},   // bars left and right
      {1280, 720, 640, 480, 0.5, 0, 60, 640, 360},        // smaller than the stage
      {1280, 720, 1000, 1000, 0.78125, 0, 218, 1000, 563},  // whole pixels, rounded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pixelW << "x" << c.pixelH);
    Viewport v(c.stageW, c.stageH, c.pixelW, c.pixelH, c.pixelW, c.pixelH);
    EXPECT_DOUBLE_EQ(v.Scale(), c.scale);
    EXPECT_EQ(v.Left(), c.left);
    EXPECT_EQ(v.Top(), c.top);
    EXPECT_EQ(v.PixelWidth(), c.width);
    EXPECT_EQ(v.PixelHeight(), c.height);
  }
}

TEST(Viewport, MapsWindowAndTouchPositionsToStageCoordinates) {
  // A HiDPI window: 960x600 units, 1920x1200 pixels; the 1280x720 stage is
  // shown at 1.5 with 60-pixel bars above and below.
  Viewport v(1280, 720, 960, 600, 1920, 1200);
  ASSERT_DOUBLE_EQ(v.Scale(), 1.5);
  ASSERT_EQ(v.Top(), 60);
  struct Case {
    double wx, wy;  // window units
    Point stage;
  };
  const Case cases[] = {
      {0, 30, {0, 0}},         // top left corner of the stage
      {480, 300, {640, 360}},  // centre
      {960, 570, {1280, 720}},  // bottom right corner
      {480, 0, {640, -40}},    // on the top bar: outside the stage
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.wx << "," << c.wy);
    Point p = v.WindowToStage(c.wx, c.wy);
    EXPECT_DOUBLE_EQ(p.x, c.stage.x);
    EXPECT_DOUBLE_EQ(p.y, c.stage.y);
    Point t = v.FractionToStage(c.wx / 960, c.wy / 600);
    EXPECT_NEAR(t.x, c.stage.x, 1e-9);
    EXPECT_NEAR(t.y, c.stage.y, 1e-9);
  }
}

}  // namespace
