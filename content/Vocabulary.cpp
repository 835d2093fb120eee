/*
 * Turns catalogue picture descriptions into shapes and texts placed in a movie clip. AddPicture
 * hands the picture to a Placer, whose Draw chooses a routine by kind and calls itself again, with
 * a smaller box, for what a holder or card contains. Layout is kept apart from drawing: CountCells
 * works out where counted things go, and DrawThing looks a name up in a table of small functions
 * that paint in a 100-unit square through Brush. A thing's drawing is registered once for its
 * prefix, name and colour and then placed scaled, while other artwork is drawn directly in the
 * clip's coordinates and placed at (0, 0).
 */
#include "content/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "content/Palette.h"
#include "content/Shapes.h"

namespace content {

namespace vocab {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Draws in a square of 100 units centred on (0, 0), scaled into place. Every
// part is a fill of its own, so that parts may overlap.
struct Brush {
  rt::Graphics& g;
  // The centre in the target's coordinates and the length of one drawing unit. DrawThing passes
  // side / 100 for `u`, so with a side of 50 the local point (-40, 20) lands at (x - 20, y + 10).
  double x, y, u;
  // The colour a thing that comes in colours is asked in (0: its own).
  uint32_t tint = 0;

  // A thing's own colour `own`, or its tint made lighter (shade > 1) or
  // darker (shade < 1) where the thing is drawn in a tint.
  uint32_t C(uint32_t own, double shade = 1) const {
    // Zero means "no tint", so pure black cannot be asked for as a tint. With tint 0x4A90D9 and
    // shade 0.8 the channels 74, 144, 217 become 59, 115, 173; with shade 1.35 the red channel
    // moves 35% of the way to 255, from 74 to 137.
    if (!tint) return own;
    auto channel = [&](int bits) {
      const double v = (tint >> bits) & 0xFF;
      const double out = shade >= 1 ? v + (255 - v) * (shade - 1) : v * shade;
      // The clamp keeps a channel within its eight bits; a larger value would spill into the
      // neighbouring channel once shifted.
      return static_cast<uint32_t>(std::clamp(out, 0.0, 255.0)) << bits;
    };
    return channel(16) | channel(8) | channel(0);
  }

  double X(double v) const { return x + v * u; }
  double Y(double v) const { return y + v * u; }

