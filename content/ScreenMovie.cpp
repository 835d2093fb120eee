#include "content/ScreenMovie.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "Codes/Catalogue/ScreenKinds.h"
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

Look LookOf(catalogue::Look look) {
  switch (look) {
    case catalogue::Look::Scene: return {Palette::kSceneBg, &Shapes::ScenePicture};
    case catalogue::Look::Explore: return {Palette::kExploreBg, &Shapes::ExplorePicture};
    case catalogue::Look::Build: return {Palette::kBuildBg, &Shapes::BuildPicture};
    case catalogue::Look::Baobao: return {Palette::kBaobaoBg, &Shapes::BaobaoPicture};
    case catalogue::Look::Game: break;
  }
  return {Palette::kGameBg, &Shapes::GamePicture};
}

// The button kind (see Buttons::AddStandard) of a standard item name.
std::string KindOf(const std::string& item) {
  if (item.rfind("btn", 0) != 0) throw std::logic_error("not a standard button: " + item);
  return item.substr(3);
}

}  // namespace

rt::MovieData ScreenMovie::Build(const catalogue::LessonSpec& lesson, const catalogue::ScreenSpec& screen) {
  const std::optional<catalogue::ScreenKind> kind = catalogue::KindOf(screen.movie);
  if (!kind) throw std::logic_error("no screen kind " + screen.movie);
  Look look = LookOf(kind->look);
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
  b.AddText("LessonNumber", std::to_string(lesson.lesson), M::Bold(36, Palette::kInk), 68, 68);
  b.Place(top, "LessonNumber", "", M::At(150, 40)).mouseEnabled = false;
  b.AddText("ScreenTitle", kind->heading, M::Bold(48, Palette::kInk), 760, 80);
  b.Place(top, "ScreenTitle", "", M::At((kW - 760) / 2, 34)).mouseEnabled = false;

  Buttons::AddStandard(b);
  // The movie holds every standard button of the screen, wired or not.
  for (const std::string& item : screen.buttons) b.Place(top, KindOf(item), item, Buttons::PlaceOf(item));
  for (const std::string& item : screen.inert)
    if (std::find(screen.buttons.begin(), screen.buttons.end(), item) == screen.buttons.end())
      b.Place(top, KindOf(item), item, Buttons::PlaceOf(item));
  return b.Take();
}

}  // namespace content
