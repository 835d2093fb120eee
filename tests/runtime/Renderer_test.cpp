#include "runtime/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "runtime/Bitmap.h"
#include "runtime/Clip.h"
#include "runtime/GlowFilter.h"
#include "runtime/Log.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace rt {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

std::shared_ptr<Shape> Box(double x, double y, double w, double h, uint32_t rgb) {
  auto s = Make<Shape>();
  s->Gfx().BeginFill(rgb);
  s->Gfx().DrawRect(x, y, w, h);
  s->Gfx().EndFill();
  return s;
}

int Channel(uint32_t px, int shift) { return (px >> shift) & 0xFF; }

void ExpectColor(uint32_t px, int a, int r, int g, int b, int tolerance = 3) {
  EXPECT_NEAR(Channel(px, 24), a, tolerance) << std::hex << px;
  EXPECT_NEAR(Channel(px, 16), r, tolerance) << std::hex << px;
  EXPECT_NEAR(Channel(px, 8), g, tolerance) << std::hex << px;
  EXPECT_NEAR(Channel(px, 0), b, tolerance) << std::hex << px;
}

bool Covers(const std::vector<Rect>& rects, double x, double y) {
  for (const Rect& r : rects)
    if (x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom()) return true;
  return false;
}

double Area(const std::vector<Rect>& rects) {
  double a = 0;
  for (const Rect& r : rects) a += r.w * r.h;
  return a;
}

// Every pixel of an incremental render equals a full redraw of the same tree.
void ExpectSameAsFullRedraw(Renderer& r, Stage& stage) {
  std::vector<uint32_t> now;
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) now.push_back(r.PixelAt(x, y));
  r.Invalidate();
  r.Render(stage);
  int differ = 0;
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) differ += now[static_cast<size_t>(y) * r.Width() + x] != r.PixelAt(x, y);
  EXPECT_EQ(differ, 0);
}

class RendererTest : public ::testing::Test {
 protected:
  Stage stage{200, 100, 24};
  Renderer renderer{200, 100};
  Clip& root = stage.Root();
};

TEST_F(RendererTest, PaintsAFilledRectangleWhereItLies) {
  root.AddChild(Box(20, 10, 40, 30, 0xFF0000));
  auto rects = renderer.Render(stage);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (Rect{0, 0, 200, 100}));  // the first frame is drawn whole
  EXPECT_EQ(renderer.PixelAt(20, 10), kRed);
  EXPECT_EQ(renderer.PixelAt(59, 39), kRed);
  EXPECT_EQ(renderer.PixelAt(60, 40), kWhite);
  EXPECT_EQ(renderer.PixelAt(19, 25), kWhite);
}

TEST_F(RendererTest, ScaleAndOffsetLetterboxTheStage) {
  Renderer big(400, 300, 2, 0, 50);
  root.AddChild(Box(20, 10, 40, 30, 0xFF0000));
  big.Render(stage);
  EXPECT_EQ(big.PixelAt(41, 71), kRed);     // stage (20.5, 10.5)
  EXPECT_EQ(big.PixelAt(119, 129), kRed);   // stage (59.5, 39.5)
  EXPECT_EQ(big.PixelAt(121, 131), kWhite);
  EXPECT_EQ(big.PixelAt(10, 10), 0xFF000000u);   // bar above the stage
  EXPECT_EQ(big.PixelAt(10, 290), 0xFF000000u);  // bar below
  auto fit = Renderer::FitStage(200, 100, 400, 300);
  EXPECT_DOUBLE_EQ(fit.scale, 2);
  EXPECT_DOUBLE_EQ(fit.offsetX, 0);
  EXPECT_DOUBLE_EQ(fit.offsetY, 50);
}

TEST_F(RendererTest, ChildrenFollowARotatedScaledParent) {
  auto parent = Make<Clip>();
  parent->AddChild(Box(0, 0, 20, 10, 0xFF0000));
  parent->SetXY(100, 50);
  parent->SetRotation(90);
  parent->SetScale(2, 2);
  root.AddChild(parent);
  renderer.Render(stage);
  // Local (x, y) lands at (100 - 2y, 50 + 2x): x in [80, 100], y in [50, 90].
  EXPECT_EQ(renderer.PixelAt(90, 70), kRed);
  EXPECT_EQ(renderer.PixelAt(81, 89), kRed);
  EXPECT_EQ(renderer.PixelAt(105, 70), kWhite);
  EXPECT_EQ(renderer.PixelAt(90, 45), kWhite);
}

