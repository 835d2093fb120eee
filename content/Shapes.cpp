/*
 * Draws backgrounds, buttons, icons and pictures as lists of vector commands. The part functions
 * append to a Graphics the caller passes in; the others fill a new Graphics, often with those
 * parts, and return it. Later shapes paint over earlier ones, so the order of the calls decides
 * what hides what. The line style carries over from shape to shape, so plain fills need NoLine
 * before them. Coordinates grow right and down and angles are in degrees, so -90 points up.
 */
#include "content/Shapes.h"

#include <cmath>

#include "content/Palette.h"

namespace content {

namespace {
constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180.0; }
}  // namespace

// With moveFirst false the first curve runs from wherever the pen is, so the caller must already
// be at the start angle. A toDeg below fromDeg makes the step negative and draws the other way
// round. Line style or fill must be set before the call.
void Shapes::Arc(rt::Graphics& g, double cx, double cy, double r, double fromDeg, double toDeg, bool moveFirst) {
  // Quadratic segments of at most 30 degrees stay within a fraction of a
  // pixel of the true circle at the sizes used here.
  int n = std::max(1, static_cast<int>(std::ceil(std::fabs(toDeg - fromDeg) / 30.0)));
  // Smile sweeps 130 degrees: 130 / 30 rounds up to 5 curves of 26 degrees. Equal angles still
  // give n = 1, so there is no division by zero.
  double step = (toDeg - fromDeg) / n;
  if (moveFirst) g.MoveTo(cx + r * std::cos(Rad(fromDeg)), cy + r * std::sin(Rad(fromDeg)));
  for (int i = 0; i < n; ++i) {
    double a0 = fromDeg + step * i, a1 = a0 + step, mid = (a0 + a1) / 2;
    // The control point is where the tangents at both ends meet, slightly outside the circle, so
    // neighbouring curves join without a corner. For a 26 degree step it lies at r / cos(13),
    // about 1.026 r.
    double cr = r / std::cos(Rad(step / 2));
    g.CurveTo(cx + cr * std::cos(Rad(mid)), cy + cr * std::sin(Rad(mid)), cx + r * std::cos(Rad(a1)),
              cy + r * std::sin(Rad(a1)));
  }
}

// Walks 2 * points corners clockwise from the top, alternating the two radii. Five points give 36
// degree steps: outer at -90, inner at -54, outer at -18. No line leads back to the first corner,
// so the outline relies on EndFill to close it.
void Shapes::Star(rt::Graphics& g, double cx, double cy, double outer, double inner, int points, uint32_t color) {
  g.NoLine();
  g.BeginFill(color);
  for (int i = 0; i < points * 2; ++i) {
    double r = i % 2 == 0 ? outer : inner;
    double a = Rad(-90 + 180.0 * i / points);
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) g.MoveTo(x, y); else g.LineTo(x, y);
  }
  g.EndFill();
}

// xy holds x and y in turn, 2 * points numbers, and at least one pair, since the first is read
// whatever points is. The line style is off afterwards, so a later stroke has to set it again.
void Shapes::Polygon(rt::Graphics& g, const double* xy, int points, uint32_t color, double alpha) {
  g.NoLine();
  g.BeginFill(color, alpha);
  g.MoveTo(xy[0], xy[1]);
  for (int i = 1; i < points; ++i) g.LineTo(xy[2 * i], xy[2 * i + 1]);
  g.EndFill();
}

void Shapes::Smile(rt::Graphics& g, double cx, double cy, double r, uint32_t color, double thickness) {
  g.LineStyle(thickness, color);
  // The sweep passes through 90, the bottom of the circle, so the ends turn up. The mouth
  // therefore hangs below (cx, cy), by r at its middle.
  Arc(g, cx, cy, r, 25, 155);
  g.NoLine();
}

