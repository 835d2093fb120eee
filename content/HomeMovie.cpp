#include "content/HomeMovie.h"

#include <string>

#include "Codes/Catalogue/Picture.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "content/Buttons.h"
#include "content/MovieBuilder.h"
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Vocabulary.h"

namespace content {

namespace {

constexpr double kW = 1280, kH = 720;
constexpr double kGap = 34;
constexpr double kPageW = 220, kPageH = 96;
constexpr int kVolume = 7;

double PageX(int page) { return page == 0 ? kW / 2 - 20 - kPageW : kW / 2 + 20; }
constexpr double kPageY = 592;

// The marker under each lesson button: a white card with the lesson's topic
// as a small picture on it (the picture belongs to the page artwork, as the
// lesson numbers do, so that it changes with the page).
constexpr double kMarkerW = HomeMovie::kTile, kMarkerH = 58, kMarkerGap = 8;
double MarkerX(int i) { return HomeMovie::TileX(i); }
double MarkerY(int i) { return HomeMovie::TileY(i) + HomeMovie::kTile + kMarkerGap; }

using M = MovieBuilder;

void AddPageArt(MovieBuilder& b, int page) {
  std::string art = "PageArt" + std::to_string(page);
  b.AddClip(art);
  // Which page is shown: a yellow bar under its page button.
  std::string bar = art + "Bar";
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(Palette::kGold);
  g.DrawRoundRect(0, 0, kPageW - 40, 12, 6);
  g.EndFill();
  b.AddShape(bar, std::move(g));
  b.Place(art, bar, "", M::At(PageX(page) + 20, kPageY + kPageH + 10)).mouseEnabled = false;
  for (int i = 0; i < HomeMovie::kButtons; ++i) {
    int lesson = page * HomeMovie::kButtons + i + 1;
    std::string num = "LessonNumber" + std::to_string(lesson);
    b.AddText(num, std::to_string(lesson), M::Bold(58, Palette::kInk), HomeMovie::kTile, HomeMovie::kTile);
    b.Place(art, num, "", M::At(HomeMovie::TileX(i), HomeMovie::TileY(i))).mouseEnabled = false;
    // The topic's picture on the marker's card, a little inside its edge.
    const std::string topic = "LessonTopic" + std::to_string(lesson);
    b.AddClip(topic);
    AddPicture(b, topic, topic, catalogue::ParsePicture(HomeMovie::TopicWords(lesson)), 6, 4, kMarkerW - 12,
               kMarkerH - 8);
    b.Place(art, topic, "", M::At(MarkerX(i), MarkerY(i))).mouseEnabled = false;
  }
}

void AddIntro(MovieBuilder& b) {
  b.AddShape("IntroVeil", Shapes::Veil(kW, kH, Palette::kSkyBottom, 0.92));
  b.AddShape("IntroSun", Shapes::SunPicture(60));
  // The cloud with the volume number floats gently up and down, once in
  // four seconds: slow enough to be calm, and it moves a whole pixel only
  // every other frame or so, so that most frames repaint nothing.
  rt::Graphics cloud;
  Shapes::Cloud(cloud, 0, 0, 460, Palette::kCloud);
  b.AddShape("IntroCloudShape", std::move(cloud));
  b.AddText("IntroNumber", std::to_string(kVolume), M::Bold(140, Palette::kBlue), 260, 180);
  b.AddClip("IntroCloudBody");
  b.Place("IntroCloudBody", "IntroCloudShape", "", M::At(0, 0));
  b.Place("IntroCloudBody", "IntroNumber", "txt", M::At(-120, -120));
  b.AddClip("IntroCloud", 96);
  rt::Placement& mc = b.Place("IntroCloud", "IntroCloudBody", "mc", M::At(0, 0));
  M::Key(mc, 48, M::At(0, -14));
  M::Key(mc, 96, M::At(0, 0), 1, false);

  b.AddShape("IntroStartFace", Shapes::RoundFace(170, Palette::kGreen));
  b.AddShape("IntroStartIcon", Shapes::PlayIcon(170));
  b.AddClip("IntroStart").mouseChildren = false;
  b.Place("IntroStart", "IntroStartFace", "", M::At(0, 0));
  b.Place("IntroStart", "IntroStartIcon", "", M::At(0, 0));

  b.AddClip("Intro");
  b.Place("Intro", "IntroVeil", "", M::At(0, 0));
  b.Place("Intro", "IntroSun", "", M::At(150, 130));
  b.Place("Intro", "IntroCloud", "mcCloud", M::At(640, 300));
  b.Place("Intro", "IntroStart", "btn", M::At(640 - 85, 480));
}

}  // namespace

double HomeMovie::TileX(int i) {
  double row = 7 * kTile + 6 * kGap;
  return (kW - row) / 2 + (i % 7) * (kTile + kGap);
}

double HomeMovie::TileY(int i) { return i < 7 ? 170 : 380; }

std::string HomeMovie::TopicWords(int lesson) {
  // One picture a child can read per lesson, from its topic: a number and a
  // thing to count, a sum, a shape, a coin or a clock.
  static const char* const kWords[] = {
      "ten beads and 3 beads",      // 1  numbers 11 to 15: a ten and some ones
      "ten stars and 8 stars",      // 2  numbers 16 to 20
      "12 + 1",                     // 3  one more on the number line
      "ten sticks and 7 sticks",    // 4  ten and some more
      "5 cherries and 3 cherries",  // 5  more, fewer, the same
      "3 apples and 4 apples",      // 6  adding within 10
      "10 + 6",                     // 7  adding ten and a number
      "12 + 5",                     // 8  adding within 20
      "9 + 4",                      // 9  make ten to add
      "3 + 4 + 2",                  // 10 three numbers
      "5 - 2",                      // 11 taking away within 10
      "17 - 7",                     // 12 taking away from the teens
      "13 - 9",                     // 13 taking away through ten
      "7 + 10",                     // 14 parts in either order
      "3 ducks and 2 ducks",        // 15 number stories
      "6 + 6",                      // 16 doubles
      "triangle",                   // 17 flat shapes
      "square outline",             // 18 building with shapes
      "cube",                       // 19 solid shapes
      "2 balls and 2 cubes",        // 20 patterns
      "3 balls and 4 cars",         // 21 sorting into groups
      "box of 1 ball",              // 22 position
      "10 coin and 5 coin",         // 23 coins
      "5 coin and 1 coin",          // 24 buying and paying
      "clock at 7",                 // 25 o'clock
      "1 pencil and 1 crayon",      // 26 longer, shorter
      "4 socks",                    // 27 pairs, odd and even
      "15 + 5",                     // 28 review
  };
  constexpr int kCount = static_cast<int>(sizeof kWords / sizeof kWords[0]);
  static_assert(kCount == catalogue::kLessons, "one topic picture per lesson");
  return lesson >= 1 && lesson <= kCount ? kWords[lesson - 1] : "";
}

rt::MovieData HomeMovie::Build() {
  MovieBuilder b(kW, kH, 24, Palette::kSkyBottom);
  const std::string top = "Index";
  b.AddClip(top, 1, "Index");
  b.SetTop(top);

  b.AddShape("HomeBackground", Shapes::Landscape(kW, kH));
  b.Place(top, "HomeBackground", "", M::At(0, 0));
  b.AddShape("HomeSun", Shapes::SunPicture(46));
  b.Place(top, "HomeSun", "", M::At(640, 80)).mouseEnabled = false;

  // Lesson buttons: a coloured tile with a white disc; the number on the disc
  // belongs to the page artwork above.
  for (int c = 0; c < 7; ++c) {
    std::string tile = "LessonTile" + std::to_string(c);
    rt::Graphics g = Shapes::ButtonFace(kTile, kTile, Palette::kTiles[c], 30);
    g.BeginFill(Palette::kWhite);
    g.DrawCircle(kTile / 2, kTile / 2, 46);
    g.EndFill();
    b.AddShape(tile + "Face", std::move(g));
    b.AddClip(tile).mouseChildren = false;
    b.Place(tile, tile + "Face", "", M::At(0, 0));
  }
  for (int i = 0; i < kButtons; ++i)
    b.Place(top, "LessonTile" + std::to_string(i % 7), "btn" + std::to_string(i), M::At(TileX(i), TileY(i)));

  // Markers: a card under every lesson button, on which the page artwork
  // draws the topic of the lesson shown.
  rt::Graphics card = Shapes::ButtonFace(kMarkerW, kMarkerH, Palette::kWhite, 14);
  b.AddShape("MarkerCard", std::move(card));
  b.AddClip("Marker");
  b.Place("Marker", "MarkerCard", "", M::At(0, 0)).mouseEnabled = false;
  for (int i = 0; i < kButtons; ++i)
    b.Place(top, "Marker", "mc" + std::to_string(i), M::At(MarkerX(i), MarkerY(i))).mouseEnabled = false;

  // Page artwork: 77 frames, frame 7 shows page 0 and frame 77 page 1
  // (the frame number is page x 70 + the volume number).
  AddPageArt(b, 0);
  AddPageArt(b, 1);
  b.AddClip("PageArt", 77);
  b.Place("PageArt", "PageArt0", "", M::At(0, 0), 1, 76).mouseEnabled = false;
  b.Place("PageArt", "PageArt1", "", M::At(0, 0), 77, 77).mouseEnabled = false;
  b.Action("PageArt", 1, rt::FrameAction::Op::Stop);
  b.Action("PageArt", 7, rt::FrameAction::Op::Stop);
  b.Action("PageArt", 77, rt::FrameAction::Op::Stop);
  b.Place(top, "PageArt", "mcMenu", M::At(0, 0)).mouseEnabled = false;

  // Page buttons with their captions (the home screen writes 7-1 and 7-2).
  b.AddShape("PageButtonFace", Shapes::ButtonFace(kPageW, kPageH, Palette::kBlue, 36));
  for (int p = 0; p < 2; ++p) {
    std::string kind = "PageButton" + std::to_string(p), caption = kind + "Caption";
    b.AddText(caption, std::to_string(kVolume) + "-" + std::to_string(p + 1), M::Bold(50, Palette::kWhite), kPageW,
              kPageH);
    b.AddClip(kind).mouseChildren = false;
    b.Place(kind, "PageButtonFace", "", M::At(0, 0));
    b.Place(kind, caption, "txt", M::At(0, 0));
    b.Place(top, kind, "btnPage" + std::to_string(p), M::At(PageX(p), kPageY));
  }

  Buttons::AddIcon(b, "Exit", Palette::kCoral, Shapes::CrossIcon());
  b.Place(top, "Exit", "btnExit", M::At(kW - 24 - Buttons::kSize, 24));

  AddIntro(b);
  b.Place(top, "Intro", "mcIntro", M::At(0, 0));

  // Lesson menus are loaded here, over the home screen's own items.
  b.AddClip("LessonContainer");
  b.Place(top, "LessonContainer", "lesContainer", M::At(0, 0));

  // The logo stays above the menus and screens that it is shown over.
  b.AddShape("LogoBadge", Shapes::LogoPicture());
  b.AddText("LogoName", "Velunto", M::Bold(30, Palette::kInk, rt::TextStyle::Align::Left), 134, 64);
  b.AddClip("Logo");
  b.Place("Logo", "LogoBadge", "", M::At(0, 0)).mouseEnabled = false;
  b.Place("Logo", "LogoName", "", M::At(62, 0)).mouseEnabled = false;
  b.Place(top, "Logo", "mcLogo", M::At((kW - 200) / 2, 644)).mouseEnabled = false;
  return b.Take();
}

}  // namespace content