// A tint replaces the colour of every painted pixel and keeps its alpha.
TEST_F(RendererTest, TintKeepsTransparency) {
  auto clip = Make<Clip>();
  clip->AddChild(Box(10, 10, 40, 40, 0x0000FF));
  auto soft = Box(60, 10, 40, 40, 0x00FF00);
  soft->SetAlpha(0.5);
  clip->AddChild(soft);
  ColorTransform ct;
  ct.SetColor(0xFF0000);
  ct.alphaMultiplier = 0.5;
  clip->SetColorTransform(ct);
  root.AddChild(clip);
  renderer.Render(stage);
  ExpectColor(renderer.PixelAt(30, 30), 255, 255, 128, 128);  // half red over white
  ExpectColor(renderer.PixelAt(80, 30), 255, 255, 191, 191);  // a quarter red
  EXPECT_EQ(renderer.PixelAt(55, 30), kWhite);               // unpainted stays clear
}

TEST_F(RendererTest, GlowShowsAroundTheShape) {
  struct Case {
    const char* name;
    bool inner, knockout;
    bool outside, centreBlue;
  };
  const Case cases[] = {
      {"outer", false, false, true, true},
      {"outer knockout", false, true, true, false},
      {"inner", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s(200, 100, 24);
    Renderer r(200, 100);
    auto box = Box(60, 30, 40, 40, 0x0000FF);
    GlowFilter glow;
    glow.color = 0x00FF00;
    glow.blurX = glow.blurY = 10;
    glow.strength = 2;
    glow.inner = c.inner;
    glow.knockout = c.knockout;
    box->SetFilters({glow});
    s.Root().AddChild(box);
    r.Render(s);
    uint32_t beside = r.PixelAt(57, 50), centre = r.PixelAt(80, 50), edge = r.PixelAt(61, 50);
    EXPECT_EQ(r.PixelAt(20, 50), kWhite);  // far away
    if (c.outside) {
      EXPECT_GT(Channel(beside, 8), Channel(beside, 16) + 40);  // green beside the shape
    } else {
      EXPECT_EQ(beside, kWhite);
    }
    if (c.centreBlue) {
      EXPECT_EQ(centre, kBlue);
    } else {
      EXPECT_EQ(centre, kWhite);  // knocked out
    }
    if (c.inner) {
      EXPECT_GT(Channel(edge, 8), 60);  // green inside the edge
    }
  }
}

TEST_F(RendererTest, TextDrawsInsideItsBox) {
  auto t = Make<TextField>();
  t->SetBox(100, 40);
  t->SetXY(50, 30);
  TextStyle style;
  style.size = 30;
  style.align = TextStyle::Align::Center;
  t->SetStyle(style);
  t->SetText("7-1");
  root.AddChild(t);
  renderer.Render(stage);
  int dark = 0, outside = 0;
  double sumX = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      if (Channel(renderer.PixelAt(x, y), 16) > 128) continue;
      bool in = x >= 50 && x < 150 && y >= 30 && y < 70;
      (in ? dark : outside)++;
      sumX += x;
    }
  EXPECT_GT(dark, 50);
  EXPECT_EQ(outside, 0);
  EXPECT_NEAR(sumX / dark, 100, 6);  // centred in the box
}

