#include "Stage.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Log.h"
#include "MovieContext.h"
#include "MovieData.h"

namespace rt {

namespace {
Stage* g_current = nullptr;

// The innermost clip taking the pointer at `p` (in `c`'s space). `hit` tells
// whether anything painted was hit at all; a hit on content whose clips do not
// take the pointer goes to the nearest ancestor that does.
Item* FindTarget(const Clip& c, Point p, bool& hit) {
  for (int i = c.NumChildren() - 1; i >= 0; --i) {
    Item* ch = c.ChildAt(i);
    if (!ch->Visible()) continue;
    Point q = ch->GetMatrix().Inverted().Apply(p);
    if (auto* k = dynamic_cast<Clip*>(ch)) {
      if (!k->MouseChildren()) {
        if (k->MouseEnabled() && k->HitLocal(q)) {
          hit = true;
          return k;
        }
        continue;
      }
      bool h = false;
      if (Item* t = FindTarget(*k, q, h)) {
        hit = true;
        return t;
      }
      if (h) {
        hit = true;
        return k->MouseEnabled() ? k : nullptr;
      }
    } else if (ch->MouseEnabled() && ch->HitLocal(q)) {
      hit = true;
      return nullptr;  // the containing clip decides
    }
  }
  return nullptr;
}

// What a carried piece wears: a soft warm glow around its painted shape. It
// changes nothing of the piece's geometry, so hit tests and drop targets stay
// those of a held drag.
const GlowFilter kCarriedGlow{0xFFB020, 0.9, 22, 22, 2.5, 2, false, false};

// A stage dimension or frame rate within [lo, hi]; `fallback` when it is not
// a number at all.
double Bounded(double v, double lo, double hi, double fallback) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

std::string Num(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

Item* FindLeaf(const Clip& c, Point p, const Item* exclude) {
  for (int i = c.NumChildren() - 1; i >= 0; --i) {
    Item* ch = c.ChildAt(i);
    if (ch == exclude || !ch->Visible()) continue;
    Point q = ch->GetMatrix().Inverted().Apply(p);
    if (auto* k = dynamic_cast<Clip*>(ch)) {
      if (Item* r = FindLeaf(*k, q, exclude)) return r;
    } else if (ch->MouseEnabled() && ch->HitLocal(q)) {
      return ch;
    }
  }
  return nullptr;
}

template <class F>
void Preorder(Item& top, F&& f) {
  f(top);
  if (top.GetType() != Item::Type::Clip) return;
  auto& c = static_cast<Clip&>(top);
  for (int i = 0; i < c.NumChildren(); ++i) Preorder(*c.ChildAt(i), f);
}
}  // namespace

Stage::Stage(double width, double height, double fps)
    : root_(Make<Clip>()),
      width_(Bounded(width, MovieLimits::kMinStageSize, MovieLimits::kMaxStageSize, 1280)),
      height_(Bounded(height, MovieLimits::kMinStageSize, MovieLimits::kMaxStageSize, 720)),
      fps_(fps > 0 ? Bounded(fps, MovieLimits::kMinFps, MovieLimits::kMaxFps, 24) : 24) {
  root_->SetName("root");
  previous_ = g_current;
  g_current = this;
}

Stage::~Stage() {
  if (g_current == this) g_current = previous_;
}

Stage* Stage::Current() { return g_current; }

void Stage::SetFps(double fps) {
  if (!std::isfinite(fps)) {
    Log::Write("stage: frame rate " + Num(fps) + " refused, staying at " + Num(fps_));
    return;
  }
  const double bounded = std::clamp(fps, MovieLimits::kMinFps, MovieLimits::kMaxFps);
  if (bounded != fps)
    Log::Write("stage: frame rate " + Num(fps) + " out of " + Num(MovieLimits::kMinFps) + " to " +
               Num(MovieLimits::kMaxFps) + ", using " + Num(bounded));
  fps_ = bounded;
}

void Stage::SetSize(double w, double h) {
  if (!std::isfinite(w) || !std::isfinite(h)) {
    Log::Write("stage: size " + Num(w) + " x " + Num(h) + " refused, staying at " + Num(width_) + " x " +
               Num(height_));
    return;
  }
  const double bw = std::clamp(w, MovieLimits::kMinStageSize, MovieLimits::kMaxStageSize);
  const double bh = std::clamp(h, MovieLimits::kMinStageSize, MovieLimits::kMaxStageSize);
  if (bw != w || bh != h)
    Log::Write("stage: size " + Num(w) + " x " + Num(h) + " out of " + Num(MovieLimits::kMinStageSize) + " to " +
               Num(MovieLimits::kMaxStageSize) + ", using " + Num(bw) + " x " + Num(bh));
  width_ = bw;
  height_ = bh;
  AddDamage({0, 0, bw, bh});
}

// ---- clock and loop

TaskId Stage::Post(std::function<void()> fn) { return After(0, std::move(fn)); }

TaskId Stage::After(double ms, std::function<void()> fn) {
  TaskId id = nextTask_++;
  tasks_.push_back({id, now_ + std::max(0.0, ms), std::move(fn)});
  return id;
}

void Stage::Cancel(TaskId id) {
  std::erase_if(tasks_, [id](const Task& t) { return t.id == id; });
}

void Stage::RunTasks() {
  // Only tasks already queued and due run now; what they queue waits for the
  // next turn.
  std::vector<std::pair<double, TaskId>> due;
  for (const Task& t : tasks_)
    if (t.due <= now_) due.emplace_back(t.due, t.id);
  std::sort(due.begin(), due.end());
  for (auto& [when, id] : due) {
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [id = id](const Task& t) { return t.id == id; });
    if (it == tasks_.end()) continue;
    auto fn = std::move(it->fn);
    tasks_.erase(it);
    fn();
  }
}

void Stage::Tick(double ms) {
  now_ += ms;
  RunTasks();
  StepFrame();
}

void Stage::StepFrame() {
  ++frames_;
  CheckCarry();
  // Timelines advance parents first.
  std::vector<std::shared_ptr<Clip>> playing;
  std::vector<std::shared_ptr<Item>> listeners;
  // A clip shows its first frame on the first displayed frame it is on the
  // stage for, and advances from the next one on.
  Preorder(*root_, [&](Item& it) {
    if (it.GetType() == Item::Type::Clip) {
      auto* c = static_cast<Clip*>(&it);
      if (!c->displayed_) {
        c->displayed_ = true;
        return;
      }
      if (c->IsPlaying() && c->TotalFrames() > 1 && !(c->Movie() && c->Movie()->Unloaded()))
        playing.push_back(std::static_pointer_cast<Clip>(c->Self()));
    }
  });
  for (auto& c : playing)
    if (c->OnStage()) c->Advance();
  Preorder(*root_, [&](Item& it) {
    if (it.HasListener(ev::EnterFrame)) listeners.push_back(it.Self());
  });
  for (auto& it : listeners)
    if (it->OnStage()) it->Dispatch(ev::EnterFrame, false);
}

// ---- pointer input

Item* Stage::TargetAt(double x, double y) const {
  bool hit = false;
  Item* t = FindTarget(*root_, root_->GetMatrix().Inverted().Apply({x, y}), hit);
  return t ? t : root_.get();
}

Item* Stage::ItemAt(double x, double y, const Item* exclude) const {
  return FindLeaf(*root_, root_->GetMatrix().Inverted().Apply({x, y}), exclude);
}

void Stage::Hover(Item* target) {
  auto old = hover_.lock();
  if (old.get() == target) return;
  hover_ = target ? target->weak_from_this() : std::weak_ptr<Item>();
  if (old && old->OnStage()) {
    PointerEvent out(ev::Out, px_, py_);
    old->Dispatch(out);
  }
  if (target) {
    PointerEvent over(ev::Over, px_, py_);
    target->Dispatch(over);
  }
}

void Stage::PointerDown(double x, double y) {
  px_ = x;
  py_ = y;
  CheckCarry();
  if (tap_ != Tap::None) {
    // Tap mode, a piece in hand: this press only puts it down (at its
    // release), and a second finger while the piece is held does nothing.
    if (tap_ == Tap::Carrying) tap_ = Tap::Dropping;
    down_ = true;
    UpdateDrag();
    return;
  }
  down_ = true;
  UpdateDrag();
  auto target = TargetAt(x, y)->Self();
  Hover(target.get());
  pressTarget_ = target;
  const uint64_t before = dragSerial_;
  PointerEvent e(ev::Press, x, y);
  target->Dispatch(e);
  PointerEvent w(ev::Press, x, y, false);
  NotifyWindow(w);
  if (dragMode_ == DragMode::Tap && dragSerial_ != before && drag_.serial != 0) {
    auto item = drag_.item.lock();
    if (item && item->OnStage()) {
      tap_ = Tap::Picking;
      carrySerial_ = drag_.serial;
      std::vector<GlowFilter> f = item->Filters();
      f.push_back(kCarriedGlow);
      item->SetFilters(std::move(f));
      glowing_ = item;
    }
  }
}

void Stage::PointerMove(double x, double y) {
  px_ = x;
  py_ = y;
  CheckCarry();
  UpdateDrag();
  auto target = TargetAt(x, y)->Self();
  Hover(target.get());
  PointerEvent e(ev::Move, x, y);
  target->Dispatch(e);
  PointerEvent w(ev::Move, x, y, false);
  NotifyWindow(w);
}

void Stage::PointerUp(double x, double y) {
  px_ = x;
  py_ = y;
  CheckCarry();
  switch (tap_) {
    case Tap::None:
      break;
    case Tap::Picking:  // the tap that picked the piece up: it stays in hand
      tap_ = Tap::Carrying;
      [[fallthrough]];
    case Tap::Carrying:  // a release with no press of its own
      down_ = false;
      UpdateDrag();
      return;
    case Tap::Dropping:  // the tap that puts it down: released as in Hold mode
      EndCarry();
      break;
  }
  Release(x, y);
}

void Stage::Release(double x, double y) {
  down_ = false;
  UpdateDrag();
  auto target = TargetAt(x, y)->Self();
  auto pressed = pressTarget_.lock();
  pressTarget_.reset();
  PointerEvent e(ev::Release, x, y);
  target->Dispatch(e);
  if (pressed == target) {
    PointerEvent c(ev::Click, x, y);
    target->Dispatch(c);
  }
  PointerEvent w(ev::Release, x, y, false);
  NotifyWindow(w);
  Hover(TargetAt(x, y));
}

ListenerId Stage::OnPointer(const std::string& type, const Item& owner, std::function<void(PointerEvent&)> fn) {
  // Handlers whose owner is gone are dropped here too, so that screens opened
  // and closed without a pointer event in between leave nothing behind.
  std::erase_if(windowListeners_, [](const WindowListener& l) { return l.owner.expired(); });
  ListenerId id = nextListener_++;
  windowListeners_.push_back({id, type, owner.weak_from_this(), std::move(fn)});
  return id;
}

void Stage::OffPointer(ListenerId id) {
  std::erase_if(windowListeners_, [id](const WindowListener& l) { return l.id == id; });
}

void Stage::NotifyWindow(PointerEvent& e) {
  std::erase_if(windowListeners_, [](const WindowListener& l) { return l.owner.expired(); });
  std::vector<ListenerId> ids;
  for (auto& l : windowListeners_)
    if (l.type == e.Type()) ids.push_back(l.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(windowListeners_.begin(), windowListeners_.end(),
                           [id](const WindowListener& l) { return l.id == id; });
    if (it == windowListeners_.end()) continue;
    auto owner = it->owner.lock();
    if (!owner || !owner->OnStage()) continue;
    auto fn = it->fn;
    fn(e);
  }
}

// ---- dragging

void Stage::StartDrag(Item& item, bool lockCenter, std::optional<Rect> bounds) {
  drag_ = {};
  drag_.item = item.weak_from_this();
  drag_.lockCenter = lockCenter;
  drag_.bounds = bounds;
  drag_.serial = ++dragSerial_;
  Point pp = item.Parent() ? item.Parent()->GlobalToLocal({px_, py_}) : Point{px_, py_};
  if (!lockCenter) drag_.offset = {item.X() - pp.x, item.Y() - pp.y};
  UpdateDrag();
  // A new drag during a carry (the carried piece pressed again by code, a
  // drag started by a timer) leaves the carry to the drag it replaced.
  CheckCarry();
}

void Stage::StopDrag() {
  if (auto item = drag_.item.lock()) {
    Item* under = ItemAt(px_, py_, item.get());
    item->dropTarget_ = under ? under->weak_from_this() : std::weak_ptr<Item>();
  }
  drag_ = {};
  CheckCarry();
}

void Stage::SetDragMode(DragMode mode) {
  if (mode == dragMode_) return;
  dragMode_ = mode;
  if (mode == DragMode::Tap) return;
  CheckCarry();
  if (tap_ == Tap::Carrying) {
    // Put down where the pointer is, as the next tap would.
    EndCarry();
    Release(px_, py_);
  } else {
    // Held by the button now: its release ends the drag as usual.
    EndCarry();
  }
}

Item* Stage::Carried() const {
  if (tap_ == Tap::None || drag_.serial != carrySerial_) return nullptr;
  return drag_.item.lock().get();
}

void Stage::CheckCarry() {
  if (tap_ == Tap::None) return;
  auto item = drag_.item.lock();
  if (drag_.serial == carrySerial_ && item && item->OnStage()) return;
  // The piece went with its screen: nothing carries it on.
  if (drag_.serial == carrySerial_) drag_ = {};
  EndCarry();
}

void Stage::EndCarry() {
  tap_ = Tap::None;
  carrySerial_ = 0;
  if (auto item = glowing_.lock()) {
    std::vector<GlowFilter> f = item->Filters();
    auto it = std::find(f.rbegin(), f.rend(), kCarriedGlow);
    if (it != f.rend()) {
      f.erase(std::next(it).base());
      item->SetFilters(std::move(f));
    }
  }
  glowing_.reset();
}

void Stage::UpdateDrag() {
  auto item = drag_.item.lock();
  if (!item) return;
  Point pp = item->Parent() ? item->Parent()->GlobalToLocal({px_, py_}) : Point{px_, py_};
  double x = pp.x + drag_.offset.x, y = pp.y + drag_.offset.y;
  if (drag_.bounds) {
    const Rect& b = *drag_.bounds;
    // A rectangle may be given with a negative width or height.
    x = std::clamp(x, std::min(b.x, b.Right()), std::max(b.x, b.Right()));
    y = std::clamp(y, std::min(b.y, b.Bottom()), std::max(b.y, b.Bottom()));
  }
  item->SetXY(x, y);
}

// ---- services

void Stage::StopAllSounds() {
  if (sound_) sound_->StopAll();
}

void Stage::AddDamage(const Rect& r) {
  if (!r.Empty()) damage_.push_back(r);
}

std::vector<Rect> Stage::TakeDamage() {
  std::vector<Rect> out;
  out.swap(damage_);
  return out;
}

}  // namespace rt
