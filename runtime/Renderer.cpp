#include "Renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "Bitmap.h"
#include "Clip.h"
#include "GraphicsPath.h"
#include "Log.h"
#include "MovieData.h"
#include "PictureCache.h"
#include "PixelEffects.h"
#include "Png.h"
#include "Shape.h"
#include "Stage.h"
#include "TextField.h"

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig and pango's fontconfig backend lose a few of their cached font
// patterns (allocations made inside those libraries, whatever the caller
// does); keep LeakSanitizer's report to the program's own leaks.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\n";
}
#endif

namespace rt {

namespace {

// Sizes that the drawing libraries are never given more of, whatever a movie
// or code sets: the largest image the renderer makes, the text size and box
// width a field is laid out in, and the size on screen above which text is
// not drawn (its glyphs would be larger than any screen).
constexpr int kMaxPixels = 8192;
constexpr double kMaxScreenTextSize = 8192;

double TextSize(double size) {
  return std::isnan(size) ? MovieLimits::kMinTextSize
                          : std::clamp(size, MovieLimits::kMinTextSize, MovieLimits::kMaxTextSize);
}
double TextBox(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, MovieLimits::kMaxCoordinate); }

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};

// A text field's pango layout and where it sits in the field's box; rebuilt
// only when the text, the style or the box changes.
struct TextEntry {
  std::weak_ptr<const Item> owner;
  std::unique_ptr<PangoLayout, LayoutDeleter> layout;
  std::string text;
  TextStyle style;
  double boxW = -1, boxH = -1;
  bool multiline = false;
  double dx = 0, dy = 0;  // layout origin in the field's space
  Rect ink;               // inked area in the field's space
};

// Where one paint pass draws: a cairo context whose pixel (0, 0) is pixel
// (shiftX, shiftY) of the image, limited to `clips` (image pixels).
struct Target {
  cairo_t* cr;
  std::vector<Rect> clips;
  Rect box;  // bounds of clips
  double shiftX = 0, shiftY = 0;
};

Rect Bounding(const std::vector<Rect>& rs) {
  Rect b;
  for (auto& r : rs) b = b.United(r);
  return b;
}

// Whole-pixel rectangle around r, limited to the image.
Rect PixelCover(const Rect& r, int w, int h, int pad) {
  if (r.Empty()) return {};
  double x0 = std::max(0.0, std::floor(r.x) - pad), y0 = std::max(0.0, std::floor(r.y) - pad);
  double x1 = std::min(double(w), std::ceil(r.Right()) + pad), y1 = std::min(double(h), std::ceil(r.Bottom()) + pad);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Merges overlapping (or touching) rectangles, and neighbours whose union
// wastes little, until none overlap.
std::vector<Rect> Merge(std::vector<Rect> rs) {
  bool again = true;
  while (again) {
    again = false;
    for (size_t i = 0; i < rs.size() && !again; ++i)
      for (size_t j = i + 1; j < rs.size() && !again; ++j) {
        Rect u = rs[i].United(rs[j]);
        bool touch = rs[i].Intersects(rs[j]);
        if (touch || u.w * u.h <= 1.25 * (rs[i].w * rs[i].h + rs[j].w * rs[j].h)) {
          rs[i] = u;
          rs.erase(rs.begin() + j);
          again = true;
        }
      }
  }
  return rs;
}

// A tint: every painted pixel takes the offsets' colour and keeps its
// coverage (ColorTransform::SetColor; colouring regions wear one).
bool PlainTint(const ColorTransform& c) {
  return c.redMultiplier == 0 && c.greenMultiplier == 0 && c.blueMultiplier == 0 && c.alphaOffset == 0;
}

bool RgbIdentity(const ColorTransform& c) {
  return c.redMultiplier == 1 && c.greenMultiplier == 1 && c.blueMultiplier == 1 && c.redOffset == 0 &&
         c.greenOffset == 0 && c.blueOffset == 0 && c.alphaOffset == 0;
}

void SetSourceRgb(cairo_t* cr, uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        std::clamp(alpha, 0.0, 1.0));
}

// A long opaque line with no closed parts (a drawing board's) is stroked in
// pieces of kStrokePiece segments, and only the pieces whose area meets
// `box` (image pixels; `m` maps the shape's space there): one stroke of ten
// thousand segments costs a hundred milliseconds even when a few pixels of
// it are repainted. The pieces overlap by their round caps, which cover the
// joins; opaque and of one colour, the line looks the same.
constexpr size_t kStrokePiece = 64;

bool StrokedInPieces(const GraphicsPath::Paint& paint) {
  if (paint.fill || paint.alpha < 1 || paint.path.size() <= 2 * kStrokePiece) return false;
  for (const GraphicsPath::Element& e : paint.path)
    if (e.kind == GraphicsPath::Element::Close) return false;
  return true;
}

