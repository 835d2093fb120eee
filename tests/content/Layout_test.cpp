// The computed layout of a screen's items: rows of sentences that share the
// band's width, above a tray.

#include "content/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using content::layout::Arrange;
using content::layout::Box;
using content::layout::Group;
using content::layout::Zone;

// Sentences of places, one or two a row, above a tray of tiles: the rows
// share the band's width, stay on the stage above the tray and apart from
// each other, and keep the items as tall as the tray's tiles need.
TEST(Layout, SentencesShareTheBandsWidthRowByRowAboveTheTray) {
  struct Case {
    int sentences, perRow, tiles;
  };
  for (const Case& c : std::vector<Case>{{4, 1, 20}, {3, 1, 9}, {6, 2, 20}, {5, 2, 10}, {1, 1, 5}}) {
    SCOPED_TRACE(std::to_string(c.sentences) + " sentences, " + std::to_string(c.perRow) + " a row");
    const std::vector<Group> groups = {
        {.zone = Zone::Work, .count = c.sentences, .most = 110, .pad = 6, .stretch = true, .perRow = c.perRow},
        {.zone = Zone::Tray, .count = c.tiles, .most = 100, .tight = true}};
    const content::layout::Plan plan = Arrange(groups);
    ASSERT_TRUE(plan.fits);
    ASSERT_EQ(plan.boxes[0].size(), static_cast<size_t>(c.sentences));
    const Box main = content::layout::MainArea();
    double trayTop = 720;
    for (const Box& t : plan.boxes[1]) trayTop = std::min(trayTop, t.y);
    const double rowW = (main.w - (c.perRow - 1) * 14) / c.perRow;
    for (size_t i = 0; i < plan.boxes[0].size(); ++i) {
      const Box& s = plan.boxes[0][i];
      EXPECT_NEAR(s.w, rowW, 9) << i;  // the band's width, less the gap between two
      EXPECT_GE(s.x, main.x - 0.5);
      EXPECT_LE(s.Right(), main.Right() + 0.5);
      EXPECT_GE(s.y, main.y - 0.5);
      EXPECT_LE(s.Bottom(), trayTop + 0.5);
      EXPECT_GE(s.h, plan.size + 12 - 0.5);  // a tile and the place's rim
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(s.Overlaps(plan.boxes[0][j])) << i << " and " << j;
    }
  }
}

}  // namespace