  void Circle(double cx, double cy, double r, uint32_t c, double a = 1) {
    // Fills switch the outline off first because the line style stays set in the Graphics between
    // calls; the stroke helpers below switch it off again when they finish.
    g.NoLine();
    g.BeginFill(c, a);
    g.DrawCircle(X(cx), Y(cy), r * u);
    g.EndFill();
  }
  // An ellipse centred on (cx, cy) with radii rx, ry.
  void Oval(double cx, double cy, double rx, double ry, uint32_t c, double a = 1) {
    g.NoLine();
    g.BeginFill(c, a);
    // DrawEllipse takes a top left corner and full sizes, so centre and radii are converted:
    // centre (14, -38) with radii 12 and 6 gives corner (2, -44) and size 24 x 12.
    g.DrawEllipse(X(cx - rx), Y(cy - ry), 2 * rx * u, 2 * ry * u);
    g.EndFill();
  }
  // A rounded box centred on (cx, cy).
  void Box(double cx, double cy, double w, double h, double r, uint32_t c, double a = 1) {
    g.NoLine();
    g.BeginFill(c, a);
    // A radius of 0 asks for square corners and takes the plain rectangle call.
    if (r > 0) g.DrawRoundRect(X(cx - w / 2), Y(cy - h / 2), w * u, h * u, r * u);
    else g.DrawRect(X(cx - w / 2), Y(cy - h / 2), w * u, h * u);
    g.EndFill();
  }
  void Poly(std::initializer_list<double> xy, uint32_t c, double a = 1) {
    std::vector<double> p(xy);
    // The list is flat x, y, x, y, so even positions are scaled as x and odd ones as y. It must
    // hold whole pairs, since the point count passed on is half its length.
    for (size_t i = 0; i < p.size(); ++i) p[i] = i % 2 == 0 ? X(p[i]) : Y(p[i]);
    Shapes::Polygon(g, p.data(), static_cast<int>(p.size() / 2), c, a);
  }
  void Line(std::initializer_list<double> xy, double t, uint32_t c, double a = 1) {
    std::vector<double> p(xy);
    g.LineStyle(t * u, c, a);
    g.MoveTo(X(p[0]), Y(p[1]));
    // The first pair is the starting point and must be present; each further pair adds a joined
    // segment, so one call can draw a zigzag.
    for (size_t i = 2; i + 1 < p.size(); i += 2) g.LineTo(X(p[i]), Y(p[i + 1]));
    g.NoLine();
  }
  void Curve(double x0, double y0, double cx, double cy, double x1, double y1, double t, uint32_t c) {
    g.LineStyle(t * u, c);
    g.MoveTo(X(x0), Y(y0));
    g.CurveTo(X(cx), Y(cy), X(x1), Y(y1));
    g.NoLine();
  }
  // A closed shape of quadratic curves: start, then (control, end) pairs.
  void Blob(std::initializer_list<double> xy, uint32_t c, double a = 1) {
    std::vector<double> p(xy);
    g.NoLine();
    g.BeginFill(c, a);
    g.MoveTo(X(p[0]), Y(p[1]));
    // Each step reads four numbers, a control point and an end point, and starts where the
    // previous curve ended. Callers repeat the starting point as the last end point to close the
    // outline: the leaf goes from (-36, 36) to (36, -38) and back to (-36, 36), which takes 2 + 2
    // * 4 = 10 numbers.
    for (size_t i = 2; i + 3 < p.size(); i += 4) g.CurveTo(X(p[i]), Y(p[i + 1]), X(p[i + 2]), Y(p[i + 3]));
    g.EndFill();
  }
  void Ring(double cx, double cy, double r, double t, uint32_t c, double a = 1) {
    g.LineStyle(t * u, c, a);
    // The fill is fully transparent, so only the stroke shows and what lies inside the ring stays
    // visible. The stroke straddles the radius: radius 18 with thickness 5 covers 15.5 to 20.5.
    g.BeginFill(0, 0);
    g.DrawCircle(X(cx), Y(cy), r * u);
    g.EndFill();
    g.NoLine();
  }
  void Star(double cx, double cy, double outer, double inner, int points, uint32_t c) {
    Shapes::Star(g, X(cx), Y(cy), outer * u, inner * u, points, c);
  }
  void Face(double cx, double cy, double r) { Shapes::Face(g, X(cx), Y(cy), r * u, Palette::kInk); }
  void Eye(double cx, double cy, double r) { Circle(cx, cy, r, Palette::kInk); }
};

constexpr uint32_t kInk = Palette::kInk;
constexpr uint32_t kLeaf = 0x5DBB63;
constexpr uint32_t kStem = 0x8D6E4A;
constexpr uint32_t kSkin = 0xFFD9B8;
constexpr uint32_t kWheel = 0x44505C;
constexpr uint32_t kGlass = 0xBFE6FF;

// ---- fruit and food
void Apple(Brush& b) {
  b.Line({0, -28, 4, -42}, 5, kStem);
  b.Oval(14, -38, 12, 6, kLeaf);
  b.Circle(-12, 8, 30, 0xE8514A);
  b.Circle(12, 8, 30, 0xE8514A);
  b.Oval(-14, -6, 7, 10, Palette::kWhite, 0.35);
}
void Pear(Brush& b) {
  b.Line({0, -30, 3, -44}, 5, kStem);
  b.Circle(0, 16, 30, 0xB9D65A);
  b.Circle(0, -12, 19, 0xB9D65A);
  b.Oval(-10, 8, 6, 10, Palette::kWhite, 0.3);
}
void Plum(Brush& b) {
  b.Line({0, -30, 4, -42}, 4, kStem);
  b.Oval(0, 6, 32, 36, 0x8E5AB8);
  b.Oval(-12, -6, 6, 10, Palette::kWhite, 0.3);
}
void Banana(Brush& b) {
  b.Blob({-40, -18, -30, 36, 30, 26, 44, 18, 40, 6, 8, 18, -20, -12, -30, -30, -40, -18}, 0xF7D34A);
  b.Line({-40, -18, -36, -30}, 6, kStem);
}
void Orange(Brush& b) {
  b.Circle(0, 6, 38, 0xF5A03A);
  b.Oval(8, -34, 10, 5, kLeaf);
  b.Circle(-12, -6, 6, Palette::kWhite, 0.3);
}
void Strawberry(Brush& b) {
  b.Blob({0, 44, -40, 10, -30, -18, -10, -30, 0, -26, 10, -30, 30, -18, 40, 10, 0, 44}, 0xE8414F);
  b.Star(0, -26, 22, 9, 5, kLeaf);
  // The first element names std::pair and thereby fixes the list's element type; the plain braces
  // after it convert to that type. Dropping the name from the first one would leave the loop
  // nothing to deduce from.
  for (auto [sx, sy] : {std::pair{-14, -6}, {12, -8}, {0, 8}, {-10, 20}, {10, 20}, {0, 32}, {-22, 6}, {22, 6}})
    b.Oval(sx, sy, 2.2, 3.2, 0xFFE79A);
}
void Cherry(Brush& b) {
  // Both stalks end at (6, -38), where they join. The fruits are painted last and cover the
  // stalks' lower ends, which lie inside them.
  b.Curve(-18, 18, -10, -20, 6, -38, 4, kStem);
  b.Curve(18, 18, 14, -16, 6, -38, 4, kStem);
  b.Oval(16, -36, 12, 6, kLeaf);
  b.Circle(-18, 26, 17, 0xD6303F);
  b.Circle(18, 26, 17, 0xD6303F);
}
void Egg(Brush& b) {
  // The darker oval behind works as a rim: comparing the two, it shows 3 units at the sides, 1 at
  // the top and 5 at the bottom, which reads as shading from below.
  b.Oval(0, 4, 32, 42, 0xE6D8C0);
  b.Oval(0, 2, 29, 39, 0xFFF7E6);
}
void Cake(Brush& b) {
  b.Poly({-34, 0, 34, 0, 26, 44, -26, 44}, 0xF2A7C3);
  // The pleats follow the taper of the case: at i = 2 a line runs from x = 22 down to x = 18. The
  // factors are written as doubles because an int variable inside a braced list of doubles is a
  // narrowing conversion and does not compile.
  for (int i = -2; i <= 2; ++i) b.Line({i * 11.0, 4, i * 9.0, 40}, 2, 0xE07FA4);
  b.Oval(0, -6, 40, 20, 0xFFF3F7);
  b.Circle(0, -26, 9, 0xE53950);
}
void Bun(Brush& b) {
  b.Oval(0, 8, 44, 30, 0xD99A4E);
  b.Oval(0, 0, 36, 20, 0xEDB76A);
  for (int i = -1; i <= 1; ++i) b.Oval(i * 14.0, -6, 3, 2, 0xFFF3D6);
}
void Sweet(Brush& b) {
  b.Poly({-22, 0, -46, -18, -46, 18}, 0xF48FB1);
  b.Poly({22, 0, 46, -18, 46, 18}, 0xF48FB1);
  b.Circle(0, 0, 24, 0xE8609A);
  b.Curve(-12, -8, 0, -18, 12, -8, 3, Palette::kWhite);
}
void Lollipop(Brush& b) {
  b.Line({0, 4, 0, 46}, 6, 0xF3EDE2);
  b.Circle(0, -16, 30, 0xF06EA9);
  b.Ring(0, -16, 18, 5, Palette::kWhite, 0.8);
  b.Circle(0, -16, 6, Palette::kWhite, 0.8);
}
void Candle(Brush& b) {
  b.Box(0, 14, 22, 60, 4, 0x7FB7F0);
  for (int i = 0; i < 3; ++i) b.Line({-11, 0.0 + i * 16, 11, 8.0 + i * 16}, 4, Palette::kWhite);
  b.Line({0, -16, 0, -22}, 2, kInk);
  b.Oval(0, -32, 8, 13, 0xFFB43A);
  b.Oval(0, -29, 4, 7, 0xFFE98A);
}

// ---- animals
void Cat(Brush& b) {
  // The ears come before the head so that its oval hides their lower edge. Throughout these
  // drawings later parts cover earlier ones, so reordering the calls changes the picture.
  b.Poly({-36, -10, -30, -46, -8, -28}, 0xF5A35C);
  b.Poly({36, -10, 30, -46, 8, -28}, 0xF5A35C);
  b.Oval(0, 4, 38, 34, 0xF5A35C);
  b.Line({-44, 10, -24, 12}, 2, kInk);
  b.Line({44, 10, 24, 12}, 2, kInk);
  b.Face(0, 4, 30);
}
void Dog(Brush& b) {
  b.Oval(0, 2, 34, 36, 0xC8955F);
  b.Oval(-34, 0, 10, 24, 0x8A5A34);
  b.Oval(34, 0, 10, 24, 0x8A5A34);
  b.Oval(0, 18, 16, 12, 0xF2D9BC);
  b.Face(0, 0, 26);
  b.Oval(0, 12, 6, 4, kInk);
}
void Fish(Brush& b) {
  b.Poly({24, 0, 46, -22, 46, 22}, 0xF59A3D);
  b.Oval(-6, 0, 36, 24, 0xF7B04A);
  b.Line({4, -16, 8, 0, 4, 16}, 3, 0xE08530);
  b.Eye(-24, -4, 4);
}
void Duck(Brush& b) {
  b.Oval(6, 20, 36, 22, 0xF9D648);
  b.Circle(-14, -18, 18, 0xF9D648);
  b.Poly({-30, -16, -46, -10, -30, -8}, 0xF39C32);
  b.Eye(-18, -22, 3.5);
  b.Oval(12, 16, 16, 9, 0xEFC232);
}
void Bird(Brush& b) {
  b.Line({-6, 30, -8, 44}, 3, 0xF39C32);
  b.Line({8, 30, 8, 44}, 3, 0xF39C32);
  b.Circle(0, 2, 32, 0x6FB1E8);
  b.Oval(10, 8, 18, 12, 0x4F93D1);
  b.Poly({-30, -6, -46, 0, -30, 6}, 0xF39C32);
  b.Eye(-14, -8, 4);
}
void Bee(Brush& b) {
  b.Oval(-10, -24, 14, 18, kGlass, 0.9);
  b.Oval(12, -24, 14, 18, kGlass, 0.9);
  b.Oval(0, 8, 36, 26, 0xF9D648);
  b.Box(-6, 8, 8, 46, 3, kInk);
  // The second stripe is shorter because the body narrows away from its middle: at x = 16, the
  // stripe's outer edge, the oval reaches about 23 units above and below its centre, and half of
  // 40 is 20, so the stripe stays inside.
  b.Box(12, 8, 8, 40, 3, kInk);
  b.Eye(-24, 2, 3.5);
}
void Butterfly(Brush& b) {
  b.Oval(-20, -16, 22, 22, 0xB48FE0);
  b.Oval(20, -16, 22, 22, 0xB48FE0);
  b.Oval(-16, 20, 16, 16, 0xF48FB1);
  b.Oval(16, 20, 16, 16, 0xF48FB1);
  b.Oval(0, 2, 6, 30, kInk);
  b.Curve(-2, -26, -6, -40, -16, -44, 2, kInk);
  b.Curve(2, -26, 6, -40, 16, -44, 2, kInk);
}
void Frog(Brush& b) {
  b.Circle(-20, -20, 14, 0x6CC66C);
  b.Circle(20, -20, 14, 0x6CC66C);
  b.Oval(0, 10, 42, 30, 0x6CC66C);
  // The whites have to follow the body: at x = -20 the body's top edge is near y = -16, while the
  // white reaches down to -12, so painting the body later would cut off its lower part.
  b.Circle(-20, -20, 8, Palette::kWhite);
  b.Circle(20, -20, 8, Palette::kWhite);
  b.Eye(-20, -20, 4);
  b.Eye(20, -20, 4);
  b.Curve(-18, 14, 0, 26, 18, 14, 3, kInk);
}
void Ladybird(Brush& b) {
  b.Oval(0, -30, 18, 12, kInk);
  b.Circle(0, 6, 38, 0xE5433F);
  b.Line({0, -32, 0, 44}, 3, kInk);
  for (auto [sx, sy] : {std::pair{-18, -8}, {18, -8}, {-20, 20}, {20, 20}, {-8, 34}, {8, 34}}) b.Circle(sx, sy, 6, kInk);
}
void Cow(Brush& b) {
  b.Poly({-26, -26, -44, -34, -30, -18}, 0xE8E2D8);
  b.Poly({26, -26, 44, -34, 30, -18}, 0xE8E2D8);
  b.Oval(0, -2, 34, 36, Palette::kWhite);
  b.Oval(-16, -16, 10, 10, kInk);
  b.Oval(0, 22, 24, 14, 0xF7B8C4);
  b.Circle(-8, 22, 3, kInk);
  b.Circle(8, 22, 3, kInk);
  b.Eye(-12, -4, 4);
  b.Eye(12, -4, 4);
}
void Pig(Brush& b) {
  b.Poly({-30, -20, -36, -44, -12, -32}, 0xF39BB3);
  b.Poly({30, -20, 36, -44, 12, -32}, 0xF39BB3);
  b.Circle(0, 4, 38, 0xF7B8C8);
  b.Oval(0, 14, 16, 11, 0xF39BB3);
  b.Circle(-6, 14, 3, 0xC45F7E);
  b.Circle(6, 14, 3, 0xC45F7E);
  b.Eye(-14, -8, 4);
  b.Eye(14, -8, 4);
}
void Mouse(Brush& b) {
  b.Curve(30, 24, 48, 20, 44, -2, 3, 0xE8A0B0);
  b.Circle(-24, -24, 14, 0xB8BEC8);
  b.Circle(24, -24, 14, 0xB8BEC8);
  b.Circle(-24, -24, 8, 0xF7B8C8);
  b.Circle(24, -24, 8, 0xF7B8C8);
  b.Oval(0, 10, 32, 28, 0xB8BEC8);
  b.Face(0, 6, 22);
  b.Circle(0, 16, 4, 0xE8609A);
  b.Line({-30, 14, -12, 16}, 1.5, kInk);
  b.Line({30, 14, 12, 16}, 1.5, kInk);
}
void Giraffe(Brush& b) {
  b.Box(-4, 8, 16, 72, 6, 0xF5C14E);
  b.Box(10, -30, 34, 20, 9, 0xF5C14E);
  b.Line({2, -38, 0, -44}, 3, 0x8A5A34);
  b.Line({10, -38, 10, -44}, 3, 0x8A5A34);
  b.Circle(0, -45, 3.5, 0x8A5A34);
  b.Circle(10, -45, 3.5, 0x8A5A34);
  b.Oval(-10, -34, 6, 3, 0xF5C14E);
  for (auto [sx, sy] : {std::pair{-4, -8}, {-6, 10}, {-2, 28}}) b.Circle(sx, sy, 4, 0xC07A32);
  b.Circle(22, -26, 2.5, 0xC07A32);
  b.Eye(6, -33, 3);
  b.Box(-4, 44, 30, 6, 3, 0xF5C14E);
}
void Hen(Brush& b) {
  b.Line({-4, 32, -6, 44}, 3, 0xF39C32);
  b.Line({8, 32, 8, 44}, 3, 0xF39C32);
  b.Circle(0, 6, 30, Palette::kWhite);
  b.Oval(0, 6, 30, 30, 0xF4EEE4);
  b.Circle(-10, -32, 7, 0xE53935);
  b.Circle(0, -36, 7, 0xE53935);
  b.Poly({-30, -4, -44, 2, -30, 8}, 0xF39C32);
  b.Eye(-14, -6, 4);
}

// ---- nature
void FlowerOf(Brush& b, uint32_t petal, int petals, double r) {
  b.Line({0, 10, 0, 46}, 5, kLeaf);
  b.Oval(10, 34, 10, 5, kLeaf);
  // The petals are spaced evenly on a circle of radius 20 round (0, -10), the first one to the
  // right. Their radius has to be large enough to overlap: five petals have centres about 23.5
  // apart and diameter 28, eight have centres about 15.3 apart and diameter 20. The yellow centre
  // of radius 12 then covers the hole in the middle.
  for (int i = 0; i < petals; ++i) {
    double a = 2 * kPi * i / petals;
    b.Circle(std::cos(a) * 20, -10 + std::sin(a) * 20, r, petal);
  }
  b.Circle(0, -10, 12, 0xFFC93C);
}
void Flower(Brush& b) { FlowerOf(b, 0xF48FB1, 5, 14); }
void Daisy(Brush& b) { FlowerOf(b, 0xF4F1EA, 8, 10); }
void Tulip(Brush& b) {
  b.Line({0, 0, 0, 46}, 5, kLeaf);
  b.Blob({4, 40, 22, 10, 24, 4, 18, 30, 4, 40}, kLeaf);
  b.Poly({-24, -34, -12, -22, 0, -38, 12, -22, 24, -34, 22, -4, 0, 6, -22, -4}, 0xE8514A);
}
void Rose(Brush& b) {
  b.Line({0, 10, 0, 46}, 5, kLeaf);
  b.Oval(-10, 30, 10, 5, kLeaf);
  b.Circle(0, -10, 26, 0xD6303F);
  b.Curve(-14, -14, 0, -30, 14, -12, 3, 0xA8202F);
  b.Curve(-8, -2, 4, -20, 10, 0, 3, 0xA8202F);
  b.Circle(0, -10, 6, 0xA8202F);
}
void Poppy(Brush& b) {
  b.Line({0, 10, 0, 46}, 5, kLeaf);
  b.Oval(10, 34, 10, 5, kLeaf);
  for (int i = 0; i < 4; ++i) {
    // The extra eighth of a turn puts the four petals on the diagonals instead of straight up,
    // down, left and right.
    double a = 2 * kPi * i / 4 + kPi / 4;
    b.Circle(std::cos(a) * 14, -10 + std::sin(a) * 14, 18, 0xF0502F);
  }
  b.Circle(0, -10, 9, kInk);
}
void Leaf(Brush& b) {
  b.Blob({-36, 36, -40, -30, 36, -38, 34, 32, -36, 36}, kLeaf);
  b.Line({-30, 30, 26, -28}, 3, 0x3E9A47);
}
void Shell(Brush& b) {
  b.Blob({0, 40, -50, 10, -34, -18, -18, -40, 0, -40, 18, -40, 34, -18, 50, 10, 0, 40}, 0xF7C6A3);
  for (int i = -2; i <= 2; ++i) b.Line({0, 36, i * 15.0, -28}, 2.5, 0xE09A72);
}
void Star(Brush& b) { b.Star(0, 3, 46, 20, 5, Palette::kYellow); }
void Sun(Brush& b) {
  for (int i = 0; i < 8; ++i) {
    double a = 2 * kPi * i / 8;
    // Eight rays, 45 degrees apart, run from radius 32 to 44, leaving a small gap round the disc
    // of radius 28.
    b.Line({std::cos(a) * 32, std::sin(a) * 32, std::cos(a) * 44, std::sin(a) * 44}, 6, 0xFFC93C);
  }
  b.Circle(0, 0, 28, Palette::kYellow);
  b.Face(0, 0, 22);
}
void Moon(Brush& b) {
  // A crescent: the outer circle's left edge, back along an inner arc.
  b.g.NoLine();
  b.g.BeginFill(0xF7E07A);
  // The two arcs must meet at both tips. The outer one, radius 40 from 60 to 300 degrees, ends at
  // about (20, -34.6); the inner one, radius 34.7 round (18, 0), starts there at -86.7 degrees and
  // returns to (20, 34.6), the outer arc's start. Its leftmost point is -16.7, so the crescent is
  // about 23 units thick in the middle. Changing one radius or centre means working out the angles
  // again.
  Shapes::Arc(b.g, b.X(0), b.Y(0), 40 * b.u, 60, 300);
  Shapes::Arc(b.g, b.X(18), b.Y(0), 34.7 * b.u, -86.7, -273.3, false);
  b.g.EndFill();
}
void Spot(Brush& b) { b.Circle(0, 0, 34, kInk); }

// ---- vehicles
void Car(Brush& b) {
  b.Poly({-26, -8, -16, -32, 18, -32, 30, -8}, 0xE8514A);
  b.Box(0, 4, 88, 28, 10, 0xE8514A);
  b.Poly({-20, -10, -13, -27, -2, -27, -2, -10}, kGlass);
  b.Poly({4, -10, 4, -27, 15, -27, 24, -10}, kGlass);
  b.Circle(-24, 20, 11, kWheel);
  b.Circle(24, 20, 11, kWheel);
  b.Circle(-24, 20, 4, Palette::kWhite);
  b.Circle(24, 20, 4, Palette::kWhite);
}
void Bus(Brush& b) {
  b.Box(0, -2, 92, 46, 8, 0xF7C948);
  for (int i = 0; i < 4; ++i) b.Box(-32 + i * 20.0, -10, 14, 14, 3, kGlass);
  b.Box(0, 12, 92, 4, 0, 0xE0A92E);
  b.Circle(-26, 22, 10, kWheel);
  b.Circle(26, 22, 10, kWheel);
}
void Train(Brush& b) {
  b.Box(-14, 6, 60, 34, 6, 0x4A90D9);
  b.Box(18, -6, 26, 56, 5, 0x3A78BD);
  b.Box(18, -18, 16, 14, 3, kGlass);
  b.Box(-30, -18, 10, 16, 2, kWheel);
  b.Circle(-28, 26, 10, kWheel);
  b.Circle(0, 26, 10, kWheel);
  b.Circle(24, 26, 10, kWheel);
}
void Boat(Brush& b) {
  b.Poly({-44, 12, 44, 12, 30, 36, -30, 36}, 0xE8514A);
  b.Line({0, 12, 0, -42}, 4, kStem);
  b.Poly({4, -40, 4, 4, 36, 4}, Palette::kWhite);
  b.Poly({-4, -30, -4, 4, -28, 4}, 0xFFE9A8);
}

// ---- toys
void Ball(Brush& b) {
  b.Circle(0, 0, 40, 0x4A90D9);
  b.Oval(0, 0, 40, 14, Palette::kWhite);
  b.Oval(0, 0, 12, 40, 0xF7C948);
  b.Oval(-14, -18, 7, 5, Palette::kWhite, 0.4);
}
void Balloon(Brush& b) {
  b.Curve(0, 26, 8, 36, 0, 46, 2, kInk);
  b.Poly({0, 22, 6, 30, -6, 30}, 0xE8609A);
  b.Oval(0, -12, 26, 34, 0xE8609A);
  b.Oval(-10, -24, 5, 9, Palette::kWhite, 0.4);
}
void Kite(Brush& b) {
  b.Curve(0, 30, 18, 38, 10, 46, 2, kInk);
  b.Poly({0, -44, 26, -10, 0, 30, -26, -10}, 0x4FC3C7);
  // Two opposite quarters are painted over the whole kite; the other two keep the colour beneath.
  // The four quarters meet at (0, -10).
  b.Poly({0, -44, 26, -10, 0, -10}, 0xF7C948);
  b.Poly({0, -10, -26, -10, 0, 30}, 0xF7C948);
}
void Doll(Brush& b) {
  b.Poly({0, -6, 30, 44, -30, 44}, 0xE8609A);
  b.Circle(0, -24, 20, 0x8A5A34);
  b.Circle(0, -20, 16, kSkin);
  b.Face(0, -20, 14);
}
void Teddy(Brush& b) {
  b.Circle(-26, -26, 12, 0xB07A4F);
  b.Circle(26, -26, 12, 0xB07A4F);
  b.Circle(0, 2, 36, 0xC8955F);
  b.Oval(0, 14, 14, 10, 0xF2D9BC);
  b.Face(0, 0, 26);
}
void Drum(Brush& b) {
  b.Box(0, 10, 70, 44, 0, 0xE8514A);
  b.Oval(0, 32, 35, 8, 0xE8514A);
  b.Line({-34, -8, -18, 28, 0, -8, 18, 28, 34, -8}, 3, Palette::kWhite);
  b.Oval(0, -12, 35, 10, 0xF4EEE4);
  b.Line({-20, -44, -6, -18}, 4, kStem);
  b.Line({20, -44, 6, -18}, 4, kStem);
}
void Cube(Brush& b) {
  // The three faces share the corner (0, -4). Untinted, each has its own colour; tinted, the
  // shades 1.35, 1 and 0.8 keep the top lightest and the right side darkest, so the cube still
  // looks solid in one asked-for colour.
  b.Poly({0, -40, 36, -22, 0, -4, -36, -22}, b.C(0x8EC3F2, 1.35));
  b.Poly({-36, -22, 0, -4, 0, 40, -36, 22}, b.C(0x4A90D9));
  b.Poly({36, -22, 0, -4, 0, 40, 36, 22}, b.C(0x3A78BD, 0.8));
}
void Bead(Brush& b) {
  b.Oval(0, 0, 40, 34, b.C(0xE8609A));
  b.Oval(0, 0, 8, 6, 0xFFF3F7);
  b.Oval(-16, -14, 8, 5, Palette::kWhite, 0.4);
}
void Marble(Brush& b) {
  b.Circle(0, 0, 45, b.C(0x6FB1E8));
  b.Curve(-24, 16, 0, -36, 26, 12, 7, b.C(0x3A78BD, 0.75));
  b.Circle(-17, -19, 9, Palette::kWhite, 0.6);
}
void Counter(Brush& b) {
  b.Circle(0, 0, 46, b.C(0xF7C948));
  b.Ring(0, 0, 32, 5, b.C(0xE0A92E, 0.8));
}
// This drawing also serves the empty name in the table below.
void Dot(Brush& b) { b.Circle(0, 0, 38, 0x4A90D9); }

// ---- school and home
// A chunky felt pen standing on its tip: cap with a clip, body, a grey cone
// and the coloured point, wide enough to read as a pen when small.
void Pen(Brush& b) {
  // Neighbouring parts overlap by a unit or more so that no gap shows between them at small sizes:
  // the point starts at y = 34 under a cone that ends at 36, the cone starts at 22 under a body
  // that ends at 23, and the cap reaches down to -15 over a body that starts at -27.
  b.Poly({-8, 34, 8, 34, 0, 48}, 0x2F6FB8);
  b.Poly({-15, 22, 15, 22, 8, 36, -8, 36}, 0xC9D2DB);
  b.Box(0, -2, 30, 50, 6, 0x4A90D9);
  b.Box(0, -30, 34, 30, 8, 0x2F6FB8);
  b.Box(11, -22, 6, 30, 3, 0x1F4F8A);
  b.Box(0, -14, 34, 6, 0, 0x1F4F8A);
  b.Box(-7, 2, 5, 30, 2.5, Palette::kWhite, 0.45);
}
void Pencil(Brush& b) {
  b.Poly({-40, 44, -42, 28, -28, 30}, kInk);
  b.Poly({-42, 28, -30, 16, -18, 30, -28, 42}, 0xF2D2A2);
  b.Poly({-30, 16, 26, -40, 38, -28, -18, 30}, 0xF7C948);
  b.Poly({26, -40, 32, -46, 44, -34, 38, -28}, 0xF48FB1);
}
void Crayon(Brush& b) {
  b.Poly({-6, -44, 6, -44, 10, -30, -10, -30}, 0xE8514A);
  b.Box(0, 8, 22, 76, 3, 0xE8514A);
  b.Box(0, 8, 22, 22, 0, 0xF4EEE4);
}
void Book(Brush& b) {
  b.Box(2, 4, 72, 84, 4, 0xF4EEE4);
  b.Box(-4, 0, 70, 84, 6, 0x4FA88A);
  b.Box(-34, 0, 8, 84, 2, 0x3E8A70);
  b.Box(2, -16, 40, 12, 3, 0xFFF3D6);
}
void Stick(Brush& b) {
  b.Box(0, 0, 14, 90, 7, 0xE3B27A);
  b.Line({0, -36, 0, 36}, 2, 0xC8935A);
}
void Button(Brush& b) {
  b.Circle(0, 0, 40, b.C(0x9B6BD3));
  b.Ring(0, 0, 31, 3, b.C(0x7E52B8, 0.8));
  for (auto [hx, hy] : {std::pair{-9, -9}, {9, -9}, {-9, 9}, {9, 9}}) b.Circle(hx, hy, 5, 0xF4EEE4);
}
void Hat(Brush& b) {
  b.Blob({-38, 20, -40, -40, 0, -40, 40, -40, 38, 20, 0, 20, -38, 20}, 0x4A90D9);
  b.Box(0, 22, 84, 16, 8, 0x3A78BD);
  b.Circle(0, -38, 9, Palette::kWhite);
}
void Sock(Brush& b) {
  b.Poly({-14, -44, 18, -44, 18, 16, 4, 40, -28, 40, -36, 26, -14, 8}, 0xF48FB1);
  b.Box(2, -38, 32, 12, 0, Palette::kWhite);
  b.Box(2, -20, 32, 6, 0, 0xE8609A);
}
void Cup(Brush& b) {
  // The handle is a full ring painted first. Its left part, from x = 13, lies behind the body,
  // whose edge is near x = 27 at that height, so only the outer part shows.
  b.Ring(30, 0, 14, 6, 0x4FC3C7);
  b.Poly({-36, -30, 30, -30, 24, 36, -30, 36}, 0x4FC3C7);
  b.Box(-3, -26, 62, 6, 3, Palette::kWhite, 0.45);
}
void Spoon(Brush& b) {
  b.Line({4, -6, 36, 42}, 7, 0xB7C2CC);
  b.Oval(-10, -24, 18, 24, 0xB7C2CC);
  b.Oval(-14, -28, 6, 10, Palette::kWhite, 0.5);
}
void Mitten(Brush& b) {
  b.Oval(-30, -6, 12, 18, 0xE8514A);
  b.Box(4, -6, 52, 70, 24, 0xE8514A);
  b.Box(4, 36, 56, 16, 4, Palette::kWhite);
  b.Oval(-4, -10, 4, 4, Palette::kWhite);
  b.Oval(12, 6, 4, 4, Palette::kWhite);
}
void Shoe(Brush& b) {
  b.Blob({-40, 28, -44, -10, -22, -14, -8, -14, 2, 2, 40, 8, 42, 28, 0, 34, -40, 28}, 0x4A90D9);
  b.Box(0, 30, 86, 8, 4, kInk);
  b.Line({-16, -6, -6, 0}, 3, Palette::kWhite);
  b.Line({-10, -10, 0, -4}, 3, Palette::kWhite);
}
void Fork(Brush& b) {
  b.Line({0, -4, 0, 44}, 7, 0xB7C2CC);
  b.Box(0, -10, 28, 12, 5, 0xB7C2CC);
  for (int i = -1; i <= 1; ++i) b.Line({i * 10.0, -12, i * 10.0, -42}, 5, 0xB7C2CC);
}
void Dice(Brush& b) {
  b.Box(0, 0, 80, 80, 14, Palette::kWhite);
  b.Box(0, 0, 80, 80, 14, 0xE8514A, 0.15);
  for (auto [dx, dy] : {std::pair{-20, -20}, {20, -20}, {0, 0}, {-20, 20}, {20, 20}}) b.Circle(dx, dy, 8, kInk);
}
void Tin(Brush& b) {
  b.Box(0, 6, 62, 68, 0, 0xB7C2CC);
  b.Oval(0, 40, 31, 8, 0xB7C2CC);
  b.Box(0, 8, 62, 34, 0, 0xE8514A);
  b.Oval(0, -28, 31, 8, 0xDDE3E8);
  b.Oval(0, -28, 24, 5, 0xC9D2DB);
}
// A clock face whose short hand points at `hour` and long hand up to twelve.
void ClockAt(Brush& b, int hour) {
  b.Circle(0, 0, 44, 0x4FC3C7);
  b.Circle(0, 0, 36, Palette::kWhite);
  // Dots sit 30 degrees apart, larger at every third step, which are the places of twelve, three,
  // six and nine.
  for (int i = 0; i < 12; ++i) {
    double a = 2 * kPi * i / 12;
    b.Circle(std::cos(a) * 29, std::sin(a) * 29, i % 3 == 0 ? 3.5 : 2, kInk);
  }
  // An angle of zero points right, so a quarter turn is taken off to count from the top. Hour 3
  // gives 90 - 90 = 0 degrees, to the right; hour 12 wraps to 0 and gives -90, straight up, since
  // y grows downwards. The multiplication by 2 * kPi comes first, so the division by 12 is not an
  // integer one.
  const double a = 2 * kPi * (hour % 12) / 12 - kPi / 2;
  b.Line({0, 0, 0, -26}, 4, kInk);
  b.Line({0, 0, std::cos(a) * 17, std::sin(a) * 17}, 6, kInk);
  b.Circle(0, 0, 4, kInk);
}
void Clock(Brush& b) { ClockAt(b, 3); }
void Child(Brush& b) {
  b.Box(-10, 36, 10, 18, 4, 0x3A78BD);
  b.Box(10, 36, 10, 18, 4, 0x3A78BD);
  b.Poly({-22, 30, -14, -6, 14, -6, 22, 30}, 0xF7C948);
  b.Line({-16, 0, -30, 18}, 7, kSkin);
  b.Line({16, 0, 30, 18}, 7, kSkin);
  b.Circle(0, -26, 20, 0x8A5A34);
  b.Circle(0, -22, 17, kSkin);
  b.Face(0, -22, 15);
}
void Robot(Brush& b) {
  b.Line({0, -36, 0, -46}, 3, kInk);
  b.Circle(0, -46, 4, 0xE8514A);
  b.Box(0, -22, 44, 28, 6, 0xB7C2CC);
  b.Circle(-10, -24, 5, 0x4FC3C7);
  b.Circle(10, -24, 5, 0x4FC3C7);
  b.Box(0, -12, 18, 4, 2, kInk);
  b.Box(0, 18, 54, 40, 6, 0x8EA0B2);
  b.Box(0, 16, 20, 14, 3, 0xF7C948);
  b.Box(-34, 14, 10, 28, 4, 0xB7C2CC);
  b.Box(34, 14, 10, 28, 4, 0xB7C2CC);
  b.Box(-14, 42, 12, 10, 2, kWheel);
  b.Box(14, 42, 12, 10, 2, kWheel);
}
void BoxThing(Brush& b) {
  // The top, left and right faces meet at (0, -6) and are shaded in the same order as the cube's,
  // so a tinted box keeps its depth.
  b.Poly({-40, -22, 0, -38, 40, -22, 0, -6}, b.C(0xE3B27A, 1.3));
  b.Poly({-40, -22, 0, -6, 0, 40, -40, 24}, b.C(0xC8935A));
  b.Poly({40, -22, 0, -6, 0, 40, 40, 24}, b.C(0xB07A4F, 0.8));
  b.Poly({-20, -30, 20, -14, 20, -8, -20, -24}, 0xF2D9BC);
}
void House(Brush& b) {
  b.Poly({-44, -4, 0, -44, 44, -4}, 0xE8514A);
  b.Box(0, 20, 72, 48, 0, 0xF7E3B5);
  b.Box(-16, 10, 18, 16, 2, kGlass);
  b.Box(16, 28, 16, 32, 2, 0x8A5A34);
  b.Box(26, -26, 10, 20, 0, 0x8A5A34);
}
// ---- where animals live
void Kennel(Brush& b) {
  b.Box(0, 14, 76, 52, 0, 0xC8935A);
  b.Poly({-46, -10, 0, -46, 46, -10}, 0xE8514A);
  b.Blob({-16, 40, -16, 4, 0, 4, 16, 4, 16, 40, 0, 40, -16, 40}, 0x5A3A22);
  b.Box(0, -2, 28, 8, 3, Palette::kWhite);
}
void Nest(Brush& b) {
  // The eggs go first so that the nest, painted over them, hides their lower parts and they seem
  // to lie in it.
  b.Oval(-12, 2, 14, 18, 0xF4EEE4);
  b.Oval(12, 2, 14, 18, 0xEAF4FF);
  b.Blob({-44, 0, -40, 40, 0, 40, 40, 40, 44, 0, 0, 14, -44, 0}, 0xA0703C);
  b.Curve(-38, 10, 0, 24, 38, 10, 4, 0x7A5128);
  b.Curve(-30, 22, 0, 34, 30, 22, 4, 0x7A5128);
}
void Hive(Brush& b) {
  b.Oval(0, 30, 40, 12, 0xE0A92E);
  b.Oval(0, 12, 34, 12, 0xF7C948);
  b.Oval(0, -6, 28, 11, 0xE0A92E);
  b.Oval(0, -22, 20, 10, 0xF7C948);
  b.Oval(0, -36, 11, 7, 0xE0A92E);
  b.Oval(0, 28, 9, 7, 0x5A3A22);
}
void Pond(Brush& b) {
  b.Oval(0, 8, 46, 30, 0x6FB1E8);
  b.Oval(0, 8, 34, 20, 0x8EC3F2);
  b.Oval(-18, 4, 10, 3, Palette::kWhite, 0.6);
  b.Blob({14, 14, 16, 2, 28, 6, 38, 12, 30, 20, 20, 22, 14, 14}, kLeaf);
  b.Line({-42, 0, -40, -30}, 4, 0x6B8E3A);
  b.Oval(-40, -30, 4, 9, 0x8D6E4A);
}
// ---- things the words of a card name, drawn so that their shape shows
// A square window of four panes in its frame.
void Window(Brush& b) {
  b.Box(0, 0, 84, 84, 6, 0xF2F2F2);
  b.Box(0, 0, 84, 84, 6, 0x8D6E4A, 0.35);
  // Panes 30 wide centred at -18 and 18 cover 3 to 33 on either side of the middle, which leaves a
  // bar of 6 between them and a frame of 9 up to the edge at 42.
  for (auto [dx, dy] : {std::pair{-18, -18}, {18, -18}, {-18, 18}, {18, 18}}) b.Box(dx, dy, 30, 30, 2, kGlass);
  b.Oval(-24, -24, 6, 3, Palette::kWhite, 0.8);
}
// A wedge of cheese with holes: a triangle standing on its long side.
void Cheese(Brush& b) {
  b.Poly({0, -40, 46, 38, -46, 38}, 0xF7C948);
  b.Poly({0, -40, 46, 38, 40, 38, 0, -30}, 0xE0A92E);
  b.Circle(-12, 20, 7, 0xE0A92E);
  b.Circle(10, 4, 5, 0xE0A92E);
  b.Circle(18, 26, 4, 0xE0A92E);
  b.Circle(-2, -14, 4, 0xE0A92E);
}
// A bowl seen from the side.
void Bowl(Brush& b) {
  b.Oval(0, -6, 46, 10, 0x3E9FA3);
  b.Blob({-46, -6, -40, 34, 0, 34, 40, 34, 46, -6, 0, -6, -46, -6}, 0x4FC3C7);
  b.Oval(0, -8, 40, 6, 0xE6F6F7);
  b.Box(0, 34, 36, 6, 3, 0x3E9FA3);
}
void CoinThing(Brush& b) {
  b.Circle(0, 0, 40, 0xE0A92E);
  b.Circle(0, 0, 34, Palette::kGold);
  b.Ring(0, 0, 26, 3, 0xE0A92E);
}

using Draw = void (*)(Brush&);

// The names a picture may use for a thing. The map is built on the first call and shared from then
// on; a new drawing needs its function above and a row here. If a name were entered twice, the
// first row would win without a message. The empty name is a real entry, so a counted picture that
// names no thing is drawn with dots.
const std::map<std::string, Draw>& Drawings() {
  static const std::map<std::string, Draw> all = {
      {"apple", Apple},     {"pear", Pear},       {"plum", Plum},       {"banana", Banana},
      {"orange", Orange},   {"strawberry", Strawberry}, {"cherry", Cherry}, {"egg", Egg},
      {"cake", Cake},       {"bun", Bun},         {"sweet", Sweet},     {"lollipop", Lollipop},
      {"candle", Candle},   {"cat", Cat},         {"dog", Dog},         {"fish", Fish},
      {"duck", Duck},       {"bird", Bird},       {"bee", Bee},         {"butterfly", Butterfly},
      {"frog", Frog},       {"ladybird", Ladybird}, {"cow", Cow},       {"pig", Pig},
      {"hen", Hen},         {"flower", Flower},   {"daisy", Daisy},     {"tulip", Tulip},
      {"leaf", Leaf},       {"shell", Shell},     {"star", Star},       {"sun", Sun},
      {"moon", Moon},       {"spot", Spot},       {"car", Car},         {"bus", Bus},
      {"train", Train},     {"boat", Boat},       {"ball", Ball},       {"balloon", Balloon},
      {"kite", Kite},       {"doll", Doll},       {"teddy", Teddy},     {"drum", Drum},
      {"cube", Cube},       {"bead", Bead},       {"marble", Marble},   {"counter", Counter},
      {"dot", Dot},         {"", Dot},            {"pen", Pen},         {"pencil", Pencil},
      {"crayon", Crayon},   {"book", Book},       {"stick", Stick},     {"button", Button},
      {"hat", Hat},         {"sock", Sock},       {"cup", Cup},         {"spoon", Spoon},
      {"coin", CoinThing},  {"mouse", Mouse},     {"giraffe", Giraffe}, {"mitten", Mitten},
      {"shoe", Shoe},       {"fork", Fork},       {"dice", Dice},       {"tin", Tin},
      {"clock", Clock},     {"child", Child},     {"robot", Robot},     {"rose", Rose},
      {"poppy", Poppy},     {"house", House},     {"box", BoxThing},
      {"kennel", Kennel},   {"nest", Nest},       {"hive", Hive},       {"pond", Pond},
      {"window", Window},   {"cheese", Cheese},   {"bowl", Bowl},
  };
  return all;
}

}  // namespace

// Paints the named thing centred on (cx, cy) in a square of the given side. An unknown name
// returns false before anything is drawn, leaving `g` as it was. The colour reaches only drawings
// that use Brush::C (cube, bead, marble, counter, button and box); the others keep their own
// colours whatever is passed.
bool DrawThing(rt::Graphics& g, const std::string& name, double cx, double cy, double side, uint32_t colour) {
  auto it = Drawings().find(name);
  if (it == Drawings().end()) return false;
  Brush b{g, cx, cy, side / 100, colour};
  it->second(b);
  return true;
}

// The empty name is refused here although DrawThing accepts it, so this answers whether a name
// stands for a drawing of its own, not whether DrawThing would succeed.
bool Draws(const std::string& name) { return !name.empty() && Drawings().count(name) != 0; }

void DrawCoin(rt::Graphics& g, double cx, double cy, double side) { DrawThing(g, "coin", cx, cy, side); }

void DrawClock(rt::Graphics& g, int hour, double cx, double cy, double side) {
  // The tint is left out and so stays 0, its default. The table's "clock" entry cannot be used
  // here because it is fixed at three.
  Brush b{g, cx, cy, side / 100};
  ClockAt(b, hour);
}

void DrawFrame(rt::Graphics& g, const Box& f, bool cells) {
  // The outline is 3% of the height but at least 2 units, so a frame 100 high gets a line of 3 and
  // one 40 high still gets 2 rather than 1.2.
  g.LineStyle(std::max(2.0, f.h * 0.03), 0x9AA6B2);
  g.BeginFill(Palette::kWhite, 0.7);
  g.DrawRoundRect(f.x, f.y, f.w, f.h, f.h * 0.08);
  g.EndFill();
  // Four upright lines and one level line make five columns and two rows. They are drawn after
  // EndFill so that they are plain strokes and not part of the filled outline; they keep the line
  // style set at the top, which is why NoLine waits until the end.
  if (cells) {
    for (int c = 1; c < 5; ++c) {
      g.MoveTo(f.x + f.w * c / 5, f.y);
      g.LineTo(f.x + f.w * c / 5, f.y + f.h);
    }
    g.MoveTo(f.x, f.y + f.h / 2);
    g.LineTo(f.x + f.w, f.y + f.h / 2);
  }
  g.NoLine();
}

std::vector<ShapePart> ShapeTown(const Box& box) {
  // Laid out on a grid of 40 x 20 units, scaled to fit and centred.
  const double u = std::min(box.w / 40, box.h / 20);
  const double x0 = box.x + (box.w - 40 * u) / 2, y0 = box.y + (box.h - 20 * u) / 2;
  auto at = [&](double x, double y, double w, double h) { return Box{x0 + x * u, y0 + y * u, w * u, h * u}; };
  // Walls are listed before the roofs, doors and windows that overlap them, so drawing the parts
  // in list order puts the details on top. The first roof, for example, ends at 2.4 + 7.2 = 9.6, a
  // little below the wall's top at 9.
  return {
      {"circle", at(33, 0.5, 5, 5), 0xFFD54A},          // the sun
      {"square", at(2, 9, 10, 10), 0xF6C28B},           // the first house
      {"triangle", at(1, 2.4, 12, 7.2), 0xE8605A},
      {"rectangle", at(5.5, 13, 3, 6), 0x8D6E4A},
      {"square", at(3, 10.2, 2.4, 2.4), 0xBFE6FF},
      {"square", at(8.6, 10.2, 2.4, 2.4), 0xBFE6FF},
      {"square", at(15, 11, 8, 8), 0xA7D3F5},           // the second house
      {"triangle", at(14, 5.6, 10, 5.6), 0x9B6BD3},
      {"rectangle", at(17.8, 14.4, 2.4, 4.6), 0x8D6E4A},
      {"rectangle", at(26, 12, 9, 4), 0x7BC67B},        // the cart
      {"circle", at(26.6, 15.4, 3.4, 3.4), 0x44505C},
      {"circle", at(31.6, 15.4, 3.4, 3.4), 0x44505C},
      {"rectangle", at(36.6, 13, 1.6, 6), 0x8D6E4A},   // the tree
      {"circle", at(34.9, 7.6, 5, 5), 0x5DBB63},
  };
}

// Draws one part of the town moved by (dx, dy), leaving the part itself unchanged. A colour of 0
// means the part's own.
void DrawShapePart(rt::Graphics& g, const ShapePart& part, uint32_t colour, double dx, double dy) {
  const Box& b = part.box;
  const Box at{b.x + dx, b.y + dy, b.w, b.h};
  const uint32_t fill = colour ? colour : part.colour;
  g.LineStyle(std::max(2.0, std::min(b.w, b.h) * 0.05), 0x5A6672);
  g.BeginFill(fill);
  if (part.shape == "circle") {
    // The smaller side sets the diameter, so a circle stays round in a box that is not square.
    g.DrawCircle(at.x + at.w / 2, at.y + at.h / 2, std::min(at.w, at.h) / 2);
  } else if (part.shape == "triangle") {
    g.MoveTo(at.x + at.w / 2, at.y);
    g.LineTo(at.x + at.w, at.y + at.h);
    g.LineTo(at.x, at.y + at.h);
    g.LineTo(at.x + at.w / 2, at.y);
  } else {
    // Squares and rectangles share this branch: the box alone makes the difference, and a shape
    // name not tested above is drawn as its box too.
    g.DrawRect(at.x, at.y, at.w, at.h);
  }
  g.EndFill();
  g.NoLine();
}

// Draws one shape centred in the box with a margin, in proportions of its own, unlike
// DrawShapePart, which stretches a shape to its box. It returns false for a name it does not know,
// so that the caller can show something else.
bool DrawShape(rt::Graphics& g, const std::string& shape, const Box& box, uint32_t colour) {
  const double s = std::min(box.w, box.h) * 0.9;
  const double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  const uint32_t edge = 0x5A6672;
  g.LineStyle(std::max(2.0, s * 0.03), edge);
  g.BeginFill(colour);
  if (shape == "circle") {
    g.DrawCircle(cx, cy, s / 2 - s * 0.02);
  } else if (shape == "square") {
    g.DrawRoundRect(cx - s * 0.45, cy - s * 0.45, s * 0.9, s * 0.9, s * 0.06);
  } else if (shape == "triangle") {
    g.MoveTo(cx, cy - s * 0.45);
    g.LineTo(cx + s * 0.48, cy + s * 0.4);
    g.LineTo(cx - s * 0.48, cy + s * 0.4);
    g.LineTo(cx, cy - s * 0.45);
  } else if (shape == "rectangle") {
    // The width follows the box up to 1.6 times s, which keeps the shape clearly longer than high.
    // In a 200 x 100 box it is min(180, 144) = 144 by 79.2; in a 100 x 100 box it is 90 by 49.5.
    const double rw = std::min(box.w * 0.9, s * 1.6), rh = rw * 0.55;
    g.DrawRoundRect(cx - rw / 2, cy - rh / 2, rw, rh, s * 0.05);
  } else {
    // The fill was begun before the name was tested, so it is closed here as well; leaving it open
    // would carry it over into whatever is drawn next.
    g.EndFill();
    g.NoLine();
    return false;
  }
  g.EndFill();
  g.NoLine();
  return true;
}

// Draws the holder to fill the box and returns the part of it where the contents belong, in the
// same coordinates. Every measure is a share of the box, so holder and contents scale together.
// Contents have to be laid out in the returned box, not in the one passed in.
Box DrawHolder(rt::Graphics& g, const std::string& name, const Box& box) {
  const double x = box.x, y = box.y, w = box.w, h = box.h;
  auto fill = [&](uint32_t c, double a = 1) {
    g.NoLine();
    g.BeginFill(c, a);
  };
  if (name == "plate") {
    fill(0xD9E2EA);
    g.DrawEllipse(x, y + h * 0.1, w, h * 0.8);
    g.EndFill();
    fill(Palette::kWhite);
    g.DrawEllipse(x + w * 0.08, y + h * 0.17, w * 0.84, h * 0.66);
    g.EndFill();
    // The contents' area lies well inside the inner oval, since the corners of an ellipse's box
    // are not on the plate: for a plate box of 200 x 100 it starts at (40, 25) and measures 120 x
    // 50.
    return {x + w * 0.2, y + h * 0.25, w * 0.6, h * 0.5};
  }
  if (name == "box" || name == "purse" || name == "bag") {
    const uint32_t c = name == "box" ? 0xD8A872 : name == "purse" ? 0xF48FB1 : 0xE9D3AE;
    const uint32_t inner = name == "box" ? 0xF2D8B3 : name == "purse" ? 0xFCD6E3 : 0xF7EAD3;
    // A box fills nearly the full height; a purse and a bag start at 16% to leave room for the
    // clasp or the handle. The later measures subtract `top` again, so for all three the inner
    // panel ends at 94% and the contents' area at 90% of the height.
    const double top = name == "box" ? 0.04 : 0.16;
    fill(c);
    g.DrawRoundRect(x, y + h * top, w, h * (1 - top), std::min(w, h) * 0.08);
    g.EndFill();
    fill(inner);
    g.DrawRoundRect(x + w * 0.06, y + h * (top + 0.06), w * 0.88, h * (0.88 - top), std::min(w, h) * 0.05);
    g.EndFill();
    if (name == "purse") {
      fill(Palette::kGold);
      g.DrawCircle(x + w * 0.5, y + h * 0.12, std::min(w, h) * 0.06);
      g.EndFill();
    } else if (name == "bag") {
      g.LineStyle(std::max(2.0, h * 0.025), 0xB08A5A);
      g.MoveTo(x + w * 0.35, y + h * 0.16);
      g.CurveTo(x + w * 0.5, y, x + w * 0.65, y + h * 0.16);
      g.NoLine();
    }
    return {x + w * 0.1, y + h * (top + 0.1), w * 0.8, h * (0.8 - top)};
  }
  if (name == "jar") {
    fill(0x8D6E4A);
    g.DrawRoundRect(x + w * 0.15, y, w * 0.7, h * 0.12, h * 0.03);
    g.EndFill();
    fill(kGlass, 0.55);
    g.DrawRoundRect(x + w * 0.05, y + h * 0.1, w * 0.9, h * 0.9, std::min(w, h) * 0.14);
    g.EndFill();
    return {x + w * 0.12, y + h * 0.2, w * 0.76, h * 0.72};
  }
  if (name == "basket") {
    g.LineStyle(std::max(3.0, h * 0.04), 0xB07A4F);
    g.MoveTo(x + w * 0.15, y + h * 0.45);
    // The control point lies above the box but the curve does not reach it: halfway along it is at
    // 0.25 * 0.45 + 0.5 * -0.1 + 0.25 * 0.45 = 0.175 of the height. The handle's feet at 0.45 are
    // then hidden by the body, which starts at 0.4 and is painted afterwards.
    g.CurveTo(x + w * 0.5, y - h * 0.1, x + w * 0.85, y + h * 0.45);
    g.NoLine();
    fill(0xD8A872);
    g.MoveTo(x, y + h * 0.4);
    g.LineTo(x + w, y + h * 0.4);
    g.LineTo(x + w * 0.88, y + h);
    g.LineTo(x + w * 0.12, y + h);
    g.LineTo(x, y + h * 0.4);
    g.EndFill();
    // What it holds fills it and stands up under the handle.
    return {x + w * 0.1, y + h * 0.24, w * 0.8, h * 0.72};
  }
  if (name == "tower" || name == "train") {
    // A base under a tower, a track under a train.
    fill(name == "tower" ? 0xB7C2CC : 0x8D6E4A);
    g.DrawRoundRect(x, y + h * 0.94, w, h * 0.06, h * 0.03);
    g.EndFill();
    // The contents end at 92% of the height, just above the base that starts at 94%, so that a
    // stack or a row of wagons seems to stand on it.
    return {x, y, w, h * 0.92};
  }
  if (name == "cake") {
    // A low cake, so that its candles have the room above it.
    fill(0xF2A7C3);
    g.DrawRoundRect(x, y + h * 0.68, w, h * 0.32, std::min(w, h) * 0.06);
    g.EndFill();
    fill(0xFFF3F7);
    g.DrawRoundRect(x, y + h * 0.64, w, h * 0.1, h * 0.05);
    g.EndFill();
    // The area ends at 65% while the icing starts at 64%, so things that fill it down to the
    // bottom stand slightly in the icing instead of floating above it.
    return {x + w * 0.04, y, w * 0.92, h * 0.65};
  }
  if (name == "ladybird") {
    const double s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    fill(kInk);
    g.DrawEllipse(cx - s * 0.2, y + h / 2 - s * 0.5, s * 0.4, s * 0.24);
    g.EndFill();
    fill(0xE5433F);
    g.DrawCircle(cx, cy + s * 0.05, s * 0.44);
    g.EndFill();
    // The spots' area is chosen to fit inside the round body: its farthest corners are about 0.42
    // s from the body's centre, and the body's radius is 0.44 s.
    return {cx - s * 0.3, cy - s * 0.22, s * 0.6, s * 0.56};
  }
  // A plain tray for any other holder.
  fill(0xE6EEFB);
  g.DrawRoundRect(x, y, w, h, std::min(w, h) * 0.08);
  g.EndFill();
  return {x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84};
}

namespace {

// The grid of `cols` x `rows` cells of side `cell`, centred in the box.
std::vector<Cell> Grid(int count, int cols, int rows, double cell, const Box& box, double fill) {
  std::vector<Cell> out;
  const double x0 = box.x + (box.w - cols * cell) / 2, y0 = box.y + (box.h - rows * cell) / 2;
  // Cells are filled along a row, then down; a last row that is not full starts at the left and is
  // not centred. With 3 columns, item 4 goes to row 1, column 1. The caller must pass enough rows
  // for `count`, as `rows` is used only for centring.
  for (int i = 0; i < count; ++i) {
    const int r = i / cols, c = i % cols;
    out.push_back({x0 + (c + 0.5) * cell, y0 + (r + 0.5) * cell, cell * fill});
  }
  return out;
}

// The largest square cells that hold `count` in rows.
std::pair<int, int> BestGrid(int count, const Box& box) {
  int bestCols = count, bestRows = 1;
  double best = 0;
  // Each number of rows is tried with just enough columns. For 10 things in a 200 x 100 box, one
  // row gives cells of 20, two rows of five give 40 and three rows of four give 33.3, so the
  // answer is 5 columns by 2 rows.
  for (int rows = 1; rows <= count; ++rows) {
    const int cols = (count + rows - 1) / rows;
    const double cell = std::min(box.w / cols, box.h / rows);
    // The small margin ignores rounding noise, so where two layouts are equally good the one with
    // fewer rows stays.
    if (cell > best + 1e-9) {
      best = cell;
      bestCols = cols;
      bestRows = rows;
    }
  }
  return {bestCols, bestRows};
}

}  // namespace

// Returns a centre and a side for each of `count` things, in the box's coordinates and in counting
// order. A count or a box size that is not positive gives an empty list. `frames` may be null;
// rectangles are appended to it for the ten-frame and group layouts and it is left alone
// otherwise.
std::vector<Cell> CountCells(int count, catalogue::Arrangement a, const Box& box, std::vector<Box>* frames) {
  using A = catalogue::Arrangement;
  std::vector<Cell> out;
  if (count <= 0 || box.w <= 0 || box.h <= 0) return out;
  // Above six there is no dice pattern, and the call falls through to the plain grid at the end;
  // seven in a square box become rows of three.
  if (a == A::Dice && count <= 6) {
    // Pips on a 3 x 3 grid.
    static const int pips[6][6][2] = {{{1, 1}},
                                      {{0, 0}, {2, 2}},
                                      {{0, 0}, {1, 1}, {2, 2}},
                                      {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
                                      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
                                      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
    // The table holds column and row of each pip, in the row for `count` - 1; its unused entries
    // are not read. For three in a 90 x 90 box the cells are 30 wide, so the pips are centred 15,
    // 45 and 75 along the diagonal and are 24 across.
    const double cell = std::min(box.w, box.h) / 3;
    const double x0 = box.x + box.w / 2 - 1.5 * cell, y0 = box.y + box.h / 2 - 1.5 * cell;
    for (int i = 0; i < count; ++i)
      out.push_back({x0 + (pips[count - 1][i][0] + 0.5) * cell, y0 + (pips[count - 1][i][1] + 0.5) * cell, cell * 0.8});
    return out;
  }
  if (a == A::TenFrame) {
    // Tens rounded up: 13 things need two frames, 20 also two.
    const int n = (count + 9) / 10;
    // Frames one under another, or side by side, whichever gives larger cells.
    const double gap = 0.4;
    // Each frame is 5 cells by 2, with 0.4 of a cell between frames. For 13 things in a 300 x 100
    // box, stacking allows cells of 100 / 4.4 = 22.7 and side by side 300 / 10.4 = 28.8, so the
    // frames go side by side; in a 200 x 100 box it is 22.7 against 19.2 and they are stacked. A
    // tie is stacked.
    const double down = std::min(box.w / 5, box.h / (2 * n + gap * (n - 1)));
    const double across = std::min(box.w / (5 * n + gap * (n - 1)), box.h / 2);
    const bool sideBySide = across > down;
    const double cell = std::max(down, across);
    const double fw = sideBySide ? cell * (5 * n + gap * (n - 1)) : cell * 5;
    const double fh = sideBySide ? cell * 2 : cell * (2 * n + gap * (n - 1));
    const double x0 = box.x + (box.w - fw) / 2, y0 = box.y + (box.h - fh) / 2;
    for (int f = 0; f < n; ++f) {
      const double fx = sideBySide ? x0 + f * cell * (5 + gap) : x0;
      const double fy = sideBySide ? y0 : y0 + f * cell * (2 + gap);
      // The frame is reported whole even when it is only partly filled, so that the empty cells
      // can be seen: for 13, the second frame holds three things and seven empty cells.
      if (frames) frames->push_back({fx, fy, cell * 5, cell * 2});
      for (int i = 0; i < 10 && f * 10 + i < count; ++i)
        out.push_back({fx + (i % 5 + 0.5) * cell, fy + (i / 5 + 0.5) * cell, cell * 0.78});
    }
    return out;
  }
  if (a == A::Groups) {
    // Boxes of ten (the rest in one more, unboxed), each a row of ten, two
    // rows of five or two columns of five, one under another or side by
    // side: whichever gives the largest things.
    const int n = (count + 9) / 10;
    const double gap = 0.4;
    struct Way {
      int cols, rows;
      bool sideBySide;
    };
    Way best{10, 1, false};
    double cell = 0;
    // For 13 things in a 200 x 100 box the six ways allow cells of 20, 22.7, 9.6, 9.8, 19.2 and
    // 20, so two rows of five, one group under the other, wins.
    for (Way w : {Way{10, 1, false}, Way{5, 2, false}, Way{2, 5, false}, Way{10, 1, true}, Way{5, 2, true},
                  Way{2, 5, true}}) {
      const double across = w.sideBySide ? w.cols * n + gap * (n - 1) : w.cols;
      const double down = w.sideBySide ? w.rows : w.rows * n + gap * (n - 1);
      const double c = std::min(box.w / across, box.h / down);
      // Both values are updated in one statement, so `cell` stays the size that belongs to `best`.
      // On a tie the earlier way in the list is kept.
      if (c > cell + 1e-9) cell = c, best = w;
    }
    // The gap is counted in cells, so it is multiplied by the cell size here; the total is then
    // what was measured above and fits the box.
    const double gw = cell * best.cols, gh = cell * best.rows;
    const double fw = best.sideBySide ? gw * n + cell * gap * (n - 1) : gw;
    const double fh = best.sideBySide ? gh : gh * n + cell * gap * (n - 1);
    const double x0 = box.x + (box.w - fw) / 2, y0 = box.y + (box.h - fh) / 2;
    for (int g = 0; g < n; ++g) {
      const double gx = best.sideBySide ? x0 + g * (gw + cell * gap) : x0;
      const double gy = best.sideBySide ? y0 : y0 + g * (gh + cell * gap);
      // A rectangle is given only to a full ten. With 13 things the first group has 10 <= 13 and
      // gets one; the second would need 20 and stays open.
      if (frames && (g + 1) * 10 <= count) frames->push_back({gx, gy, gw, gh});
      for (int i = 0; i < 10 && g * 10 + i < count; ++i)
        out.push_back({gx + (i % best.cols + 0.5) * cell, gy + (i / best.cols + 0.5) * cell, cell * 0.8});
    }
    return out;
  }
  auto [cols, rows] = BestGrid(count, box);
  const double cell = std::min(box.w / cols, box.h / rows);
  if (a != A::Scattered) return Grid(count, cols, rows, cell, box, 0.86);
  // Loosely spread: each thing a little off its cell's centre, smaller than
  // the cell by more than twice the shift, so that none touch.
  out = Grid(count, cols, rows, cell, box, 0.7);
  // The shifts come from the index and not from a random source, so the same picture comes out the
  // same in every build. A shift is at most 0.1 of a cell each way and a thing is 0.7 of a cell
  // wide: neighbours start 0.3 apart and can come closer by at most 0.2, which leaves 0.1.
  for (size_t i = 0; i < out.size(); ++i) {
    const double jx = std::sin(static_cast<double>(i) * 12.9898) * 0.1, jy = std::cos(static_cast<double>(i) * 78.233) * 0.1;
    out[i].cx += jx * cell;
    out[i].cy += jy * cell;
  }
  return out;
}

}  // namespace vocab

// ---- placing a picture

namespace {

// A colour as six hex digits, for the names of tinted drawings.
std::string Hex(uint32_t colour) {
  static const char* digits = "0123456789ABCDEF";
  std::string out(6, '0');
  // Digits are written from the right, four bits at a time, so leading zeros are kept and bits
  // above the lowest 24 are dropped.
  for (int i = 5; i >= 0; --i, colour >>= 4) out[i] = digits[colour & 0xF];
  return out;
}


using catalogue::Picture;
using vocab::Box;
using K = Picture::Kind;

// Adds one picture to one clip of a builder. The prefix goes in front of the kind names made here,
// which keeps pictures with different prefixes apart in the same builder.
class Placer {
 public:
  Placer(MovieBuilder& b, std::string clip, std::string prefix) : b_(b), clip_(std::move(clip)), prefix_(std::move(prefix)) {}

  // Chooses the routine for the picture's kind. Holders and cards come back here with their parts
  // and a smaller box, so pictures can be nested. The fills, strokes and texts stay independent of
  // each other, each routine starting from its own Graphics.
  void Draw(const catalogue::Picture& p, const Box& box) {
    switch (p.kind) {
      case K::Text: Words(p.text, box); break;
      case K::Things: Things(p, box); break;
      case K::Numeral: NumeralOf(p, box); break;
      case K::Sign: SignOf(p, box); break;
      case K::Shape: {
        rt::Graphics g;
        static const std::map<std::string, uint32_t> colours = {
            {"circle", 0xF7C948}, {"square", 0x6FB1E8}, {"triangle", 0x7BC67B}, {"rectangle", 0xF48FB1}};
        // The fill is the first that applies: pale for an outline, grey for a shadow, the
        // picture's own colour if it is not 0, the usual colour of that shape, and a neutral grey
        // for a name not in the map. An outline or shadow therefore ignores a colour given with
        // it.
        auto it = colours.find(p.thing);
        // An outline or a shadow is the shape's place: pale, or grey.
        const uint32_t fill = p.look == "outline"  ? 0xEEF2F6
                              : p.look == "shadow" ? 0x9AA6B2
                              : p.colour           ? p.colour
                              : it != colours.end() ? it->second
                                                    : 0xB7C2CC;
        // A "small" one beside its "big" or plain fellows is drawn smaller,
        // so that the child can tell which piece is which.
        const Box drawn = p.label == "small" ? Box{box.x + box.w * 0.17, box.y + box.h * 0.17, box.w * 0.66,
                                                   box.h * 0.66}
                                             : box;
        // A shape that cannot be drawn is written as its name on a card, in the full box and not
        // the reduced one. The Graphics filled so far is dropped, so no half-drawn shape is added.
        if (!vocab::DrawShape(g, p.thing, drawn, fill)) return Words(p.thing, box);
        Shape("shape", std::move(g));
        break;
      }
      case K::Colour: {
        rt::Graphics g;
        // A white disc lies under the coloured one and shows as a ring: in a 100 x 100 box the
        // radii are 42 and about 35, which sets the colour off from the background.
        const double r = std::min(box.w, box.h) * 0.42;
        g.NoLine();
        g.BeginFill(Palette::kWhite);
        g.DrawCircle(box.x + box.w / 2, box.y + box.h / 2, r);
        g.EndFill();
        g.BeginFill(p.colour);
        g.DrawCircle(box.x + box.w / 2, box.y + box.h / 2, r * 0.84);
        g.EndFill();
        Shape("colour", std::move(g));
        break;
      }
      case K::Card: Card(p, box); break;
      case K::Token: {
        // The coin is kept round by using the largest square centred in the box; the number gets
        // the middle 60% by 50% of that square, clear of the coin's rim.
        const double s = std::min(box.w, box.h);
        const Box coin{box.x + (box.w - s) / 2, box.y + (box.h - s) / 2, s, s};
        Thing("coin", coin.x + s / 2, coin.y + s / 2, s);
        Text(std::to_string(p.value), {coin.x + s * 0.2, coin.y + s * 0.25, s * 0.6, s * 0.5}, 0x7A5200);
        break;
      }
      case K::Region: {
        rt::Graphics g;
        const double t = std::max(2.0, std::min(box.w, box.h) * 0.03);
        g.LineStyle(t, 0x9AA6B2);
        g.BeginFill(Palette::kWhite);
        // The outline is drawn one line thickness in from the edge, as half of a stroke falls
        // outside its path and would otherwise leave the box.
        g.DrawRoundRect(box.x + t, box.y + t, box.w - 2 * t, box.h - 2 * t, std::min(box.w, box.h) * 0.2);
        g.EndFill();
        g.NoLine();
        Shape("region", std::move(g));
        break;
      }
      case K::Container: {
        rt::Graphics g;
        // Drawing the holder also yields the area for its contents, so it has to come before the
        // nested Draw. An empty holder is valid and is shown by itself; of the parts given, the
        // first one is drawn.
        const Box inner = vocab::DrawHolder(g, p.holder, box);
        Shape("holder", std::move(g));
        if (!p.parts.empty()) Draw(p.parts[0], inner);
        break;
      }
    }
  }

 private:
  std::string Unique(const std::string& what) {
    // A name counts as taken only once something has been added under it, so the caller must add
    // its kind before asking again; two calls in a row would return the same name. Numbers run on
    // when a later picture uses the same prefix.
    for (int i = 0;; ++i) {
      std::string k = prefix_ + "_" + what + std::to_string(i);
      if (!b_.Has(k)) return k;
    }
  }
  void Shape(const std::string& what, rt::Graphics g) {
    // A Graphics with nothing in it adds neither a kind nor a placement.
    if (g.IsEmpty()) return;
    const std::string kind = Unique(what);
    b_.AddShape(kind, std::move(g));
    // The artwork already has its final coordinates, so it is placed unmoved. Pointer events are
    // switched off so that a picture does not catch them in place of what it decorates.
    b_.Place(clip_, kind, "", MovieBuilder::At(0, 0)).mouseEnabled = false;
  }
  // One drawing per thing, drawn once at 100 and placed scaled.
  rt::Placement& Thing(const std::string& name, double cx, double cy, double side, uint32_t colour = 0) {
    // The name carries what the drawing depends on: prefix, thing and tint. Ten cubes in one blue
    // become one shape, such as `p_thing_cube_4A90D9` for prefix `p`, and ten placements. The
    // empty name and "dot" share a kind, which is right because both have the same drawing. Scale
    // and fading belong to the placement and must not be baked into the shared shape.
    std::string kind = prefix_ + "_thing_" + (name.empty() ? "dot" : name);
    if (colour) kind += "_" + Hex(colour);
    if (!b_.Has(kind)) {
      rt::Graphics g;
      vocab::DrawThing(g, name, 0, 0, 100, colour);
      b_.AddShape(kind, std::move(g));
    }
    // The shape was drawn 100 units wide round (0, 0), so side / 100 is its scale: a side of 25
    // gives 0.25. The placement is returned so that the caller can fade this one copy.
    rt::Placement& placed = b_.Place(clip_, kind, "", MovieBuilder::At(cx, cy, side / 100));
    placed.mouseEnabled = false;
    return placed;
  }
  void Text(const std::string& text, const Box& box, uint32_t colour = Palette::kInk, bool multiline = false) {
    if (text.empty() || box.w <= 0 || box.h <= 0) return;
    // Characters, not bytes: a minus sign or an accented letter is one.
    const auto letters = static_cast<double>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    // Wrapped text is sized by an estimated line length and not by measuring: 40 letters count as
    // a line of sqrt(88), about 9.4 characters. In a 200 x 100 box the size is then min(30, 200 /
    // (0.62 * 9.4)) = 30. On a single line all characters count, and "12" in the same box gets
    // min(72, 161) = 72.
    const double chars = multiline ? std::max(1.0, std::sqrt(letters * 2.2)) : letters;
    double size = std::min(box.h * (multiline ? 0.3 : 0.72), box.w / (0.62 * chars));
    // The limits of 12 and 140 are applied last, so in a very small box the lower limit wins over
    // the estimate that fits.
    size = std::max(12.0, std::min(size, 140.0));
    const std::string kind = Unique("text");
    b_.AddText(kind, text, MovieBuilder::Bold(size, colour), box.w, box.h, multiline);
    b_.Place(clip_, kind, "", MovieBuilder::At(box.x, box.y)).mouseEnabled = false;
  }
  void CardFace(const Box& box, uint32_t face = Palette::kWhite) {
    rt::Graphics g;
    g.NoLine();
    g.BeginFill(Palette::kShadow, 0.12);
    // Shadow and face are both 4 units shorter than the box; the shadow starts 4 lower, so a strip
    // of it shows below the face and the two together still end at the box's edge. The box must be
    // higher than 4 units.
    g.DrawRoundRect(box.x, box.y + 4, box.w, box.h - 4, std::min(box.w, box.h) * 0.12);
    g.EndFill();
    g.BeginFill(face);
    g.DrawRoundRect(box.x, box.y, box.w, box.h - 4, std::min(box.w, box.h) * 0.12);
    g.EndFill();
    Shape("card", std::move(g));
  }
  void Words(const std::string& text, const Box& box) {
    CardFace(box, 0xFFFBF0);
    Text(text, {box.x + box.w * 0.06, box.y + box.h * 0.06, box.w * 0.88, box.h * 0.88}, Palette::kInk, true);
  }
  // Where a piece goes beside one thing ("left of", "on", "right of"): the
  // thing low in the box and a dashed ring for the piece on that side of it.
  void Beside(const catalogue::Picture& p, const Box& box) {
    const bool on = p.label == "on";
    // The ring is 0.8 of the thing's side. "On" needs height, so the thing takes at most 60% of it
    // and stands at the bottom; the other two need width, so it takes at most half of that.
    const double s = on ? std::min(box.w, box.h * 0.6) : std::min(box.w * 0.5, box.h);
    const double ring = s * 0.8;
    const double cy = on ? box.y + box.h - s / 2 : box.y + box.h / 2;
    double tx = box.x + box.w / 2, rx = tx, ry = cy;
    if (on) {
      // The ring sits above the thing and overlaps it by 0.15 of its side, as a piece resting on
      // it would. In a 100 x 100 box the thing is 60 high from y = 40, and the ring, 48 high, is
      // centred at 70 - 30 - 24 + 9 = 25. The maximum keeps the ring's top inside the box.
      ry = std::max(box.y + ring / 2, cy - s / 2 - ring / 2 + s * 0.15);
    } else {
      // Thing and ring touch, and the pair is centred. In a 200 x 100 box the thing is 100 wide
      // and the ring 80: for "left of" the ring covers 10 to 90 and the thing 90 to 190; for
      // "right of" the thing covers 10 to 110 and the ring 110 to 190.
      const double apart = (s + ring) / 2;
      const double left = box.x + (box.w - s - ring) / 2;
      const bool leftOf = p.label == "left of";
      rx = leftOf ? left + ring / 2 : left + s + ring / 2;
      tx = leftOf ? rx + apart : rx - apart;
    }
    Thing(p.thing, tx, cy, s);
    rt::Graphics g;
    const double r = ring / 2 - 2;
    g.LineStyle(std::max(2.0, ring * 0.05), 0x6FA8E8);
    // Eight dashes of 14 degrees, one every 45 degrees, since k moves in twos.
    for (int k = 0; k < 16; k += 2) {
      Shapes::Arc(g, rx, ry, r, k * 22.5, k * 22.5 + 14);
    }
    g.NoLine();
    Shape("spot", std::move(g));
  }
  void Things(const catalogue::Picture& p, const Box& box) {
    // These labels have a special meaning only for a single thing; with another count the label is
    // passed over and the things are laid out as usual.
    if (p.count == 1 && (p.label == "left of" || p.label == "on" || p.label == "right of")) return Beside(p, box);
    // The place of one thing: its pale likeness, where it is to go.
    if (p.count == 1 && (p.label == "place of" || p.label == "top spot for")) {
      const double s = std::min(box.w, box.h);
      // The fading is set on this placement's first key. The shape itself may be shared with
      // full-strength copies of the same thing, so it must stay opaque.
      Thing(p.thing, box.x + box.w / 2, box.y + box.h / 2, s, p.colour).keys.front().alpha = 0.35;
      if (p.label == "top spot for") {
        rt::Graphics g;
        Shapes::Star(g, box.x + box.w / 2 + s * 0.34, box.y + box.h / 2 - s * 0.34, s * 0.14, s * 0.06, 5,
                     Palette::kYellow);
        Shape("star", std::move(g));
      }
      return;
    }
    int n = p.count;
    catalogue::Arrangement a = p.arrangement;
    // A count of zero or less stands for "some": three loosely spread things are shown whatever
    // arrangement was given.
    if (n <= 0) {  // some, not counted
      n = 3;
      a = catalogue::Arrangement::Scattered;
    }
    std::vector<Box> frames;
    const std::vector<vocab::Cell> cells = vocab::CountCells(n, a, box, &frames);
    // The frames are collected into one shape and added before the things. Cell lines are drawn
    // for ten-frames only, because a group may be a single row of ten or two columns, where five
    // by two lines would not match.
    if (!frames.empty()) {
      rt::Graphics g;
      for (const Box& f : frames) vocab::DrawFrame(g, f, a == catalogue::Arrangement::TenFrame);
      Shape("frame", std::move(g));
    }
    for (const vocab::Cell& c : cells) Thing(p.thing, c.cx, c.cy, c.side, p.colour);
  }
  void NumeralOf(const catalogue::Picture& p, const Box& box) {
    // A negative value means the number is missing. The empty string makes Text do nothing, so the
    // tile, tag or holder is still drawn and stays blank for the answer.
    const std::string digits = p.value < 0 ? "" : std::to_string(p.value);
    // The label decides what carries the number, and the first match wins: a known thing, then a
    // price tag, a clock, a time card, a holder, and finally a plain tile. A label that is both a
    // thing and a holder is therefore treated as a priced thing.
    if (const catalogue::Thing* thing = catalogue::FindThing(p.label)) {
      // The thing with its price tag hanging at its lower right.
      Priced(thing->name, digits, box);
      return;
    }
    if (p.label == "price") return PriceTag(digits, box);
    if (p.label == "clock at") {
      rt::Graphics g;
      const double s = std::min(box.w, box.h);
      vocab::DrawClock(g, p.value, box.x + box.w / 2, box.y + box.h / 2, s);
      Shape("clock", std::move(g));
      return;
    }
    if (p.label == "o'clock") {
      // A time card: a small clock face showing the hour, the hour beside it.
      const bool wide = box.w >= box.h * 1.2;
      // The clock is s wide and its number 0.6 s, so the pair takes 1.6 s. In a 200 x 100 box s is
      // min(100, 125) = 100, the clock covers 20 to 120 and the number 120 to 180. A box that is
      // not wide enough gets the clock alone, centred and as large as it allows.
      const double s = wide ? std::min(box.h, box.w / 1.6) : std::min(box.w, box.h);
      const double x0 = wide ? box.x + (box.w - s * 1.6) / 2 : box.x + (box.w - s) / 2;
      rt::Graphics g;
      vocab::DrawClock(g, p.value, x0 + s / 2, box.y + box.h / 2, s);
      Shape("clock", std::move(g));
      if (wide) Text(digits, {x0 + s, box.y + (box.h - s * 0.7) / 2, s * 0.6, s * 0.7});
      return;
    }
    if (catalogue::FindHolder(p.label)) {
      // The holder, its number inside.
      rt::Graphics g;
      const Box inner = vocab::DrawHolder(g, p.label, box);
      Shape("holder", std::move(g));
      Text(digits, inner);
      return;
    }
    Tile(box);
    Text(digits, Inset(box, 0.1));
  }
  // A thing and what it costs: the thing in a square at the left (at the top
  // of a tall box), the price in the rest, overlapping the thing a little.
  void Priced(const std::string& thing, const std::string& digits, const Box& box) {
    const bool wide = box.w >= box.h;
    // In a 200 x 100 box the thing is min(100, 116) = 100 wide. The tag starts at 88, where it
    // overlaps the thing by 12, and takes the remaining 112; it is 58 high and sits at the lower
    // edge.
    const double s = wide ? std::min(box.h, box.w * 0.58) : std::min(box.w, box.h * 0.58);
    // Centred together: the thing and a tag about as large as it leaves.
    const double rest = wide ? std::min(box.w - s * 0.88, s * 1.3) : std::min(box.h - s * 0.88, s * 1.3);
    const double x0 = wide ? box.x + (box.w - s * 0.88 - rest) / 2 : box.x + (box.w - s) / 2;
    const double y0 = wide ? box.y + (box.h - s) / 2 : box.y + (box.h - s * 0.88 - rest) / 2;
    Thing(thing, x0 + s / 2, y0 + s / 2, s);
    const Box tag = wide ? Box{x0 + s * 0.88, y0 + s * 0.42, rest, s * 0.58}
                         : Box{x0 + s * 0.1, y0 + s * 0.88, s * 0.9, rest};
    PriceTag(digits, tag);
  }
  // A paper tag with a hole and its string, the price written on it.
  void PriceTag(const std::string& digits, const Box& outer) {
    // The rim stays inside the box.
    const double rim = std::max(2.0, std::min(outer.h, outer.w * 0.62) * 0.05);
    const Box box{outer.x + rim, outer.y + rim, outer.w - 2 * rim, outer.h - 2 * rim};
    // The tag is shaped to between about 1.6 and 1.7 times as wide as high. In a narrow box the
    // width limits its height, in a wide one the height limits its width, and the unused space is
    // split evenly.
    const double h = std::min(box.h, box.w * 0.62), w = std::min(box.w, h * 1.7);
    const double x = box.x + (box.w - w) / 2, y = box.y + (box.h - h) / 2, tip = h * 0.42;
    rt::Graphics g;
    g.LineStyle(std::max(1.5, h * 0.04), 0x8D6E4A);
    // The string is drawn before the paper, which covers the stretch behind it; the hole is drawn
    // last, over the paper, at the point where the string starts.
    g.MoveTo(x + tip * 0.55, y + h / 2);
    g.CurveTo(x - tip * 0.3, y - h * 0.1, x - tip * 0.6, y - h * 0.3);
    g.LineStyle(std::max(2.0, h * 0.05), 0xC9A227);
    g.BeginFill(0xFFF3C4);
    g.MoveTo(x, y + h / 2);
    g.LineTo(x + tip, y);
    g.LineTo(x + w, y);
    g.LineTo(x + w, y + h);
    g.LineTo(x + tip, y + h);
    g.LineTo(x, y + h / 2);
    g.EndFill();
    g.LineStyle(std::max(1.5, h * 0.04), 0xC9A227);
    g.BeginFill(Palette::kWhite);
    g.DrawCircle(x + tip * 0.55, y + h / 2, h * 0.09);
    g.EndFill();
    g.NoLine();
    Shape("tag", std::move(g));
    // The number starts where the slanted end is nearly over and stops a tenth of `tip` before the
    // right edge, so it stays clear of the hole and the outline.
    Text(digits, {x + tip * 0.95, y + h * 0.12, w - tip * 1.05, h * 0.76});
  }

  // A sign as it is printed: the minus is the true minus sign, as wide as
  // the plus, not a hyphen.
  static std::string SignText(char sign) { return sign == '-' ? "\u2212" : std::string(1, sign); }
  void SignOf(const catalogue::Picture& p, const Box& box) {
    // A sign of 0 means it is the one to be found, shown as a pale empty tile. A labelled sign
    // gets a tile behind it; without a label it is written bare.
    if (p.sign == 0) return Tile(box, true);
    if (!p.label.empty()) Tile(box);
    Text(SignText(p.sign), Inset(box, 0.1));
  }
  void Tile(const Box& box, bool empty = false) {
    const double s = std::min(box.w, box.h);
    const Box t{box.x + (box.w - s) / 2, box.y + (box.h - s) / 2, s, s};
    rt::Graphics g;
    g.LineStyle(std::max(2.0, s * 0.04), empty ? 0x9AA6B2 : 0x6FA8E8);
    g.BeginFill(Palette::kWhite, empty ? 0.5 : 1);
    g.DrawRoundRect(t.x + s * 0.04, t.y + s * 0.04, s * 0.92, s * 0.92, s * 0.16);
    g.EndFill();
    g.NoLine();
    Shape("tile", std::move(g));
  }
  // Takes the share `f` off each of the four sides: 0.1 of a 200 x 100 box leaves 160 x 80,
  // starting 20 in and 10 down. `f` must be below 0.5 or nothing is left.
  static Box Inset(const Box& b, double f) { return {b.x + b.w * f, b.y + b.h * f, b.w * (1 - 2 * f), b.h * (1 - 2 * f)}; }
  void Card(const catalogue::Picture& p, const Box& box) {
    // The order of the cases below matters. The ten-frame and the domino are also valid sentences,
    // so they are tested before the general sentence layout, which takes whatever remains. A card
    // without parts is just its blank face.
    CardFace(box);
    const Box in = Inset(box, 0.07);
    if (p.parts.empty()) return;
    const size_t n = p.parts.size();
    if (p.join == " and " && n == 2) {
      // Two groups side by side (one above the other on a tall card), a
      // line between them.
      const bool across = in.w >= in.h;
      // The line where both groups draw their things largest: a ten and 3
      // share the card as 10 and 3 need, not half and half.
      double split = 0.5, best = -1;
      // Tries the dividing line from 20% to 80% in steps of 2%. The limit is a hair over 0.8
      // because the steps add up with rounding and the last one could be missed. Each group stays
      // 4% clear of the line: at 0.5 both get 46% of the length.
      for (double f = 0.2; f <= 0.8001; f += 0.02) {
        const Box ta = across ? Box{in.x, in.y, in.w * (f - 0.04), in.h} : Box{in.x, in.y, in.w, in.h * (f - 0.04)};
        const Box tc = across ? Box{in.x + in.w * (f + 0.04), in.y, in.w * (0.96 - f), in.h}
                              : Box{in.x, in.y + in.h * (f + 0.04), in.w, in.h * (0.96 - f)};
        // A split is as good as the smaller things of its two groups. A part that is not counted
        // things reports a huge size and so leaves the choice to the other; if neither is counted,
        // every split is equal. Among equal splits the one nearest the middle wins, which gives
        // two numerals half each.
        const double least = std::min(Largest(p.parts[0], ta), Largest(p.parts[1], tc));
        // Half and half where it serves as well.
        if (least > best + 1e-6 || (least > best - 1e-6 && std::abs(f - 0.5) < std::abs(split - 0.5))) {
          // `best` starts at -1, so the first split tried is accepted and `split` and `best`
          // describe the same candidate from then on.
          best = least;
          split = f;
        }
      }
      const Box a = across ? Box{in.x, in.y, in.w * (split - 0.04), in.h} : Box{in.x, in.y, in.w, in.h * (split - 0.04)};
      const Box c = across ? Box{in.x + in.w * (split + 0.04), in.y, in.w * (0.96 - split), in.h}
                           : Box{in.x, in.y + in.h * (split + 0.04), in.w, in.h * (0.96 - split)};
      rt::Graphics g;
      g.LineStyle(std::max(2.0, std::min(in.w, in.h) * 0.02), 0xC9D2DB);
      if (across) {
        g.MoveTo(in.x + in.w * split, in.y);
        g.LineTo(in.x + in.w * split, in.y + in.h);
      } else {
        g.MoveTo(in.x, in.y + in.h * split);
        g.LineTo(in.x + in.w, in.y + in.h * split);
      }
      g.NoLine();
      Shape("line", std::move(g));
      Draw(p.parts[0], a);
      Draw(p.parts[1], c);
      return;
    }
    if (n == 1) return Draw(p.parts[0], in);
    if (p.join == " and ") {
      // Three groups or more (the coins of a purse): each in a cell of a grid.
      const std::vector<vocab::Cell> cells = vocab::CountCells(static_cast<int>(n), catalogue::Arrangement::Row, in);
      for (size_t i = 0; i < n && i < cells.size(); ++i)
        Draw(p.parts[i], {cells[i].cx - cells[i].side / 2, cells[i].cy - cells[i].side / 2, cells[i].side, cells[i].side});
      return;
    }
    if (MakesTen(p)) return TenFrameOf(p.parts[0], in);
    if (p.label == "domino" && HalfMissing(p)) return DominoOf(p, in);
    // A sentence: its terms along the card, each as wide as its characters
    // need, the numerals and signs all of one size.
    auto textOf = [](const catalogue::Picture& t) {
      // A missing sign is written "?" and a missing number "_". An empty result marks a term that
      // has to be drawn as a picture.
      return t.kind == K::Sign ? SignText(t.sign ? t.sign : '?')
             : t.kind == K::Numeral ? (t.value < 0 ? "_" : std::to_string(t.value))
                                    : std::string();
    };
    std::vector<double> widths;
    double units = 0;
    for (const catalogue::Picture& t : p.parts) {
      const std::string text = textOf(t);
      // Widths are in characters: a picture takes 2, a sign 1 whatever its bytes, and a number its
      // digits. "7 + _ = 10" comes to 1 + 1 + 1 + 1 + 2 = 6 units, so on a card 300 wide a unit is
      // 50.
      widths.push_back(text.empty()        ? 2.0
                       : t.kind == K::Sign ? 1.0
                                           : std::max<double>(1.0, static_cast<double>(text.size())));
      units += widths.back();
    }
    const double unit = in.w / units;
    // One size serves the whole sentence. With units of 50 and a height of 100 it is min(72, 80.6,
    // 140) = 72; a long sentence is limited by the width instead, down to 12.
    const double size = std::max(12.0, std::min({in.h * 0.72, unit / 0.62, 140.0}));
    double x = in.x;
    for (size_t i = 0; i < n; ++i) {
      const catalogue::Picture& t = p.parts[i];
      const Box cell{x, in.y, unit * widths[i], in.h};
      // The position moves on before the picture case leaves the loop early; moved further down,
      // the next term would land on top of a picture.
      x += cell.w;
      const std::string text = textOf(t);
      if (text.empty()) {
        Draw(t, cell);
        continue;
      }
      const std::string kind = Unique("text");
      // The text field is 1.3 times the font size high and is centred in the cell, which keeps
      // numbers and signs on one line.
      b_.AddText(kind, text, MovieBuilder::Bold(size, Palette::kInk), cell.w, size * 1.3);
      b_.Place(clip_, kind, "", MovieBuilder::At(cell.x, cell.y + (cell.h - size * 1.3) / 2)).mouseEnabled = false;
    }
  }

  // The side of the smallest thing that a group of things draws in `box`
  // (a large figure for pictures that are not counted things).
  static double Largest(const catalogue::Picture& p, const Box& box) {
    // The large figure drops out of the comparison in Card, where the smaller value of two counts.
    if (p.kind != K::Things || p.count <= 0) return 1e6;
    double least = 1e6;
    for (const vocab::Cell& c : vocab::CountCells(p.count, p.arrangement, box)) least = std::min(least, c.side);
    return least;
  }
  // "4 counters + _ = 10": the things in a frame of ten, the empty cells
  // what is missing.
  static bool MakesTen(const catalogue::Picture& p) {
    const auto& t = p.parts;
    // The length is tested first, which makes the fixed positions after it valid. The count is
    // held to 1 to 10 because the things have to fit one frame; other sums are written out as
    // sentences.
    return t.size() == 5 && t[0].kind == K::Things && t[0].count > 0 && t[0].count <= 10 && t[1].sign == '+' &&
           t[2].kind == K::Numeral && t[2].value < 0 && t[3].sign == '=' && t[4].kind == K::Numeral &&
           t[4].value == 10;
  }
  void TenFrameOf(const catalogue::Picture& things, const Box& in) {
    // Two rows of five square cells, or in a tall box two columns of five,
    // as large as the box allows.
    const bool upright = std::min(in.w / 2, in.h / 5) > std::min(in.w / 5, in.h / 2);
    const int cols = upright ? 2 : 5, rows = upright ? 5 : 2;
    const double cell = std::min(in.w / cols, in.h / rows);
    const Box frame{in.x + (in.w - cols * cell) / 2, in.y + (in.h - rows * cell) / 2, cols * cell, rows * cell};
    rt::Graphics g;
    // DrawFrame's own lines fit five columns by two rows only, so they are turned off and drawn
    // here for either direction.
    vocab::DrawFrame(g, frame, false);
    g.LineStyle(std::max(2.0, cell * 0.06), 0x9AA6B2);
    for (int c = 1; c < cols; ++c) {
      g.MoveTo(frame.x + c * cell, frame.y);
      g.LineTo(frame.x + c * cell, frame.y + frame.h);
    }
    for (int r = 1; r < rows; ++r) {
      g.MoveTo(frame.x, frame.y + r * cell);
      g.LineTo(frame.x + frame.w, frame.y + r * cell);
    }
    g.NoLine();
    Shape("frame", std::move(g));
    // Filled a row of five at a time, across or down.
    for (int i = 0; i < things.count; ++i) {
      // The first five fill one line of the frame before the second is begun, so a five stays
      // visible as a whole. Item 7 goes to column 2, row 1 in a lying frame and to column 1, row 2
      // in a standing one.
      const int c = upright ? i / 5 : i % 5, r = upright ? i % 5 : i / 5;
      Thing(things.thing, frame.x + (c + 0.5) * cell, frame.y + (r + 0.5) * cell, cell * 0.86, things.colour);
    }
  }
  // "domino 6 = 5 + _": a domino with the pips of the half it shows and its
  // other half empty, the whole it makes written beside it.
  static bool HalfMissing(const catalogue::Picture& p) {
    const auto& t = p.parts;
    // The length must be checked before Shown reads the third part.
    if (t.size() != 5) return false;
    const int shown = Shown(t[2]);
    return t[0].kind == K::Numeral && t[0].value >= 0 && t[1].sign == '=' && shown >= 0 && shown <= 9 &&
           t[3].sign == '+' && t[4].kind == K::Numeral && t[4].value < 0;
  }
  // The pips of a domino's half: its dots, or the number written.
  static int Shown(const catalogue::Picture& half) {
    // -1 marks a half that has no number of pips, and so does a missing numeral with its negative
    // value; HalfMissing turns both down, so DominoOf receives 0 to 9.
    return half.kind == K::Things ? half.count : half.kind == K::Numeral ? half.value : -1;
  }
  void DominoOf(const catalogue::Picture& p, const Box& in) {
    const std::string whole = std::to_string(p.parts[0].value);
    const int shown = Shown(p.parts[2]);
    // The whole at the left (or above), the domino lying (or standing) in the rest.
    // Lying in a wide box, standing in a tall one: whichever gives larger halves.
    const bool across = std::min(in.w * 0.7 / 2, in.h) >= std::min(in.w, in.h * 0.7 / 2);
    const double numeral = (across ? in.w : in.h) * 0.3;
    const Box tag = across ? Box{in.x, in.y, numeral, in.h} : Box{in.x, in.y, in.w, numeral};
    Box rest = across ? Box{in.x + numeral, in.y, in.w - numeral, in.h} : Box{in.x, in.y + numeral, in.w, in.h - numeral};
    const double half = across ? std::min(rest.w / 2, rest.h) : std::min(rest.w, rest.h / 2);
    const Box domino = across ? Box{rest.x + (rest.w - 2 * half) / 2, rest.y + (rest.h - half) / 2, 2 * half, half}
                              : Box{rest.x + (rest.w - half) / 2, rest.y + (rest.h - 2 * half) / 2, half, 2 * half};
    // `a` is the half with the pips, at the left or on top, and `c` the empty one; the dividing
    // line runs along the edge they share.
    const Box a{domino.x, domino.y, half, half};
    const Box c = across ? Box{domino.x + half, domino.y, half, half} : Box{domino.x, domino.y + half, half, half};
    rt::Graphics g;
    g.LineStyle(std::max(2.0, half * 0.04), 0x5A6672);
    g.BeginFill(Palette::kWhite);
    g.DrawRoundRect(domino.x + 1, domino.y + 1, domino.w - 2, domino.h - 2, half * 0.16);
    g.EndFill();
    if (across) {
      g.MoveTo(c.x, c.y + half * 0.12);
      g.LineTo(c.x, c.y + half * 0.88);
    } else {
      g.MoveTo(c.x + half * 0.12, c.y);
      g.LineTo(c.x + half * 0.88, c.y);
    }
    // The empty half: a dashed square where the missing pips go.
    g.LineStyle(std::max(2.0, half * 0.03), 0x9AA6B2);
    // Each side is cut into five equal pieces, of which the first, third and fifth are drawn, so
    // the corners are closed. For a half of 100 the margin is 20 and a piece is 12: dashes run
    // from 0 to 12, 24 to 36 and 48 to 60.
    const double m = half * 0.2, len = (half - 2 * m) / 5;
    for (int k = 0; k < 5; k += 2) {
      // Each row gives a side's starting corner and its direction, top, bottom, left and right.
      for (auto [x0, y0, dx, dy] : {std::array<double, 4>{c.x + m, c.y + m, 1, 0}, {c.x + m, c.y + half - m, 1, 0},
                                    {c.x + m, c.y + m, 0, 1}, {c.x + half - m, c.y + m, 0, 1}}) {
        g.MoveTo(x0 + dx * k * len, y0 + dy * k * len);
        g.LineTo(x0 + dx * (k + 1) * len, y0 + dy * (k + 1) * len);
      }
    }
    g.NoLine();
    Shape("domino", std::move(g));
    // Up to six pips follow the dice pattern, seven to nine fall back to a grid, and for zero the
    // list is empty and the half stays blank. For a half of 100 the area is 80 and a dice pip is
    // 80 / 3 * 0.8 * 0.9 = 19.2 across.
    const Box pips{a.x + half * 0.1, a.y + half * 0.1, half * 0.8, half * 0.8};
    for (const vocab::Cell& cell : vocab::CountCells(shown, catalogue::Arrangement::Dice, pips))
      Thing("dot", cell.cx, cell.cy, cell.side * 0.9);
    Text(whole, Inset(tag, 0.08));
  }

  // Held by reference: the builder must outlive the Placer, which changes it directly.
  MovieBuilder& b_;
  std::string clip_, prefix_;
};

}  // namespace

void AddPicture(MovieBuilder& b, const std::string& clipKind, const std::string& prefix, const catalogue::Picture& p,
                double x, double y, double w, double h) {
  // The Placer lives for this call only. What lasts between calls is in the builder, so a second
  // picture with the same prefix reuses the thing shapes already there and continues the numbering
  // of the rest.
  Placer(b, clipKind, prefix).Draw(p, {x, y, w, h});
}

}  // namespace content
