#include "content/HomeMovie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GeneratedMovie.h"
#include "runtime/Stage.h"

namespace {

std::string Num(int i) { return std::to_string(i); }

rt::Point Centre(const rt::Item& item) {
  rt::Rect r = item.GetBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST(HomeMovie, HoldsEveryItemTheHomeScreenLooksUp) {
  GeneratedMovie home("Index");
  ASSERT_TRUE(home.top);
  EXPECT_EQ(home.TopKind().className, "Index");
  std::vector<std::string> clips = {"btnPage0", "btnPage1", "btnExit", "lesContainer", "mcIntro", "mcIntro/btn",
                                    "mcIntro/mcCloud", "mcIntro/mcCloud/mc", "mcLogo", "mcMenu"};
  for (int i = 0; i < content::HomeMovie::kButtons; ++i) {
    clips.push_back("btn" + Num(i));
    clips.push_back("mc" + Num(i));
  }
  for (const std::string& path : clips) {
    EXPECT_NE(home.At<rt::Clip>(path), nullptr) << path;
    // Direct children of the top clip, as the home screen finds them by name.
    if (path.find('/') == std::string::npos) {
      EXPECT_NE(home.top->Child(path), nullptr) << path;
    }
  }
  for (const char* path : {"btnPage0/txt", "btnPage1/txt", "mcIntro/mcCloud/mc/txt"})
    EXPECT_NE(home.At<rt::TextField>(path), nullptr) << path;
  auto* container = home.At<rt::Clip>("lesContainer");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->NumChildren(), 0);
  // Menus load over everything of the home screen but the logo.
  EXPECT_EQ(home.top->ChildIndex(container), home.top->NumChildren() - 2);
  EXPECT_EQ(home.top->ChildIndex(home.top->Child("mcLogo")), home.top->NumChildren() - 1);
}

// Frame 7 of mcMenu shows lessons 1 to 14 and frame 77 lessons 15 to 28, each
// number on its button; the numbers let the pointer through to the buttons.
TEST(HomeMovie, PageArtworkNumbersEachButtonAndLetsClicksThrough) {
  GeneratedMovie home("Index");
  ASSERT_TRUE(home.top);
  rt::Stage stage(home.data->width, home.data->height, home.data->fps);
  stage.Root().AddChild(home.top);
  home.top->Child("mcIntro")->SetVisible(false);
  auto* menu = home.At<rt::Clip>("mcMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->TotalFrames(), 77);

  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE("page " + Num(page));
    menu->GotoAndStop(page * 70 + 7);
    std::vector<std::string> texts;
    GeneratedMovie::Texts(*menu, texts);
    ASSERT_EQ(texts.size(), 14u);
    for (int i = 0; i < content::HomeMovie::kButtons; ++i) {
      int lesson = page * content::HomeMovie::kButtons + i + 1;
      rt::Item* button = home.top->Child("btn" + Num(i));
      ASSERT_NE(button, nullptr);
      // Find the field that shows the lesson's number and check it sits on the button.
      const rt::TextField* number = nullptr;
      std::function<void(const rt::Item&)> find = [&](const rt::Item& it) {
        if (!it.Visible()) return;
        if (auto* t = dynamic_cast<const rt::TextField*>(&it); t && t->Text() == Num(lesson)) number = t;
        if (auto* c = dynamic_cast<const rt::Clip*>(&it))
          for (const auto& ch : c->Children()) find(*ch);
      };
      find(*menu);
      ASSERT_NE(number, nullptr) << "lesson " << lesson;
      rt::Point at = Centre(*number);
      EXPECT_TRUE(button->GetBounds().Contains(at.x, at.y)) << "lesson " << lesson;
      EXPECT_EQ(stage.TargetAt(at.x, at.y), button) << "lesson " << lesson;
    }
  }
  // The markers under the buttons do not take the pointer either: it reaches
  // the background of the home screen.
  for (int i = 0; i < content::HomeMovie::kButtons; ++i) {
    rt::Point at = Centre(*home.top->Child("mc" + Num(i)));
    EXPECT_EQ(stage.TargetAt(at.x, at.y), home.top.get()) << "mc" << i;
  }
}

TEST(HomeMovie, IntroOverlayCoversTheButtonsUntilClosed) {
  GeneratedMovie home("Index");
  ASSERT_TRUE(home.top);
  rt::Stage stage(home.data->width, home.data->height, home.data->fps);
  stage.Root().AddChild(home.top);
  rt::Item* intro = home.top->Child("mcIntro");
  rt::Item* start = home.At<rt::Item>("mcIntro/btn");
  rt::Point lesson = Centre(*home.top->Child("btn0"));
  rt::Point button = Centre(*start);
  EXPECT_EQ(stage.TargetAt(button.x, button.y), start);
  rt::Item* over = stage.TargetAt(lesson.x, lesson.y);
  EXPECT_TRUE(over == intro || over->Parent() == intro) << over->Name();
  intro->SetVisible(false);
  EXPECT_EQ(stage.TargetAt(lesson.x, lesson.y), home.top->Child("btn0"));
}

TEST(HomeMovie, ButtonsAreBigEnoughForSmallFingers) {
  GeneratedMovie home("Index");
  ASSERT_TRUE(home.top);
  std::vector<std::string> buttons = {"btnPage0", "btnPage1", "btnExit", "mcIntro/btn"};
  for (int i = 0; i < content::HomeMovie::kButtons; ++i) buttons.push_back("btn" + Num(i));
  for (const std::string& path : buttons) {
    auto* b = home.At<rt::Item>(path);
    ASSERT_NE(b, nullptr) << path;
    rt::Rect r = b->GetBounds();
    EXPECT_GE(std::min(r.w, r.h), 100) << path;
  }
}

}  // namespace
