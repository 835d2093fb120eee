/*
 * Builds a lesson's menu as a single-frame movie. Kinds are first registered with the builder
 * under a name and then placed by that name, so each must be added before it is placed. Later
 * placements lie above earlier ones, which makes the order of calls the drawing order: background,
 * badge and title, cards, corner buttons, and last the screen area that covers them. The catalogue
 * supplies just the number and the title; the rest is the same for every lesson.
 */
#include "content/MenuMovie.h"

#include <string>

#include "content/Buttons.h"
#include "content/MovieBuilder.h"
#include "content/Palette.h"
#include "content/Shapes.h"

namespace content {

namespace {

constexpr double kW = 1280, kH = 720;
using M = MovieBuilder;

struct Entry {
  uint32_t tint;
  rt::Graphics (*picture)();
};

// In card order: row 0 becomes Entry1, placed as a1, and so on.
const Entry kEntries[4] = {
    {Palette::kSceneBg, &Shapes::ScenePicture},
    {Palette::kExploreBg, &Shapes::ExplorePicture},
    {Palette::kGameBg, &Shapes::GamePicture},
    {Palette::kBaobaoBg, &Shapes::BaobaoPicture},
};

// Registers one card's kinds and stacks them: face, picture, disc. The tinted panel runs from 14
// to 234 in height, so the picture's y of 124 is its middle. EntryGo has to be registered before
// the first call.
void AddCard(MovieBuilder& b, int i) {
  const double w = MenuMovie::kCardW, h = MenuMovie::kCardH;
  std::string kind = "Entry" + std::to_string(i + 1);
  rt::Graphics face = Shapes::ButtonFace(w, h, Palette::kWhite, 36);
  face.NoLine();
  face.BeginFill(kEntries[i].tint);
  face.DrawRoundRect(14, 14, w - 28, 220, 26);
  face.EndFill();
  b.AddShape(kind + "Face", std::move(face));
  b.AddShape(kind + "Picture", kEntries[i].picture());
  // Makes the card answer the pointer as one piece, rather than through the parts inside it.
  b.AddClip(kind).mouseChildren = false;
  b.Place(kind, kind + "Face", "", M::At(0, 0));
  b.Place(kind, kind + "Picture", "", M::At(w / 2, 124));
  // A round green "go" disc under the picture: the same on every card.
  b.Place(kind, "EntryGo", "", M::At(w / 2 - 38, 242));
}

}  // namespace

rt::MovieData MenuMovie::Build(const catalogue::LessonSpec& lesson) {
  MovieBuilder b(kW, kH, 24, Palette::kSkyBottom);
  const std::string top = "caidan";
  b.AddClip(top);
  b.SetTop(top);

  b.AddShape("MenuBackground", Shapes::Landscape(kW, kH));
  b.Place(top, "MenuBackground", "", M::At(0, 0));

  // The lesson's number in a sun-coloured disc, its title below.
  rt::Graphics badge;
  // The shadow goes first, 5 pixels lower, so that the yellow disc leaves only its lower rim
  // showing.
  badge.NoLine();
  badge.BeginFill(Palette::kShadow, 0.2);
  badge.DrawCircle(0, 5, 56);
  badge.EndFill();
  badge.BeginFill(Palette::kYellow);
  badge.DrawCircle(0, 0, 56);
  badge.EndFill();
  b.AddShape("LessonBadge", std::move(badge));
  b.Place(top, "LessonBadge", "", M::At(kW / 2, 84)).mouseEnabled = false;
  b.AddText("LessonNumber", std::to_string(lesson.lesson), M::Bold(64, Palette::kInk), 112, 112);
  // The 112 pixel text box starts 56 left of and above the disc's centre at (640, 84), hence y =
  // 28.
  b.Place(top, "LessonNumber", "", M::At(kW / 2 - 56, 28)).mouseEnabled = false;
  b.AddText("LessonTitle", lesson.title, M::Bold(44, Palette::kInk), 1100, 64);
  b.Place(top, "LessonTitle", "", M::At((kW - 1100) / 2, 150)).mouseEnabled = false;

  rt::Graphics go = Shapes::RoundFace(76, Palette::kGreen);
  go.NoLine();
  const double tri[] = {29, 22, 56, 38, 29, 54};
  Shapes::Polygon(go, tri, 3, Palette::kWhite);
  b.AddShape("EntryGo", std::move(go));
  // Five equal gaps around four cards: (1280 - 1000) / 5 = 56, which puts the cards at x = 56,
  // 362, 668 and 974.
  const double gap = (kW - 4 * kCardW) / 5;
  for (int i = 0; i < 4; ++i) {
    AddCard(b, i);
    b.Place(top, "Entry" + std::to_string(i + 1), "a" + std::to_string(i + 1), M::At(gap + i * (kCardW + gap), 240));
  }

  Buttons::AddIcon(b, "Back", Palette::kBlue, Shapes::HouseIcon());
  b.Place(top, "Back", "btnBack", M::At(24, 24));
  Buttons::AddIcon(b, "Objectives", Palette::kGold, Shapes::TargetIcon());
  b.Place(top, "Objectives", "mubiao", M::At(kW - 24 - Buttons::kSize, 24));

  // The screen area: an opaque backdrop under `host`, so that while a screen
  // is shown nothing of the menu shows through or takes the pointer. Hidden
  // until a screen is shown.
  b.AddShape("ScreenBackdrop", Shapes::Veil(kW, kH, Palette::kSkyBottom, 1));
  b.AddClip("Host");
  b.AddClip("ScreenArea");
  b.Place("ScreenArea", "ScreenBackdrop", "", M::At(0, 0));
  b.Place("ScreenArea", "Host", "host", M::At(0, 0));
  // Place has just made the one keyframe, at frame 1, so hiding that one hides the area from the
  // start.
  b.Place(top, "ScreenArea", "container", M::At(0, 0)).keys.front().visible = false;
  return b.Take();
}

}  // namespace content
