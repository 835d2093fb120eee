/*
 * Checks hit testing, change tracking and PNG files for images with premultiplied ARGB pixels. A
 * point hits where the image has paint, a different image object marks the bitmap for redrawing,
 * and a saved picture loads back with the same pixels. Checker supplies the small image, as a new
 * object on every call.
 */
#include "runtime/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "runtime/Png.h"

namespace rt {
namespace {

std::shared_ptr<Image> Checker() {
  auto img = std::make_shared<Image>();
  img->width = 3;
  img->height = 2;
  // Opaque red, transparent, half-transparent green (premultiplied); then a row of blue, clear, white.
  img->pixels = {0xFFFF0000, 0x00000000, 0x80008000, 0xFF0000FF, 0x00000000, 0xFFFFFFFF};
  return img;
}

TEST(Bitmap, TransparentPixelsMiss) {
  auto b = Make<Bitmap>();
  EXPECT_TRUE(b->LocalBounds().Empty());
  EXPECT_FALSE(b->HitLocal({0, 0}));
  b->SetImage(Checker());
  EXPECT_EQ(b->LocalBounds(), (Rect{0, 0, 3, 2}));
  struct Case {
    double x, y;
    bool hit;
  };
  // In row 0, x 1.5 falls on the clear pixel and misses, while x 2.5 falls on alpha 0x80 and hits.
  // The far corner (3, 2) still counts as inside; 3.1 does not.
  const Case cases[] = {{0.5, 0.5, true}, {1.5, 0.5, false}, {2.5, 0.5, true},
                        {1.5, 1.9, false}, {3.0, 2.0, true}, {3.1, 1.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(b->HitLocal({c.x, c.y}), c.hit);
  }
  b->SetVisible(false);
  EXPECT_FALSE(b->HitLocal({0.5, 0.5}));
}

TEST(Bitmap, SettingTheSameImageChangesNothing) {
  auto b = Make<Bitmap>();
  auto img = Checker();
  b->SetImage(img);
  // Cleared by hand, so a flag seen below can only come from the SetImage after it.
  b->Render().dirty = false;
  b->SetImage(img);
  EXPECT_FALSE(b->Render().dirty);
  // Equal pixels in a new object: what counts is which image it is, not what it shows.
  b->SetImage(Checker());
  EXPECT_TRUE(b->Render().dirty);
  EXPECT_EQ(b->NewInstance()->GetType(), Item::Type::Bitmap);
}

TEST(Bitmap, PngRoundTripAndBadFiles) {
  auto img = Checker();
  std::string path = ::testing::TempDir() + "bitmap_test.png";
  ASSERT_TRUE(SavePng(path, img->pixels.data(), img->width, img->height, img->width * 4));
  auto back = LoadPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, img->pixels);
  std::remove(path.c_str());

  EXPECT_FALSE(LoadPng(::testing::TempDir() + "no-such-file.png"));
  std::string junk = ::testing::TempDir() + "bitmap_test_junk.png";
  std::ofstream(junk) << "not a picture";
  EXPECT_FALSE(LoadPng(junk));
  std::remove(junk.c_str());
}

}  // namespace
}  // namespace rt
