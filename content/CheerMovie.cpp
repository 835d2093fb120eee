/*
 * Builds one short animation for each k, each drawn by its own function below. Build makes the top
 * clip with a fixed number of frames, lets the chosen function place its shapes and their keys on
 * it, then adds the sound to frame 1 and the stop to the last frame. The keys are written as plain
 * frame numbers, so a change in length has to be made both in Build's table and in the drawing
 * function.
 */
#include "content/CheerMovie.h"

#include <cmath>
#include <stdexcept>

#include "content/MovieBuilder.h"
#include "content/Palette.h"
#include "content/Shapes.h"

namespace content {

namespace {

constexpr double kW = 1280, kH = 720, kCx = kW / 2, kCy = kH / 2;
constexpr double kPi = 3.14159265358979323846;
using M = MovieBuilder;

// Stars burst out of the middle while a big star grows and settles.
void Stars(MovieBuilder& b, const std::string& top) {
  const uint32_t colors[] = {Palette::kYellow, Palette::kPink, Palette::kTeal, Palette::kOrange};
  for (int c = 0; c < 4; ++c) b.AddShape("Star" + std::to_string(c), Shapes::StarPicture(34, colors[c]));
  b.AddShape("BigStar", Shapes::StarPicture(120, Palette::kGold));
  for (int i = 0; i < 10; ++i) {
    // Ten directions 36 degrees apart, the first straight up because y grows downwards. Odd stars
    // fly further: star 0 has r = 250 and reaches (640, 110) at frame 20, while star 1 has r =
    // 290.
    double a = 2 * kPi * i / 10 - kPi / 2, r = 250 + 40 * (i % 2);
    rt::Placement& p = b.Place(top, "Star" + std::to_string(i % 4), "", M::At(kCx, kCy, 0.2));
    M::Key(p, 20, M::At(kCx + r * std::cos(a), kCy + r * std::sin(a), 1, 90));
    M::Key(p, 36, M::At(kCx + 1.15 * r * std::cos(a), kCy + 1.15 * r * std::sin(a), 0.8, 140), 0);
  }
  rt::Placement& big = b.Place(top, "BigStar", "", M::At(kCx, kCy, 0.2));
  M::Key(big, 10, M::At(kCx, kCy, 1.25));
  M::Key(big, 16, M::At(kCx, kCy, 1, 0));
  M::Key(big, 32, M::At(kCx, kCy, 1, 8));
  M::Key(big, 40, M::At(kCx, kCy, 0.9, 0), 0);
}

// A smiling sun rises, beams and rocks from side to side.
void Sun(MovieBuilder& b, const std::string& top) {
  b.AddShape("Sun", Shapes::SunPicture(110));
  // Starts at y = 920, below the 720 pixel stage, so that the sun comes up from under the edge.
  rt::Placement& p = b.Place(top, "Sun", "", M::At(kCx, kH + 200, 0.6));
  M::Key(p, 14, M::At(kCx, kCy, 1.1));
  M::Key(p, 20, M::At(kCx, kCy, 1, -10));
  M::Key(p, 28, M::At(kCx, kCy, 1, 10));
  M::Key(p, 36, M::At(kCx, kCy, 1, -6));
  M::Key(p, 44, M::At(kCx, kCy - 30, 0.9, 0), 0);
}

// Balloons float up from the bottom, each at its own speed.
void Balloons(MovieBuilder& b, const std::string& top) {
  const uint32_t colors[] = {Palette::kCoral, Palette::kYellow, Palette::kBlue, Palette::kGreen, Palette::kPink,
                             Palette::kPurple};
  for (int i = 0; i < 6; ++i) {
    std::string kind = "Balloon" + std::to_string(i);
    b.AddShape(kind, Shapes::BalloonPicture(colors[i]));
    // The columns run from x = 190 to 1090, leaving 190 on both sides. Starts are 840, 900 or 960,
    // all below the stage.
    double x = 190 + i * 180, start = kH + 120 + (i % 3) * 60;
    rt::Placement& p = b.Place(top, kind, "", M::At(x, start, 1.1));
    // By frame 24 the climb is 510, 610 or 710 pixels depending on i % 3, which makes the speeds
    // differ; from there to frame 48 each balloon climbs 510. Neighbours sway and tilt to opposite
    // sides.
    M::Key(p, 24, M::At(x + (i % 2 ? 30 : -30), 330 - (i % 3) * 40, 1.1, i % 2 ? 6 : -6));
    M::Key(p, 48, M::At(x, -180 - (i % 3) * 40, 1.1));
  }
}

// A trophy pops up and sparkles.
void Trophy(MovieBuilder& b, const std::string& top) {
  b.AddShape("Trophy", Shapes::TrophyPicture());
  b.AddShape("Sparkle", Shapes::StarPicture(22, Palette::kYellow));
  rt::Placement& t = b.Place(top, "Trophy", "", M::At(kCx, kCy, 0.1));
  M::Key(t, 10, M::At(kCx, kCy, 2.1));
  M::Key(t, 16, M::At(kCx, kCy, 1.8));
  // Repeats the size of frame 16, so the trophy stays still until the end.
  M::Key(t, 40, M::At(kCx, kCy, 1.8), 1, false);
  const double spots[][2] = {{-230, -150}, {220, -170}, {-260, 90}, {250, 110}, {0, -260}, {-120, 220}, {130, 230}};
  for (int i = 0; i < 7; ++i) {
    double x = kCx + spots[i][0], y = kCy + spots[i][1];
    // Sparkles start three frames apart, from frame 8 to frame 26.
    int from = 8 + 3 * i;
    rt::Placement& s = b.Place(top, "Sparkle", "", M::At(x, y, 0.2), from, 40);
    s.keys.front().alpha = 0;
    M::Key(s, from + 6, M::At(x, y, 1.2, 45));
    // The last sparkle ends at 26 + 14 = 40, just in time; the limit keeps the key inside the clip
    // should more spots be added.
    M::Key(s, std::min(40, from + 14), M::At(x, y, 0.3, 90), 0);
  }
}

}  // namespace

const char* CheerMovie::CheerText(int k) {
  static const char* const texts[kCount] = {"Well done!", "Great job!", "Super!", "Hooray!"};
  if (k < 1 || k > kCount) throw std::out_of_range("no cheer movie " + std::to_string(k));
  return texts[k - 1];
}

rt::MovieData CheerMovie::Build(int k, const std::string& sound) {
  // At 24 frames a second, 40 frames last about 1.7 seconds and 48 last 2.
  static const int frames[kCount] = {40, 44, 48, 40};
  // Has to come before the table is read with k - 1: a k outside 1 to 4 throws here. It also means
  // that the default case below is only ever 4.
  CheerText(k);  // checks k
  MovieBuilder b(kW, kH, 24, Palette::kWhite);
  std::string top = "dui" + std::to_string(k);
  b.AddClip(top, frames[k - 1]);
  b.SetTop(top);
  switch (k) {
    case 1: Stars(b, top); break;
    case 2: Sun(b, top); break;
    case 3: Balloons(b, top); break;
    default: Trophy(b, top); break;
  }
  // The child may go on working under the cheer.
  b.PassPointerThrough();
  b.Action(top, 1, rt::FrameAction::Op::Sound, sound);
  b.Action(top, frames[k - 1], rt::FrameAction::Op::Stop);
  return b.Take();
}

}  // namespace content
