#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ColorTransform.h"
#include "Event.h"
#include "GlowFilter.h"
#include "Matrix.h"
#include "Point.h"
#include "Rect.h"

namespace rt {

class Clip;
class Stage;
class MovieContext;

using ListenerId = uint64_t;

// What code above the runtime keeps with an item. The item owns it and the
// runtime never looks inside; an item made by NewInstance starts without one.
class ItemSlot {
 public:
  virtual ~ItemSlot() = default;
};

// Everything the renderer remembers about an item between two frames.
struct RenderState {
  Rect painted;               // stage-space area covered at the last render (subtree included)
  bool dirty = true;          // the item's own look or transform changed
  bool subtreeDirty = true;   // something inside changed
  // The item's own placement and look at the last render: tells the renderer
  // whether a change moved or restyled the item as a whole or only touched
  // something inside it.
  struct Look {
    Matrix matrix;
    ColorTransform color;
    std::vector<GlowFilter> filters;
    const Item* parent = nullptr;
    int index = -1;  // place among the parent's children
    bool visible = false;
    friend bool operator==(const Look&, const Look&) = default;
  } look;
};

// A display item: the common part of clips, shapes, text fields and bitmaps.
// Items are owned through shared_ptr: a parent owns its children; anyone may
// keep a reference to an item after it left the tree.
class Item : public std::enable_shared_from_this<Item> {
 public:
  enum class Type { Clip, Shape, Text, Bitmap };

  // `type` names the family of the concrete class (Clip, Shape, TextField,
  // Bitmap derive from Item with their own); the renderer relies on it.
  explicit Item(Type type);
  virtual ~Item();
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  Type GetType() const { return type_; }
  std::shared_ptr<Item> Self() { return shared_from_this(); }
  std::shared_ptr<const Item> Self() const { return shared_from_this(); }

  // ---- identity
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // ---- transform (position in the parent's space; rotation in degrees)
  double X() const { return x_; }
  double Y() const { return y_; }
  void SetX(double v);
  void SetY(double v);
  void SetXY(double x, double y);
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  void SetScaleX(double v);
  void SetScaleY(double v);
  void SetScale(double sx, double sy);
  double Rotation() const;  // in (-180, 180]
  void SetRotation(double degrees);
  // The complete transform, skew included.
  Matrix GetMatrix() const;
  void SetMatrix(const Matrix& m);
  // Width and height of the bounding box in the parent's space.
  double Width() const;
  double Height() const;

  // ---- look
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  double Alpha() const { return color_.alphaMultiplier; }
  void SetAlpha(double a);
  const ColorTransform& GetColorTransform() const { return color_; }
  void SetColorTransform(const ColorTransform& ct);
  const std::vector<GlowFilter>& Filters() const { return filters_; }
  void SetFilters(std::vector<GlowFilter> f);

  // ---- pointer input: whether the item itself takes the pointer. An item
  // that does not (a line, a carried pen) lets the pointer through to what
  // lies beneath.
  bool MouseEnabled() const { return mouseEnabled_; }
  void SetMouseEnabled(bool v) { mouseEnabled_ = v; }

  // ---- tree
  Clip* Parent() const { return parent_; }
  Stage* GetStage() const;  // the stage when this item is part of the displayed tree
  bool OnStage() const { return GetStage() != nullptr; }
  void RemoveFromParent();

  // ---- coordinates
  Matrix ConcatenatedMatrix() const;  // local to stage
  Point LocalToGlobal(Point p) const;
  Point GlobalToLocal(Point p) const;
  double MouseX() const;  // the pointer in this item's space
  double MouseY() const;

  // ---- bounds and hit tests (stage coordinates)
  virtual Rect LocalBounds() const = 0;             // in the item's own space
  Rect GetBounds(const Item* space = nullptr) const;  // nullptr: stage space
  // Point against the bounding box (shapeFlag false) or the painted shape.
  bool HitTestPoint(double x, double y, bool shapeFlag = false) const;
  bool HitTestObject(const Item& other) const;
  // Painted-shape test in the item's own space; invisible items never hit.
  virtual bool HitLocal(Point p) const = 0;

  // ---- events
  using Handler = std::function<void(Event&)>;
  ListenerId On(const std::string& type, Handler fn);
  ListenerId Once(const std::string& type, Handler fn);
  void Off(ListenerId id);
  void OffAll(const std::string& type);
  bool HasListener(const std::string& type) const;
  // Raise an event on this item: delivered here, then (if it bubbles) to each
  // ancestor in turn. Handlers added or removed during delivery take effect
  // from the next event.
  void Dispatch(Event& e);
  void Dispatch(const std::string& type, bool bubbles);
  // Per-displayed-frame callback; runs while the item is on the stage.
  ListenerId OnFrame(std::function<void()> fn);

  // ---- dragging (one drag at a time, program-wide)
  void StartDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void StopDrag();
  // Innermost item under the pointer at the end of this item's last drag,
  // other than this item and its parts.
  std::shared_ptr<Item> DropTarget() const { return dropTarget_.lock(); }

  // ---- kind: the movie library entry this item was made from
  const std::string& KindName() const { return kindName_; }
  const std::shared_ptr<MovieContext>& Movie() const { return movie_; }
  // A new, unplaced instance of the same kind (a new empty item of the same
  // type for items made by code).
  std::shared_ptr<Item> NewInstance() const;

  // ---- the slot for code above the runtime (empty until set)
  ItemSlot* Slot() const { return slot_.get(); }
  void SetSlot(std::unique_ptr<ItemSlot> slot) { slot_ = std::move(slot); }

  // Marks the item's look as changed for the renderer.
  void Invalidate();
  RenderState& Render() { return render_; }

  // Set by the movie loader.
  void SetKind(std::shared_ptr<MovieContext> movie, std::string kind);

 protected:
  // Called after a transform or look change.
  virtual void Changed() {}
  virtual std::shared_ptr<Item> NewEmpty() const = 0;

 private:
  friend class Clip;
  friend class Stage;
  struct Listener {
    ListenerId id;
    std::string type;
    Handler fn;
    bool once;
  };
  void Deliver(Event& e);
  void DropListeners();

  Type type_;
  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
  double skewX_ = 0, skewY_ = 0;  // radians; rotation is skewY when there is no skew
  bool visible_ = true;
  bool mouseEnabled_ = true;
  ColorTransform color_;
  std::vector<GlowFilter> filters_;
  Clip* parent_ = nullptr;
  int depth_ = -1;  // timeline placement depth, -1 for items placed by code
  std::vector<Listener> listeners_;
  std::weak_ptr<Item> dropTarget_;
  std::string kindName_;
  std::shared_ptr<MovieContext> movie_;
  RenderState render_;
  std::unique_ptr<ItemSlot> slot_;
};

// Makes an item of a concrete type.
template <class T, class... A>
std::shared_ptr<T> Make(A&&... a) {
  return std::make_shared<T>(std::forward<A>(a)...);
}

}  // namespace rt
