#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Item.h"

namespace rt {

struct KindData;

// A container item with a timeline. Later children are drawn on top.
// Frames are numbered from 1; a clip made by code has one empty frame.
class Clip : public Item {
 public:
  Clip();
  ~Clip() override;

  // ---- children
  int NumChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<std::shared_ptr<Item>>& Children() const { return children_; }
  Item* ChildAt(int index) const;
  Item* Child(const std::string& name) const;  // first child with the name, or null
  bool HasChild(const std::string& name) const { return Child(name) != nullptr; }
  // A descendant by a path of names: "a/b/c".
  Item* Lookup(const std::string& path) const;
  template <class T>
  T* ChildAs(const std::string& name) const { return dynamic_cast<T*>(Child(name)); }
  int ChildIndex(const Item* child) const;  // -1 when not a child

  // Adding a child that has a parent moves it here.
  Item* AddChild(std::shared_ptr<Item> child);
  Item* AddChildAt(std::shared_ptr<Item> child, int index);
  std::shared_ptr<Item> RemoveChild(Item* child);
  std::shared_ptr<Item> RemoveChildAt(int index);
  void RemoveChildren();
  void SetChildIndex(Item* child, int index);
  void SwapChildren(Item* a, Item* b);
  void SwapChildrenAt(int i, int j);
  void BringToTop(Item* child);

  // Whether the children take the pointer; when not, hits anywhere inside
  // make this clip the target.
  bool MouseChildren() const { return mouseChildren_; }
  void SetMouseChildren(bool v) { mouseChildren_ = v; }

  // ---- timeline
  int CurrentFrame() const { return currentFrame_; }
  int TotalFrames() const;
  bool IsPlaying() const { return playing_; }
  const std::string& CurrentLabel() const;
  // Frame number of a label, 0 when there is none.
  int FrameOfLabel(const std::string& label) const;
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  void GotoAndStop(int frame);
  void GotoAndStop(const std::string& label);
  void GotoAndPlay(int frame);
  void GotoAndPlay(const std::string& label);
  void NextFrame();
  void PrevFrame();
  // Advances one displayed frame (called by the stage for playing clips).
  void Advance();

  Rect LocalBounds() const override;
  bool HitLocal(Point p) const override;

  // Binds the clip to its library entry; its timeline is built from it.
  void SetTimeline(const KindData* kind);
  const KindData* Kind() const { return kind_; }

 protected:
  std::shared_ptr<Item> NewEmpty() const override;
  // Hooks for subclasses bound to a kind.
  virtual void OnChildAdded(Item&) {}

 private:
  friend class Stage;
  void Attach(Item* child, int index);
  void Detach(int index);
  void EnterFrame(int frame, bool runActions);
  void ApplyPlacements(int frame);

  std::vector<std::shared_ptr<Item>> children_;
  bool mouseChildren_ = true;
  const KindData* kind_ = nullptr;
  int currentFrame_ = 1;
  bool playing_ = true;
  bool displayed_ = false;  // has been on the stage for a displayed frame
  struct Placed {
    std::weak_ptr<Item> item;
    int key = -1;    // keyframe last applied
    int frame = 0;   // frame last applied
  };
  std::unordered_map<int, Placed> placed_;  // placement id -> instance
};

}  // namespace rt