void Shapes::Face(rt::Graphics& g, double cx, double cy, double r, uint32_t ink) {
  g.NoLine();
  g.BeginFill(ink);
  g.DrawCircle(cx - r * 0.35, cy - r * 0.15, r * 0.1);
  g.DrawCircle(cx + r * 0.35, cy - r * 0.15, r * 0.1);
  g.EndFill();
  g.BeginFill(0xF7A1A1, 0.7);
  g.DrawCircle(cx - r * 0.58, cy + r * 0.18, r * 0.13);
  g.DrawCircle(cx + r * 0.58, cy + r * 0.18, r * 0.13);
  g.EndFill();
  // The stroke scales with the face down to a minimum of 3: r = 46 gives 3.68, and below r = 37.5
  // the minimum applies.
  Smile(g, cx, cy + r * 0.02, r * 0.38, ink, std::max(3.0, r * 0.08));
}

void Shapes::Cloud(rt::Graphics& g, double cx, double cy, double w, uint32_t color) {
  // All measures are in tenths of w. The base reaches 4.5 u to each side and the puffs 3.6 u above
  // cy, so w = 150 draws a cloud 135 wide that rises 54 above cy and ends 36 below it.
  double u = w / 10;
  // The puffs overlap, so each is a fill of its own (overlapping parts of one
  // fill cancel out).
  g.NoLine();
  g.BeginFill(color);
  g.DrawRoundRect(cx - 4.5 * u, cy - 0.2 * u, 9 * u, 2.6 * u, 2.6 * u);
  g.EndFill();
  g.BeginFill(color);
  g.DrawCircle(cx - 2.4 * u, cy, 1.9 * u);
  g.EndFill();
  g.BeginFill(color);
  g.DrawCircle(cx + 0.2 * u, cy - 1.0 * u, 2.6 * u);
  g.EndFill();
  g.BeginFill(color);
  g.DrawCircle(cx + 2.7 * u, cy + 0.2 * u, 1.7 * u);
  g.EndFill();
}

