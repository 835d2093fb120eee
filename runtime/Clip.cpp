/*
 * Keeps an ordered list of shared children and plays a timeline that places, moves and removes
 * some of them. Entering a frame applies its placements first and then runs its actions, so the
 * actions meet the frame's children already in place. A child placed by the timeline carries its
 * placement's index in depth_, while one added by code carries -1. placed_ maps each placement to
 * its instance by weak pointer, so code may remove or move such an item without the timeline
 * making it again during the same span.
 */
#include "Clip.h"

#include <algorithm>

#include "Log.h"
#include "MovieContext.h"
#include "MovieData.h"
#include "Stage.h"

namespace rt {

namespace {

// Delivers a non-bubbling event to every item of a subtree that listens for
// it, parents first.
void NotifySubtree(Item& top, const char* type) {
  // The listeners are gathered first and held by shared pointers, because a handler may change the
  // tree or drop items while the event is still being sent.
  std::vector<std::shared_ptr<Item>> listeners;
  std::vector<Item*> stack{&top};
  while (!stack.empty()) {
    Item* it = stack.back();
    stack.pop_back();
    if (it->HasListener(type)) listeners.push_back(it->Self());
    if (auto* c = dynamic_cast<Clip*>(it))
      for (int i = c->NumChildren() - 1; i >= 0; --i) stack.push_back(c->ChildAt(i));
  }
  for (auto& it : listeners) it->Dispatch(type, false);
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// Shortest way round for angles.
double LerpAngle(double a, double b, double t) {
  // From 350 to 10 the difference is -340, which becomes 20, so halfway gives 360 and not 180. The
  // result is not brought back into 0..360.
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * t;
}

}  // namespace

Clip::Clip() : Item(Type::Clip) {}

Clip::~Clip() {
  // A child held elsewhere can outlive the clip and must not keep a pointer to it.
  for (auto& c : children_) c->parent_ = nullptr;
}

Item* Clip::ChildAt(int index) const {
  if (index < 0 || index >= NumChildren()) return nullptr;
  return children_[index].get();
}

Item* Clip::Child(const std::string& name) const {
  for (auto& c : children_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

Item* Clip::Lookup(const std::string& path) const {
  const Clip* at = this;
  Item* found = nullptr;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // The part before a slash named an item that is no clip, so nothing can lie below it.
    if (!at) return nullptr;
    found = at->Child(part);
    if (!found) return nullptr;
    if (slash == std::string::npos) return found;
    at = dynamic_cast<const Clip*>(found);
    start = slash + 1;
  }
  return found;
}

int Clip::ChildIndex(const Item* child) const {
  for (int i = 0; i < NumChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

Item* Clip::AddChild(std::shared_ptr<Item> child) {
  int n = NumChildren();
  // A child already here leaves its slot before it is put back, so among 3 children its last index
  // is 2.
  if (child && child->parent_ == this) --n;
  return AddChildAt(std::move(child), n);
}

Item* Clip::AddChildAt(std::shared_ptr<Item> child, int index) {
  if (!child || child.get() == this) return nullptr;
  for (const Item* p = this; p; p = p->parent_)
    if (p == child.get()) return nullptr;  // would make a cycle
  if (child->parent_ == this) {
    SetChildIndex(child.get(), index);
    return child.get();
  }
  // The old parent lets go first, which can run removal handlers; the index is clamped afterwards,
  // against the count as it is then.
  if (child->parent_) child->parent_->RemoveChild(child.get());
  index = std::clamp(index, 0, NumChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // Marks the child as not ordered by the timeline. ApplyPlacements writes the real depth once
  // this call returns.
  child->depth_ = -1;
  child->Invalidate();
  Invalidate();
  OnChildAdded(*child);
  if (child->OnStage()) NotifySubtree(*child, ev::AddedToStage);
  return child.get();
}

std::shared_ptr<Item> Clip::RemoveChild(Item* child) {
  int i = ChildIndex(child);
  return i < 0 ? nullptr : RemoveChildAt(i);
}

std::shared_ptr<Item> Clip::RemoveChildAt(int index) {
  if (index < 0 || index >= NumChildren()) return nullptr;
  std::shared_ptr<Item> child = children_[index];
  Stage* stage = GetStage();
  // The place where the child was last painted has to be redrawn, so it is reported before painted
  // is cleared below.
  if (stage) stage->AddDamage(child->render_.painted);
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  child->depth_ = -1;
  child->render_.painted = {};
  child->Invalidate();
  Invalidate();
  // Sent after the unlinking, so handlers see the child without a parent. The local pointer keeps
  // it alive meanwhile.
  if (stage) NotifySubtree(*child, ev::RemovedFromStage);
  return child;
}

void Clip::RemoveChildren() {
  while (!children_.empty()) RemoveChildAt(NumChildren() - 1);
}

// The index is the place after the move: in A B C D, moving A to 2 gives B C A D.
void Clip::SetChildIndex(Item* child, int index) {
  int from = ChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, NumChildren() - 1);
  if (from == index) return;
  auto keep = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  keep->Invalidate();
}

// An item that is no child gives index -1, which SwapChildrenAt turns down.
void Clip::SwapChildren(Item* a, Item* b) { SwapChildrenAt(ChildIndex(a), ChildIndex(b)); }

void Clip::SwapChildrenAt(int i, int j) {
  if (i < 0 || j < 0 || i >= NumChildren() || j >= NumChildren() || i == j) return;
  std::swap(children_[i], children_[j]);
  children_[i]->Invalidate();
  children_[j]->Invalidate();
}

void Clip::BringToTop(Item* child) { SetChildIndex(child, NumChildren() - 1); }

// ---- timeline

int Clip::TotalFrames() const { return kind_ ? std::max(1, kind_->frames) : 1; }

// Finds the label with the highest frame not past the current one: with labels on frames 1 and 10,
// frame 7 still has the label of frame 1. Before the first label the result is an empty string.
const std::string& Clip::CurrentLabel() const {
  static const std::string none;
  if (!kind_) return none;
  const std::string* best = &none;
  int bestFrame = 0;
  for (auto& [label, frame] : kind_->labels)
    if (frame <= currentFrame_ && frame > bestFrame) {
      best = &label;
      bestFrame = frame;
    }
  return *best;
}

int Clip::FrameOfLabel(const std::string& label) const {
  if (!kind_) return 0;
  auto it = kind_->labels.find(label);
  return it == kind_->labels.end() ? 0 : it->second;
}

void Clip::GotoAndStop(int frame) {
  // Set before the frame is entered, so that a play or jump action in the target frame has the
  // last word. Going to the current frame changes only this flag and does not run its actions
  // again.
  playing_ = false;
  frame = std::clamp(frame, 1, TotalFrames());
  if (frame != currentFrame_) EnterFrame(frame, true);
}

void Clip::GotoAndPlay(int frame) {
  playing_ = true;
  frame = std::clamp(frame, 1, TotalFrames());
  if (frame != currentFrame_) EnterFrame(frame, true);
}

void Clip::GotoAndStop(const std::string& label) {
  // Frames start at 1, so 0 can stand for a missing label; the clip then keeps its frame and its
  // play state.
  if (int f = FrameOfLabel(label)) GotoAndStop(f);
  else Log::Write("no frame label " + label + " in " + Name());
}

void Clip::GotoAndPlay(const std::string& label) {
  if (int f = FrameOfLabel(label)) GotoAndPlay(f);
  else Log::Write("no frame label " + label + " in " + Name());
}

void Clip::NextFrame() {
  playing_ = false;
  if (currentFrame_ < TotalFrames()) EnterFrame(currentFrame_ + 1, true);
}

void Clip::PrevFrame() {
  playing_ = false;
  if (currentFrame_ > 1) EnterFrame(currentFrame_ - 1, true);
}

void Clip::Advance() {
  if (!playing_ || TotalFrames() <= 1) return;
  // Wraps after the last frame: of 10 frames, 3 leads to 4 and 10 leads to 1.
  EnterFrame(currentFrame_ % TotalFrames() + 1, true);
}

// The kind is kept by pointer, so it must live as long as the clip uses it. Movie() has to be
// available by now, because the items of frame 1 are made during this call.
void Clip::SetTimeline(const KindData* kind) {
  kind_ = kind;
  placed_.clear();
  currentFrame_ = 1;
  playing_ = true;
  if (!kind_) return;
  mouseChildren_ = kind_->mouseChildren;
  // Called directly because GotoAndPlay(1) would do nothing with currentFrame_ already at 1.
  EnterFrame(1, true);
}

void Clip::EnterFrame(int frame, bool runActions) {
  currentFrame_ = frame;
  ApplyPlacements(frame);
  if (!runActions || !kind_) return;
  auto it = kind_->actions.find(frame);
  if (it == kind_->actions.end()) return;
  for (const FrameAction& a : it->second) {
    switch (a.op) {
      case FrameAction::Op::Stop: playing_ = false; break;
      case FrameAction::Op::Play: playing_ = true; break;
      case FrameAction::Op::Sound:
        if (Movie() && !Movie()->Unloaded()) Movie()->PlaySound(a.sound);
        break;
      case FrameAction::Op::GotoAndPlay:
      case FrameAction::Op::GotoAndStop: {
        // A jump ends the action list. The target's placements are applied but its actions are not
        // run, so two frames that jump to each other cannot recurse.
        playing_ = a.op == FrameAction::Op::GotoAndPlay;
        int target = std::clamp(a.frame, 1, TotalFrames());
        // A jump to the frame itself would loop forever; it only sets play/stop.
        if (target != frame) ApplyPlacements(currentFrame_ = target);
        return;
      }
    }
  }
}

void Clip::ApplyPlacements(int frame) {
  if (!kind_ || kind_->placements.empty()) return;
  const auto& placements = kind_->placements;
  for (size_t depth = 0; depth < placements.size(); ++depth) {
    const Placement& p = placements[depth];
    auto it = placed_.find(p.id);
    // Both ends belong to the span: from 3 to 5 covers frames 3, 4 and 5.
    bool covers = p.from <= frame && frame <= p.to;
    if (!covers) {
      if (it != placed_.end()) {
        // Code may have moved the item to another parent, and then it is left there.
        if (auto inst = it->second.item.lock(); inst && inst->parent_ == this) RemoveChild(inst.get());
        // Forgetting the entry lets the placement make a new instance when its span is entered
        // again.
        placed_.erase(it);
      }
      continue;
    }
    std::shared_ptr<Item> inst;
    bool fresh = false;
    if (it == placed_.end()) {
      inst = Movie() ? Movie()->Instantiate(p.kind) : nullptr;
      if (!inst) {
        Log::Write("unknown kind " + p.kind + " in " + kind_->name);
        // The empty entry keeps the failure from being tried and logged again on each frame. It
        // stays until the span is left.
        placed_[p.id] = {};
        continue;
      }
      inst->SetName(p.name);
      inst->SetMouseEnabled(p.mouseEnabled);
      // Below the first timeline child that lies deeper in the stack.
      int at = -1, lastBelow = -1;
      for (int i = 0; i < NumChildren(); ++i) {
        int d = children_[i]->depth_;
        // Items added by code neither end the search nor count as a neighbour.
        if (d < 0) continue;
        if (d > static_cast<int>(depth)) {
          at = i;
          break;
        }
        lastBelow = i;
      }
      // With nothing deeper, the item goes right after the last timeline child, below whatever
      // code put on top: for depths 0 and -1, a new depth 2 gets index 1.
      if (at < 0) at = lastBelow + 1;
      AddChildAt(inst, at);
      // Must follow AddChildAt, which resets the depth to -1.
      inst->depth_ = static_cast<int>(depth);
      it = placed_.emplace(p.id, Placed{inst, -1, 0}).first;
      fresh = true;
    } else {
      inst = it->second.item.lock();
      if (!inst) continue;
    }
    if (p.keys.empty()) continue;
    // The keyframe in force and, inside a tween, the next one.
    size_t k = 0;
    for (size_t i = 0; i < p.keys.size(); ++i)
      if (p.keys[i].frame <= frame) k = i;
    // Keys are expected in ascending frame order; a frame before the first key uses that first
    // key.
    const KeyState& key = p.keys[k];
    // On the key's own frame its exact values are used; mixing starts one frame later and needs a
    // following key.
    bool tweening = key.tween && k + 1 < p.keys.size() && frame > key.frame;
    // A key that is merely held is not applied again, so a position set by code stays until
    // another key or a tween frame takes over.
    if (!fresh && it->second.key == static_cast<int>(k) && (!tweening || it->second.frame == frame)) continue;
    it->second.key = static_cast<int>(k);
    it->second.frame = frame;
    if (!tweening) {
      inst->SetMatrix(key.matrix);
      ColorTransform ct = key.color;
      // The key's own alpha replaces the multiplier in its colour.
      ct.alphaMultiplier = key.alpha;
      inst->SetColorTransform(ct);
      inst->SetVisible(key.visible);
      inst->SetFilters(key.filters);
      continue;
    }
    const KeyState& next = p.keys[k + 1];
    // Between keys on frames 1 and 11, frame 6 gives 5 / 10 = 0.5.
    double t = double(frame - key.frame) / double(next.frame - key.frame);
    // Mixing parts and not raw matrix entries keeps the size steady while the item turns.
    MatrixParts a = Decompose(key.matrix), b = Decompose(next.matrix), m;
    m.x = Lerp(a.x, b.x, t);
    m.y = Lerp(a.y, b.y, t);
    m.scaleX = Lerp(a.scaleX, b.scaleX, t);
    m.scaleY = Lerp(a.scaleY, b.scaleY, t);
    m.skewX = LerpAngle(a.skewX, b.skewX, t);
    m.skewY = LerpAngle(a.skewY, b.skewY, t);
    inst->SetMatrix(Compose(m));
    ColorTransform ct;
    ct.redMultiplier = Lerp(key.color.redMultiplier, next.color.redMultiplier, t);
    ct.greenMultiplier = Lerp(key.color.greenMultiplier, next.color.greenMultiplier, t);
    ct.blueMultiplier = Lerp(key.color.blueMultiplier, next.color.blueMultiplier, t);
    ct.redOffset = Lerp(key.color.redOffset, next.color.redOffset, t);
    ct.greenOffset = Lerp(key.color.greenOffset, next.color.greenOffset, t);
    ct.blueOffset = Lerp(key.color.blueOffset, next.color.blueOffset, t);
    ct.alphaOffset = Lerp(key.color.alphaOffset, next.color.alphaOffset, t);
    ct.alphaMultiplier = Lerp(key.alpha, next.alpha, t);
    inst->SetColorTransform(ct);
    // Visibility and filters are not mixed; they hold from the starting key.
    inst->SetVisible(key.visible);
    inst->SetFilters(key.filters);
  }
}

Rect Clip::LocalBounds() const {
  Rect r;
  for (auto& c : children_) {
    if (!c->Visible()) continue;
    r = r.United(c->GetMatrix().MapRect(c->LocalBounds()));
  }
  return r;
}

bool Clip::HitLocal(Point p) const {
  if (!Visible()) return false;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    const Item& c = **it;
    if (!c.Visible()) continue;
    // The inverse matrix takes the point into the child's space: for a child moved right by 10, x
    // = 12 becomes 2.
    if (c.HitLocal(c.GetMatrix().Inverted().Apply(p))) return true;
  }
  return false;
}

std::shared_ptr<Item> Clip::NewEmpty() const { return Make<Clip>(); }

}  // namespace rt
