#include "content/TryAgainMovie.h"

#include <gtest/gtest.h>

#include "GeneratedMovie.h"

namespace {

// Each fail movie holds a `wrong` clip bound to the class "Wrong" that
// reaches its 82nd frame while still placed, and the top clip runs on past
// it (the holder goes after the `wrong` clip).
TEST(TryAgainMovie, WrongClipReachesFrame82BeforeTheMovieEnds) {
  for (int k = 1; k <= content::TryAgainMovie::kCount; ++k) {
    SCOPED_TRACE("cuo" + std::to_string(k));
    GeneratedMovie fail("Volume7/Shared/Movies/cuo" + std::to_string(k));
    ASSERT_TRUE(fail.top);
    const rt::KindData& wrong = fail.data->kinds.at("wrong");
    EXPECT_EQ(wrong.className, "Wrong");
    EXPECT_GE(wrong.frames, 82);
    EXPECT_GT(fail.TopKind().frames, 82);
    const rt::Placement* placed = nullptr;
    for (const rt::Placement& p : fail.TopKind().placements)
      if (p.kind == "wrong") placed = &p;
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->from, 1);
    EXPECT_GE(placed->to, 82);
    // Nothing stops either timeline early.
    for (const rt::KindData* kind : {&wrong, &fail.TopKind()})
      for (const auto& [frame, actions] : kind->actions)
        for (const rt::FrameAction& a : actions)
          if (a.op != rt::FrameAction::Op::Sound) {
            EXPECT_EQ(frame, kind->frames) << kind->name;
          }
  }
}

}  // namespace