// Where the ink of a field lands: alignment moves it sideways, wrapping
// stacks lines, and the block stays centred vertically.
TEST_F(RendererTest, TextAlignsAndWraps) {
  struct Case {
    const char* name;
    TextStyle::Align align;
    bool multiline;
    const char* text;
    double meanX;       // expected centre of the ink, stage units
    double minHeight;   // ink height at least
    double maxHeight;
  };
  const Case cases[] = {
      {"left", TextStyle::Align::Left, false, "88", 32, 10, 20},
      {"right", TextStyle::Align::Right, false, "88", 168, 10, 20},
      {"wrapped and centred", TextStyle::Align::Center, true, "88 88 88 88", 100, 30, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s(200, 100, 24);
    Renderer r(200, 100);
    auto t = Make<TextField>();
    TextStyle style;
    style.size = 20;
    style.align = c.align;
    t->SetStyle(style);
    t->SetMultiline(c.multiline);
    t->SetBox(c.multiline ? 60 : 160, 80);  // the wrapped one is narrow, around x = 100
    t->SetXY(c.multiline ? 70 : 20, 10);
    t->SetText(c.text);
    s.Root().AddChild(t);
    r.Render(s);
    int n = 0, top = 100, bottom = -1;
    double sumX = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (Channel(r.PixelAt(x, y), 16) < 128) {
          ++n;
          sumX += x;
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    ASSERT_GT(n, 0);
    EXPECT_NEAR(sumX / n, c.meanX, 8);
    EXPECT_GE(bottom - top, c.minHeight);
    EXPECT_LE(bottom - top, c.maxHeight);
    EXPECT_NEAR((top + bottom) / 2.0, 50, 4);  // box centre: 10 + 80 / 2
  }
}

TEST_F(RendererTest, FontsShowDigitsLatinAndChinese) {
  for (const char* text : {"7-1", "Hello", "数学", "0123456789+-=", "小明有3个苹果"}) {
    SCOPED_TRACE(text);
    TextField t;
    t.SetText(text);
    EXPECT_EQ(renderer.UnknownGlyphs(t), 0);
  }
}

TEST_F(RendererTest, BitmapsDrawTheirPixels) {
  auto img = std::make_shared<Image>();
  img->width = 2;
  img->height = 1;
  img->pixels = {kRed, 0};  // an opaque and a transparent pixel
  auto b = Make<Bitmap>();
  b->SetImage(img);
  b->SetScale(10, 10);
  b->SetXY(100, 50);
  root.AddChild(b);
  renderer.Render(stage);
  EXPECT_EQ(renderer.PixelAt(104, 55), kRed);
  EXPECT_EQ(renderer.PixelAt(116, 55), kWhite);
}

TEST_F(RendererTest, StaticFrameRepaintsNothing) {
  root.AddChild(Box(20, 10, 40, 30, 0xFF0000));
  renderer.Render(stage);
  EXPECT_TRUE(renderer.Render(stage).empty());
  stage.Tick(stage.FrameMs());
  EXPECT_TRUE(renderer.Render(stage).empty());
}

// After one item moves, only where it was and where it is are repainted.
TEST_F(RendererTest, MovingAnItemRepaintsItsOldAndNewArea) {
  auto still = Box(150, 60, 30, 30, 0x00FF00);
  root.AddChild(still);
  auto group = Make<Clip>();
  auto mover = Box(0, 0, 20, 20, 0xFF0000);
  group->AddChild(mover);
  root.AddChild(group);
  renderer.Render(stage);

  mover->SetXY(60, 40);
  auto rects = renderer.Render(stage);
  ASSERT_FALSE(rects.empty());
  EXPECT_TRUE(Covers(rects, 10, 10));   // old place
  EXPECT_TRUE(Covers(rects, 70, 50));   // new place
  EXPECT_FALSE(Covers(rects, 40, 30));  // in between
  EXPECT_FALSE(Covers(rects, 165, 75)); // the still item
  EXPECT_LE(Area(rects), 2 * 24 * 24);
  EXPECT_EQ(renderer.PixelAt(10, 10), kWhite);
  EXPECT_EQ(renderer.PixelAt(70, 50), kRed);
  ExpectSameAsFullRedraw(renderer, stage);
}

// Each kind of change repaints a small area and leaves the same pixels as a
// full redraw would.
TEST_F(RendererTest, ChangesRepaintLittleAndMatchAFullRedraw) {
  struct Scene {
    std::shared_ptr<Shape> low, high, line;
    std::shared_ptr<Clip> glowing;
    std::shared_ptr<Shape> inGlow;
    std::shared_ptr<TextField> text;
  };
  struct Case {
    const char* name;
    std::function<void(Stage&, Scene&)> change;
    double x, y;    // a pixel that must be repainted
    double maxArea;
  };
  const Case cases[] = {
      {"hide", [](Stage&, Scene& s) { s.high->SetVisible(false); }, 35, 35, 30 * 30},
      {"remove", [](Stage& st, Scene& s) { st.Root().RemoveChild(s.high.get()); }, 35, 35, 30 * 30},
      {"bring to top", [](Stage& st, Scene& s) { st.Root().BringToTop(s.low.get()); }, 25, 25, 30 * 30},
      {"recolour by redrawing",
       [](Stage&, Scene& s) {
         s.low->Gfx().Clear();
         s.low->Gfx().BeginFill(0x00FFFF);
         s.low->Gfx().DrawRect(10, 10, 20, 20);
       },
       15, 15, 30 * 30},
      {"append a segment", [](Stage&, Scene& s) { s.line->Gfx().LineTo(120, 90); }, 120, 80, 10 * 100},
      {"move inside a glowing clip", [](Stage&, Scene& s) { s.inGlow->SetX(10); }, 166, 20, 2 * 40 * 40},
      {"new text", [](Stage&, Scene& s) { s.text->SetText("12"); }, 75, 80, 60 * 30},
      {"move a clip", [](Stage&, Scene& s) { s.glowing->SetY(40); }, 155, 45, 2 * 56 * 28},
      {"tint a clip",
       [](Stage&, Scene& s) {
         ColorTransform ct;
         ct.SetColor(0x00FF00);
         s.glowing->SetColorTransform(ct);
       },
       155, 15, 56 * 28},
      {"add a child", [](Stage& st, Scene&) { st.Root().AddChild(Box(100, 10, 10, 10, 0)); }, 105, 15, 20 * 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage st(200, 100, 24);
    Renderer r(200, 100);
    Scene s;
    s.low = Box(10, 10, 20, 20, 0xFF0000);
    s.high = Box(20, 20, 20, 20, 0x0000FF);
    s.line = Make<Shape>();
    s.line->Gfx().LineStyle(6, 0x000000);
    s.line->Gfx().MoveTo(60, 10);
    s.line->Gfx().LineTo(120, 10);
    s.glowing = Make<Clip>();
    s.glowing->SetXY(150, 10);
    GlowFilter g;
    g.blurX = g.blurY = 8;
    s.glowing->SetFilters({g});
    s.inGlow = Box(0, 0, 10, 10, 0x0000FF);
    s.glowing->AddChild(s.inGlow);
    s.glowing->AddChild(Box(30, 0, 10, 10, 0x0000FF));
    s.text = Make<TextField>();
    s.text->SetXY(50, 70);
    s.text->SetBox(50, 20);
    s.text->SetText("7");
    for (auto item : std::vector<std::shared_ptr<Item>>{s.low, s.high, s.line, s.glowing, s.text})
      st.Root().AddChild(item);
    r.Render(st);
    c.change(st, s);
    auto rects = r.Render(st);
    EXPECT_TRUE(Covers(rects, c.x, c.y));
    EXPECT_LE(Area(rects), c.maxArea);
    EXPECT_FALSE(Covers(rects, 190, 95));
    ExpectSameAsFullRedraw(r, st);
  }
}

// A long line (a drawing board's) is drawn whole wherever it is repainted:
// straight runs along x and along y, past many segments, and a segment added
// later repaints like a full redraw.
TEST_F(RendererTest, DrawsALongLineWholeAndItsAddedSegments) {
  auto line = Make<Shape>();
  line->Gfx().LineStyle(4, 0x0000FF);
  line->Gfx().MoveTo(10, 20);
  for (int i = 1; i <= 180; ++i) line->Gfx().LineTo(10 + i, 20);  // 180 one-unit steps along y = 20
  for (int i = 1; i <= 60; ++i) line->Gfx().LineTo(190, 20 + i);  // then down x = 190
  root.AddChild(line);
  renderer.Render(stage);
  for (int x : {12, 60, 74, 75, 100, 139, 140, 180, 189})
    EXPECT_EQ(renderer.PixelAt(x, 20), kBlue) << "x " << x;
  for (int y : {22, 40, 79}) EXPECT_EQ(renderer.PixelAt(190, y), kBlue) << "y " << y;
  EXPECT_EQ(renderer.PixelAt(100, 30), kWhite);

  line->Gfx().LineTo(100, 80);  // back across, along y = 80
  renderer.Render(stage);
  EXPECT_EQ(renderer.PixelAt(150, 80), kBlue);
  ExpectSameAsFullRedraw(renderer, stage);
  // Repainting a small part in the middle of the line draws that part.
  Item* cover = root.AddChild(Box(95, 15, 10, 10, 0xFF0000));
  renderer.Render(stage);
  EXPECT_EQ(renderer.PixelAt(100, 20), kRed);
  cover->SetVisible(false);
  EXPECT_LE(Area(renderer.Render(stage)), 20 * 20);
  EXPECT_EQ(renderer.PixelAt(100, 20), kBlue);

  // Moved, then grown again: as a renderer drawing it for the first time,
  // up to the shading of the line's edges.
  line->SetXY(3, 7);
  renderer.Render(stage);
  line->Gfx().LineTo(30, 85);
  renderer.Render(stage);
  Renderer fresh(200, 100);
  fresh.Render(stage);
  int differ = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      for (int shift : {0, 8, 16, 24})
        differ += std::abs(Channel(renderer.PixelAt(x, y), shift) - Channel(fresh.PixelAt(x, y), shift)) > 24;
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(renderer.PixelAt(60, 90), kBlue);  // on the last segment, moved by (3, 7)
}

// One item moving frame after frame over a still scene, with an item above
// it and one below that changes once: every frame equals a full redraw, and
// the frames repaint only around the item.
TEST_F(RendererTest, AnItemMovingOverAStillSceneLooksAsIfRedrawnWhole) {
  root.AddChild(Box(0, 0, 200, 100, 0xEEEEEE));
  Item* below = root.AddChild(Box(20, 20, 60, 60, 0x00FF00));
  auto group = Make<Clip>();
  Item* mover = group->AddChild(Box(0, 0, 20, 20, 0xFF0000));
  root.AddChild(group);
  root.AddChild(Box(100, 40, 30, 30, 0x0000FF));  // above the mover
  renderer.Render(stage);
  Renderer whole(200, 100);
  auto expectSame = [&](int frame) {
    whole.Invalidate();
    whole.Render(stage);
    int differ = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) differ += renderer.PixelAt(x, y) != whole.PixelAt(x, y);
    EXPECT_EQ(differ, 0) << "frame " << frame;
  };
  for (int frame = 1; frame <= 30; ++frame) {
    mover->SetXY(10 + frame * 4, 30 + (frame % 5));  // passes under the blue box
    if (frame == 12) below->SetAlpha(0.5);
    if (frame == 20) root.SetChildIndex(group.get(), root.NumChildren() - 1);  // now above the blue box
    auto rects = renderer.Render(stage);
    if (frame != 12 && frame != 20) {
      EXPECT_LE(Area(rects), 80 * 40) << "frame " << frame;
    }
    expectSame(frame);
  }
}

// A tile (a clip of a frame, a number and a small glowing badge) moving over
// a still scene, drawn from its picture: every frame looks like a full
// redraw of the same scene with the tile where its picture shows it, the
// picture goes when something inside the tile changes, and a new one is
// made once the tile has settled.
TEST_F(RendererTest, AClipMovingFromItsPictureLooksAsIfRedrawnWhole) {
  struct Scene {
    Stage stage{200, 100, 24};
    Clip* tile = nullptr;
    Shape* face = nullptr;
    TextField* number = nullptr;
    Scene() {
      Clip& r = stage.Root();
      r.AddChild(Box(0, 0, 200, 100, 0xEEEEEE));
      r.AddChild(Box(60, 20, 50, 60, 0x00AA00));
      auto tile = Make<Clip>();
      auto face = Box(0, 0, 40, 30, 0xFFCC00);
      face->Gfx().BeginFill(0x3366CC, 0.5);
      face->Gfx().DrawCircle(30, 8, 6);  // a half-transparent round spot
      face->Gfx().EndFill();
      this->face = static_cast<Shape*>(tile->AddChild(face));
      auto number = Make<TextField>();
      number->SetBox(40, 30);
      TextStyle style;
      style.size = 20;
      style.align = TextStyle::Align::Center;
      number->SetStyle(style);
      number->SetText("7");
      this->number = static_cast<TextField*>(tile->AddChild(number));
      auto badge = Make<Clip>();
      badge->AddChild(Box(0, 0, 6, 6, 0xFF0000));
      badge->SetFilters({GlowFilter{}});
      badge->SetXY(32, 22);
      tile->AddChild(badge);
      this->tile = static_cast<Clip*>(r.AddChild(tile));
      r.AddChild(Box(120, 10, 20, 80, 0x0000FF));  // above the tile
    }
  };
  // The tile's place for each frame: whole pixels at scale 1.5 (steps of 2
  // units), then steps of a third and a quarter of a pixel, a recolouring
  // inside, standing still, a new number inside, then moving on.
  Scene live, ref;
  Renderer renderer(300, 150, 1.5, 0, 0), whole(300, 150, 1.5, 0, 0);
  renderer.Render(live.stage);
  double x = 10, y = 40, madeX = 0, madeY = 0;
  bool had = false;
  int pictured = 0, quiet = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    if (frame <= 20) {
      x += 2;
    } else if (frame <= 36) {
      x += 1.0 / 3 / 1.5;
      y += 0.25 / 1.5;
    } else if (frame > 48) {
      x -= 3;
    }
    for (Scene* sc : {&live, &ref}) {
      if (frame == 30) {
        sc->face->Gfx().Clear();
        sc->face->Gfx().BeginFill(0xCC00CC);
        sc->face->Gfx().DrawRect(0, 0, 40, 30);
      }
      if (frame == 44) sc->number->SetText("8");
    }
    live.tile->SetXY(x, y);
    live.stage.Tick(live.stage.FrameMs());
    const std::vector<Rect> rects = renderer.Render(live.stage);
    if (frame == 30 || frame == 44) {
      EXPECT_EQ(renderer.Pictures(), 0) << "frame " << frame;  // gone with the change inside
    }
    // Drawn from a picture made at an earlier frame, the tile shows moved
    // by whole pixels from where the picture was made.
    double shownX = x, shownY = y;
    if (had && renderer.Pictures() > 0) {
      ++pictured;
      if (frame > 20 && frame <= 36) quiet += rects.empty();
      shownX = madeX + std::lround(1.5 * x - 1.5 * madeX) / 1.5;
      shownY = madeY + std::lround(1.5 * y - 1.5 * madeY) / 1.5;
    }
    if (!had && renderer.Pictures() > 0) {
      madeX = x;
      madeY = y;
    }
    had = renderer.Pictures() > 0;
    ref.tile->SetXY(shownX, shownY);
    ref.stage.Tick(ref.stage.FrameMs());
    whole.Invalidate();
    whole.Render(ref.stage);
    int differ = 0, most = 0;
    for (int py = 0; py < 150; ++py)
      for (int px = 0; px < 300; ++px) {
        const uint32_t a = renderer.PixelAt(px, py), b = whole.PixelAt(px, py);
        int d = 0;
        for (int shift : {0, 8, 16, 24}) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
        differ += d > 0;
        most = std::max(most, d);
      }
    EXPECT_LE(most, 1) << "frame " << frame << ": " << differ << " pixels differ";
  }
  EXPECT_GE(pictured, 25);  // all but the first frames, and those after each change inside
  EXPECT_GE(quiet, 4);      // a third of a pixel further, the same whole pixel
  EXPECT_GT(renderer.PictureBytes(), 0u);
  EXPECT_LE(renderer.PictureBytes(), 2u * 300 * 150 * 4);
}

// A large plain clip bobbing a pixel or two at a time over a still scene
// repaints little more than its top and bottom edges, and still looks as
// if redrawn whole.
TEST_F(RendererTest, APictureMovedByAFewPixelsRepaintsItsEdges) {
  Stage big(400, 300, 24);
  big.Root().AddChild(Box(0, 0, 400, 300, 0xEEEEEE));
  big.Root().AddChild(Box(0, 120, 400, 30, 0x008800));  // a stripe behind the middle of it
  auto plate = Make<Clip>();
  auto face = Make<Shape>();
  face->Gfx().BeginFill(0xFFFFFF);
  face->Gfx().MoveTo(0, 0);
  for (int i = 1; i <= 40; ++i) face->Gfx().LineTo(i * 5, 0);  // enough to draw to be kept as a picture
  face->Gfx().LineTo(200, 150);
  face->Gfx().LineTo(0, 150);
  face->Gfx().EndFill();
  plate->AddChild(face);
  plate->SetXY(100, 60);
  big.Root().AddChild(plate);
  Renderer live(400, 300), whole(400, 300);
  live.Render(big);
  const int steps[] = {1, 1, 2, -1, 0, -2, -1, 1};
  double y = 60;
  for (int frame = 1; frame <= 24; ++frame) {
    y += steps[frame % 8];
    plate->SetY(y);
    auto rects = live.Render(big);
    if (frame > 2 && steps[frame % 8] != 0) {
      EXPECT_LE(Area(rects), 0.5 * 204 * 156) << "frame " << frame;
      EXPECT_GT(Area(rects), 0) << "frame " << frame;
    }
    whole.Invalidate();
    whole.Render(big);
    int differ = 0;
    for (int py = 0; py < 300; ++py)
      for (int px = 0; px < 400; ++px) differ += live.PixelAt(px, py) != whole.PixelAt(px, py);
    EXPECT_EQ(differ, 0) << "frame " << frame;
  }
  EXPECT_EQ(live.Pictures(), 1);
}

// A tree nested far deeper than any movie, made by code: drawing it stays
// within a bounded depth, what lies deeper is left out, and the log says so.
TEST_F(RendererTest, DrawsATreeNestedFarTooDeepUpToItsLimit) {
  constexpr int kLevels = 100000;
  std::vector<std::shared_ptr<Clip>> chain(kLevels + 1);  // chain[k] lies at depth k
  for (int k = 1; k <= kLevels; ++k) chain[k] = Make<Clip>();
  chain[Renderer::kMaxDepth - 1]->AddChild(Box(10, 10, 20, 20, 0x0000FF));  // at the limit
  chain[Renderer::kMaxDepth]->AddChild(Box(60, 10, 20, 20, 0xFF0000));      // one level below it
  auto bottom = Box(110, 10, 20, 20, 0xFF0000);
  chain[kLevels]->AddChild(bottom);
  // Linked from the bottom up, so that each link is one step.
  for (int k = kLevels - 1; k >= 1; --k) chain[k]->AddChild(chain[k + 1]);
  root.AddChild(chain[1]);
  Log::Clear();

  renderer.Render(stage);
  EXPECT_EQ(renderer.PixelAt(20, 20), kBlue);
  EXPECT_EQ(renderer.PixelAt(70, 20), kWhite);
  EXPECT_EQ(renderer.PixelAt(120, 20), kWhite);
  bottom->SetXY(5, 5);
  renderer.Render(stage);
  renderer.Invalidate();
  renderer.Render(stage);
  EXPECT_EQ(renderer.PixelAt(125, 25), kWhite);
  auto told = std::count_if(Log::Lines().begin(), Log::Lines().end(), [](const std::string& line) {
    return line.find("renderer: the display tree is deeper than") != std::string::npos;
  });
  EXPECT_EQ(told, 1);

  // Taken apart from the top, so that no destructor recurses down the chain.
  root.RemoveChildren();
  for (int k = 1; k < kLevels; ++k) chain[k]->RemoveChildren();
}

TEST_F(RendererTest, SavesAPng) {
  root.AddChild(Box(20, 10, 40, 30, 0xFF0000));
  renderer.Render(stage);
  std::string path = ::testing::TempDir() + "renderer_test.png";
  EXPECT_TRUE(renderer.SavePng(path));
  EXPECT_FALSE(renderer.SavePng("/nonexistent-folder/x.png"));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace rt
