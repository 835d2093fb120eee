#include "content/ScreenMovie.h"

#include <stdexcept>
#include <string>

#include "content/Buttons.h"
#include "content/MovieBuilder.h"
#include "content/Palette.h"
#include "content/Shapes.h"

namespace content {

namespace {

constexpr double kW = 1280, kH = 720;
using M = MovieBuilder;

struct Look {
  uint32_t tint;
  rt::Graphics (*picture)();
};

Look LookOf(const std::string& movie) {
  if (movie == "qingjing") return {Palette::kSceneBg, &Shapes::ScenePicture};
  if (movie == "tanmi1") return {Palette::kExploreBg, &Shapes::ExplorePicture};
  if (movie == "tanmi2") return {Palette::kBuildBg, &Shapes::BuildPicture};
  if (movie == "baobao") return {Palette::kBaobaoBg, &Shapes::BaobaoPicture};
  return {Palette::kGameBg, &Shapes::GamePicture};
}

// The button kind (see Buttons::AddStandard) of a standard item name.
std::string KindOf(const std::string& item) {
  if (item.rfind("btn", 0) != 0) throw std::logic_error("not a standard button: " + item);
  return item.substr(3);
}

}  // namespace

rt::MovieData ScreenMovie::Build(const LessonPlan& lesson, const ScreenPlan& screen) {
  Look look = LookOf(screen.movie);
  MovieBuilder b(kW, kH, 24, look.tint);
  const std::string& top = screen.movie;
  b.AddClip(top, 1, screen.cls);
  b.SetTop(top);

  b.AddShape("ScreenBackground", Shapes::Calm(kW, kH, look.tint));
  b.Place(top, "ScreenBackground", "", M::At(0, 0));
  b.AddShape("ScreenPicture", look.picture());
  b.Place(top, "ScreenPicture", "", M::At(kW / 2, kH / 2 + 20, 1.6)).mouseEnabled = false;

  rt::Graphics chip;
  chip.NoLine();
  chip.BeginFill(Palette::kYellow);
  chip.DrawCircle(34, 34, 34);
  chip.EndFill();
  b.AddShape("LessonChip", std::move(chip));
  b.Place(top, "LessonChip", "", M::At(150, 40)).mouseEnabled = false;
  b.AddText("LessonNumber", std::to_string(lesson.number), M::Bold(36, Palette::kInk), 68, 68);
  b.Place(top, "LessonNumber", "", M::At(150, 40)).mouseEnabled = false;
  b.AddText("ScreenTitle", screen.title, M::Bold(48, Palette::kInk), 760, 80);
  b.Place(top, "ScreenTitle", "", M::At((kW - 760) / 2, 34)).mouseEnabled = false;

  Buttons::AddStandard(b);
  for (const std::string& item : screen.buttons) b.Place(top, KindOf(item), item, Buttons::PlaceOf(item));
  return b.Take();
}

}  // namespace content
