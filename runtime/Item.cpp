/*
 * Keeps the placement, look and listeners of one node in the display tree. Changes to placement or
 * look end in Invalidate(), which marks the node and its ancestors for the renderer. Global
 * coordinates, bounds and hit tests are worked out on demand from the parent chain through
 * ConcatenatedMatrix(). Events reach the target first and then, if they bubble, its ancestors from
 * the inside out.
 */
#include "Item.h"

#include <algorithm>
#include <cmath>

#include "Clip.h"
#include "MovieContext.h"
#include "Stage.h"

namespace rt {

namespace {
// One counter serves all items, so passing an id to Off() on the wrong item removes nothing.
ListenerId NextListenerId() {
  static ListenerId next = 1;
  return next++;
}
// Brings an angle into the range above -180 up to and including 180: 270 gives -90, and both -180
// and 540 give 180.
double NormaliseDegrees(double d) {
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

Item::Item(Type type) : type_(type) {}

Item::~Item() = default;

// ---- transform

void Item::SetX(double v) {
  if (x_ == v) return;
  x_ = v;
  Invalidate();
}

void Item::SetY(double v) {
  if (y_ == v) return;
  y_ = v;
  Invalidate();
}

void Item::SetXY(double x, double y) {
  if (x_ == x && y_ == y) return;
  x_ = x;
  y_ = y;
  Invalidate();
}

void Item::SetScaleX(double v) {
  if (scaleX_ == v) return;
  scaleX_ = v;
  Invalidate();
}

void Item::SetScaleY(double v) {
  if (scaleY_ == v) return;
  scaleY_ = v;
  Invalidate();
}

void Item::SetScale(double sx, double sy) {
  if (scaleX_ == sx && scaleY_ == sy) return;
  scaleX_ = sx;
  scaleY_ = sy;
  Invalidate();
}

double Item::Rotation() const { return NormaliseDegrees(skewY_); }

void Item::SetRotation(double degrees) {
  double r = NormaliseDegrees(degrees);
  // Both skews turn by the same amount, which keeps the slant between them: with skewX_ 30 and
  // skewY_ 10, SetRotation(50) gives 70 and 50.
  double delta = r - skewY_;
  if (delta == 0) return;
  skewY_ = r;
  skewX_ = NormaliseDegrees(skewX_ + delta);
  Invalidate();
}

Matrix Item::GetMatrix() const {
  MatrixParts p;
  p.x = x_;
  p.y = y_;
  p.scaleX = scaleX_;
  p.scaleY = scaleY_;
  p.skewX = skewX_;
  p.skewY = skewY_;
  return Compose(p);
}

void Item::SetMatrix(const Matrix& m) {
  // Stored as separate parts, so a later SetX() or SetRotation() can change one and keep the rest.
  // There is no check for an unchanged value here; each call invalidates.
  MatrixParts p = Decompose(m);
  x_ = p.x;
  y_ = p.y;
  scaleX_ = p.scaleX;
  scaleY_ = p.scaleY;
  skewX_ = p.skewX;
  skewY_ = p.skewY;
  Invalidate();
}

// Measured in the parent's space, so the item's own scale and rotation count.
double Item::Width() const { return GetBounds(parent_).w; }

double Item::Height() const { return GetBounds(parent_).h; }

// ---- look

void Item::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Invalidate();
}

void Item::SetAlpha(double a) {
  if (color_.alphaMultiplier == a) return;
  color_.alphaMultiplier = a;
  Invalidate();
}

void Item::SetColorTransform(const ColorTransform& ct) {
  if (color_ == ct) return;
  color_ = ct;
  Invalidate();
}

void Item::SetFilters(std::vector<GlowFilter> f) {
  if (filters_ == f) return;
  filters_ = std::move(f);
  Invalidate();
}

// ---- tree

Stage* Item::GetStage() const {
  Stage* s = Stage::Current();
  if (!s) return nullptr;
  const Item* top = this;
  while (top->parent_) top = top->parent_;
  // An item outside the current stage's tree, such as one just removed, gets null.
  return top == s->RootPtr().get() ? s : nullptr;
}

void Item::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(this);
}

// ---- coordinates

Matrix Item::ConcatenatedMatrix() const {
  Matrix m = GetMatrix();
  // Outer matrices go on the left, so a point passes through the item's own matrix first and the
  // topmost ancestor's last.
  for (const Item* p = parent_; p; p = p->parent_) m = p->GetMatrix() * m;
  return m;
}

Point Item::LocalToGlobal(Point p) const { return ConcatenatedMatrix().Apply(p); }

Point Item::GlobalToLocal(Point p) const { return ConcatenatedMatrix().Inverted().Apply(p); }

double Item::MouseX() const {
  Stage* s = Stage::Current();
  return s ? GlobalToLocal({s->PointerX(), s->PointerY()}).x : 0;
}

double Item::MouseY() const {
  Stage* s = Stage::Current();
  return s ? GlobalToLocal({s->PointerX(), s->PointerY()}).y : 0;
}

// ---- bounds and hit tests

Rect Item::GetBounds(const Item* space) const {
  Matrix m = ConcatenatedMatrix();
  // Goes up to global space and down again through the inverse of the other item's chain. With a
  // null space the result stays global.
  if (space) m = space->ConcatenatedMatrix().Inverted() * m;
  return m.MapRect(LocalBounds());
}

bool Item::HitTestPoint(double x, double y, bool shapeFlag) const {
  // Without shapeFlag the global bounding box decides, so an unpainted corner of it counts as a
  // hit.
  if (!shapeFlag) return GetBounds(nullptr).Contains(x, y);
  return HitLocal(GlobalToLocal({x, y}));
}

bool Item::HitTestObject(const Item& other) const {
  // Compares boxes only: two round shapes can hit without touching.
  return GetBounds(nullptr).Intersects(other.GetBounds(nullptr));
}

// ---- events

ListenerId Item::On(const std::string& type, Handler fn) {
  ListenerId id = NextListenerId();
  listeners_.push_back({id, type, std::move(fn), false});
  return id;
}

ListenerId Item::Once(const std::string& type, Handler fn) {
  ListenerId id = NextListenerId();
  listeners_.push_back({id, type, std::move(fn), true});
  return id;
}

void Item::Off(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Item::OffAll(const std::string& type) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type; });
}

