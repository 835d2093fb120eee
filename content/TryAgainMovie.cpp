/*
 * Builds two short animated movies on one plan: an inner clip named `wrong` plays first, holding
 * either a cloud with falling drops or a sliding snail, and a small turning arrow on the top clip
 * follows it. Build sets up the top clip, lets CloudWrong or SnailWrong define the `wrong` kind,
 * and then places that kind, so the helper has to run before the placement.
 */
#include "content/TryAgainMovie.h"

#include <stdexcept>

#include "content/MovieBuilder.h"
#include "content/Palette.h"
#include "content/Shapes.h"

namespace content {

namespace {

constexpr double kW = 1280, kH = 720, kCx = kW / 2, kCy = kH / 2;
constexpr int kWrongLength = 90;  // frames of the `wrong` kind's timeline
using M = MovieBuilder;

// A kind little cloud sways and lets a few drops fall.
void CloudWrong(MovieBuilder& b) {
  b.AddShape("GentleCloud", Shapes::GentleCloudPicture());
  b.AddShape("Drop", Shapes::RaindropPicture());
  b.AddClip("wrong", kWrongLength, "Wrong");
  for (int i = 0; i < 3; ++i) {
    double x = -60 + 60 * i;
    for (int round = 0; round < 3; ++round) {
      // Drops start 8 frames apart across and 24 frames apart by round, so the last one (i = 2,
      // round = 2) falls from frame 6 + 16 + 48 = 70 to frame 90, exactly the clip's end.
      int from = 6 + 8 * i + 24 * round;
      rt::Placement& d = b.Place("wrong", "Drop", "", M::At(x, 60), from, from + 20);
      M::Key(d, from + 20, M::At(x, 180), 0);
    }
  }
  rt::Placement& c = b.Place("wrong", "GentleCloud", "", M::At(0, 0, 0.3));
  M::Key(c, 10, M::At(0, 0, 1));
  M::Key(c, 30, M::At(0, 0, 1, -6));
  M::Key(c, 50, M::At(0, 0, 1, 6));
  M::Key(c, 70, M::At(0, 0, 1, -3));
  M::Key(c, 82, M::At(0, 0, 0.9), 0.4);
  M::Key(c, kWrongLength, M::At(0, 0, 0.8), 0);
}

// A smiling snail slides along under a round "once more" arrow.
void SnailWrong(MovieBuilder& b) {
  b.AddShape("Snail", Shapes::SnailPicture());
  b.AddShape("RoundArrow", Shapes::AgainArrowPicture(50, Palette::kTeal));
  b.AddClip("wrong", kWrongLength, "Wrong");
  rt::Placement& s = b.Place("wrong", "Snail", "", M::At(-200, 60, 1));
  s.keys.front().alpha = 0;
  M::Key(s, 12, M::At(-150, 60, 1));
  M::Key(s, 70, M::At(150, 60, 1));
  M::Key(s, kWrongLength, M::At(180, 60, 1), 0);
  rt::Placement& a = b.Place("wrong", "RoundArrow", "", M::At(0, -120, 0.2));
  M::Key(a, 12, M::At(0, -120, 1, 0));
  M::Key(a, 40, M::At(0, -120, 1, -180));
  M::Key(a, 70, M::At(0, -120, 1, -360));
  M::Key(a, kWrongLength, M::At(0, -120, 0.6, -400), 0);
}

}  // namespace

const char* TryAgainMovie::Text() { return "Let's try again."; }

rt::MovieData TryAgainMovie::Build(int k, const std::string& sound) {
  if (k < 1 || k > kCount) throw std::out_of_range("no try-again movie " + std::to_string(k));
  const int frames = 100;  // past the 82nd frame of `wrong`
  MovieBuilder b(kW, kH, 24, Palette::kWhite);
  std::string top = "cuo" + std::to_string(k);
  b.AddClip(top, frames);
  b.SetTop(top);
  if (k == 1) CloudWrong(b); else SnailWrong(b);
  b.Place(top, "wrong", "wrong", M::At(kCx, kCy, 1.5));
  // After the `wrong` clip has gone: a small round arrow fades in and out.
  b.AddShape("SmallArrow", Shapes::AgainArrowPicture(34, k == 1 ? Palette::kBlue : Palette::kTeal));
  // The arrow enters at frame 80, two frames before `wrong` is stopped at 82, and is fully visible
  // at 88, so the two overlap briefly.
  rt::Placement& a = b.Place(top, "SmallArrow", "", M::At(kCx, kCy, 0.6), 80, frames);
  a.keys.front().alpha = 0;
  M::Key(a, 88, M::At(kCx, kCy, 1, -90));
  M::Key(a, frames, M::At(kCx, kCy, 1, -200), 0);
  b.PassPointerThrough();
  b.Action(top, 1, rt::FrameAction::Op::Sound, sound);
  // Stopping on the last frame keeps the movie from starting over and repeating its sound.
  b.Action(top, frames, rt::FrameAction::Op::Stop);
  return b.Take();
}

}  // namespace content