void StrokeInPieces(cairo_t* cr, const GraphicsPath::Paint& paint, const Matrix& m, const Rect& box) {
  SetSourceRgb(cr, paint.color, paint.alpha);
  cairo_set_line_width(cr, paint.width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double reach = paint.width / 2 + 1;
  Point prev;
  bool started = false;
  size_t count = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  auto take = [&](const Point& p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  };
  auto begin = [&](const Point& at) {
    cairo_new_path(cr);
    cairo_move_to(cr, at.x, at.y);
    x0 = x1 = at.x;
    y0 = y1 = at.y;
    count = 0;
    started = true;
  };
  auto finish = [&] {
    if (!started || count == 0) return;
    Rect area = m.MapRect({x0 - reach, y0 - reach, x1 - x0 + 2 * reach, y1 - y0 + 2 * reach}).Inflated(1);
    if (area.Intersects(box)) cairo_stroke(cr);
    else cairo_new_path(cr);
    started = false;
  };
  for (const GraphicsPath::Element& e : paint.path) {
    if (e.kind == GraphicsPath::Element::Move) {
      finish();
      begin(e.p);
      prev = e.p;
      continue;
    }
    if (!started) begin(prev);
    switch (e.kind) {
      case GraphicsPath::Element::Line: cairo_line_to(cr, e.p.x, e.p.y); break;
      case GraphicsPath::Element::Quad:
        cairo_curve_to(cr, prev.x + 2.0 / 3 * (e.c1.x - prev.x), prev.y + 2.0 / 3 * (e.c1.y - prev.y),
                       e.p.x + 2.0 / 3 * (e.c1.x - e.p.x), e.p.y + 2.0 / 3 * (e.c1.y - e.p.y), e.p.x, e.p.y);
        take(e.c1);
        break;
      case GraphicsPath::Element::Cubic:
        cairo_curve_to(cr, e.c1.x, e.c1.y, e.c2.x, e.c2.y, e.p.x, e.p.y);
        take(e.c1);
        take(e.c2);
        break;
      default: break;
    }
    take(e.p);
    prev = e.p;
    if (++count == kStrokePiece) {
      finish();
      begin(prev);
    }
  }
  finish();
  cairo_new_path(cr);
}

void PaintGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, const Rect& box) {
  for (const GraphicsPath::Paint& paint : g.Path().Paints()) {
    if (StrokedInPieces(paint)) {
      StrokeInPieces(cr, paint, m, box);
      continue;
    }
    cairo_new_path(cr);
    Point prev;
    for (const GraphicsPath::Element& e : paint.path) {
      switch (e.kind) {
        case GraphicsPath::Element::Move: cairo_move_to(cr, e.p.x, e.p.y); break;
        case GraphicsPath::Element::Line: cairo_line_to(cr, e.p.x, e.p.y); break;
        case GraphicsPath::Element::Quad:
          cairo_curve_to(cr, prev.x + 2.0 / 3 * (e.c1.x - prev.x), prev.y + 2.0 / 3 * (e.c1.y - prev.y),
                         e.p.x + 2.0 / 3 * (e.c1.x - e.p.x), e.p.y + 2.0 / 3 * (e.c1.y - e.p.y), e.p.x, e.p.y);
          break;
        case GraphicsPath::Element::Cubic: cairo_curve_to(cr, e.c1.x, e.c1.y, e.c2.x, e.c2.y, e.p.x, e.p.y); break;
        case GraphicsPath::Element::Close: cairo_close_path(cr); break;
      }
      prev = e.p;
    }
    if (paint.fill) {
      cairo_pattern_t* pat = nullptr;
      if (paint.gradient && !paint.stops.empty()) {
        pat = cairo_pattern_create_linear(paint.g0.x, paint.g0.y, paint.g1.x, paint.g1.y);
        for (const Graphics::Stop& s : paint.stops)
          cairo_pattern_add_color_stop_rgba(pat, std::clamp(s.offset, 0.0, 1.0), ((s.color >> 16) & 0xFF) / 255.0,
                                            ((s.color >> 8) & 0xFF) / 255.0, (s.color & 0xFF) / 255.0,
                                            std::clamp(s.alpha, 0.0, 1.0));
        cairo_set_source(cr, pat);
      } else {
        SetSourceRgb(cr, paint.color, paint.alpha);
      }
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_fill(cr);
      if (pat) cairo_pattern_destroy(pat);
    } else {
      SetSourceRgb(cr, paint.color, paint.alpha);
      cairo_set_line_width(cr, paint.width);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

struct Renderer::Impl {
  int width = 0, height = 0;
  double scale = 1, offsetX = 0, offsetY = 0;
  cairo_surface_t* surface = nullptr;
  bool full = true;
  PangoFontMap* fontMap = nullptr;
  PangoContext* pango = nullptr;
  std::unordered_map<const TextField*, TextEntry> texts;
  uint64_t renders = 0;
  bool toldTooDeep = false;

  // ---- long lines kept as pictures
  //
  // A shape with a long line (a drawing board's) is drawn into a picture of
  // the whole image once, and then only its new segments are added to it;
  // repainting the shape copies the picture. Stroking ten thousand segments
  // costs tens of milliseconds, copying them a fraction of one.
  struct LinePicture {
    std::weak_ptr<const Item> owner;
    cairo_surface_t* surface = nullptr;
    Matrix m;                   // the shape's matrix to image pixels it was drawn with
    std::vector<Rect> pending;  // image areas of segments added since (redrawn before use)
    bool stale = true;          // to be drawn whole
    ~LinePicture() {
      if (surface) cairo_surface_destroy(surface);
    }
  };
  std::unordered_map<const Shape*, std::unique_ptr<LinePicture>> linePictures;

  static bool HasLongLine(const Shape& s) {
    for (const GraphicsPath::Paint& paint : s.Gfx().Path().Paints())
      if (StrokedInPieces(paint)) return true;
    return false;
  }

  // After Update or Refresh took the shape's change: what its picture must
  // redraw. `m` maps the shape's space to the stage.
  void NoteChange(const Shape& s, const Graphics::Change& change, const Matrix& m) {
    auto it = linePictures.find(&s);
    if (it == linePictures.end()) return;
    if (change.rebuilt) it->second->stale = true;
    else if (!change.appended.Empty()) it->second->pending.push_back(ToPixels(m.MapRect(change.appended)));
  }

  // The shape's picture, up to date for matrix `m` (image pixels); null
  // for shapes without a long line.
  LinePicture* PictureOf(const Shape& s, const Matrix& m) {
    auto it = linePictures.find(&s);
    if (it == linePictures.end() || it->second->owner.expired()) {
      if (!HasLongLine(s)) return nullptr;
      auto picture = std::make_unique<LinePicture>();
      picture->owner = s.weak_from_this();
      picture->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
      it = linePictures.insert_or_assign(&s, std::move(picture)).first;
    }
    LinePicture& p = *it->second;
    if (!(p.m == m)) p.stale = true;
    if (!p.stale && p.pending.empty()) return &p;
    cairo_t* cr = cairo_create(p.surface);
    Rect all{0, 0, double(width), double(height)};
    std::vector<Rect> areas = p.stale ? std::vector<Rect>{all} : p.pending;
    for (Rect& a : areas) {
      a = PixelCover(a, width, height, 2);
      if (a.Empty()) continue;
      cairo_save(cr);
      cairo_rectangle(cr, a.x, a.y, a.w, a.h);
      cairo_clip(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
      cairo_set_matrix(cr, &cm);
      PaintGraphics(cr, s.Gfx(), m, a);
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(p.surface);
    p.m = m;
    p.stale = false;
    p.pending.clear();
    return &p;
  }

  // ---- one item moving over a still scene
  //
  // When frame after frame the only change is one item moving (a dragged
  // piece, a bobbing cloud), what lies below it in drawing order is kept as
  // a picture (the backdrop) of the area around it; a frame then copies that
  // area back and draws only the item and what lies above it. Anything else
  // that changes, the item leaving the area, or a new place for it in the
  // tree, drops the backdrop.
  struct Backdrop {
    std::weak_ptr<const Item> mover;
    std::vector<const Item*> ancestors;  // the mover's, root last
    cairo_surface_t* surface = nullptr;
    Rect area;  // image pixels the surface holds
  };
  static constexpr double kBackdropMargin = 96;  // pixels around the mover
  static constexpr int kBackdropAfterFrames = 2;  // frames of the same mover before one is made
  Backdrop backdrop;
  std::weak_ptr<const Item> candidate;
  int candidateFrames = 0;
  std::vector<const Item*> causes;  // the item behind each change of this frame (null: none known)
  // How DrawItem treats the mover: draw everything; stop at it (making the
  // backdrop); or draw only it and what lies above it.
  enum class Pass { All, Below, FromMover };
  Pass pass = Pass::All;
  const Item* mover = nullptr;
  bool passedMover = false;

  void DropBackdrop() {
    if (backdrop.surface) cairo_surface_destroy(backdrop.surface);
    backdrop = {};
  }

  // The one item behind every change of this frame, moved and fit to move
  // over a backdrop (its ancestors draw plainly); null otherwise.
  const Item* SingleMover(bool otherDamage) const {
    if (otherDamage || causes.empty() || !causes.front()) return nullptr;
    const Item* m = causes.front();
    for (const Item* c : causes)
      if (c != m) return nullptr;
    if (!m->Visible()) return nullptr;
    for (const Item* p = m->Parent(); p; p = p->Parent()) {
      const ColorTransform& ct = p->GetColorTransform();
      if (!p->Visible() || !p->Filters().empty() || !ct.IsIdentity()) return nullptr;
    }
    return m;
  }

  static std::vector<const Item*> AncestorsOf(const Item& it) {
    std::vector<const Item*> out;
    for (const Item* p = it.Parent(); p; p = p->Parent()) out.push_back(p);
    return out;
  }

  bool BackdropCovers(const Item& m, const std::vector<Rect>& px) const {
    if (!backdrop.surface || backdrop.mover.lock().get() != &m || backdrop.ancestors != AncestorsOf(m)) return false;
    for (const Rect& r : px)
      if (backdrop.area.Intersected(r) != r) return false;
    return true;
  }

  // Draws what lies below `m` in the area around it into a new backdrop.
  void MakeBackdrop(Stage& stage, const Item& m) {
    DropBackdrop();
    Rect area = PixelCover(ToPixels(const_cast<Item&>(m).Render().painted), width, height,
                           static_cast<int>(kBackdropMargin));
    if (area.Empty()) return;
    backdrop.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.w), static_cast<int>(area.h));
    backdrop.area = area;
    backdrop.mover = m.weak_from_this();
    backdrop.ancestors = AncestorsOf(m);
    cairo_t* cr = cairo_create(backdrop.surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    Rect st = ToPixels({0, 0, stage.Width(), stage.Height()});
    cairo_rectangle(cr, st.x - area.x, st.y - area.y, st.w, st.h);
    SetSourceRgb(cr, stage.Background(), 1);
    cairo_fill(cr);
    Target t{cr, {area}, area, area.x, area.y};
    pass = Pass::Below;
    mover = &m;
    passedMover = false;
    mayMakePictures = true;
    DrawItem(t, stage.Root(), Base(), 0);
    mayMakePictures = false;
    pass = Pass::All;
    mover = nullptr;
    cairo_destroy(cr);
    cairo_surface_flush(backdrop.surface);
  }

  // Repaints `px` from the backdrop, then the mover and what lies above it.
  // (The rectangles are whole pixels inside the image and the backdrop:
  // its rows are copied as they are.)
  void PaintOverBackdrop(Stage& stage, const std::vector<Rect>& px) {
    cairo_surface_flush(surface);
    cairo_surface_flush(backdrop.surface);
    unsigned char* to = cairo_image_surface_get_data(surface);
    const unsigned char* from = cairo_image_surface_get_data(backdrop.surface);
    const size_t toStride = static_cast<size_t>(cairo_image_surface_get_stride(surface));
    const size_t fromStride = static_cast<size_t>(cairo_image_surface_get_stride(backdrop.surface));
    for (const Rect& r : px) {
      const int x = static_cast<int>(r.x), y = static_cast<int>(r.y), w = static_cast<int>(r.w);
      const int bx = x - static_cast<int>(backdrop.area.x), by = y - static_cast<int>(backdrop.area.y);
      for (int row = 0; row < static_cast<int>(r.h); ++row)
        std::memcpy(to + static_cast<size_t>(y + row) * toStride + static_cast<size_t>(x) * 4,
                    from + static_cast<size_t>(by + row) * fromStride + static_cast<size_t>(bx) * 4,
                    static_cast<size_t>(w) * 4);
    }
    cairo_surface_mark_dirty(surface);
    cairo_t* cr = cairo_create(surface);
    for (const Rect& r : px) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    Target t{cr, px, Bounding(px), 0, 0};
    pass = Pass::FromMover;
    mover = backdrop.mover.lock().get();
    passedMover = false;
    mayMakePictures = true;
    DrawItem(t, stage.Root(), Base(), 0);
    mayMakePictures = false;
    pass = Pass::All;
    mover = nullptr;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }

  // ---- pictures of clips
  //
  // A clip with a good deal to draw (paths, text) whose subtree has not
  // changed lately is drawn once, when a repaint first needs it, into a
  // picture of its own (PictureCache): its whole subtree with its own colour
  // and glow. Later repaints copy the picture instead of filling its paths
  // again, while it stands still and while it moves: a dragged tile, the
  // bobbing cloud, the lesson tiles under it.
  //
  // A moved picture is shown at whole pixels: moved by the whole number of
  // pixels nearest to how far the clip has moved since the picture was made
  // (it was made exactly where the clip then lay). A clip moving by
  // fractions of a pixel therefore shows up to half a pixel from its exact
  // place, the same way for the same place; when the one thing a frame
  // changes is such a clip's place and its rounded place is the one already
  // shown, the frame repaints nothing.
  //
  // A picture is dropped when anything inside its clip changes (a child
  // changed, added, removed or reordered, its timeline on a frame with other
  // children), when the clip's colour, glow, visibility, parent or place
  // among its siblings changes, when its matrix to the image changes more
  // than its translation (a scale or a rotation, its own or an ancestor's),
  // when the clip leaves the stage, after kPictureIdleFrames frames unused,
  // and at every full redraw. A picture shown away from its clip's exact
  // place has the clip's area painted again exactly when it goes, so no
  // seam stays. Leaves are not kept this way: a clip's changes inside all
  // show in its children's flags, a leaf's content does not.
  //
  // Bounds: one picture covers at most a third of the image; all together
  // hold at most two images' worth (16.6 MB at 1920x1080); the pictures
  // used longest ago make room for new ones.
  static constexpr int kPictureWeight = 32;            // path points (a text counts 32) worth a picture
  static constexpr uint64_t kSettledFrames = 12;       // frames a clip must be unchanged inside
  static constexpr uint64_t kPictureIdleFrames = 240;  // frames unused before a picture goes
  static constexpr size_t kMostChangedRects = 64;      // rectangles of a moved picture's changes repainted one by one
  static constexpr int kSmallStep = 8;                 // pixels a picture moves by, either way, for its changes to be sought
  PictureCache pictures;
  uint64_t frame = 0;
  bool noting = true;          // the walks note changes (not on full redraws)
  bool mayMakePictures = false;  // the paint under way may make pictures (not full redraws)
  bool makingPicture = false;
  std::vector<const Item*> touched;  // clips with pictures that this frame's walks passed

  static bool SameLinear(const Matrix& p, const Matrix& q) {
    auto near = [](double u, double v) { return std::fabs(u - v) <= 1e-9 * std::max(1.0, std::fabs(u)); };
    return near(p.a, q.a) && near(p.b, q.b) && near(p.c, q.c) && near(p.d, q.d);
  }

  // The matrix to image pixels of the item's parent, as drawing composes it.
  Matrix ParentMatrix(const Item& it) const {
    std::vector<const Item*> chain = AncestorsOf(it);
    Matrix m = Base();
    for (auto p = chain.rbegin(); p != chain.rend(); ++p) m = m * (*p)->GetMatrix();
    return m;
  }

  Rect ToStage(const Rect& px) const { return {(px.x - offsetX) / scale, (px.y - offsetY) / scale, px.w / scale, px.h / scale}; }

  // Called by the walks with the clip's flags and last look as they were:
  // notes a change inside or a new look (anything but its place), and
  // marks its picture stale for them.
  void Inspect(const Item& it, const RenderState::Look& look) {
    if (!noting || it.GetType() != Item::Type::Clip) return;
    const RenderState& rs = const_cast<Item&>(it).Render();
    const RenderState::Look& was = rs.look;
    bool changed = rs.dirty && (!(look.color == was.color) || look.filters != was.filters ||
                                look.parent != was.parent || look.index != was.index || look.visible != was.visible ||
                                !SameLinear(look.matrix, was.matrix));
    const auto& c = static_cast<const Clip&>(it);
    for (int i = 0; i < c.NumChildren() && !changed; ++i) {
      const RenderState& child = c.ChildAt(i)->Render();
      changed = child.dirty || child.subtreeDirty;
    }
    if (changed) pictures.NoteChanged(&it, frame);
    PictureCache::Picture* p = pictures.Find(&it);
    if (!p) return;
    touched.push_back(&it);
    if (changed || p->children.size() != static_cast<size_t>(c.NumChildren())) {
      p->stale = true;
      return;
    }
    for (int i = 0; i < c.NumChildren(); ++i)
      if (c.ChildAt(i) != p->children[static_cast<size_t>(i)]) p->stale = true;
  }

  // After the walks: drops the pictures that went out of date (adding the
  // areas of those shown inexactly to `damage`) and places the others.
  // Returns whether it added damage.
  bool CheckPictures(Stage& stage, std::vector<Rect>& damage) {
    const size_t before = damage.size();
    std::sort(touched.begin(), touched.end());
    auto keep = [&](const Item* clip, PictureCache::Picture& p) {
      p.shownDx = p.dx;
      p.shownDy = p.dy;
      auto owner = p.owner.lock();
      if (!owner) return false;
      const Item* top = owner.get();
      while (top->Parent()) top = top->Parent();
      if (top != &stage.Root()) return false;  // its area went with it
      const bool touchedNow = std::binary_search(touched.begin(), touched.end(), clip);
      bool ok = !p.stale && frame - p.used < kPictureIdleFrames;
      Matrix m;
      if (ok && touchedNow) {
        m = ParentMatrix(*owner) * owner->GetMatrix();
        ok = SameLinear(m, p.m);
      }
      if (!ok) {
        if (!p.exact) {
          damage.push_back(const_cast<Item&>(*owner).Render().painted);
          damage.push_back(ToStage(p.Shown()));
        }
        return false;
      }
      if (touchedNow) {
        p.dx = static_cast<int>(std::lround(m.tx - p.m.tx));
        p.dy = static_cast<int>(std::lround(m.ty - p.m.ty));
        p.exact = std::fabs(m.tx - p.m.tx - p.dx) < 1e-6 && std::fabs(m.ty - p.m.ty - p.dy) < 1e-6;
      }
      return true;
    };
    pictures.Keep(keep);
    touched.clear();
    return damage.size() != before;
  }

  // Whether the clip's subtree has at least kPictureWeight to draw.
  static bool Weighty(const Item& it, int& weight, int depth) {
    if (!it.Visible() || depth > Renderer::kMaxDepth) return false;
    switch (it.GetType()) {
      case Item::Type::Clip:
        for (const auto& child : static_cast<const Clip&>(it).Children())
          if (Weighty(*child, weight, depth + 1)) return true;
        return false;
      case Item::Type::Shape:
        for (const GraphicsPath::Paint& paint : static_cast<const Shape&>(it).Gfx().Path().Paints())
          weight += static_cast<int>(paint.path.size());
        break;
      case Item::Type::Text: weight += static_cast<const TextField&>(it).Text().empty() ? 0 : 32; break;
      case Item::Type::Bitmap: weight += 32; break;
    }
    return weight >= kPictureWeight;
  }

  // Draws clip `c` (its parent's matrix to image pixels `parent`) into a new
  // picture when it is worth one and there is room; null otherwise.
  PictureCache::Picture* MakePicture(const Item& c, const Matrix& parent, int depth) {
    if (pictures.ChangedWithin(&c, frame, kSettledFrames)) return nullptr;
    if (pass != Pass::All && std::find(backdrop.ancestors.begin(), backdrop.ancestors.end(), &c) != backdrop.ancestors.end())
      return nullptr;
    const Rect p = ToPixels(const_cast<Item&>(c).Render().painted);
    if (p.Empty()) return nullptr;
    const double x0 = std::floor(p.x) - 2, y0 = std::floor(p.y) - 2;
    const double x1 = std::ceil(p.Right()) + 2, y1 = std::ceil(p.Bottom()) + 2;
    if (!(x1 - x0 <= kMaxPixels && y1 - y0 <= kMaxPixels && (x1 - x0) * (y1 - y0) <= double(width) * height / 3))
      return nullptr;
    int weight = 0;
    if (!Weighty(c, weight, depth)) {
      pictures.NoteChanged(&c, frame);  // not asked again for a while
      return nullptr;
    }
    PictureCache::Picture pic;
    pic.area = {x0, y0, x1 - x0, y1 - y0};
    if (!pictures.MakeRoom(pic.Bytes())) return nullptr;
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pic.area.w), static_cast<int>(pic.area.h));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    Target t{cr, {pic.area}, pic.area, pic.area.x, pic.area.y};
    const Pass was = pass;
    pass = Pass::All;
    makingPicture = true;
    DrawItem(t, c, parent, depth);
    makingPicture = false;
    pass = was;
    cairo_destroy(cr);
    cairo_surface_flush(s);
    pic.owner = c.weak_from_this();
    for (const auto& child : static_cast<const Clip&>(c).Children()) pic.children.push_back(child.get());
    pic.surface = s;
    pic.m = parent * c.GetMatrix();
    pic.used = frame;
    return &pictures.Add(c, std::move(pic));
  }

  void DrawPicture(const Target& t, PictureCache::Picture& p) {
    cairo_t* cr = t.cr;
    const Rect r = p.Shown();
    p.used = frame;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, p.surface, r.x - t.shiftX, r.y - t.shiftY);
    cairo_rectangle(cr, r.x - t.shiftX, r.y - t.shiftY, r.w, r.h);
    cairo_fill(cr);
    cairo_restore(cr);
  }

  // Items deeper than kMaxDepth are neither measured nor drawn (the walks
  // recurse once per level). Said once in the debug log.
  bool TooDeep(int depth) {
    if (depth <= Renderer::kMaxDepth) return false;
    if (!toldTooDeep) {
      toldTooDeep = true;
      Log::Write("renderer: the display tree is deeper than " + std::to_string(Renderer::kMaxDepth) +
                 " levels; what lies deeper is not drawn");
    }
    return true;
  }

  Impl() {
    fontMap = pango_cairo_font_map_new();
    pango = pango_font_map_create_context(fontMap);
    // Unhinted metrics: a layout measures the same at every scale, so one
    // layout serves every transform and the text scales smoothly.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango, fo);
    cairo_font_options_destroy(fo);
  }
  ~Impl() {
    DropBackdrop();
    pictures.Clear();
    linePictures.clear();
    texts.clear();
    if (surface) cairo_surface_destroy(surface);
    g_object_unref(pango);
    g_object_unref(fontMap);
  }

  void Allocate(int w, int h) {
    DropBackdrop();
    pictures.Clear();
    linePictures.clear();
    if (surface && w == width && h == height) return;
    if (surface) cairo_surface_destroy(surface);
    width = std::clamp(w, 1, kMaxPixels);
    height = std::clamp(h, 1, kMaxPixels);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    pictures.Reset(2 * static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  }

  Matrix Base() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
  Rect ToPixels(const Rect& r) const {
    if (r.Empty()) return {};
    return {r.x * scale + offsetX, r.y * scale + offsetY, r.w * scale, r.h * scale};
  }

  // ---- text

  TextEntry& Layout(const TextField& f) {
    TextEntry& e = texts[&f];
    auto self = f.weak_from_this();
    bool same = !e.owner.owner_before(self) && !self.owner_before(e.owner) && !e.owner.expired();
    if (e.layout && same && e.text == f.Text() && e.style == f.Style() && e.boxW == f.BoxWidth() &&
        e.boxH == f.BoxHeight() && e.multiline == f.Multiline())
      return e;
    e.owner = self;
    e.text = f.Text();
    e.style = f.Style();
    e.boxW = f.BoxWidth();
    e.boxH = f.BoxHeight();
    e.multiline = f.Multiline();
    if (!e.layout) e.layout.reset(pango_layout_new(pango));
    PangoLayout* l = e.layout.get();
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, e.style.font.c_str());
    pango_font_description_set_absolute_size(fd, TextSize(e.style.size) * PANGO_SCALE);
    pango_font_description_set_weight(fd, e.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(l, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(l, e.text.c_str(), static_cast<int>(e.text.size()));
    pango_layout_set_single_paragraph_mode(l, !e.multiline);
    PangoAlignment align = e.style.align == TextStyle::Align::Center  ? PANGO_ALIGN_CENTER
                           : e.style.align == TextStyle::Align::Right ? PANGO_ALIGN_RIGHT
                                                                      : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(l, align);
    if (e.multiline) {
      pango_layout_set_width(l, static_cast<int>(std::max(1.0, TextBox(e.boxW)) * PANGO_SCALE));
      pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    } else {
      pango_layout_set_width(l, -1);
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(l, &ink, &logical);
    auto u = [](int v) { return double(v) / PANGO_SCALE; };
    e.dy = (e.boxH - u(logical.height)) / 2 - u(logical.y);
    if (e.multiline) e.dx = 0;
    else if (align == PANGO_ALIGN_CENTER) e.dx = (e.boxW - u(logical.width)) / 2 - u(logical.x);
    else if (align == PANGO_ALIGN_RIGHT) e.dx = e.boxW - u(logical.width) - u(logical.x);
    else e.dx = -u(logical.x);
    e.ink = {u(ink.x) + e.dx, u(ink.y) + e.dy, u(ink.width), u(ink.height)};
    return e;
  }

  void PurgeTexts() {
    std::erase_if(texts, [](const auto& kv) { return kv.second.owner.expired(); });
    std::erase_if(linePictures, [](const auto& kv) { return kv.second->owner.expired(); });
  }

  // ---- what each item covers

  static double Reach(const Item& it) {
    double r = 0;
    for (const GlowFilter& f : it.Filters())
      r += std::max(PixelEffects::Reach(f, f.blurX), PixelEffects::Reach(f, f.blurY));
    return r;
  }

  static RenderState::Look LookOf(const Item& it, int index) {
    return {it.GetMatrix(), it.GetColorTransform(), it.Filters(), it.Parent(), index, it.Visible()};
  }

  // Stage-space area a leaf paints, before its own effects.
  Rect LeafArea(Item& it, const Matrix& m) {
    switch (it.GetType()) {
      case Item::Type::Text: {
        auto& f = static_cast<TextField&>(it);
        Rect local = f.LocalBounds();
        if (!f.Text().empty()) local = local.United(Layout(f).ink.Inflated(1));
        return m.MapRect(local);
      }
      default:
        return m.MapRect(it.LocalBounds());
    }
  }

  static void Settle(Item& it, const RenderState::Look& look, const Rect& painted) {
    RenderState& rs = it.Render();
    rs.painted = painted;
    rs.look = look;
    rs.dirty = false;
    rs.subtreeDirty = false;
  }

  // Recomputes what a whole subtree covers and forgets its changes.
  Rect Refresh(Item& it, const Matrix& parent, bool parentVisible, int index, int depth) {
    if (TooDeep(depth)) {
      // Its parts below keep their marks, so their changes stop there.
      Settle(it, LookOf(it, index), {});
      return {};
    }
    Inspect(it, LookOf(it, index));
    Matrix m = parent * it.GetMatrix();
    bool vis = parentVisible && it.Visible();
    Rect painted;
    if (it.GetType() == Item::Type::Clip) {
      auto& c = static_cast<Clip&>(it);
      for (int i = 0; i < c.NumChildren(); ++i) painted = painted.United(Refresh(*c.ChildAt(i), m, vis, i, depth + 1));
    } else {
      if (it.GetType() == Item::Type::Shape) {
        Graphics::Change change = static_cast<Shape&>(it).Gfx().TakeChange();
        NoteChange(static_cast<Shape&>(it), change, parent * it.GetMatrix());
      }
      if (vis) painted = LeafArea(it, m);
    }
    painted = vis ? painted.Inflated(Reach(it)) : Rect{};
    Settle(it, LookOf(it, index), painted);
    return painted;
  }

  // Walks the changed parts of a subtree, adding the stage areas to repaint.
  // `margin` is how far the effects of the ancestors spread a change.
  Rect Update(Item& it, const Matrix& parent, bool parentVisible, int index, double margin,
              std::vector<Rect>& damage, int depth) {
    RenderState& rs = it.Render();
    if (!rs.dirty && !rs.subtreeDirty) return rs.painted;
    Rect old = rs.painted;
    RenderState::Look look = LookOf(it, index);
    Inspect(it, look);
    if (TooDeep(depth)) {
      damage.push_back(old.Inflated(margin));
      causes.push_back(nullptr);
      Settle(it, look, {});
      return {};
    }
    if (rs.dirty && (look != rs.look || old.Empty())) {
      // Moved, restyled, reordered or shown anew: all of it, before and after.
      Rect now = Refresh(it, parent, parentVisible, index, depth);
      damage.push_back(old.Inflated(margin));
      damage.push_back(now.Inflated(margin));
      causes.push_back(&it);
      return now;
    }
    Matrix m = parent * it.GetMatrix();
    bool vis = parentVisible && it.Visible();
    double own = vis ? Reach(it) : 0;
    Rect painted;
    switch (it.GetType()) {
      case Item::Type::Clip: {
        auto& c = static_cast<Clip&>(it);
        for (int i = 0; i < c.NumChildren(); ++i)
          painted = painted.United(Update(*c.ChildAt(i), m, vis, i, margin + own, damage, depth + 1));
        painted = vis ? painted.Inflated(own) : Rect{};
        break;
      }
      case Item::Type::Shape: {
        Graphics::Change change = static_cast<Shape&>(it).Gfx().TakeChange();
        NoteChange(static_cast<Shape&>(it), change, m);
        painted = vis ? LeafArea(it, m).Inflated(own) : Rect{};
        if (!rs.dirty) break;
        if (change.rebuilt || change.appended.Empty()) {
          damage.push_back(old.Inflated(margin));
          damage.push_back(painted.Inflated(margin));
          causes.push_back(&it);
        } else if (vis) {
          damage.push_back(m.MapRect(change.appended).Inflated(margin + own));
          causes.push_back(&it);
        }
        break;
      }
      default:
        painted = vis ? LeafArea(it, m).Inflated(own) : Rect{};
        if (rs.dirty) {
          damage.push_back(old.Inflated(margin));
          damage.push_back(painted.Inflated(margin));
          causes.push_back(&it);
        }
        break;
    }
    Settle(it, look, painted);
    return painted;
  }

  // ---- painting

  bool Touches(const Target& t, const Rect& stageArea) const {
    Rect r = ToPixels(stageArea).Inflated(1);
    if (!r.Intersects(t.box)) return false;
    for (const Rect& c : t.clips)
      if (r.Intersects(c)) return true;
    return false;
  }

  static void SetMatrix(const Target& t, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx - t.shiftX, m.ty - t.shiftY};
    cairo_set_matrix(t.cr, &cm);
  }

  void DrawItem(const Target& t, const Item& it, const Matrix& parent, int depth) {
    if (!it.Visible() || depth > Renderer::kMaxDepth) return;
    if (pass != Pass::All) {
      if (&it == mover) {
        if (pass == Pass::Below) {
          passedMover = true;  // it and all that follows are not part of the backdrop
          return;
        }
        passedMover = true;
      } else if (pass == Pass::Below ? passedMover : !passedMover) {
        // Below: past the mover. From the mover: still below it, unless it
        // holds the mover.
        if (pass == Pass::Below ||
            std::find(backdrop.ancestors.begin(), backdrop.ancestors.end(), &it) == backdrop.ancestors.end())
          return;
      }
    }
    const Rect& painted = const_cast<Item&>(it).Render().painted;
    if (!Touches(t, painted)) return;
    if (it.GetType() == Item::Type::Clip) {
      PictureCache::Picture* p = pictures.Find(&it);
      if (!p && mayMakePictures && !makingPicture) p = MakePicture(it, parent, depth);
      if (p) {
        DrawPicture(t, *p);
        return;
      }
    }
    Matrix m = parent * it.GetMatrix();
    if (!m.Invertible()) return;
    const ColorTransform& ct = it.GetColorTransform();
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    if (it.Filters().empty() && PlainTint(ct)) {
      DrawTinted(t, it, m, painted, depth);
    } else if (!it.Filters().empty() || !RgbIdentity(ct)) {
      DrawWithEffects(t, it, m, painted, depth);
    } else if (ct.alphaMultiplier < 1) {
      // A group no larger than the item.
      cairo_t* cr = t.cr;
      cairo_save(cr);
      cairo_identity_matrix(cr);
      Rect r = PixelCover(ToPixels(painted), width, height, 1);
      cairo_rectangle(cr, r.x - t.shiftX, r.y - t.shiftY, r.w, r.h);
      cairo_clip(cr);
      cairo_push_group(cr);
      DrawContent(t, it, m, depth);
      cairo_pop_group_to_source(cr);
      cairo_identity_matrix(cr);
      cairo_paint_with_alpha(cr, ct.alphaMultiplier);
      cairo_restore(cr);
    } else {
      DrawContent(t, it, m, depth);
    }
  }

  // A tint is the item's coverage filled with one colour: its content drawn
  // as a mask, no larger than the item, the colour painted through it.
  void DrawTinted(const Target& t, const Item& it, const Matrix& m, const Rect& painted, int depth) {
    const ColorTransform& ct = it.GetColorTransform();
    cairo_t* cr = t.cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    Rect r = PixelCover(ToPixels(painted), width, height, 1);
    cairo_rectangle(cr, r.x - t.shiftX, r.y - t.shiftY, r.w, r.h);
    cairo_clip(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    DrawContent(t, it, m, depth);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_identity_matrix(cr);
    auto channel = [](double offset) { return std::clamp(std::round(offset), 0.0, 255.0) / 255.0; };
    cairo_set_source_rgba(cr, channel(ct.redOffset), channel(ct.greenOffset), channel(ct.blueOffset),
                          std::clamp(ct.alphaMultiplier, 0.0, 1.0));
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
  }

  // Colour transforms and glows work on the item's pixels: draw it into a
  // buffer of its own (large enough for the blur to see its neighbours),
  // run the passes, then composite.
  void DrawWithEffects(const Target& t, const Item& it, const Matrix& m, const Rect& painted, int depth) {
    double reach = Reach(it) * scale + 1;
    Rect area = ToPixels(painted).Intersected(t.box.Inflated(reach));
    area = {std::floor(area.x), std::floor(area.y), 0, 0};
    {
      Rect full = ToPixels(painted).Intersected(t.box.Inflated(reach));
      if (full.Empty()) return;
      area.w = std::ceil(full.Right()) - area.x;
      area.h = std::ceil(full.Bottom()) - area.y;
    }
    int w = static_cast<int>(area.w), h = static_cast<int>(area.h);
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* buf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(buf);
    Target sub{cr, {area}, area, area.x, area.y};
    DrawContent(sub, it, m, depth);
    cairo_destroy(cr);
    cairo_surface_flush(buf);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(buf));
    int stride = cairo_image_surface_get_stride(buf);
    ColorTransform ct = it.GetColorTransform();
    double alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
    ct.alphaMultiplier = 1;
    if (!ct.IsIdentity()) PixelEffects::ApplyColor(px, w, h, stride, ct);
    for (const GlowFilter& f : it.Filters())
      PixelEffects::ApplyGlow(px, w, h, stride, f, f.blurX * scale, f.blurY * scale);
    cairo_surface_mark_dirty(buf);
    cairo_save(t.cr);
    cairo_identity_matrix(t.cr);
    cairo_set_source_surface(t.cr, buf, area.x - t.shiftX, area.y - t.shiftY);
    cairo_paint_with_alpha(t.cr, alpha);
    cairo_restore(t.cr);
    cairo_surface_destroy(buf);
  }

  void DrawContent(const Target& t, const Item& it, const Matrix& m, int depth) {
    cairo_t* cr = t.cr;
    switch (it.GetType()) {
      case Item::Type::Clip: {
        auto& c = static_cast<const Clip&>(it);
        for (int i = 0; i < c.NumChildren(); ++i) DrawItem(t, *c.ChildAt(i), m, depth + 1);
        break;
      }
      case Item::Type::Shape: {
        auto& shape = static_cast<const Shape&>(it);
        if (LinePicture* picture = PictureOf(shape, m)) {
          cairo_save(cr);
          cairo_identity_matrix(cr);
          cairo_set_source_surface(cr, picture->surface, -t.shiftX, -t.shiftY);
          cairo_paint(cr);
          cairo_restore(cr);
          break;
        }
        SetMatrix(t, m);
        PaintGraphics(cr, shape.Gfx(), m, t.box);
        break;
      }
      case Item::Type::Text: {
        auto& f = static_cast<const TextField&>(it);
        if (f.Text().empty()) break;
        if (!(TextSize(f.Style().size) * std::sqrt(std::fabs(m.Det())) <= kMaxScreenTextSize)) break;
        TextEntry& e = Layout(f);
        SetMatrix(t, m);
        SetSourceRgb(cr, f.Style().color, 1);
        cairo_move_to(cr, e.dx, e.dy);
        pango_cairo_show_layout(cr, e.layout.get());
        cairo_new_path(cr);
        break;
      }
      case Item::Type::Bitmap: {
        const auto& img = static_cast<const Bitmap&>(it).GetImage();
        if (!img || img->width <= 0 || img->height <= 0) break;
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(img->pixels.data())), CAIRO_FORMAT_ARGB32,
            img->width, img->height, img->width * 4);
        SetMatrix(t, m);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, 0, 0, img->width, img->height);
        cairo_fill(cr);
        cairo_surface_destroy(s);
        break;
      }
    }
  }

  // Paints `rects` (image pixels) afresh; a repaint of a part may make the
  // pictures it finds worth making, a full redraw makes none.
  void Paint(Stage& stage, const std::vector<Rect>& rects, bool makePictures = true) {
    cairo_t* cr = cairo_create(surface);
    for (const Rect& r : rects) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    Rect st = ToPixels({0, 0, stage.Width(), stage.Height()});
    cairo_rectangle(cr, st.x, st.y, st.w, st.h);
    SetSourceRgb(cr, stage.Background(), 1);
    cairo_fill(cr);
    Target t{cr, rects, Bounding(rects), 0, 0};
    mayMakePictures = makePictures;
    DrawItem(t, stage.Root(), Base(), 0);
    mayMakePictures = false;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }

  std::vector<Rect> Render(Stage& stage) {
    ++frame;
    Clip& root = stage.Root();
    const RenderState& rs = root.Render();
    if (!full && !rs.dirty && !rs.subtreeDirty) {
      std::vector<Rect> reported = stage.TakeDamage();
      if (reported.empty()) return {};
      return Repaint(stage, std::move(reported));
    }
    std::vector<Rect> damage = stage.TakeDamage();
    if (full) {
      DropBackdrop();
      pictures.Clear();
      candidate.reset();
      noting = false;
      Refresh(root, Matrix(), true, -1, 0);
      noting = true;
      touched.clear();
      full = false;
      std::vector<Rect> all{{0, 0, double(width), double(height)}};
      Paint(stage, all, false);
      return all;
    }
    bool otherDamage = !damage.empty();
    causes.clear();
    Update(root, Matrix(), true, -1, 0, damage, 0);
    if (CheckPictures(stage, damage)) otherDamage = true;
    if (++renders % 256 == 0) {
      PurgeTexts();
      pictures.ForgetChanges(frame, kSettledFrames);
    }
    // Touched but unchanged (a timeline setting the place an item already
    // has): nothing to repaint, and the mover's backdrop stays.
    if (damage.empty()) return {};
    const Item* moving = SingleMover(otherDamage);
    if (!moving) {
      DropBackdrop();
      candidate.reset();
      candidateFrames = 0;
      return Repaint(stage, std::move(damage));
    }
    std::vector<Rect> px;
    if (PictureCache::Picture* p = pictures.Find(moving)) {
      // Shown at whole pixels: only the pixels where the picture and its
      // moved copy differ change, if any; failing a few blocks of them,
      // its old and new places.
      if (p->dx == p->shownDx && p->dy == p->shownDy) return {};
      const Rect image{0, 0, double(width), double(height)};
      const Rect was{p->area.x + p->shownDx, p->area.y + p->shownDy, p->area.w, p->area.h};
      const int stepX = p->dx - p->shownDx, stepY = p->dy - p->shownDy;
      if (std::abs(stepX) <= kSmallStep && std::abs(stepY) <= kSmallStep) {
        for (const Rect& r : PictureCache::Changed(*p, stepX, stepY))
          if (Rect in = Rect{r.x + was.x, r.y + was.y, r.w, r.h}.Intersected(image); !in.Empty()) px.push_back(in);
        if (px.empty()) return {};
      }
      if (px.empty() || px.size() > kMostChangedRects) {
        px.clear();
        for (const Rect& r : {was, p->Shown()})
          if (Rect in = r.Intersected(image); !in.Empty()) px.push_back(in);
        px = Merge(std::move(px));
      }
    } else {
      px = PixelRects(damage);
    }
    if (px.empty()) return {};
    if (BackdropCovers(*moving, px)) {
      PaintOverBackdrop(stage, px);
      return px;
    }
    DropBackdrop();
    if (candidate.lock().get() == moving) {
      ++candidateFrames;
    } else {
      candidate = moving->weak_from_this();
      candidateFrames = 1;
    }
    Paint(stage, px);
    if (candidateFrames >= kBackdropAfterFrames) MakeBackdrop(stage, *moving);
    return px;
  }

  // The pixel rectangles to repaint for stage areas: whole pixels, merged,
  // one bounding rectangle when they are many or cover most of the image.
  std::vector<Rect> PixelRects(const std::vector<Rect>& damage) const {
    std::vector<Rect> px;
    for (const Rect& d : damage) {
      Rect r = PixelCover(ToPixels(d), width, height, 1);
      if (!r.Empty()) px.push_back(r);
    }
    if (px.empty()) return {};
    px = Merge(std::move(px));
    double area = 0;
    for (auto& r : px) area += r.w * r.h;
    if (px.size() > 16 || area > 0.6 * width * height) px = {Bounding(px)};
    return px;
  }

  std::vector<Rect> Repaint(Stage& stage, std::vector<Rect> damage) {
    std::vector<Rect> px = PixelRects(damage);
    if (px.empty()) return {};
    Paint(stage, px);
    return px;
  }
};