bool Item::HasListener(const std::string& type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

void Item::Deliver(Event& e) {
  // Handlers registered at the start of delivery run, unless removed meanwhile.
  std::vector<ListenerId> ids;
  for (const Listener& l : listeners_)
    if (l.type == e.Type()) ids.push_back(l.id);
  for (ListenerId id : ids) {
    // Looked up again by id for each call, because handlers may add or remove listeners and so
    // move the entries.
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) continue;
    Handler fn = it->fn;  // the handler may remove itself
    // Erased before the call, so a handler that dispatches the same event again does not run
    // twice.
    if (it->once) listeners_.erase(it);
    fn(e);
    if (e.Stopped()) return;
  }
}

void Item::Dispatch(Event& e) {
  e.target_ = this;
  std::vector<std::shared_ptr<Item>> path;
  // The whole path is fixed with owning references before the first handler runs, so handlers may
  // move or drop items during the walk. The item and, for a bubbling event, each ancestor must be
  // owned by a shared_ptr, or shared_from_this() throws.
  path.push_back(shared_from_this());
  if (e.Bubbles())
    for (Item* p = parent_; p; p = p->parent_) path.push_back(p->shared_from_this());
  for (auto& item : path) {
    e.currentTarget_ = item.get();
    item->Deliver(e);
    if (e.Stopped()) break;
  }
  e.currentTarget_ = nullptr;
}

void Item::Dispatch(const std::string& type, bool bubbles) {
  Event e(type, bubbles);
  Dispatch(e);
}

ListenerId Item::OnFrame(std::function<void()> fn) {
  return On(ev::EnterFrame, [fn = std::move(fn)](Event&) { fn(); });
}

void Item::DropListeners() { listeners_.clear(); }

// ---- dragging

void Item::StartDrag(bool lockCenter, std::optional<Rect> bounds) {
  if (Stage* s = Stage::Current()) s->StartDrag(*this, lockCenter, bounds);
}

void Item::StopDrag() {
  Stage* s = Stage::Current();
  if (!s) return;
  Item* under = s->ItemAt(s->PointerX(), s->PointerY(), this);
  // Recorded before the stage ends the drag, and held weakly so that it does not keep the other
  // item alive.
  dropTarget_ = under ? under->weak_from_this() : std::weak_ptr<Item>();
  s->StopDrag();
}

// ---- kind

std::shared_ptr<Item> Item::NewInstance() const {
  if (movie_ && !kindName_.empty()) {
    // A null result falls through to NewEmpty(), as does an item without a movie or kind name.
    if (auto made = movie_->Instantiate(kindName_)) return made;
  }
  return NewEmpty();
}

void Item::SetKind(std::shared_ptr<MovieContext> movie, std::string kind) {
  movie_ = std::move(movie);
  kindName_ = std::move(kind);
}

void Item::Invalidate() {
  render_.dirty = true;
  render_.subtreeDirty = true;
  // Stops at the first ancestor already marked, which relies on a marked item having marked
  // ancestors up to the root. Code that clears these flags or attaches items must keep to that, or
  // a change below goes unnoticed from the top.
  for (Item* p = parent_; p && !p->render_.subtreeDirty; p = p->parent_) p->render_.subtreeDirty = true;
  Changed();
}

}  // namespace rt
