#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Matrix.h"
#include "Rect.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Item;

// Pictures of clips that the renderer keeps between frames: a clip's whole
// subtree drawn once into an ARGB32 surface of its own (premultiplied,
// transparent around it) and copied where the clip is shown instead of being
// drawn again. The renderer decides what a picture may show and when it is
// out of date; this keeps them, within a memory budget, and remembers which
// clips changed inside lately (those are not worth a picture).
class PictureCache {
 public:
  struct Picture {
    std::weak_ptr<const Item> owner;
    std::vector<const Item*> children;  // the clip's, when it was drawn
    cairo_surface_t* surface = nullptr;
    Rect area;            // image pixels it was drawn over (may reach outside the image)
    Matrix m;             // the clip's matrix to image pixels it was drawn with
    int dx = 0, dy = 0;   // whole pixels it is shown moved by
    int shownDx = 0, shownDy = 0;  // ... and was shown moved by at the last frame
    bool exact = true;    // shown where drawing the clip puts it
    bool stale = false;   // something it shows changed
    uint64_t used = 0;    // the last frame it was shown in
    // Pixels that change when the picture moves by a step (below), for the
    // steps it made lately.
    struct Step {
      int dx = 0, dy = 0;
      std::vector<Rect> changed;
    };
    std::vector<Step> steps;

    // Image pixels it covers where it is shown now.
    Rect Shown() const { return {area.x + dx, area.y + dy, area.w, area.h}; }
    size_t Bytes() const { return static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4; }
  };

  // Rectangles that cover every pixel that changes when `p`, shown at
  // (0, 0) in its own pixels, is shown at (dx, dy) instead over the same
  // scene: blocks of kBlock pixels where it and its moved copy differ,
  // joined along rows. A whole outline moving by a pixel or two changes
  // little more than its edges. Remembered for the last kSteps steps.
  static constexpr int kBlock = 32;
  static constexpr size_t kSteps = 8;
  static const std::vector<Rect>& Changed(Picture& p, int dx, int dy);

  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Drops every picture and sets the most bytes all pictures may hold.
  void Reset(size_t budget);
  size_t Budget() const { return budget_; }
  size_t Bytes() const { return bytes_; }
  size_t Count() const { return pictures_.size(); }

  Picture* Find(const Item* clip);
  // Makes room for `bytes` more by dropping the pictures used longest ago
  // among those shown exactly (the others must be repainted when they go,
  // which their owner does); false when there is no such room.
  bool MakeRoom(size_t bytes);
  // Keeps `p` (its surface now belongs to the cache) for `clip`.
  Picture& Add(const Item& clip, Picture p);
  void Drop(const Item* clip);
  void Clear();  // every picture (what changed lately is kept)
  // Calls fn(clip, picture) for every picture; those for which it returns
  // false are dropped.
  template <class F>
  void Keep(F fn) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
      if (fn(it->first, it->second)) {
        ++it;
      } else {
        Free(it->second);
        it = pictures_.erase(it);
      }
    }
  }

  // Clips that changed inside (or were restyled) at `frame`.
  void NoteChanged(const Item* clip, uint64_t frame) { changed_[clip] = frame; }
  bool ChangedWithin(const Item* clip, uint64_t frame, uint64_t frames) const;
  // Forgets changes older than `frames` before `frame`.
  void ForgetChanges(uint64_t frame, uint64_t frames);

 private:
  void Free(Picture& p);

  std::unordered_map<const Item*, Picture> pictures_;
  std::unordered_map<const Item*, uint64_t> changed_;
  size_t budget_ = 0;
  size_t bytes_ = 0;
};

}  // namespace rt
