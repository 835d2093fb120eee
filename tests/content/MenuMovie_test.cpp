/*
 * Loads generated menu movies and checks them in two ways. One test walks the catalogue and looks
 * inside each lesson's menu for its named clips and texts; the other puts a single menu on a stage
 * and asks which item the pointer would hit with the screen area hidden, then shown.
 */
#include "content/MenuMovie.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GeneratedMovie.h"
#include "Codes/Catalogue/Catalogue.h"
#include "runtime/Stage.h"

namespace {

rt::Point Centre(const rt::Item& item) {
  rt::Rect r = item.GetBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST(MenuMovie, EveryLessonsMenuHoldsItsItemsNumberAndTitle) {
  for (const auto& lesson : catalogue::Lessons()) {
    SCOPED_TRACE("lesson " + std::to_string(lesson.lesson));
    GeneratedMovie menu("Volume7/lession" + std::to_string(lesson.lesson) + "/caidan");
    ASSERT_TRUE(menu.top);
    for (const char* name : {"container", "a1", "a2", "a3", "a4", "btnBack", "mubiao"}) {
      auto* item = dynamic_cast<rt::Clip*>(menu.top->Child(name));
      ASSERT_NE(item, nullptr) << name;
      if (std::string(name) != "container") {
        // The shorter side decides, so a 300 by 90 entry fails; the container is exempt from the
        // size but must still be a clip.
        EXPECT_GE(std::min(item->Width(), item->Height()), 100) << name;
      }
    }
    auto* host = menu.At<rt::Clip>("container/host");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->NumChildren(), 0);
    std::vector<std::string> texts = menu.Texts();
    // A text must equal the number exactly: for lesson 7, "7" passes but "Lesson 7" does not.
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(lesson.lesson)), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), lesson.title), texts.end());
  }
}

// The screen area is hidden until a screen is shown; shown, it lies over the
// whole menu, so the menu's entries no longer take the pointer.
TEST(MenuMovie, ScreenAreaCoversTheMenuWhileShown) {
  GeneratedMovie menu("Volume7/lession28/caidan");
  ASSERT_TRUE(menu.top);
  rt::Stage stage(menu.data->width, menu.data->height, menu.data->fps);
  stage.Root().AddChild(menu.top);
  rt::Item* container = menu.top->Child("container");
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(container->Visible());
  // Later children lie on top, so the container must be last to cover the entries.
  EXPECT_EQ(menu.top->ChildIndex(container), menu.top->NumChildren() - 1);
  for (const char* name : {"a1", "a2", "a3", "a4", "btnBack", "mubiao"}) {
    rt::Item* item = menu.top->Child(name);
    rt::Point at = Centre(*item);
    // The previous pass left the container shown; without hiding it again, the next entry would be
    // found covered.
    container->SetVisible(false);
    EXPECT_EQ(stage.TargetAt(at.x, at.y), item) << name;
    container->SetVisible(true);
    EXPECT_EQ(stage.TargetAt(at.x, at.y), container) << name;
  }
}

}  // namespace
