#include "content/HomeMovie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Codes/Catalogue/Picture.h"
#include "GeneratedMovie.h"
#include "runtime/Renderer.h"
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
    for (int i = 0; i < content::HomeMovie::kButtons; ++i) {
      int lesson = page * content::HomeMovie::kButtons + i + 1;
      rt::Item* button = home.top->Child("btn" + Num(i));
      ASSERT_NE(button, nullptr);
      // The one field of the page written on the button shows its lesson's number.
      std::vector<const rt::TextField*> onButton;
      std::function<void(const rt::Item&)> collect = [&](const rt::Item& it) {
        if (!it.Visible()) return;
        if (auto* t = dynamic_cast<const rt::TextField*>(&it)) {
          rt::Point c = Centre(*t);
          if (button->GetBounds().Contains(c.x, c.y)) onButton.push_back(t);
        }
        if (auto* c = dynamic_cast<const rt::Clip*>(&it))
          for (const auto& ch : c->Children()) collect(*ch);
      };
      collect(*menu);
      ASSERT_EQ(onButton.size(), 1u) << "lesson " << lesson;
      EXPECT_EQ(onButton[0]->Text(), Num(lesson));
      rt::Point at = Centre(*onButton[0]);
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

// Each marker shows the topic of the lesson whose button it lies under, as a
// picture of the vocabulary (not a plain text card), changing with the page;
// the picture stays on the marker's card, clear of the buttons.
TEST(HomeMovie, MarkersShowTheTopicOfEachLessonOnBothPages) {
  for (int lesson = 1; lesson <= 2 * content::HomeMovie::kButtons; ++lesson) {
    const std::string words = content::HomeMovie::TopicWords(lesson);
    ASSERT_FALSE(words.empty()) << "lesson " << lesson;
    EXPECT_NE(catalogue::ParsePicture(words).kind, catalogue::Picture::Kind::Text)
        << "lesson " << lesson << ": \"" << words << "\" is no picture of the vocabulary";
  }
  EXPECT_EQ(content::HomeMovie::TopicWords(0), "");
  EXPECT_EQ(content::HomeMovie::TopicWords(29), "");

  GeneratedMovie home("Index");
  ASSERT_TRUE(home.top);
  rt::Stage stage(home.data->width, home.data->height, home.data->fps);
  stage.Root().AddChild(home.top);
  home.top->Child("mcIntro")->SetVisible(false);
  auto* menu = home.At<rt::Clip>("mcMenu");
  ASSERT_NE(menu, nullptr);
  // The markers lie under the page artwork, which draws the pictures on them.
  EXPECT_LT(home.top->ChildIndex(home.top->Child("mc0")), home.top->ChildIndex(menu));

  rt::Renderer renderer(static_cast<int>(home.data->width), static_cast<int>(home.data->height));
  std::vector<std::vector<uint32_t>> seen[2];
  for (int page = 0; page < 2; ++page) {
    menu->GotoAndStop(page * 70 + 7);
    renderer.Invalidate();
    renderer.Render(stage);
    for (int i = 0; i < content::HomeMovie::kButtons; ++i) {
      rt::Item* marker = home.top->Child("mc" + Num(i));
      ASSERT_NE(marker, nullptr);
      const rt::Rect box = marker->GetBounds();
      EXPECT_GE(box.w, content::HomeMovie::kTile - 1) << "mc" << i;
      EXPECT_FALSE(box.Intersects(home.top->Child("btn" + Num(i))->GetBounds())) << "mc" << i;
      std::vector<uint32_t> pixels;
      int coloured = 0;
      for (int y = static_cast<int>(box.y) + 8; y < static_cast<int>(box.y + box.h) - 8; ++y)
        for (int x = static_cast<int>(box.x) + 8; x < static_cast<int>(box.x + box.w) - 8; ++x) {
          uint32_t px = renderer.PixelAt(x, y);
          pixels.push_back(px);
          coloured += (px & 0xFFFFFF) != 0xFFFFFF;
        }
      // Something is drawn on the white card.
      EXPECT_GT(coloured, static_cast<int>(pixels.size()) / 20) << "page " << page << ", mc" << i;
      seen[page].push_back(std::move(pixels));
    }
  }
  for (int i = 0; i < content::HomeMovie::kButtons; ++i)
    EXPECT_NE(seen[0][i], seen[1][i]) << "mc" << i << " shows the same picture for lessons " << i + 1 << " and "
                                      << i + 15;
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