Renderer::Fit Renderer::FitStage(double stageWidth, double stageHeight, int pixelWidth, int pixelHeight) {
  Fit f;
  if (stageWidth <= 0 || stageHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return f;
  f.scale = std::min(pixelWidth / stageWidth, pixelHeight / stageHeight);
  f.offsetX = std::round((pixelWidth - stageWidth * f.scale) / 2);
  f.offsetY = std::round((pixelHeight - stageHeight * f.scale) / 2);
  return f;
}

Renderer::Renderer(int pixelWidth, int pixelHeight, double scale, double offsetX, double offsetY)
    : impl_(std::make_unique<Impl>()) {
  Resize(pixelWidth, pixelHeight, scale, offsetX, offsetY);
}

Renderer::~Renderer() = default;

void Renderer::Resize(int pixelWidth, int pixelHeight, double scale, double offsetX, double offsetY) {
  impl_->Allocate(pixelWidth, pixelHeight);
  impl_->scale = scale > 0 ? scale : 1;
  impl_->offsetX = offsetX;
  impl_->offsetY = offsetY;
  impl_->full = true;
}

void Renderer::Invalidate() { impl_->full = true; }

std::vector<Rect> Renderer::Render(Stage& stage) { return impl_->Render(stage); }

int Renderer::Width() const { return impl_->width; }
int Renderer::Height() const { return impl_->height; }
double Renderer::Scale() const { return impl_->scale; }
double Renderer::OffsetX() const { return impl_->offsetX; }
double Renderer::OffsetY() const { return impl_->offsetY; }

const uint32_t* Renderer::Pixels() const {
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(impl_->surface));
}

int Renderer::Stride() const { return cairo_image_surface_get_stride(impl_->surface); }

uint32_t Renderer::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(Pixels()) +
                                                static_cast<size_t>(y) * Stride());
  return row[x];
}

bool Renderer::SavePng(const std::string& path) const {
  return rt::SavePng(path, Pixels(), Width(), Height(), Stride());
}

int Renderer::Pictures() const { return static_cast<int>(impl_->pictures.Count()); }
size_t Renderer::PictureBytes() const { return impl_->pictures.Bytes(); }

int Renderer::UnknownGlyphs(const TextField& field) {
  return pango_layout_get_unknown_glyphs_count(impl_->Layout(field).layout.get());
}

}  // namespace rt