rt::Graphics Shapes::Landscape(double w, double h) {
  rt::Graphics g;
  g.NoLine();
  g.BeginLinearGradient(0, 0, 0, h, {{0, Palette::kSkyTop, 1}, {1, Palette::kSkyBottom, 1}});
  g.DrawRect(0, 0, w, h);
  g.EndFill();
  Cloud(g, w * 0.12, h * 0.1, 150, Palette::kCloud);
  Cloud(g, w * 0.86, h * 0.16, 120, Palette::kCloud);
  g.BeginFill(Palette::kGrassDark);
  // Both hills run past the bottom and one side, so only their upper curves lie inside w x h. This
  // one ends at 0.6 w; the lighter one starts at 0.3 w and covers it where they meet.
  g.DrawEllipse(-w * 0.2, h * 0.86, w * 0.8, h * 0.4);
  g.EndFill();
  g.BeginFill(Palette::kGrass);
  g.DrawEllipse(w * 0.3, h * 0.83, w, h * 0.45);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::Calm(double w, double h, uint32_t tint) {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(tint);
  g.DrawRect(0, 0, w, h);
  g.EndFill();
  g.BeginFill(Palette::kWhite, 0.55);
  // The panel keeps 150 from each edge, so w and h both have to exceed 300.
  g.DrawRoundRect(150, 150, w - 300, h - 300, 48);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::Veil(double w, double h, uint32_t color, double alpha) {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(color, alpha);
  g.DrawRect(0, 0, w, h);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::ButtonFace(double w, double h, uint32_t color, double radius) {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(Palette::kShadow, 0.22);
  // The shadow goes first and 6 lower, so it shows only under the lower edge of an opaque face.
  // The whole drawing is h + 6 high, the face itself h.
  g.DrawRoundRect(0, 6, w, h, radius);
  g.EndFill();
  g.BeginFill(color);
  g.DrawRoundRect(0, 0, w, h, radius);
  g.EndFill();
  g.BeginFill(Palette::kWhite, 0.18);
  g.DrawRoundRect(8, 6, w - 16, h * 0.42, radius * 0.7);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::RoundFace(double d, uint32_t color) {
  rt::Graphics g;
  double r = d / 2;
  g.NoLine();
  g.BeginFill(Palette::kShadow, 0.22);
  g.DrawCircle(r, r + 6, r);
  g.EndFill();
  g.BeginFill(color);
  g.DrawCircle(r, r, r);
  g.EndFill();
  g.BeginFill(Palette::kWhite, 0.18);
  // The box starts at 0.35 r and is 1.3 r wide, which centres the highlight on x = r.
  g.DrawEllipse(r * 0.35, r * 0.15, r * 1.3, r * 0.7);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::SpeakerIcon() {
  rt::Graphics g;
  const double body[] = {24, 40, 38, 40, 56, 24, 56, 76, 38, 60, 24, 60};
  Polygon(g, body, 6, Palette::kWhite);
  // Set after Polygon, which switches the line off. Both waves share one centre and span 45
  // degrees either side of the axis, so they open to the right.
  g.LineStyle(7, Palette::kWhite);
  Arc(g, 58, 50, 12, -45, 45);
  Arc(g, 58, 50, 24, -45, 45);
  g.NoLine();
  return g;
}

rt::Graphics Shapes::StopIcon() {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(Palette::kWhite);
  g.DrawRoundRect(30, 30, 40, 40, 8);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::MenuIcon() {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(Palette::kWhite);
  // i % 2 is the column and i / 2 the row, giving squares at 26 and 52 with a gap of 5. They may
  // share one fill because they do not overlap.
  for (int i = 0; i < 4; ++i) g.DrawRoundRect(26 + (i % 2) * 26, 26 + (i / 2) * 26, 21, 21, 6);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::RestartIcon() {
  rt::Graphics g;
  g.LineStyle(9, Palette::kWhite);
  Arc(g, 50, 52, 22, -60, 230);
  g.NoLine();
  // Arrow head at the start of the arc, pointing along it.
  double a = Rad(-60), x = 50 + 22 * std::cos(a), y = 52 + 22 * std::sin(a);
  // The offsets suit a start angle of -60. Another angle would move the head along with the arc
  // but not turn it.
  const double head[] = {x - 14, y - 10, x + 10, y - 2, x - 6, y + 16};
  Polygon(g, head, 3, Palette::kWhite);
  return g;
}

rt::Graphics Shapes::TickIcon() {
  rt::Graphics g;
  g.LineStyle(12, Palette::kWhite);
  g.MoveTo(26, 52);
  g.LineTo(43, 69);
  g.LineTo(75, 33);
  g.NoLine();
  return g;
}

rt::Graphics Shapes::ArrowIcon(bool right) {
  rt::Graphics g;
  const double r[] = {34, 24, 74, 50, 34, 76};
  // The mirror image of r about x = 50: 34 becomes 66 and 74 becomes 26.
  const double l[] = {66, 24, 26, 50, 66, 76};
  Polygon(g, right ? r : l, 3, Palette::kWhite);
  return g;
}

rt::Graphics Shapes::CrossIcon() {
  rt::Graphics g;
  g.LineStyle(12, Palette::kWhite);
  g.MoveTo(32, 32);
  g.LineTo(68, 68);
  g.MoveTo(68, 32);
  g.LineTo(32, 68);
  g.NoLine();
  return g;
}

rt::Graphics Shapes::HouseIcon() {
  rt::Graphics g;
  const double roof[] = {50, 20, 80, 48, 20, 48};
  Polygon(g, roof, 3, Palette::kWhite);
  g.BeginFill(Palette::kWhite);
  // The wall starts 2 above the roof's lower edge, so no gap shows between them.
  g.DrawRect(29, 46, 42, 32);
  g.EndFill();
  g.BeginFill(Palette::kBlue);
  g.DrawRoundRect(44, 58, 12, 20, 4);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::TargetIcon() {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(Palette::kWhite);
  // The rings are full discs stacked from large to small; a larger one drawn later would hide
  // those inside it.
  g.DrawCircle(50, 50, 32);
  g.EndFill();
  g.BeginFill(Palette::kCoral);
  g.DrawCircle(50, 50, 22);
  g.EndFill();
  g.BeginFill(Palette::kWhite);
  g.DrawCircle(50, 50, 12);
  g.EndFill();
  g.BeginFill(Palette::kCoral);
  g.DrawCircle(50, 50, 5);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::PlayIcon(double d) {
  rt::Graphics g;
  double u = d / 100;
  // The corners average to x = 50.7 of 100, so the triangle looks centred although its box lies to
  // the right. Scaling by u keeps this for other sizes of d.
  const double tri[] = {38 * u, 26 * u, 76 * u, 50 * u, 38 * u, 74 * u};
  Polygon(g, tri, 3, Palette::kWhite);
  return g;
}

rt::Graphics Shapes::ScenePicture() {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(Palette::kGrass);
  g.DrawEllipse(-110, 40, 220, 70);
  g.EndFill();
  g.BeginFill(Palette::kYellow);
  g.DrawCircle(62, -62, 30);
  g.EndFill();
  // house
  g.BeginFill(0xFFF1E0);
  g.DrawRect(-80, -10, 90, 70);
  g.EndFill();
  // The eaves reach 12 beyond the wall on both sides. Wall, door and trunk all end at y = 60, so
  // they stand on one ground line.
  const double roof[] = {-92, -8, -35, -60, 22, -8};
  Polygon(g, roof, 3, Palette::kCoral);
  g.BeginFill(Palette::kBrown);
  g.DrawRoundRect(-44, 22, 22, 38, 6);
  g.EndFill();
  g.BeginFill(Palette::kSkyTop);
  g.DrawRoundRect(-72, 6, 20, 20, 4);
  g.EndFill();
  // tree
  g.BeginFill(Palette::kBrown);
  g.DrawRect(52, 4, 14, 56);
  g.EndFill();
  g.BeginFill(0x5DBB63);
  g.DrawCircle(59, -6, 30);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::ExplorePicture() {
  rt::Graphics g;
  g.NoLine();
  // ladybird
  g.BeginFill(Palette::kRed);
  g.DrawCircle(-20, 20, 44);
  g.EndFill();
  g.BeginFill(Palette::kInk);
  // Head and spots share one fill, so they must stay clear of each other.
  g.DrawCircle(-20, -24, 18);
  g.DrawCircle(-38, 8, 8);
  g.DrawCircle(-2, 8, 8);
  g.DrawCircle(-36, 40, 7);
  g.DrawCircle(-4, 40, 7);
  g.EndFill();
  g.LineStyle(3, Palette::kInk);
  g.MoveTo(-20, -20);
  g.LineTo(-20, 64);
  g.NoLine();
  // magnifying glass
  g.LineStyle(14, Palette::kBrown);
  // The handle starts about 42 from the lens centre, right at the rim, and is drawn first so that
  // the rim covers its end.
  g.MoveTo(50, 50);
  g.LineTo(88, 88);
  g.NoLine();
  g.LineStyle(10, Palette::kInk);
  g.BeginFill(Palette::kSkyTop, 0.45);
  // Line style and fill are both active here, so one circle gives the rim and the see-through
  // glass.
  g.DrawCircle(20, 20, 42);
  g.EndFill();
  g.NoLine();
  return g;
}

rt::Graphics Shapes::BuildPicture() {
  rt::Graphics g;
  g.NoLine();
  const uint32_t colors[] = {Palette::kBlue, Palette::kOrange, Palette::kGreen, Palette::kPink};
  g.BeginFill(colors[0]);
  g.DrawRoundRect(-90, 30, 70, 60, 10);
  g.EndFill();
  g.BeginFill(colors[1]);
  g.DrawRoundRect(-15, 30, 70, 60, 10);
  g.EndFill();
  g.BeginFill(colors[2]);
  g.DrawRoundRect(-52, -34, 70, 60, 10);
  g.EndFill();
  const double roof[] = {-60, -38, -17, -90, 26, -38};
  Polygon(g, roof, 3, colors[3]);
  g.BeginFill(Palette::kYellow);
  g.DrawCircle(80, 60, 30);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::GamePicture() {
  rt::Graphics g;
  // dots must be 1 to 6, as it picks a row of the tables below.
  auto die = [&g](double x, double y, uint32_t color, int dots) {
    g.NoLine();
    g.BeginFill(Palette::kShadow, 0.2);
    g.DrawRoundRect(x, y + 6, 90, 90, 20);
    g.EndFill();
    g.BeginFill(color);
    g.DrawRoundRect(x, y, 90, 90, 20);
    g.EndFill();
    g.BeginFill(Palette::kWhite);
    const double p[][2] = {{22, 22}, {68, 68}, {68, 22}, {22, 68}, {45, 45}, {22, 45}, {68, 45}};
    // Each row lists positions in p. Three dots use row 2, {0, 4, 1}: (22, 22), (45, 45) and (68,
    // 68). Short rows are padded with 0, itself a valid position, so counts has to say where a row
    // ends.
    const int use[][6] = {{4}, {0, 1}, {0, 4, 1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 5, 6}};
    const int counts[] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < counts[dots - 1]; ++i) g.DrawCircle(x + p[use[dots - 1][i]][0], y + p[use[dots - 1][i]][1], 9);
    g.EndFill();
  };
  die(-100, -40, Palette::kCoral, 3);
  die(10, -20, Palette::kBlue, 5);
  Star(g, 70, -70, 22, 10, 5, Palette::kYellow);
  return g;
}

rt::Graphics Shapes::BaobaoPicture() {
  rt::Graphics g;
  const uint32_t fur = 0xC8915A, light = 0xEBC9A0;
  g.NoLine();
  g.BeginFill(fur);
  g.DrawCircle(-52, -52, 26);
  g.DrawCircle(52, -52, 26);
  g.EndFill();
  g.BeginFill(fur);
  g.DrawCircle(0, 0, 72);
  g.EndFill();
  g.BeginFill(light);
  // The inner ears come after the head: their centres are 73.5 from the middle, so with radius 13
  // they reach into the head's 72 and would be cut.
  g.DrawCircle(-52, -52, 13);
  g.DrawCircle(52, -52, 13);
  g.DrawEllipse(-30, 10, 60, 44);
  g.EndFill();
  g.BeginFill(Palette::kInk);
  g.DrawCircle(-24, -14, 8);
  g.DrawCircle(24, -14, 8);
  g.DrawEllipse(-10, 14, 20, 14);
  g.EndFill();
  Smile(g, 0, 30, 14, Palette::kInk, 4);
  return g;
}

rt::Graphics Shapes::SunPicture(double r) {
  rt::Graphics g;
  g.NoLine();
  for (int i = 0; i < 12; ++i) {
    double a = Rad(i * 30.0), b = Rad(i * 30.0 + 9), c = Rad(i * 30.0 - 9);
    // Each ray has its tip at 1.5 r and its base at 0.95 r, 9 degrees to either side. The base
    // lies inside the disc drawn afterwards, which hides the joint.
    const double ray[] = {r * 1.5 * std::cos(a), r * 1.5 * std::sin(a), r * 0.95 * std::cos(b), r * 0.95 * std::sin(b),
                          r * 0.95 * std::cos(c), r * 0.95 * std::sin(c)};
    Polygon(g, ray, 3, Palette::kGold);
  }
  g.BeginFill(Palette::kYellow);
  g.DrawCircle(0, 0, r);
  g.EndFill();
  Face(g, 0, 0, r, Palette::kInk);
  return g;
}

rt::Graphics Shapes::BalloonPicture(uint32_t color) {
  rt::Graphics g;
  g.LineStyle(2, Palette::kInk, 0.6);
  g.MoveTo(0, 52);
  g.CurveTo(10, 80, 0, 110);
  g.NoLine();
  // The knot covers the top of the string, and the balloon drawn next covers the top of the knot.
  const double knot[] = {0, 46, 7, 56, -7, 56};
  Polygon(g, knot, 3, color);
  g.BeginFill(color);
  g.DrawEllipse(-40, -50, 80, 100);
  g.EndFill();
  g.BeginFill(Palette::kWhite, 0.35);
  g.DrawEllipse(-24, -36, 18, 30);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::TrophyPicture() {
  rt::Graphics g;
  g.LineStyle(12, Palette::kGold);
  Arc(g, -62, -40, 26, 90, 270);
  Arc(g, 62, -40, 26, -90, 90);
  g.NoLine();
  g.BeginFill(Palette::kGold);
  g.MoveTo(-66, -80);
  g.LineTo(66, -80);
  g.CurveTo(62, 10, 0, 24);
  g.CurveTo(-62, 10, -66, -80);
  g.EndFill();
  g.BeginFill(Palette::kGold);
  // The stem runs 4 into the cup and 2 into the foot, so the three fills join without gaps.
  g.DrawRect(-12, 20, 24, 40);
  g.EndFill();
  g.BeginFill(Palette::kGold);
  g.DrawRoundRect(-50, 58, 100, 28, 10);
  g.EndFill();
  Star(g, 0, -36, 28, 12, 5, Palette::kWhite);
  return g;
}

rt::Graphics Shapes::StarPicture(double r, uint32_t color) {
  rt::Graphics g;
  Star(g, 0, 0, r, r * 0.45, 5, color);
  return g;
}

rt::Graphics Shapes::GentleCloudPicture() {
  rt::Graphics g;
  Cloud(g, 0, 0, 260, 0xDCE7F3);
  // Has to follow Cloud, whose puffs would otherwise cover the face.
  Face(g, 8, 6, 46, Palette::kInk);
  return g;
}

rt::Graphics Shapes::RaindropPicture() {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(0x7FB8E8);
  // Three curves lead back to the starting tip. The lowest point is (8 + 2 * 18 + 8) / 4 = 13, so
  // the drop is 27 high.
  g.MoveTo(0, -14);
  g.CurveTo(11, 2, 8, 8);
  g.CurveTo(0, 18, -8, 8);
  g.CurveTo(-11, 2, 0, -14);
  g.EndFill();
  return g;
}

rt::Graphics Shapes::AgainArrowPicture(double r, uint32_t color) {
  rt::Graphics g;
  g.LineStyle(r * 0.28, color);
  Arc(g, 0, 0, r, -50, 240);
  g.NoLine();
  // Stroke, arc and head all scale with r, but the head's direction is fixed for a start at -50.
  double a = Rad(-50), x = r * std::cos(a), y = r * std::sin(a), s = r * 0.55;
  const double head[] = {x - s, y - s * 0.6, x + s * 0.5, y - s * 0.1, x - s * 0.3, y + s};
  Polygon(g, head, 3, color);
  return g;
}

rt::Graphics Shapes::SnailPicture() {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(0xA5D6A7);
  g.DrawRoundRect(-90, 20, 180, 36, 18);
  g.EndFill();
  g.BeginFill(0xA5D6A7);
  g.DrawCircle(74, 14, 22);
  g.EndFill();
  g.LineStyle(4, 0xA5D6A7);
  g.MoveTo(70, -4);
  g.LineTo(62, -30);
  g.MoveTo(82, -4);
  g.LineTo(90, -30);
  g.NoLine();
  g.BeginFill(Palette::kInk);
  g.DrawCircle(80, 10, 4);
  g.EndFill();
  g.BeginFill(Palette::kOrange);
  // Drawn after the body so that the shell sits in front of it. The two arcs on it each leave 60
  // degrees open.
  g.DrawCircle(-10, -6, 52);
  g.EndFill();
  g.LineStyle(8, 0xD9822B);
  Arc(g, -10, -6, 34, 0, 300);
  Arc(g, -10, -6, 16, 0, 300);
  g.NoLine();
  return g;
}

rt::Graphics Shapes::LogoPicture() {
  // Keeps the button's origin at the top left corner, so the star's position is measured from
  // there.
  rt::Graphics g = ButtonFace(200, 64, Palette::kWhite, 32);
  Star(g, 34, 32, 22, 10, 5, Palette::kGold);
  return g;
}

}  // namespace content
