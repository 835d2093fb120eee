#include "content/CheerMovie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "GeneratedMovie.h"
#include "runtime/Mp3Info.h"
#include "runtime/Stage.h"

namespace {

// Played from its first frame, each cheer reaches its last frame (where the
// shell removes it) in one to two seconds, starting its own spoken cheer.
TEST(CheerMovie, EachCheerPlaysToItsLastFrameWithItsSound) {
  std::set<std::string> sounds, looks;
  for (int k = 1; k <= content::CheerMovie::kCount; ++k) {
    SCOPED_TRACE("dui" + std::to_string(k));
    GeneratedMovie cheer("Volume7/Shared/Movies/dui" + std::to_string(k));
    ASSERT_TRUE(cheer.top);
    const rt::KindData& top = cheer.TopKind();
    double seconds = top.frames / cheer.data->fps;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 2.0);
    ASSERT_TRUE(top.actions.count(1));
    std::string sound;
    for (const rt::FrameAction& a : top.actions.at(1))
      if (a.op == rt::FrameAction::Op::Sound) sound = a.sound;
    auto mp3 = rt::Mp3Info::Read(cheer.context->Dir() + sound);
    ASSERT_TRUE(mp3) << sound;
    EXPECT_GT(mp3->DurationMs(), 300);
    sounds.insert(sound);
    std::string look;
    for (const auto& [name, kind] : cheer.data->kinds)
      if (kind.type != rt::Item::Type::Clip) look += name + ";";
    looks.insert(look);

    rt::Stage stage(cheer.data->width, cheer.data->height, cheer.data->fps);
    stage.Root().AddChild(cheer.top);
    // The n-th displayed frame shows frame n.
    for (int f = 1; f <= top.frames; ++f) stage.Tick(stage.FrameMs());
    EXPECT_EQ(cheer.top->CurrentFrame(), cheer.top->TotalFrames());
  }
  EXPECT_EQ(sounds.size(), 4u);
  EXPECT_EQ(looks.size(), 4u);
}

}  // namespace
