#include "Codes/Registration.h"

#include <gtest/gtest.h>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/LessonScreen.h"
#include "runtime/ClassRegistry.h"

namespace {

// Screens that share a class (another lesson's) must agree with it on the
// frame: the class wires the buttons and chain of the screen it was made for.
TEST(Registration, EveryScreenOfTheCatalogueHasAClassWithItsFrame) {
  rt::ClassRegistry registry;
  Codes::RegisterClasses(registry);
  EXPECT_TRUE(registry.Has("Index"));
  EXPECT_TRUE(registry.Has("Wrong"));
  int screens = 0;
  for (const catalogue::LessonSpec& lesson : catalogue::Lessons()) {
    for (const catalogue::ScreenSpec& s : lesson.screens) {
      ++screens;
      auto made = std::dynamic_pointer_cast<Codes::LessonScreen>(registry.Create(s.cls));
      ASSERT_TRUE(made) << s.cls;
      const catalogue::ScreenSpec& f = made->Spec();
      std::string where = "lession" + std::to_string(lesson.lesson) + "/" + s.movie + " as " + s.cls;
      EXPECT_EQ(f.label, s.label) << where;
      EXPECT_EQ(f.title, s.title) << where;
      EXPECT_EQ(f.prev, s.prev) << where;
      EXPECT_EQ(f.next, s.next) << where;
      EXPECT_EQ(f.buttons, s.buttons) << where;
    }
  }
  EXPECT_GT(screens, 28 * 8);
}

}  // namespace
