/*
 * Checks that IndexAfter reads the number following a prefix and gives -1 when the rest is empty
 * or holds anything but digits.
 */
#include "Velunto/Names.h"

#include <gtest/gtest.h>

namespace {

TEST(IndexAfterTest, ReadsOnlyAPrefixFollowedByDigits) {
  // Leading zeros are fine, 007 being 7, but 99999999999 does not fit a 32-bit int and gives -1.
  struct Case { const char* name; const char* prefix; int index; } cases[] = {
      {"btn12", "btn", 12},        {"btn0", "btn", 0},          {"btn007", "btn", 7},
      {"btnPage1", "btnPage", 1},  {"btnPage1", "btn", -1},     {"btn", "btn", -1},
      {"bt1", "btn", -1},          {"xbtn1", "btn", -1},        {"btn1a", "btn", -1},
      {"btn-1", "btn", -1},        {"btn+1", "btn", -1},        {"btn 1", "btn", -1},
      {"btn99999999999", "btn", -1}, {"", "", -1},              {"7", "", 7},
  };
  for (const Case& c : cases) EXPECT_EQ(Velunto::IndexAfter(c.name, c.prefix), c.index) << c.name << " / " << c.prefix;
}

}  // namespace
