/*
 * Checks that Vals makes a record of values on an item's first use, keeps it in the item's slot
 * and returns that same record afterwards, with nothing carried over to a new instance.
 */
#include "Velunto/ItemValues.h"

#include <gtest/gtest.h>

#include "runtime/Clip.h"

namespace {

TEST(ItemValuesTest, MadeAtFirstUseAndKeptInTheItem) {
  auto item = rt::Make<rt::Clip>();
  Velunto::ItemValues& values = Velunto::Vals(*item);
  EXPECT_FALSE(values.pos.has_value());
  EXPECT_FALSE(values.trans.has_value());
  EXPECT_EQ(values.belong, -1);
  // The colouring games read this default as a blank region.
  EXPECT_EQ(values.ans, -2);
  EXPECT_EQ(values.scaleValue, 1);

  values.pos = rt::Point{3, 4};
  values.ans = 2;
  EXPECT_EQ(&Velunto::Vals(*item), &values) << "one set of values per item";
  EXPECT_EQ(item->Slot(), &values);
  EXPECT_EQ(Velunto::Vals(*item).pos, (rt::Point{3, 4}));
  EXPECT_EQ(Velunto::Vals(*item).ans, 2);

  auto other = rt::Make<rt::Clip>();
  EXPECT_NE(&Velunto::Vals(*other), &values);
  EXPECT_FALSE(Velunto::Vals(*item->NewInstance()).pos.has_value()) << "copies start afresh";
}

}  // namespace
