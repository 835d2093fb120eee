/*
 * Resolves drawing commands into paints, each a fill or a stroke with its own path, and answers
 * bounds and hit queries on them. Builder walks the commands once, feeding the same segments to
 * the open fill and the current stroke, and puts the finished paints out in drawing order. Each
 * path element carries the index of its command, which lets Bounds measure only what was drawn
 * from a given command on. Hit flattens curves into straight pieces and tests those.
 */
#include "GraphicsPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {

using El = GraphicsPath::Element;
using Cmd = Graphics::Command;

// Cubic control distance for a quarter ellipse.
constexpr double kArc = 0.5522847498307936;

// Builds the paints while walking the commands.
class Builder {
 public:
  explicit Builder(std::vector<GraphicsPath::Paint>& out) : out_(out) {}

  void Run(const std::vector<Cmd>& commands) {
    for (size_t i = 0; i < commands.size(); ++i) {
      cmd_ = static_cast<uint32_t>(i);
      Apply(commands[i]);
    }
    // The end of the list finishes what is still open. EndFill comes first so that strokes made
    // during the fill land on top of it; FlushStroke then takes a stroke drawn without a fill.
    EndFill();
    FlushStroke();
  }

 private:
  void Apply(const Cmd& c) {
    const double* v = c.v;
    switch (c.op) {
      case Cmd::LineStyle:
        // What was drawn so far keeps its old style, so it must be put out before line_ is reset.
        FlushStroke();
        lineOn_ = true;
        line_ = {};
        line_.fill = false;
        // Strokes are at least one unit wide, so a thickness of 0 counts as 1.
        line_.width = std::max(v[0], 1.0);
        line_.color = c.color & 0xFFFFFF;
        line_.alpha = c.alpha;
        break;
      case Cmd::NoLine:
        FlushStroke();
        lineOn_ = false;
        break;
      case Cmd::MoveTo:
        pen_ = {v[0], v[1]};
        // The move starts another sub-path of the same fill, which is how one fill can have holes.
        if (fillOn_) fill_.path.push_back(Make(El::Move, pen_));
        if (lineOn_) line_.path.push_back(Make(El::Move, pen_));
        break;
      case Cmd::LineTo: {
        El e = Make(El::Line, {v[0], v[1]});
        Add(e);
        pen_ = e.p;
        break;
      }
      case Cmd::CurveTo: {
        El e = Make(El::Quad, {v[2], v[3]});
        e.c1 = {v[0], v[1]};
        Add(e);
        pen_ = e.p;
        break;
      }
      case Cmd::BeginFill:
      case Cmd::BeginLinearGradient:
        // Only one fill is open at a time, so a new one first puts out the old one and its
        // strokes.
        EndFill();
        fillOn_ = true;
        fill_ = {};
        fill_.color = c.color & 0xFFFFFF;
        fill_.alpha = c.alpha;
        if (c.op == Cmd::BeginLinearGradient) {
          fill_.gradient = true;
          fill_.g0 = {v[0], v[1]};
          fill_.g1 = {v[2], v[3]};
          fill_.stops = c.stops;
        }
        break;
      case Cmd::EndFill:
        EndFill();
        break;
      case Cmd::DrawRect: {
        double x = v[0], y = v[1], w = v[2], h = v[3];
        Begin({x, y});
        LineSeg({x + w, y});
        LineSeg({x + w, y + h});
        LineSeg({x, y + h});
        Close({x, y});
        break;
      }
      case Cmd::DrawRoundRect: {
        double x = v[0], y = v[1], w = v[2], h = v[3];
        // The radius is at most half the shorter side: 30 on a 100 by 20 rectangle becomes 10, and
        // a negative one becomes 0.
        double r = std::clamp(v[4], 0.0, std::min(std::fabs(w), std::fabs(h)) / 2);
        // The offsets take the signs of w and h, so the corners still turn inwards when a size is
        // negative.
        double sx = w < 0 ? -r : r, sy = h < 0 ? -r : r, kx = sx * kArc, ky = sy * kArc;
        double r0 = x + w, b0 = y + h;
        Begin({x + sx, y});
        LineSeg({r0 - sx, y});
        CubicSeg({r0 - sx + kx, y}, {r0, y + sy - ky}, {r0, y + sy});
        LineSeg({r0, b0 - sy});
        CubicSeg({r0, b0 - sy + ky}, {r0 - sx + kx, b0}, {r0 - sx, b0});
        LineSeg({x + sx, b0});
        CubicSeg({x + sx - kx, b0}, {x, b0 - sy + ky}, {x, b0 - sy});
        LineSeg({x, y + sy});
        CubicSeg({x, y + sy - ky}, {x + sx - kx, y}, {x + sx, y});
        Close({x + sx, y});
        break;
      }
      case Cmd::DrawCircle:
        // Centre and radius become a box: centre (50, 50) with radius 20 gives x = y = 30 and a
        // size of 40.
        Ellipse(v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2]);
        break;
      case Cmd::DrawEllipse:
        Ellipse(v[0], v[1], v[2], v[3]);
        break;
    }
  }

  void Ellipse(double x, double y, double w, double h) {
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry, kx = rx * kArc, ky = ry * kArc;
    // Four quarter arcs, beginning at the right-most point and going first towards greater y.
    Begin({cx + rx, cy});
    CubicSeg({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    CubicSeg({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    CubicSeg({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    CubicSeg({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    Close({cx + rx, cy});
  }

  El Make(El::Kind k, Point p) const { return El{k, cmd_, p, {}, {}}; }

  // A segment from the pen: both the open fill and the stroke get it.
  void Add(const El& e) {
    if (fillOn_) {
      // A path may begin without a MoveTo, and then it starts at the pen.
      if (fill_.path.empty()) fill_.path.push_back(Make(El::Move, pen_));
      fill_.path.push_back(e);
    }
    if (lineOn_) {
      // After a change of line style in the middle of a figure the path is empty, and the new
      // stroke goes on from where the old one ended.
      if (line_.path.empty()) line_.path.push_back(Make(El::Move, pen_));
      line_.path.push_back(e);
    }
  }
  // Closed figures (rectangles, ellipses): a sub-path of their own.
  void Begin(Point p) {
    if (fillOn_) fill_.path.push_back(Make(El::Move, p));
    if (lineOn_) line_.path.push_back(Make(El::Move, p));
    pen_ = p;
  }
  void LineSeg(Point p) { Push(Make(El::Line, p)); }
  void CubicSeg(Point c1, Point c2, Point p) {
    El e = Make(El::Cubic, p);
    e.c1 = c1;
    e.c2 = c2;
    Push(e);
  }
  void Close(Point start) {
    Push(Make(El::Close, start));
    // The pen goes back to the start, matching how Bounds and Flatten carry on after a Close.
    pen_ = start;
  }
  void Push(const El& e) {
    if (fillOn_) fill_.path.push_back(e);
    if (lineOn_) line_.path.push_back(e);
  }

  // A path made only of moves paints nothing and is dropped.
  static bool Paints(const GraphicsPath::Paint& p) {
    return std::any_of(p.path.begin(), p.path.end(), [](const El& e) { return e.kind != El::Move; });
  }

  // Strokes made while a fill is open are painted on top of that fill.
  void FlushStroke() {
    // line_ is copied, not moved, because its style is still needed for the segments that follow.
    if (lineOn_ && Paints(line_)) (fillOn_ ? pending_ : out_).push_back(line_);
    line_.path.clear();
  }

  void EndFill() {
    if (!fillOn_) return;
    // Has to run while fillOn_ is still true, so that the stroke goes to pending_ and follows the
    // fill.
    FlushStroke();
    if (Paints(fill_)) out_.push_back(std::move(fill_));
    fill_ = {};
    fillOn_ = false;
    for (auto& s : pending_) out_.push_back(std::move(s));
    pending_.clear();
  }

  std::vector<GraphicsPath::Paint>& out_;
  std::vector<GraphicsPath::Paint> pending_;
  GraphicsPath::Paint fill_, line_;
  bool fillOn_ = false, lineOn_ = false;
  Point pen_;
  uint32_t cmd_ = 0;
};

struct Box {
  // Starts inside out, so the first point sets all four sides and Any stays false until then. The
  // other sides are initialised from l, which must stay declared first.
  double l = std::numeric_limits<double>::infinity(), t = l, r = -l, b = -l;
  void Add(Point p) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  bool Any() const { return l <= r; }
};

// Extreme values of a quadratic curve along one axis.
void QuadExtreme(double p0, double c, double p1, double& lo, double& hi) {
  double den = p0 - 2 * c + p1;
  // The curve is linear along this axis, so its ends are already the extremes.
  if (den == 0) return;
  // The parameter where the slope is zero. For 0, 10, 0 it is -10 / -20 = 0.5, and the value there
  // is 5, half the control point's height.
  double t = (p0 - c) / den;
  if (t <= 0 || t >= 1) return;
  double v = (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * c + t * t * p1;
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

// Pieces enough to keep a flattened curve within a twentieth of a unit of
// the curve; `bend` is the largest second difference of its control points.
int Steps(double bend) { return std::clamp(static_cast<int>(std::ceil(std::sqrt(bend * 15))), 1, 64); }

// Length of the second difference; it is 0 when b lies exactly midway between a and c.
double Bend(Point a, Point b, Point c) { return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y); }

// Calls seg(a, b) for every straight piece of the path, curves flattened.
// With closeAll (fills) every sub-path gets its closing edge.
template <class F>
void Flatten(const std::vector<El>& path, bool closeAll, F&& seg) {
  Point prev, start;
  bool open = false;
  auto closeSub = [&] {
    // An edge is added only if something was drawn since the last move or close and the end is not
    // already at the start.
    if (closeAll && open && !(prev == start)) seg(prev, start);
    open = false;
  };
  for (const El& e : path) {
    switch (e.kind) {
      case El::Move:
        closeSub();
        prev = start = e.p;
        break;
      case El::Line:
        seg(prev, e.p);
        prev = e.p;
        open = true;
        break;
      case El::Quad: {
        // From (0, 0) over (10, 10) to (20, 0) the bend is 20, so Steps(10) takes the root of 150
        // and gives 13 pieces.
        int n = Steps(Bend(prev, e.c1, e.p) / 2);
        Point a = prev;
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          Point b{u * u * prev.x + 2 * u * t * e.c1.x + t * t * e.p.x, u * u * prev.y + 2 * u * t * e.c1.y + t * t * e.p.y};
          seg(a, b);
          a = b;
        }
        prev = e.p;
        open = true;
        break;
      }
      case El::Cubic: {
        int n = Steps(std::max(Bend(prev, e.c1, e.c2), Bend(e.c1, e.c2, e.p)) * 0.75);
        Point a = prev;
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
          // At t = 1 the first three weights are 0, so the last piece ends exactly on the end
          // point and no gap is left.
          Point b{w0 * prev.x + w1 * e.c1.x + w2 * e.c2.x + w3 * e.p.x, w0 * prev.y + w1 * e.c1.y + w2 * e.c2.y + w3 * e.p.y};
          seg(a, b);
          a = b;
        }
        prev = e.p;
        open = true;
        break;
      }
      case El::Close:
        // An explicit Close draws its edge for strokes too, whatever closeAll says.
        if (!(prev == start)) seg(prev, start);
        prev = start;
        open = false;
        break;
    }
  }
  closeSub();
}

// Squared distance, which saves a root. t is clamped so that beyond the ends the nearer end
// counts: from (13, 4) to the segment (0, 0)-(10, 0) it is 9 + 16 = 25. A segment of no length is
// treated as the point a.
double SegmentDistance2(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return ex * ex + ey * ey;
}

}  // namespace

GraphicsPath::GraphicsPath(const std::vector<Graphics::Command>& commands) { Builder(paints_).Run(commands); }

Rect GraphicsPath::Bounds(size_t from) const {
  Box all;
  for (const Paint& paint : paints_) {
    Box box;
    Point prev, start;
    for (const El& e : paint.path) {
      bool fresh = e.command >= from;
      if (fresh && e.kind != El::Move) {
        // A new segment starts where an older one may have ended, so that point belongs to its
        // area: a new line from x = 10 to x = 20 covers both.
        box.Add(prev);
        if (paint.fill) box.Add(start);  // the closing edge moves with the sub-path's end
      }
      switch (e.kind) {
        case El::Move:
          start = e.p;
          break;
        case El::Line:
          if (fresh) box.Add(e.p);
          break;
        case El::Quad:
          if (fresh) {
            box.Add(e.p);
            double lo = std::min(prev.x, e.p.x), hi = std::max(prev.x, e.p.x);
            QuadExtreme(prev.x, e.c1.x, e.p.x, lo, hi);
            // The y used here is already in the box, so these two points can only widen it along
            // x.
            box.Add({lo, e.p.y});
            box.Add({hi, e.p.y});
            lo = std::min(prev.y, e.p.y), hi = std::max(prev.y, e.p.y);
            QuadExtreme(prev.y, e.c1.y, e.p.y, lo, hi);
            box.Add({e.p.x, lo});
            box.Add({e.p.x, hi});
          }
          break;
        case El::Cubic:
          // Only arcs use cubics; their control points lie on the box.
          if (fresh) {
            box.Add(e.c1);
            box.Add(e.c2);
            box.Add(e.p);
          }
          break;
        case El::Close:
          if (fresh) box.Add(start);
          break;
      }
      prev = e.kind == El::Close ? start : e.p;
    }
    if (!box.Any()) continue;
    // A stroke reaches half its width to either side of its path, so a width of 4 adds 2 all
    // round.
    double grow = paint.fill ? 0 : paint.width / 2;
    if (paint.fill && (box.r - box.l <= 0 || box.b - box.t <= 0)) continue;  // a flat fill paints nothing
    all.Add({box.l - grow, box.t - grow});
    all.Add({box.r + grow, box.b + grow});
  }
  if (!all.Any()) return {};
  return {all.l, all.t, all.r - all.l, all.b - all.t};
}

// True at the first paint that contains the point. Colour and alpha play no part, so a fill with
// alpha 0 is hit as well.
bool GraphicsPath::Hit(Point p) const {
  for (const Paint& paint : paints_) {
    if (paint.fill) {
      // Counts the edges crossed to the right of the point; an odd number means inside, so a
      // sub-path nested in another cuts a hole.
      bool inside = false;
      Flatten(paint.path, true, [&](Point a, Point b) {
        // Exactly one end may lie below the point. This counts a corner shared by two edges
        // properly and leaves out level edges, for which the division below would be by zero.
        if ((a.y > p.y) != (b.y > p.y)) {
          double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
          if (p.x < x) inside = !inside;
        }
      });
      if (inside) return true;
    } else {
      // Half the width, squared, to compare with the squared distance: a width of 4 gives 4.
      double half2 = paint.width * paint.width / 4;
      bool hit = false;
      Flatten(paint.path, false, [&](Point a, Point b) {
        if (!hit && SegmentDistance2(p, a, b) <= half2) hit = true;
      });
      if (hit) return true;
    }
  }
  return false;
}

}  // namespace rt
