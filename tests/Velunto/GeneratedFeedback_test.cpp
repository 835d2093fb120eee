// The feedback movies as the content generator makes them, shown through the
// shared services: the try-again clip goes at its 82nd frame, the holder after
// the movie's last frame, and Check is usable again.
#include <gtest/gtest.h>

#include <filesystem>

#include "Codes/Registration.h"
#include "FakeSound.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Holder.h"
#include "runtime/Stage.h"

namespace {

TEST(GeneratedFeedback, TryAgainClipAndHolderGoInTurnAndCheckComesBack) {
  // The path is relative to the working directory. Without the generated movies the test is
  // skipped, not failed.
  if (!std::filesystem::exists("Volume7/Shared/Movies/cuo1.vmv")) GTEST_SKIP() << "no generated content here";
  rt::Stage stage(1280, 720, 24);
  velunto_test::FakeSound sound;
  stage.SetSound(&sound);
  rt::ClassRegistry registry;
  Codes::RegisterClasses(registry);
  auto& common = Velunto::Common::getInstance();
  // Common is a single shared instance, so settings left by other tests are dropped before the
  // folders are set.
  common.Reset();
  common.contentDir = "Volume7/";
  common.mainDir = "Volume7/lession1/";
  for (double pick : {0.0, 0.99}) {  // cuo1, cuo2
    // The value is captured by copy because the shared instance keeps this function beyond the
    // loop pass.
    common.random = [pick] { return pick; };
    auto screen = rt::Make<rt::Clip>();
    stage.Root().AddChild(screen);
    auto check = rt::Make<rt::Clip>();
    check->SetName("btnCheck");
    screen->AddChild(check);
    common.ShowCheer(false, screen.get(), check.get());
    // One tick of 1000 / 24 ms is one frame of this 24 fps stage. It is the reason the frame
    // counter below starts at 1.
    stage.Tick(1000.0 / 24);
    ASSERT_EQ(screen->NumChildren(), 2);
    auto* holder = dynamic_cast<rt::Holder*>(screen->ChildAt(1));
    ASSERT_NE(holder, nullptr);
    auto top = holder->Content();
    ASSERT_TRUE(top);
    rt::Clip* wrong = nullptr;
    for (auto& c : top->Children())
      if (c->KindName() == "wrong") wrong = dynamic_cast<rt::Clip*>(c.get());
    ASSERT_NE(wrong, nullptr) << "the try-again movie holds a clip of the kind wrong";
    // A weak reference allows for the clip being destroyed as well as merely removed; either
    // counts as gone.
    std::weak_ptr<rt::Item> wrongRef = wrong->Self();
    int frames = 1, wrongGoneAt = 0;
    // The holder's leaving ends the loop. The limit of 2000 frames keeps a movie that never
    // finishes from hanging the test.
    while (screen->NumChildren() == 2 && frames < 2000) {
      stage.Tick(1000.0 / 24);
      ++frames;
      if (!wrongGoneAt && (wrongRef.expired() || wrongRef.lock()->Parent() == nullptr)) wrongGoneAt = frames;
      // Checked after each tick, so the button must come back in the very frame in which the
      // holder goes.
      EXPECT_EQ(check->MouseEnabled(), screen->NumChildren() == 1) << "disabled exactly while it plays";
    }
    EXPECT_EQ(screen->NumChildren(), 1) << "the holder went";
    EXPECT_EQ(wrongGoneAt, 82) << "the wrong clip left at its 82nd frame";
    EXPECT_GT(frames, wrongGoneAt) << "and before the holder";
    EXPECT_TRUE(check->MouseEnabled());
    screen->RemoveFromParent();
  }
}

}  // namespace
